// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"
#include "speechdispatchervoice.h"
#include "windowsystem.h"
#include "zorvik.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#ifdef ZORVIK_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Ends the process at once, without taking the toolkit down; in the checked build the leak
// checker first looks, as it would at an ordinary exit.
[[noreturn]] void endAtOnce(int status)
{
#ifdef ZORVIK_SANITIZE
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the first window: the window system reads them when the windows are made.
    QApplication::setApplicationName(QStringLiteral(ZORVIK_APP_NAME));
    QApplication::setApplicationVersion(QStringLiteral(ZORVIK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZORVIK_APP_ID));
    chooseWindowSystem();
    QApplication app(argc, argv);
    Language::useDesktopLanguage();
    // Opens the settings window; the main window shows when a quiz starts.
    Zorvik zorvik(std::make_unique<SpeechDispatcherVoice>());
    const int status = app.exec();
    // Every window is closed by now. Taken down, Qt's Wayland platform waits for its two event
    // threads, and now and then for ever: the one stopped first can leave a read of the
    // connection that was begun for it, and the other then waits for that read. Nothing is left
    // to keep or close (the voice's thread goes with the process, and the speech service ends a
    // sentence it has begun on its own), so the program ends here without that teardown.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        endAtOnce(status);
    return status;
}
