// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

// Whether this Qt's Wayland platform can abort the program as it hides a window, a menu or a
// message box, by the race described in withdrawal.cpp: those before 6.8.
bool waylandHidingCanAbort();

// Hides the windows that show, as the program's end closes them; null ones are passed over.
// On Wayland, with a Qt before 6.8, a window goes only once the compositor has answered the
// last frame it was sent and that answer has been handled, which takes a frame or two of the
// compositor's; meanwhile the windows paint nothing and input waits. Elsewhere they are hidden
// at once.
void withdraw(const QList<QWidget *> &windows);
