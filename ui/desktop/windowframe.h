// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QString;
class QWidget;

// Names a top-level window and gives it the program's frame: a title, the light bulb icon, a
// close box and neither a minimize nor a maximize box.
void setUpWindowFrame(QWidget *window, Qt::WindowType type, const QString &name,
                      const QString &title);

// Makes a window that belongs to its parent window on X, where the window manager keeps it with
// its owner, but not on a Wayland desktop, also where the program's windows are on its X server:
// weston gives a click on a window with a child to the child, so there the owner would never
// get the keyboard back while the other is open.
void keepOwnedWhereTheOwnerStaysReachable(QWidget *window);

// Shows a window in front and gives it the keyboard, as opening a window does on a desktop, with
// the focused control showing its focus.
void present(QWidget *window);
