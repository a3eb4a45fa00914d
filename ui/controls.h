#pragma once

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

// Places a control, with its caption, where the form puts it, under the form's own name.
template<typename Control>
Control *addControl(QWidget *parent, const QString &name, const QRect &geometry,
                    const QString &caption = {})
{
    auto *control = new Control(caption, parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// A label whose caption is shown as it is, never as markup.
inline QLabel *addLabel(QWidget *parent, const QString &name, const QRect &geometry,
                        const QString &text = {})
{
    auto *label = addControl<QLabel>(parent, name, geometry, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QLabel *addCentredLabel(QWidget *parent, const QString &name, const QRect &geometry,
                               const QFont &font, const QString &text = {})
{
    QLabel *label = addLabel(parent, name, geometry, text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}

inline QLabel *addPicture(QWidget *parent, const QString &name, const QRect &geometry,
                          const QPixmap &picture)
{
    QLabel *label = addLabel(parent, name, geometry);
    label->setPixmap(picture);
    return label;
}
