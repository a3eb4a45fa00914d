// Times the program's start: from creating the main window until the settings window is on
// the screen, as the program itself starts; then the memory the process holds.
#include "zorvik.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QApplication app(argc, argv);
    const qint64 toolkitReady = sinceLaunch.elapsed();

    QElapsedTimer timer;
    timer.start();
    Zorvik zorvik;
    const qint64 constructed = timer.elapsed();
    QWidget *settings = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Options"))
            settings = window;
    if (!settings || !QTest::qWaitForWindowExposed(settings))
        return 1;
    const qint64 exposed = timer.elapsed();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("platform %s\n", qPrintable(QApplication::platformName()));
    std::printf("toolkit ready after         %5lld ms\n", static_cast<long long>(toolkitReady));
    std::printf("main window created after   %5lld ms\n", static_cast<long long>(constructed));
    std::printf("settings window shown after %5lld ms\n", static_cast<long long>(exposed));
    std::printf("peak resident memory        %5ld KiB\n", usage.ru_maxrss);
    return 0;
}
