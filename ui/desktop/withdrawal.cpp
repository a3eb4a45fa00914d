// SPDX-License-Identifier: GPL-3.0-or-later
#include "withdrawal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Qt 6.4's Wayland platform asks the compositor to answer every frame a window shows and takes
// the answer on an event thread of its own, where it releases the answer's object itself.
// Hiding or destroying the window on the main thread releases that object too, with no lock
// shared with the event thread: should the answer be handled at that moment, libwayland frees
// the object twice and aborts (the assertion proxy->refcount > 0). A window is therefore
// hidden only when no answer is owed to it. Qt 6.8's platform (Debian 13's) takes one lock on
// both sides, and there waiting would only hold the end up.
//
// Qt hands a window its update request only once every frame's answer has been handled, so an
// update request that comes after painting stopped says that none is owed. It takes two: the
// first may come from the answer to a frame shown before painting stopped, handed over while a
// later frame's answer is still owed; the second is held back until that one has been handled.
// The window is hidden as the second comes, before anything else runs.
class LastFrame : public QObject
{
public:
    explicit LastFrame(QWidget *window) : window_(window)
    {
        window_->setUpdatesEnabled(false);
        window_->windowHandle()->installEventFilter(this);
        window_->windowHandle()->requestUpdate();
    }
    ~LastFrame() override
    {
        window_->hide();
        window_->setUpdatesEnabled(true); // for a later showing
    }
    LastFrame(const LastFrame &) = delete;
    LastFrame &operator=(const LastFrame &) = delete;

    // A window that is not exposed, as a compositor leaves one it does not show, is answered
    // only when shown again: Qt stops waiting for that answer after a while and then marks the
    // window not exposed.
    bool done() const { return window_->isHidden() || !window_->windowHandle()->isExposed(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (--requestsLeft_ > 0)
            window_->windowHandle()->requestUpdate();
        else
            window_->hide();
        return true; // nothing is painted any more
    }

private:
    QWidget *window_;
    int requestsLeft_ = 2;
};

} // namespace

bool waylandHidingCanAbort()
{
    return QLibraryInfo::version() < QVersionNumber(6, 8);
}

void withdraw(const QList<QWidget *> &windows)
{
    const bool waitForAnswers =
            QGuiApplication::platformName() == QLatin1String("wayland") && waylandHidingCanAbort();
    std::vector<std::unique_ptr<LastFrame>> waits;
    for (QWidget *window : windows) {
        if (!window || window->isHidden())
            continue;
        if (waitForAnswers)
            waits.push_back(std::make_unique<LastFrame>(window));
        else
            window->hide();
    }
    // Neither a key nor a click may act on a window that is closing.
    while (!std::all_of(waits.begin(), waits.end(), [](const auto &wait) { return wait->done(); }))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
}
