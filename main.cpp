#include "zorvik.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Zorvik zorvik; // opens the settings window; the main window shows when a quiz starts
    return app.exec();
}
