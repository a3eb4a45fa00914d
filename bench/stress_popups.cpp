// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes the program's popups again and again, as a child does: the menus of the menu
// bar, the message box of a right answer and the read-aloud switch's tooltip, in turn. Each
// stays open a few frames while it repaints, as a menu does under a moving pointer, and is
// closed at a random moment. The window system is the one the program chooses, unless
// QT_QPA_PLATFORM names one. After each popup it prints "closed N", so that whoever runs it
// knows how far it came should it end on the way (scripts/stress-popups.sh counts those ends).
// Usage: stress_popups POPUPS [SEED]
#include "language.h"
#include "practicerun.h"
#include "recordingvoice.h"
#include "windowsystem.h"
#include "zorvik.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

// Keeps a popup painting for a random 0 to 50 ms, then lets the caller close it; a popup that
// closes itself meanwhile, as a tooltip may, is gone with it.
void keepPainting(QWidget *popup, QRandomGenerator &random)
{
    const QPointer<QWidget> shown(popup);
    const int frames = int(random.bounded(11));
    for (int frame = 0; frame < frames && shown; ++frame) {
        shown->update();
        QTest::qWait(5);
    }
}

bool openAndCloseMenu(Zorvik &zorvik, int index, QRandomGenerator &random)
{
    QMenuBar *bar = zorvik.menuBar();
    QAction *title = bar->actions().at(index % bar->actions().size());
    const QPoint place = bar->actionGeometry(title).center();
    QTest::mouseMove(zorvik.windowHandle(), bar->mapTo(&zorvik, place)); // a menu takes no
    QTest::mouseClick(bar, Qt::LeftButton, {}, place);                   // jump to its title
    QMenu *menu = title->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })
        || !QTest::qWaitForWindowExposed(menu))
        return false;
    menu->setActiveAction(menu->actions().constFirst()); // the pointer over its item
    keepPainting(menu, random);
    QTest::keyClick(menu, Qt::Key_Escape);
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

// The box of a right answer, held open by the run's answerer (see main) until it presses Enter.
bool openAndCloseMessageBox(PracticeRun &run)
{
    const auto caption = [&run](const char *name) {
        return run.main->findChild<QLabel *>(QLatin1String(name))->text().toInt();
    };
    const qsizetype answered = run.messages.seen().size();
    run.answer(QString::number(caption("LabelA") * caption("LabelB")));
    return run.messages.seen().size() == answered + 1;
}

bool openAndCloseToolTip(Zorvik &zorvik, QRandomGenerator &random)
{
    auto *readAloud = zorvik.findChild<QPushButton *>(QStringLiteral("cmdReadAloud"));
    QTest::mouseMove(readAloud); // the tooltip goes as the pointer leaves the switch
    QToolTip::showText(readAloud->mapToGlobal(readAloud->rect().center()), readAloud->toolTip(),
                       readAloud);
    const auto tip = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::ToolTip && window->isVisible())
                return window;
        return static_cast<QWidget *>(nullptr);
    };
    // A tooltip may close itself at any moment, and is then deleted.
    QPointer<QWidget> shown;
    if (!QTest::qWaitFor([&] {
            shown = tip();
            return shown && shown->windowHandle() && shown->windowHandle()->isExposed();
        }))
        return false;
    keepPainting(shown, random);
    QToolTip::hideText();
    return QTest::qWaitFor([&] { return !tip(); });
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const int popups = std::atoi(argv[1]);
    QRandomGenerator random(argc > 2 ? quint32(std::atoi(argv[2])) : 1);
    chooseWindowSystem();
    QApplication app(argc, argv);
    Language::useDesktopLanguage();
    PracticeRun run(std::make_unique<RecordingVoice>());
    Zorvik &zorvik = *run.main;
    if (!QTest::qWaitForWindowExposed(&zorvik))
        return 1;
    run.messages.whileOpen = [&random] {
        QWidget *box = QApplication::activeModalWidget();
        if (QTest::qWaitForWindowExposed(box))
            keepPainting(box, random);
    };
    std::printf("platform %s\n", qPrintable(QApplication::platformName()));

    int closedPopups = 0;
    for (int popup = 0; popup < popups; ++popup) {
        bool closed = false;
        switch (popup % 5) {
        case 0:
        case 1:
        case 2:
            closed = openAndCloseMenu(zorvik, popup, random);
            break;
        case 3:
            closed = openAndCloseMessageBox(run);
            break;
        default:
            closed = openAndCloseToolTip(zorvik, random);
        }
        // A compositor may refuse a menu that no real click opened: that one is not counted.
        if (closed)
            std::printf("closed %d\n", ++closedPopups);
        else
            std::printf("popup %d did not open and close\n", popup + 1);
        std::fflush(stdout);
    }
    // As the program does on Wayland, the process ends without taking the toolkit down.
    std::fflush(nullptr);
    std::_Exit(0);
}
