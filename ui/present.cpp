#include "present.h"

#include <QWidget>

void present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
