// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chooses the window system for the program's windows where the user has named none. On a
// Wayland desktop that draws the windows' frames, Wayland itself. On one that leaves the frames
// to each program, its X11 server (XWayland) where it has one and every screen is of ordinary
// density: there the windows get the desktop's own frames, with no maximize box on a fixed-size
// window, the task-bar rule and the About window's place. On a scaled screen such a desktop
// would stretch the X11 windows and blur their text and hearts, so there too Wayland. With a Qt
// before 6.8, whose Wayland platform can abort as it hides a popup, the X11 server wherever the
// desktop has one, and Wayland only without. Elsewhere the toolkit's own choice stands. Call it
// before the application object is made.
void chooseWindowSystem();
