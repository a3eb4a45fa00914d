// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowframe.h"

#include "look.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void setUpWindowFrame(QWidget *window, Qt::WindowType type, const QString &name,
                      const QString &title)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setWindowIcon(Look::lightBulbIcon());
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
}

void keepOwnedWhereTheOwnerStaysReachable(QWidget *window)
{
    // An X11 program's window on a Wayland desktop is one of the compositor's too: weston shows
    // it through its own X server, and gives the clicks on its owner to it all the same.
    if (QGuiApplication::platformName() != QLatin1String("wayland")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // The native window takes its parent when it is made, and its shell surface takes the
    // parent it then has when it first shows.
    window->winId();
    window->windowHandle()->setTransientParent(nullptr);
}

void present(QWidget *window)
{
    window->show();
    // Showing forgets any key that moved the focus; the focused control is to show its focus
    // from the first showing on, not only after the first key.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->raise();
    window->activateWindow();
}
