#include "windowframe.h"

#include "look.h"

#include <QWidget>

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

void present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
