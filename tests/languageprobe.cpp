// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as the program does and says which language it speaks, for the language test to run
// under a desktop's settings: the translation, the locale, how it writes 56, the direction of
// writing, one of its own texts and one of Qt's.
#include "language.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const Language::Choice choice =
            Language::choose(QLocale::system().uiLanguages(), Language::available());
    Language::use(choice);
    QTextStream(stdout) << choice.translation << '\n'
                        << QLocale().toString(56) << '\n'
                        << (QGuiApplication::isRightToLeft() ? "rtl" : "ltr") << '\n'
                        << QCoreApplication::translate("Options", "Start Practice") << '\n'
                        << QCoreApplication::translate("QPlatformTheme", "OK") << '\n';
}
