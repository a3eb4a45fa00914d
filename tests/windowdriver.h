// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers every message box the way a user at the keyboard does: reads it, then presses Enter
// on it. Whatever the box looked like is kept for the test to check.
class MessageAnswerer : public QObject
{
public:
    struct Seen
    {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        int buttons;
    };

    // Runs while a box is open, before it is answered.
    std::function<void()> whileOpen;

    MessageAnswerer()
    {
        connect(&poll_, &QTimer::timeout, this, &MessageAnswerer::answerOpenBox);
        poll_.start(5);
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Seen &box : seen_)
            result << box.text;
        return result;
    }
    const QList<Seen> &seen() const { return seen_; }
    void clear() { seen_.clear(); }

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen_.append({box->text(), box->windowTitle(), box->icon(),
                      int(box->buttons().size())});
        if (whileOpen)
            whileOpen();
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTimer poll_;
    QList<Seen> seen_;
};
