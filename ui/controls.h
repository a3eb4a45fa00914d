#pragma once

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
