// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixelartlabel.h"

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

// A picture that keeps its hard pixel edges at any scale.
inline QLabel *addPicture(QWidget *parent, const QString &name, const QRect &geometry,
                          const QPixmap &picture)
{
    auto *label = addControl<PixelArtLabel>(parent, name, geometry);
    label->setPixmap(picture);
    return label;
}
