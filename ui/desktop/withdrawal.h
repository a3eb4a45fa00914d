// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

// Hides the windows that show, as the program's end closes them; null ones are passed over.
// On Wayland, with a Qt before 6.8, a window goes only once the compositor has answered the
// last frame it was sent and that answer has been handled, which takes a frame or two of the
// compositor's; meanwhile the windows paint nothing and input waits. Elsewhere they are hidden
// at once.
void withdraw(const QList<QWidget *> &windows);
