// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmabout.h"
#include "language.h"
#include "options.h"
#include "pixels.h"
#include "quizsettings.h"
#include "settingschoice.h"
#include "windowdriver.h"
#include "x11window.h"
#include "recordingvoice.h"
#include "runglance.h"
#include "zorvik.h"

#include <QAccessible>
#include <QClipboard>
#include <QRegularExpression>
#include <QTableView>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

const QString wellDone = QStringLiteral(" Well done! Press ENTER for the next question");
const QString sorry = QStringLiteral(" Sorry, press ENTER to try again");
const QString notANumber = QStringLiteral("Please enter a number as your answer!");
const QString quizRefusal = QStringLiteral("Sorry you cannot change settings during a quiz!");

// Finds a window's controls by their names. A missing control fails the current case, which
// then goes on with a blank stand-in of the same type: it ends as a failure, not a crash, and
// the other cases still run.
class ControlFinder
{
public:
    template<typename T>
    T *find(QWidget *window, const QString &name)
    {
        if (T *child = window ? window->findChild<T *>(name) : nullptr)
            return child;
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
        auto standIn = std::make_unique<T>();
        T *result = standIn.get();
        standIns_.push_back(std::move(standIn));
        return result;
    }
    void clear() { standIns_.clear(); }

private:
    std::vector<std::unique_ptr<QWidget>> standIns_;
};

// The action of a menu bar or a menu that shows the given text, or null.
QAction *actionWithText(const QWidget *widget, const QString &text)
{
    const QList<QAction *> actions = widget->actions();
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](const QAction *action) { return action->text() == text; });
    return found == actions.end() ? nullptr : *found;
}

// What one question on screen must show under the settings chosen.
struct Question
{
    int number; // from 0
    int a;
    int b;
    int previousTable;
};
using QuestionRule = std::function<void(const Question &)>;

using Step = std::function<void()>;

template<typename T>
QList<T *> topLevels()
{
    QList<T *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(window))
            windows.append(found);
    return windows;
}

template<typename T>
T *topLevel()
{
    const QList<T *> windows = topLevels<T>();
    return windows.isEmpty() ? nullptr : windows.front();
}

// The X server that weston shows its screen on, when the test's windows are on weston's own X
// server for X11 programs (with-compositor.sh --xwayland); empty otherwise.
QByteArray westonHostDisplay()
{
    return qgetenv("WESTON_HOST_DISPLAY");
}

// Whether the window system lets a program place its own windows and move the keyboard
// between them. A Wayland compositor does both itself, also for the X11 programs it shows
// through its own X server.
bool windowSystemObeysTheProgram()
{
    return QGuiApplication::platformName() != QLatin1String("wayland")
            && westonHostDisplay().isEmpty();
}

// Whether the window system has given the window the keyboard and one of its controls has
// taken it.
bool hasKeyboard(const QWidget *window)
{
    const QWidget *focused = QApplication::focusWidget();
    return window->isActiveWindow() && focused && focused->window() == window;
}

void clickOn(QWidget *window);

// Waits until the window system has given the window the keyboard, as it does to a window
// that opens or that the user goes back to. Weston's X server now and then leaves a window that
// opens, or the one a closing window was over, without it, as weston has a closed window's
// view a moment longer: a user then clicks on the window.
void waitForKeyboard(QWidget *window)
{
    if (!westonHostDisplay().isEmpty()
        && !QTest::qWaitFor([window] { return hasKeyboard(window); }))
        clickOn(window);
    QTRY_VERIFY2(hasKeyboard(window), qPrintable(window->objectName()));
}

// Waits until the control has the keyboard, in its window that has it.
void waitForKeyboardIn(QWidget *control)
{
    waitForKeyboard(control->window());
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

// Runs a tool of the desktop the test runs on and returns what it printed; a tool that fails
// fails the case.
QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    // The pointer and the keyboard reach weston through the X server it shows its screen on.
    if (!westonHostDisplay().isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(westonHostDisplay()));
        process.setProcessEnvironment(environment);
    }
    process.start(tool, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + QStringLiteral(" failed")), __FILE__, __LINE__);
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A window of the program as weston shows it: its frame and its client area, on weston's
// screen.
struct ShownWindow
{
    QString title;
    QRect frame;
    QRect client;
};

// The windows weston shows, the topmost first, as its debug extension tells: weston-debug
// describes each surface in a paragraph that begins with its view, its process and its title,
// then where it is and its opaque part, which for a window is its client area inside the title
// bar (Qt's own on Wayland, weston's on its X server). The program's are the only windows
// there.
QList<ShownWindow> westonShows()
{
    static const QRegularExpression view(
            QStringLiteral(R"(^\tView .* top-level window '(.*?)'(?: of .*)?, 0x[0-9a-f]+\):$)"));
    static const QRegularExpression area(QStringLiteral(
            R"((position|opaque): \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    const QString graph = runTool(QStringLiteral("weston-debug"), {"scene-graph"});
    QList<ShownWindow> shown;
    bool aWindow = false;
    for (const QString &line : graph.split(u'\n')) {
        if (line.startsWith(QLatin1String("\tView "))) {
            const QRegularExpressionMatch window = view.match(line);
            aWindow = window.hasMatch();
            if (aWindow)
                shown.append({window.captured(1), {}, {}});
            continue;
        }
        const QRegularExpressionMatch place = area.match(line);
        if (!aWindow || !place.hasMatch())
            continue;
        const auto number = [&place](int which) { return place.captured(which).toInt(); };
        const QRect rect(QPoint(number(2), number(3)), QPoint(number(4) - 1, number(5) - 1));
        (place.captured(1) == QLatin1String("position") ? shown.last().frame
                                                         : shown.last().client) = rect;
    }
    return shown;
}

// A place in the window's client area that no window above it covers, near one of its corners,
// where the program's windows have no control: a click there reaches the window alone.
std::optional<QPoint> uncoveredCorner(QWidget *window)
{
    const QList<ShownWindow> shown = westonShows();
    const auto isTheWindow = [window](const ShownWindow &seen) {
        if (seen.title != window->windowTitle())
            return false;
#if QT_CONFIG(xcb)
        // Weston shows a closed X11 window a moment longer, and one that opens where it places
        // it before its frame on the X server has moved there: the window is the view where its
        // frame stands now.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            return seen.frame == X11Window(window).frame();
#endif
        return true;
    };
    const auto target = std::find_if(shown.begin(), shown.end(), isTheWindow);
    if (target == shown.end())
        return std::nullopt;
    const QRect inside = target->client.adjusted(4, 4, -4, -4);
    for (const QPoint &corner : {inside.bottomLeft(), inside.bottomRight(), inside.topRight()}) {
        if (std::none_of(shown.begin(), target, [corner](const ShownWindow &above) {
                return above.frame.contains(corner);
            }))
            return corner;
    }
    return std::nullopt;
}

// A click at a place of weston's screen, made as a hand makes it on the X server weston shows
// its screen on: the pointer comes into weston's window from outside, moves to the place and
// rests there a moment before the button goes down (weston gives the pointer to the window
// under it as it moves, not as it jumps).
void clickThroughWeston(const QPoint &place)
{
    const QString screen =
            runTool(QStringLiteral("xdotool"), {"search", "--class", "^Weston Compositor$"})
                    .section(u'\n', 0, 0);
    const QStringList size =
            runTool(QStringLiteral("xdotool"), {"getdisplaygeometry"}).simplified().split(u' ');
    QVERIFY2(!screen.isEmpty() && size.size() == 2, "no weston window on the X server");
    const auto number = [](int value) { return QString::number(value); };
    runTool(QStringLiteral("xdotool"),
            {"mousemove", "--sync", number(size[0].toInt() - 1), number(size[1].toInt() - 1),
             "mousemove", "--sync", "--window", screen, number(place.x() - 1), number(place.y()),
             "sleep", "0.1", "mousemove", "--sync", "--window", screen, number(place.x()),
             number(place.y()), "sleep", "0.1", "click", "1"});
}

// The user goes back to a window that is open, with a click on it. On Wayland only the user's
// own input moves the keyboard, and the compositor raises the window clicked, so that it gets
// the keyboard back after a message box over it: the click is a real one, through weston
// (run with its debug extension), near a corner of the window's client area.
void goBackTo(QWidget *window)
{
    if (windowSystemObeysTheProgram())
        window->activateWindow();
    else
        clickOn(window);
    waitForKeyboard(window);
}

// A click on the window through weston. A window that has just opened may still move as weston
// places it, under the click: a user whose click did not reach it looks again and clicks again.
void clickOn(QWidget *window)
{
    for (int click = 0; click < 3; ++click) {
        std::optional<QPoint> place;
        QTRY_VERIFY2((place = uncoveredCorner(window)),
                     "weston shows no corner of the window uncovered");
        clickThroughWeston(*place);
        if (QTest::qWaitFor([window] { return hasKeyboard(window); }))
            return;
    }
}

// A user's click: the pointer goes to the place, through the window as the window system moves
// it, so that the program knows where the pointer is; then the button goes down and up there. A
// menu takes no click at the place where it opened under the pointer, so an item clicked
// without the pointer having moved to it is not chosen.
void clickAsAUser(QWidget *widget, const QPoint &place)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint inWindow = window->mapFromGlobal(widget->mapToGlobal(place));
    QTest::mouseMove(window, inWindow);
    QTest::mouseClick(widget, Qt::LeftButton, {}, place);
}

// Runs the program's event loop until the program ends it, or for `limit` milliseconds at
// most, when the loop ends with `codeAtLimit`; gives the loop's code. The limit goes with the
// call: left to come later, it would end whatever loops run then, a later case's message box
// among them, which would close as if answered.
int runEventLoop(int limit, int codeAtLimit)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout,
                     [codeAtLimit] { QCoreApplication::exit(codeAtLimit); });
    timer.start(limit);
    return QApplication::exec();
}

// A dark desktop theme: light text on dark greys, the buttons lighter than the window so that a
// text painted on the one in the colour of the other shows.
QPalette darkPalette()
{
    return QPalette(QColor(0x45, 0x45, 0x45), QColor(0x2b, 0x2b, 0x2b));
}

QStyleOptionButton buttonOption(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

// Where a control paints its text, in its own coordinates; nothing for a control without text.
std::optional<QRect> textArea(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text().isEmpty() ? std::nullopt : std::optional(label->contentsRect());
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text().isEmpty() ? std::nullopt : std::optional(box->rect());
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        const QStyleOptionButton style = buttonOption(option);
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        const QStyleOptionButton style = buttonOption(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox style;
        style.initFrom(frame);
        style.text = frame->title();
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &style,
                                              QStyle::SC_GroupBoxLabel, frame);
    }
    return std::nullopt;
}

// Every text of a window, as grabbed, stands out from its background by at least 4.5 to 1.
QStringList verifyTextsStandOut(QWidget *window)
{
    const QImage shot = window->grab().toImage();
    QStringList checked;
    const auto verify = [&](QWidget *control, const QRect &area, const QString &what) {
        const PaintedText text =
                paintedText(shot, area.translated(control->mapTo(window, QPoint())));
        QVERIFY2(text.contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4 to 1")
                                    .arg(what, text.ink.name(), text.background.name())
                                    .arg(text.contrast, 0, 'f', 2)));
        checked << what;
    };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // The main window's own windows stand among its children, and are checked apart.
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        if (const std::optional<QRect> area = textArea(control))
            verify(control, *area, control->objectName());
    }
    if (auto *bar = window->findChild<QMenuBar *>())
        for (QAction *menu : bar->actions())
            verify(bar, bar->actionGeometry(menu), menu->text());
    return checked;
}

// Pixel art drawn at the image's device pixel ratio holds only the picture's colours (and the
// background behind its clear pixels); at a whole ratio each picture pixel is a square of whole
// device pixels.
void verifyPixelArt(const QImage &drawn, const QImage &art, QRgb behind)
{
    QCOMPARE(drawn.size(), art.size() * drawn.devicePixelRatio());
    QSet<QRgb> allowed = coloursOf(art);
    allowed.insert(behind);
    QVERIFY2(allowed.contains(coloursOf(drawn)),
             qPrintable(QStringLiteral("at %1").arg(drawn.devicePixelRatio())));
    const qreal ratio = drawn.devicePixelRatio();
    if (ratio != std::floor(ratio))
        return;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb source = art.pixel(x / int(ratio), y / int(ratio));
            if (qAlpha(source) == 255)
                QCOMPARE(drawn.pixel(x, y), source);
        }
}

} // namespace

Q_DECLARE_METATYPE(SettingsChoice)

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpShowsTheSettingsWindowAloneWithItsDefaults();
    void textsFitTheirControls();
    void shownMainWindowHasEveryControlInTheFormsOrder();
    void practiceJudgesRightWrongAndNonNumbersWithExactTexts();
    void answerBoxTakesAnyEntryAndBothEnterKeys();
    void hintOnRequestDrawsTheProductAndReturnsTheFocus();
    void alwaysOnHintsComeWithEveryQuestion();
    void aWrongAnswerIsExplainedBelowTheHeartsOnceItsBoxIsClosed();
    void settingsChoicesDecideTheQuestions_data();
    void settingsChoicesDecideTheQuestions();
    void settingsChangedBesideTheMainWindowApplyFromTheNextDraw();
    void hintShowsTheQuestionOnScreenAfterAChoiceBesideIt_data();
    void hintShowsTheQuestionOnScreenAfterAChoiceBesideIt();
    void settingsWorkFromTheKeyboard();
    void startingAgainRestartsTimeButKeepsTheScore();
    void quizLocksTheSettingsForTheRestOfTheRun();
    void aboutRoundTripLeavesThePracticeUnchanged();
    void programEnds_data();
    void programEnds();
    void closingAboutOnlyClosesIt();
    void aboutIsAnOrdinaryWindowThatEscapeLeavesOpen();
    void retryTypesOverTheLastEntry();
    void retryEntryIsSelectedWhenTheKeyboardComesBackLate();
    void nextTryIsNotSelectedAgainOnceStarted_data();
    void nextTryIsNotSelectedAgainOnceStarted();
    void settingsWindowShowsItsFocusFromTheStart();
    void everyColourComesFromThePalette_data();
    void everyColourComesFromThePalette();
    void everyTextStandsOutFromItsBackground_data();
    void everyTextStandsOutFromItsBackground();
    void framesSetTheirCaptionIntoTheTopLine_data();
    void framesSetTheirCaptionIntoTheTopLine();
    void picturesKeepHardPixelEdges_data();
    void picturesKeepHardPixelEdges();
    void onlyTheSettingsWindowIsInTheTaskBar();
    void runSquareOpensByItsButtonAndItsKey_data();
    void runSquareOpensByItsButtonAndItsKey();
    void runSquareFollowsThePracticeAndSaysEachFactInWords();
    void runSquareSignsStandOutInEveryPalette_data() { addPaletteRows(); }
    void runSquareSignsStandOutInEveryPalette();

private:
    template<typename T>
    T *control(QWidget *window, const QString &name) const
    {
        return controls_.find<T>(window, name);
    }
    template<typename T>
    T *mainChild(const QString &name) const { return control<T>(main_.get(), name); }
    Options *options() const { return options_; }
    template<typename T>
    T *optionsChild(const QString &name) const { return control<T>(options(), name); }
    // The About window is a top-level window of its own, owned by no other window.
    frmAbout *about() const { return topLevel<frmAbout>(); }
    // The run's square of facts, a window of the main window's own.
    RunGlance *glance() const { return topLevel<RunGlance>(); }
    QTableView *square() const { return control<QTableView>(glance(), "grdFacts"); }
    void openGlance();
    void practiseTheSevens();
    QLineEdit *txtC() const { return mainChild<QLineEdit>("txtC"); }
    QString caption(const QString &name) const { return mainChild<QLabel>(name)->text(); }
    QLabel *tile(int row, int column) const
    {
        return mainChild<QLabel>(QStringLiteral("imgHint%1(%2)").arg(row).arg(column));
    }
    int product() const { return caption("LabelA").toInt() * caption("LabelB").toInt(); }
    void clickOption(const QString &name);
    void start(const QString &button);
    void answer(const QString &entry);
    void answerRight() { answer(QString::number(product())); }
    void chooseMenuItem(const QString &menu, const QString &item);
    void verifyGridShows(int rows, int columns);
    void keyboardElsewhereAndBack(const Step &meanwhile);

    void addPaletteRows();
    void usePalette(const QPalette &palette);
    void openAllWindows();

    std::unique_ptr<Zorvik> main_;
    QPointer<Options> options_;
    std::unique_ptr<MessageAnswerer> messages_;
    mutable ControlFinder controls_;
    QPalette startPalette_;
};

void WindowsTest::initTestCase()
{
    Language::useDesktopLanguage(); // the run asks for English through the language list
    startPalette_ = QApplication::palette();
}

void WindowsTest::init()
{
    messages_ = std::make_unique<MessageAnswerer>();
    main_ = std::make_unique<Zorvik>(std::make_unique<RecordingVoice>());
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *options = qobject_cast<Options *>(window))
            options_ = options;
    QVERIFY2(options_, "no settings window");
    // Weston's X server shows a window that the program hid before weston had taken its
    // showing, since weston passes over the hiding then: as a user does, each case begins once
    // the settings window is there.
    if (!westonHostDisplay().isEmpty())
        waitForKeyboard(options_);
}

void WindowsTest::cleanup()
{
    main_.reset();
    messages_.reset();
    controls_.clear();
    QApplication::setPalette(startPalette_);
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void WindowsTest::clickOption(const QString &name)
{
    QTest::mouseClick(optionsChild<QRadioButton>(name), Qt::LeftButton);
}

void WindowsTest::start(const QString &button)
{
    QTest::mouseClick(optionsChild<QPushButton>(button), Qt::LeftButton);
    waitForKeyboard(main_.get());
}

void WindowsTest::answer(const QString &entry)
{
    txtC()->clear();
    QTest::keyClicks(txtC(), entry);
    QTest::keyClick(txtC(), Qt::Key_Return);
    // Every message box hands the keyboard back to the answer box.
    waitForKeyboardIn(txtC());
}

void WindowsTest::chooseMenuItem(const QString &menuTitle, const QString &itemText)
{
    // A user's clicks: the title in the menu bar, then the item in the menu that opens.
    QMenuBar *bar = main_->menuBar();
    QAction *menuAction = actionWithText(bar, menuTitle);
    QVERIFY2(menuAction, qPrintable(menuTitle));
    clickAsAUser(bar, bar->actionGeometry(menuAction).center());
    QMenu *menu = menuAction->menu();
    QTRY_VERIFY(menu->isVisible());
    QAction *item = actionWithText(menu, itemText);
    QVERIFY2(item, qPrintable(itemText));
    clickAsAUser(menu, menu->actionGeometry(item).center());
}

void WindowsTest::verifyGridShows(int rows, int columns)
{
    for (int row = 1; row <= HintGrid::rows; ++row)
        for (int column = 0; column < HintGrid::columns; ++column)
            QVERIFY2(tile(row, column)->isVisible()
                             == (row <= rows && column >= 1 && column <= columns),
                     qPrintable(QStringLiteral("tile %1, %2").arg(row).arg(column)));
}

void WindowsTest::startUpShowsTheSettingsWindowAloneWithItsDefaults()
{
    QVERIFY(QTest::qWaitForWindowExposed(options()));
    QVERIFY(options()->isVisible());
    QVERIFY(!main_->isVisible());
    QVERIFY(!about());
    QCOMPARE(options()->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(main_->windowTitle(), QStringLiteral("Zorvik 2001"));
    QCOMPARE(options()->size(), QSize(591, 408));
    QCOMPARE(main_->centralWidget()->size(), QSize(608, 507));

    QVERIFY(optionsChild<QRadioButton>("rdoQtypeRand")->isChecked());
    QVERIFY(optionsChild<QRadioButton>("optHintButton")->isChecked());
    QVERIFY(optionsChild<QRadioButton>("Option2(10)")->isChecked());
    const QuizState &state = main_->state();
    QCOMPARE(state.TopLimit, Defaults::TopLimit);
    QCOMPARE(state.RandomQuestions, Defaults::RandomQuestions);
    QCOMPARE(state.ShowHints, Defaults::ShowHints);
    QCOMPARE(state.Questiontype, Defaults::Questiontype);

    // The start-up draw is made while the main window is still hidden.
    QCOMPARE(state.questionNumber(), int16_t(1));
    QCOMPARE(state.historyPosition(), int16_t(13));
    QVERIFY(state.A >= 1 && state.A <= highestMultiplier);
    QVERIFY(state.B >= 1 && state.B <= highestTable);
    QCOMPARE(caption("LabelA"), QString::number(state.A));
    for (const char *score : {"Lblright", "Lblwrong", "lbltime", "lblquestionnum"})
        QCOMPARE(caption(score), QString());
    QVERIFY(mainChild<QLabel>("imgright")->isHidden());
}

void WindowsTest::textsFitTheirControls()
{
    // The main window takes its fonts when it is first shown.
    start("cmdstart");
    // The question needs a fixed-pitch face of Courier New's metrics; the widest texts fit.
    const QFont question = mainChild<QLabel>("LabelA")->font();
    QVERIFY2(QStringList({"Courier New", "Liberation Mono"}).contains(QFontInfo(question).family()),
             qPrintable(QFontInfo(question).family()));
    const QFontMetrics questionMetrics(question);
    QVERIFY(questionMetrics.height() <= 53);
    QVERIFY(questionMetrics.horizontalAdvance("12") <= 67);
    QVERIFY(questionMetrics.horizontalAdvance("144") <= 100);
    QVERIFY(QFontMetrics(mainChild<QLabel>("lblhint(3)")->font()).horizontalAdvance("36") <= 25);

    const QFontMetrics score(mainChild<QLabel>("lbltime")->font());
    for (const QString &text : {QStringLiteral("Number of Questions:   999"),
                                QStringLiteral("Time so far:   86399  seconds"),
                                QStringLiteral("Wrong:   32767")}) {
        const QRect needed = score.boundingRect(QRect(0, 0, 105, 1000), Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= 33, qPrintable(text));
    }
}

void WindowsTest::shownMainWindowHasEveryControlInTheFormsOrder()
{
    // The order of the controls is their stacking and a screen reader's reading order; the
    // window makes some of them only when it is first shown.
    start("cmdstart");
    // The hint tiles stand in a picture of their own, on top of the other controls; the
    // read-aloud switch and the button of the run's square come last.
    const auto namesOfControls = [](const QWidget *parent) {
        QStringList names;
        for (QObject *child : parent->children())
            if (child->isWidgetType())
                names << child->objectName();
        return names;
    };
    QCOMPARE(namesOfControls(main_->centralWidget()),
             (QStringList{"LabelA", "Label2", "LabelB", "lblequal", "txtC", "imgright", "cmdHint",
                          "lblinstructions", "Frame1", "lblhint(1)", "lblhint(2)", "lblhint(3)",
                          "hintPicture", "cmdReadAloud", "cmdGlance"}));
    QStringList tiles;
    for (int row = 1; row <= HintGrid::rows; ++row)
        for (int column = 0; column < HintGrid::columns; ++column)
            tiles << QStringLiteral("imgHint%1(%2)").arg(row).arg(column);
    QCOMPARE(namesOfControls(mainChild<QWidget>("hintPicture")), tiles);
    QCOMPARE(mainChild<QGroupBox>("Frame1")->title(), QStringLiteral("Score So Far"));

    QStringList menus;
    for (QAction *menu : main_->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"&File", "Settings", "&Help"}));
}

void WindowsTest::practiceJudgesRightWrongAndNonNumbersWithExactTexts()
{
    start("cmdstart");
    QVERIFY(main_->isVisible());
    QVERIFY(!options()->isVisible());
    QCOMPARE(main_->size(), QSize(608, 507 + main_->menuBar()->height()));
    QCOMPARE(QApplication::focusWidget(), txtC());
    const QString question = caption("LabelA") + " X " + caption("LabelB");

    answer(QString::number(product() + 1));
    QCOMPARE(messages_->texts(), QStringList{sorry});
    QCOMPARE(caption("Lblwrong"), QStringLiteral("Wrong:   1"));
    QCOMPARE(caption("lblquestionnum"), QStringLiteral("Number of Questions:   1"));
    QVERIFY(caption("lbltime").startsWith(QStringLiteral("Time so far:   ")));
    QVERIFY(caption("lbltime").endsWith(QStringLiteral("  seconds")));
    QCOMPARE(txtC()->text(), QString::number(product() + 1));
    waitForKeyboardIn(txtC());

    messages_->clear();
    answer(QStringLiteral("abc"));
    QCOMPARE(messages_->texts(), (QStringList{notANumber, sorry}));
    QCOMPARE(txtC()->text(), QStringLiteral("0"));
    QCOMPARE(caption("Lblwrong"), QStringLiteral("Wrong:   2"));
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), question);

    messages_->clear();
    bool smileyWhileOpen = false;
    messages_->whileOpen = [&] { smileyWhileOpen = mainChild<QLabel>("imgright")->isVisible(); };
    answerRight();
    QCOMPARE(messages_->texts(), QStringList{wellDone});
    QVERIFY(smileyWhileOpen);
    QVERIFY(!mainChild<QLabel>("imgright")->isVisible());
    QCOMPARE(caption("Lblright"), QStringLiteral("Right:   1"));
    QCOMPARE(txtC()->text(), QString());
    QCOMPARE(main_->state().questionNumber(), int16_t(3));
    waitForKeyboardIn(txtC());

    for (const MessageAnswerer::Seen &box : messages_->seen()) {
        QCOMPARE(box.title, QStringLiteral("Zorvik"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, 1);
    }
}

void WindowsTest::answerBoxTakesAnyEntryAndBothEnterKeys()
{
    start("cmdstart");
    // A pasted megabyte of digits is kept whole and simply judged wrong.
    const QString megabyte(1 << 20, QLatin1Char('9'));
    QApplication::clipboard()->setText(megabyte);
    QTest::keyClick(txtC(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(txtC(), Qt::Key_Return);
    QCOMPARE(messages_->texts(), QStringList{sorry});
    QCOMPARE(txtC()->text(), megabyte);

    messages_->clear();
    txtC()->clear();
    QTest::keyClick(txtC(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(messages_->texts(), (QStringList{notANumber, sorry}));
    QCOMPARE(txtC()->text(), QStringLiteral("0"));

    messages_->clear();
    txtC()->clear();
    // Read the same whatever the locale (one offscreen run has a decimal comma).
    QTest::keyClicks(txtC(), QString::number(product()) + QStringLiteral(".0"));
    QTest::keyClick(txtC(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(messages_->texts(), QStringList{wellDone});
    QCOMPARE(caption("Lblright"), QStringLiteral("Right:   1"));
}

void WindowsTest::hintOnRequestDrawsTheProductAndReturnsTheFocus()
{
    // In order on the 4's: 1 X 4, 2 X 4, then 3 X 4.
    clickOption("rdoQtypeOrder");
    clickOption("Option1(3)");
    start("cmdstart");
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), QStringLiteral("1 X 4"));
    answerRight();
    answerRight();
    QCOMPARE(caption("LabelA"), QStringLiteral("3"));
    auto *cmdHint = mainChild<QPushButton>("cmdHint");
    QVERIFY(cmdHint->isVisible());
    verifyGridShows(0, 0);

    QTest::mouseClick(cmdHint, Qt::LeftButton);
    verifyGridShows(3, 4);
    QCOMPARE(caption("lblhint(1)"), QStringLiteral("4"));
    QCOMPARE(caption("lblhint(2)"), QStringLiteral("8"));
    QCOMPARE(caption("lblhint(3)"), QStringLiteral("12"));
    const QLabel *lastTile = tile(3, 4);
    QCOMPARE(QRect(lastTile->mapTo(main_->centralWidget(), QPoint()), lastTile->size()),
             QRect(200 + 24 * 4, 128 + 24 * 2, 24, 22));
    QCOMPARE(QApplication::focusWidget(), txtC());

    // From the keyboard: Tab to the button, Space; nothing new shows for the same question.
    QTest::keyClick(txtC(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cmdHint);
    QTest::keyClick(cmdHint, Qt::Key_Space);
    verifyGridShows(3, 4);
    QCOMPARE(QApplication::focusWidget(), txtC());

    answer(QStringLiteral("13"));
    verifyGridShows(3, 4);
    answerRight();
    verifyGridShows(0, 0);
    QCOMPARE(caption("lblhint(1)"), QString());
}

void WindowsTest::alwaysOnHintsComeWithEveryQuestion()
{
    clickOption("optAlwaysHints");
    start("cmdstart");
    for (int question = 0; question < 3; ++question) {
        QVERIFY(!mainChild<QPushButton>("cmdHint")->isVisible());
        verifyGridShows(caption("LabelA").toInt(), caption("LabelB").toInt());
        QCOMPARE(caption("lblhint(1)"), caption("LabelB"));
        waitForKeyboardIn(txtC());
        answerRight();
    }
}

void WindowsTest::aWrongAnswerIsExplainedBelowTheHeartsOnceItsBoxIsClosed()
{
    // In order on the 8's up to 7 X 8, with its hint drawn.
    clickOption("rdoQtypeOrder");
    clickOption("Option1(7)");
    start("cmdstart");
    for (int right = 0; right < 6; ++right)
        answerRight();
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), QStringLiteral("7 X 8"));
    QTest::mouseClick(mainChild<QPushButton>("cmdHint"), Qt::LeftButton);
    QWidget *client = main_->centralWidget();
    std::vector<std::pair<QWidget *, QRect>> places;
    for (QWidget *control : client->findChildren<QWidget *>())
        places.emplace_back(control, control->geometry());
    const auto line = [this] { return main_->findChild<QLabel *>("lblexplanation"); };
    const auto shown = [&] { return line() && line()->isVisible() ? line()->text() : QString(); };
    QStringList whileOpen;
    messages_->whileOpen = [&] { whileOpen << shown(); };
    const auto answerAndSee = [&](const QString &entry) {
        messages_->clear();
        whileOpen.clear();
        answer(entry);
        return shown();
    };

    QCOMPARE(answerAndSee("48"), QStringLiteral("48 is 6 X 8. 7 X 8 has one more row."));
    QCOMPARE(messages_->texts(), QStringList{sorry});
    QCOMPARE(whileOpen, QStringList{QString()});
    QCOMPARE(caption("Lblwrong"), QStringLiteral("Wrong:   1"));
    QCOMPARE(QRect(line()->mapTo(client, QPoint()), line()->size()), QRect(0, 414, 608, 93));
    QCOMPARE(txtC()->text(), QStringLiteral("48"));
    verifyGridShows(7, 8);
    // It stays while the child types the next try.
    QTest::keyClicks(txtC(), QStringLiteral("5"));
    QCOMPARE(shown(), QStringLiteral("48 is 6 X 8. 7 X 8 has one more row."));

    QCOMPARE(answerAndSee("15"), QStringLiteral("15 is 7 + 8. 7 X 8 is 7 rows of 8 hearts."));
    QCOMPARE(whileOpen, QStringList{"48 is 6 X 8. 7 X 8 has one more row."});
    QCOMPARE(answerAndSee("57"), QString());
    QCOMPARE(answerAndSee("65"), QStringLiteral("65 is 56 with its digits the other way round."));
    QCOMPARE(answerAndSee("abc"), QString());
    QCOMPARE(messages_->texts(), (QStringList{notANumber, sorry}));
    QCOMPARE(answerAndSee("40"), QStringLiteral("40 is 5 X 8. 7 X 8 has 2 more rows."));
    QCOMPARE(answerAndSee("63"),
             QStringLiteral("63 is 7 X 9. 7 X 8 has one fewer heart in each row."));
    QCOMPARE(caption("Lblwrong"), QStringLiteral("Wrong:   7"));
    for (const auto &[control, place] : places)
        QCOMPARE(control->geometry(), place);
    QCOMPARE(main_->size(), QSize(608, 507 + main_->menuBar()->height()));

    // A right answer takes it away before it is praised; the next question starts without it.
    QCOMPARE(answerAndSee("56"), QString());
    QCOMPARE(messages_->texts(), QStringList{wellDone});
    QCOMPARE(whileOpen, QStringList{QString()});
    QCOMPARE(caption("LabelA"), QStringLiteral("8"));
}

void WindowsTest::settingsChoicesDecideTheQuestions_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QuestionRule>("rule");
    const QuestionRule fives = [](const Question &q) { QCOMPARE(q.b, 5); };
    const QuestionRule sevensInOrder = [](const Question &q) {
        QCOMPARE(q.b, 7);
        QCOMPARE(q.a, q.number % highestMultiplier + 1);
    };
    const QuestionRule onesToThrees = [](const Question &q) {
        QVERIFY(q.b >= 1 && q.b <= 3);
        QVERIFY(q.b != q.previousTable);
    };
    const QuestionRule noHintButton = [this](const Question &) {
        QVERIFY(!mainChild<QPushButton>("cmdHint")->isVisible());
    };
    QTest::newRow("5's at random") << QStringList{"Option1(4)"} << fives;
    QTest::newRow("7's in order") << QStringList{"rdoQtypeOrder", "Option1(6)"} << sevensInOrder;
    QTest::newRow("1's to 3's") << QStringList{"Option2(1)"} << onesToThrees;
    QTest::newRow("never show hints") << QStringList{"optNoHints"} << noHintButton;
}

void WindowsTest::settingsChoicesDecideTheQuestions()
{
    QFETCH(QStringList, choices);
    QFETCH(QuestionRule, rule);
    for (const QString &choice : choices)
        clickOption(choice);
    start("cmdstart");

    std::set<int> multipliers;
    int previousTable = 0;
    for (int question = 0; question < 26; ++question) {
        const int a = caption("LabelA").toInt();
        const int b = caption("LabelB").toInt();
        multipliers.insert(a);
        QVERIFY(a >= 1 && a <= highestMultiplier);
        rule({question, a, b, previousTable});
        if (QTest::currentTestFailed())
            return;
        previousTable = b;
        answerRight();
    }
    QCOMPARE(multipliers.size(), std::size_t(highestMultiplier));
    QCOMPARE(caption("Lblright"), QStringLiteral("Right:   26"));
}

void WindowsTest::settingsChangedBesideTheMainWindowApplyFromTheNextDraw()
{
    start("cmdstart");
    chooseMenuItem("Settings", "Options mode");
    QTRY_VERIFY(options()->isVisible());
    waitForKeyboard(options());
    QVERIFY(main_->isVisible());
    const QString question = caption("LabelA") + " X " + caption("LabelB");

    clickOption("optAlwaysHints");
    clickOption("Option1(4)");
    // The question on screen keeps its look until it is answered.
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), question);
    verifyGridShows(0, 0);

    goBackTo(main_.get());
    answerRight();
    QCOMPARE(caption("LabelB"), QStringLiteral("5"));
    QVERIFY(!mainChild<QPushButton>("cmdHint")->isVisible());
    verifyGridShows(caption("LabelA").toInt(), 5);
}

void WindowsTest::hintShowsTheQuestionOnScreenAfterAChoiceBesideIt_data()
{
    using Kind = SettingsChoice::Kind;
    QTest::addColumn<SettingsChoice>("choice");
    QTest::newRow("In order") << SettingsChoice{Kind::InOrder};
    QTest::newRow("Random order") << SettingsChoice{Kind::RandomOrder};
    QTest::newRow("4's") << SettingsChoice::singleTable(3);
    QTest::newRow("1's to 2's") << SettingsChoice::range(0);
    QTest::newRow("Always show hints") << SettingsChoice{Kind::AlwaysHints};
    QTest::newRow("Never Show Hints") << SettingsChoice{Kind::NoHints};
}

void WindowsTest::hintShowsTheQuestionOnScreenAfterAChoiceBesideIt()
{
    // Practising the 7's in order up to 3 X 7, the user makes a choice in the settings window
    // opened beside the main window, comes back and presses Hint: the grid shows 3 X 7.
    QFETCH(SettingsChoice, choice);
    clickOption("rdoQtypeOrder");
    clickOption("Option1(6)");
    start("cmdstart");
    answerRight();
    answerRight();
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), QStringLiteral("3 X 7"));

    chooseMenuItem("Settings", "Options mode");
    QTRY_VERIFY(options()->isVisible());
    waitForKeyboard(options());
    clickOption(QString::fromStdString(choice.controlName()));
    goBackTo(main_.get());
    QTest::mouseClick(mainChild<QPushButton>("cmdHint"), Qt::LeftButton);

    verifyGridShows(3, 7);
    QCOMPARE(caption("lblhint(1)"), QStringLiteral("7"));
    QCOMPARE(caption("lblhint(2)"), QStringLiteral("14"));
    QCOMPARE(caption("lblhint(3)"), QStringLiteral("21"));
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), QStringLiteral("3 X 7"));
}

void WindowsTest::settingsWorkFromTheKeyboard()
{
    // Tab goes from group to group, reaching each at its selected option; the arrow keys move
    // within a group and choose as a click does.
    waitForKeyboard(options());
    const auto focused = [] {
        const QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    };
    const auto tab = [](int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    QCOMPARE(focused(), QStringLiteral("rdoQtypeRand"));
    const QStringList tabOrder{"optHintButton", "cmdstart", "cmdquiz", "Option2(10)",
                               "rdoQtypeRand"};
    for (const QString &next : tabOrder) {
        tab();
        QCOMPARE(focused(), next);
    }

    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("rdoQtypeOrder"));
    QVERIFY(optionsChild<QRadioButton>("rdoQtypeOrder")->isChecked());
    QCOMPARE(main_->state().RandomQuestions, MultiplierOrder::inOrder);
    QCOMPARE(main_->state().B, int16_t(1));

    tab();
    QCOMPARE(focused(), QStringLiteral("optHintButton"));
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("optNoHints"));
    QCOMPARE(main_->state().ShowHints, HintMode::never);

    tab(3);
    QCOMPARE(focused(), QStringLiteral("Option2(10)"));
    press(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("Option2(9)"));
    QCOMPARE(main_->state().TopLimit, int16_t(11));
    press(Qt::Key_Left);
    QCOMPARE(focused(), QStringLiteral("Option1(9)"));
    QVERIFY(!optionsChild<QRadioButton>("Option2(9)")->isChecked());
    QCOMPARE(main_->state().TopLimit, int16_t(10));
    QCOMPARE(main_->state().Questiontype, QuestionType::single);

    // Back to "Start Practice" and press it with the space bar.
    tab(3);
    QCOMPARE(focused(), QStringLiteral("cmdstart"));
    press(Qt::Key_Space);
    waitForKeyboard(main_.get());
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), QStringLiteral("1 X 10"));
    QVERIFY(!mainChild<QPushButton>("cmdHint")->isVisible());
    QCOMPARE(QApplication::focusWidget(), txtC());
}

void WindowsTest::startingAgainRestartsTimeButKeepsTheScore()
{
    start("cmdstart");
    answer(QStringLiteral("0"));
    answerRight();
    chooseMenuItem("Settings", "Options mode");
    QTRY_VERIFY(options()->isVisible());
    start("cmdstart");
    QVERIFY(!options()->isVisible());
    answer(QStringLiteral("0"));
    QCOMPARE(caption("lblquestionnum"), QStringLiteral("Number of Questions:   3"));
    QCOMPARE(caption("Lblright"), QStringLiteral("Right:   1"));
    QCOMPARE(caption("Lblwrong"), QStringLiteral("Wrong:   2"));
}

void WindowsTest::quizLocksTheSettingsForTheRestOfTheRun()
{
    start("cmdquiz");
    QCOMPARE(main_->state().quiz, int16_t(1));
    for (int attempt = 0; attempt < 2; ++attempt) {
        chooseMenuItem("Settings", "Options mode");
        QTRY_COMPARE(messages_->texts().size(), attempt + 1);
        QVERIFY(!options()->isVisible());
        waitForKeyboardIn(txtC());
    }
    QCOMPARE(messages_->texts(), (QStringList{quizRefusal, quizRefusal}));

    // Answering goes on as in practice.
    messages_->clear();
    answerRight();
    QCOMPARE(messages_->texts(), QStringList{wellDone});
}

void WindowsTest::aboutRoundTripLeavesThePracticeUnchanged()
{
    start("cmdstart");
    answer(QStringLiteral("0"));
    txtC()->clear();
    QTest::keyClicks(txtC(), QStringLiteral("42"));
    const QString question = caption("LabelA") + " X " + caption("LabelB");

    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about() && about()->isVisible());
    QCOMPARE(about()->windowTitle(), QStringLiteral("About "));
    QCOMPARE(about()->size(), QSize(400, 262));
    // A Wayland compositor tells a program nothing of where its windows are.
    if (windowSystemObeysTheProgram())
        QCOMPARE(about()->geometry().topLeft(), QPoint(156, 129));
    QCOMPARE(control<QLabel>(about(), "Label1")->text(),
             QStringLiteral("Zorvik 2000 Version 1.0"));

    waitForKeyboard(about());
    QTest::keyClick(control<QPushButton>(about(), "OK"), Qt::Key_Return);
    QVERIFY(!about()->isVisible());
    QVERIFY(main_->isVisible());
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), question);
    QCOMPARE(txtC()->text(), QStringLiteral("42"));
    QCOMPARE(caption("Lblwrong"), QStringLiteral("Wrong:   1"));
    QCOMPARE(main_->state().questionNumber(), int16_t(2));

    // There is one About window, opened again as it was.
    frmAbout *first = about();
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(first->isVisible());
    QCOMPARE(topLevels<frmAbout>().size(), 1);
}

void WindowsTest::programEnds_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("end");
    const Step atStart = [] {};
    const Step practice = [this] { start("cmdstart"); };
    const Step settingsBesidePractice = [this] {
        start("cmdstart");
        chooseMenuItem("Settings", "Options mode");
        QTRY_VERIFY(options()->isVisible());
    };
    const Step aboutOverPractice = [this] {
        start("cmdstart");
        chooseMenuItem("&Help", "About ");
        QTRY_VERIFY(about() && about()->isVisible());
        waitForKeyboard(about());
        goBackTo(main_.get());
    };
    const Step exitByKeyboard = [this] {
        QTest::keyClick(main_.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(control<QMenu>(main_.get(), "mnuFile")->isVisible());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    };
    const Step closeMain = [this] { main_->close(); };
    const Step closeSettings = [this] { options()->close(); };
    QTest::newRow("Exit from the File menu by keyboard") << practice << exitByKeyboard;
    QTest::newRow("closing the main window") << practice << closeMain;
    QTest::newRow("closing the settings window at start") << atStart << closeSettings;
    QTest::newRow("closing the settings window beside the main window")
            << settingsBesidePractice << closeSettings;
    QTest::newRow("Exit while About is open") << aboutOverPractice << exitByKeyboard;
    const Step glanceBesidePractice = [this] {
        start("cmdstart");
        openGlance();
        goBackTo(main_.get());
    };
    QTest::newRow("Exit while the run's square is open") << glanceBesidePractice
                                                         << exitByKeyboard;
    QTest::newRow("closing the main window while the run's square is open")
            << glanceBesidePractice << closeMain;
}

void WindowsTest::programEnds()
{
    QFETCH(Step, before);
    QFETCH(Step, end);
    before();
    if (QTest::currentTestFailed())
        return;

    QTimer::singleShot(0, this, end);
    // Should the program not end, the loop ends with another code.
    QCOMPARE(runEventLoop(10000, 1), 0);

    QVERIFY(!main_->isVisible());
    QVERIFY(!options()->isVisible());
    QVERIFY(!about() || !about()->isVisible());
    QVERIFY(!glance() || !glance()->isVisible());
}

void WindowsTest::closingAboutOnlyClosesIt()
{
    start("cmdstart");
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about() && about()->isVisible());

    QTimer::singleShot(0, this, [this] { about()->close(); });
    // The loop is ended with 7 unless closing About ended the program first.
    QCOMPARE(runEventLoop(50, 7), 7);
    QVERIFY(!about()->isVisible());
    QVERIFY(main_->isVisible());

    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about()->isVisible());
}

void WindowsTest::aboutIsAnOrdinaryWindowThatEscapeLeavesOpen()
{
    start("cmdstart");
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about() && about()->isVisible());
    waitForKeyboard(about());

    // Owned by no window and kept above none, so it can go behind the main window.
    QVERIFY(!about()->parentWidget());
    QCOMPARE(about()->windowType(), Qt::Window);
    QCOMPARE(about()->windowModality(), Qt::NonModal);
    QVERIFY(!about()->windowHandle()->transientParent());
    if (windowSystemObeysTheProgram())
        QCOMPARE(about()->geometry().topLeft(), QPoint(156, 129));

    QTest::keyClick(about(), Qt::Key_Escape);
    QTest::keyClick(about()->findChild<QPushButton *>("OK"), Qt::Key_Escape);
    QVERIFY(about()->isVisible());

    // The main window takes answers while About stays open beside it.
    goBackTo(main_.get());
    answerRight();
    QVERIFY(about()->isVisible());
}

void WindowsTest::retryTypesOverTheLastEntry()
{
    start("cmdstart");
    const QString wrong = QString::number(product() + 1);
    answer(wrong);
    QCOMPARE(txtC()->text(), wrong);
    QCOMPARE(txtC()->selectedText(), wrong);
    // 0 is no product, so the retry is wrong whatever the random question.
    QTest::keyClick(txtC(), Qt::Key_0);
    QCOMPARE(txtC()->text(), QStringLiteral("0"));

    // Enter alone judges the same entry again, and leaves it selected again.
    messages_->clear();
    QTest::keyClick(txtC(), Qt::Key_Return);
    QCOMPARE(messages_->texts(), QStringList{sorry});
    QCOMPARE(caption("Lblwrong"), QStringLiteral("Wrong:   2"));
    waitForKeyboardIn(txtC());
    QCOMPARE(txtC()->selectedText(), QStringLiteral("0"));

    // After a non-number the box holds 0, selected; the right answer typed replaces it.
    answer(QStringLiteral("abc"));
    QCOMPARE(txtC()->selectedText(), QStringLiteral("0"));
    messages_->clear();
    QTest::keyClicks(txtC(), QString::number(product()));
    QCOMPARE(txtC()->text(), QString::number(product()));
    QTest::keyClick(txtC(), Qt::Key_Return);
    QCOMPARE(messages_->texts(), QStringList{wellDone});
}

// The keyboard goes to the About window, and back to the answer box once meanwhile has run.
void WindowsTest::keyboardElsewhereAndBack(const Step &meanwhile)
{
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about() && about()->isVisible());
    waitForKeyboard(about());
    QVERIFY(!txtC()->hasFocus());
    meanwhile();
    goBackTo(main_.get());
    waitForKeyboardIn(txtC());
}

void WindowsTest::retryEntryIsSelectedWhenTheKeyboardComesBackLate()
{
    // However late the keyboard comes back to the answer box after a message box, the entry
    // is selected when it does.
    if (!windowSystemObeysTheProgram())
        QSKIP("Only the compositor moves the keyboard between windows: the test cannot hold "
              "it away from the main window while an activation arrives.");
    start("cmdstart");
    const QString wrong = QString::number(product() + 1);
    answer(wrong);
    // On the way back, an activation of the main window reaches the answer box before the
    // keyboard, as from a slow window system: a line edit answers an activation with a
    // deselect a moment later unless it has the keyboard by then, and here it has not.
    keyboardElsewhereAndBack([this, &wrong] {
        QCOMPARE(txtC()->selectedText(), wrong);
        QEvent lateActivation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(txtC(), &lateActivation);
        QCoreApplication::sendPostedEvents(txtC(), QEvent::MetaCall);
        QCOMPARE(txtC()->selectedText(), QString());
    });
    QCOMPARE(txtC()->selectedText(), wrong);
}

void WindowsTest::nextTryIsNotSelectedAgainOnceStarted_data()
{
    QTest::addColumn<Step>("edit");
    QTest::newRow("a typed digit") << Step([this] { QTest::keyClick(txtC(), Qt::Key_5); });
    QTest::newRow("a digit from an input method") << Step([this] {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("5"));
        QCoreApplication::sendEvent(txtC(), &commit);
    });
    QTest::newRow("a click in the box")
            << Step([this] { QTest::mouseClick(txtC(), Qt::LeftButton); });
}

void WindowsTest::nextTryIsNotSelectedAgainOnceStarted()
{
    // Once the user has begun the next try, the keyboard coming back leaves it as it is, with
    // nothing selected that the next digit would replace.
    QFETCH(Step, edit);
    start("cmdstart");
    answer(QString::number(product() + 1));
    edit();
    QVERIFY(txtC()->selectedText().isEmpty());
    keyboardElsewhereAndBack([] {});
    QCOMPARE(txtC()->selectedText(), QString());
}

void WindowsTest::settingsWindowShowsItsFocusFromTheStart()
{
    // Before any key: the focused option looks different from the same option unfocused.
    waitForKeyboard(options());
    auto *focused = optionsChild<QRadioButton>("rdoQtypeRand");
    QCOMPARE(QApplication::focusWidget(), focused);
    const QImage withFocus = focused->grab().toImage();
    optionsChild<QPushButton>("cmdstart")->setFocus();
    QVERIFY(!focused->hasFocus());
    QVERIFY(focused->grab().toImage() != withFocus);
}

void WindowsTest::addPaletteRows()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default palette") << QApplication::palette();
    QTest::newRow("dark palette") << darkPalette();
}

// The desktop's palette changes; the windows hear of it through posted events.
void WindowsTest::usePalette(const QPalette &palette)
{
    QApplication::setPalette(palette);
    for (QWidget *window : QApplication::topLevelWidgets())
        QTRY_COMPARE(window->palette().color(QPalette::Window), palette.color(QPalette::Window));
}

void WindowsTest::openAllWindows()
{
    openGlance();
    goBackTo(main_.get());
    chooseMenuItem("Settings", "Options mode");
    QTRY_VERIFY(options()->isVisible());
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about() && about()->isVisible());
}

void WindowsTest::openGlance()
{
    clickAsAUser(mainChild<QPushButton>("cmdGlance"), {16, 16});
    QTRY_VERIFY(glance() && glance()->isVisible());
    waitForKeyboard(glance());
}

void WindowsTest::everyColourComesFromThePalette_data()
{
    addPaletteRows();
}

void WindowsTest::everyColourComesFromThePalette()
{
    // The desktop changes its palette while the program runs: every window follows.
    QFETCH(QPalette, palette);
    start("cmdstart");
    openAllWindows();
    usePalette(palette);

    // Each background in its palette colour, the still empty score and hint labels too.
    const auto verifyColour = [](QWidget *control, QPoint point, QPalette::ColorRole role) {
        const QImage shot = control->window()->grab().toImage();
        QCOMPARE(colourAt(shot, control->mapTo(control->window(), point)).name(),
                 QApplication::palette().color(role).name());
    };
    verifyColour(main_->centralWidget(), {600, 500}, QPalette::Window);
    verifyColour(options(), {4, 4}, QPalette::Window);
    verifyColour(about(), {4, 4}, QPalette::Window);
    for (const char *name : {"Lblright", "Lblwrong", "lbltime", "lblquestionnum", "lblhint(1)"})
        verifyColour(mainChild<QLabel>(name), {1, 1}, QPalette::Window);
    for (const char *name : {"LabelA", "Label2", "LabelB", "lblequal", "lblinstructions",
                             "lblhint(2)", "lblhint(3)"})
        verifyColour(mainChild<QLabel>(name), {1, 1}, QPalette::Button);
    // The etched separator: the white stroke shows below the grey one.
    verifyColour(about()->findChild<QWidget *>("Line1(0)"), {4, 1}, QPalette::Light);
    verifyColour(about()->findChild<QWidget *>("Line1(1)"), {4, 0}, QPalette::Dark);
}

void WindowsTest::everyTextStandsOutFromItsBackground_data()
{
    addPaletteRows();
}

void WindowsTest::everyTextStandsOutFromItsBackground()
{
    QFETCH(QPalette, palette);
    usePalette(palette);
    // Every text on screen: the score, the hint's totals, an entry, all windows and a message.
    QStringList checked;
    messages_->whileOpen = [&] {
        checked << verifyTextsStandOut(QApplication::activeModalWidget());
    };
    clickOption("rdoQtypeOrder");
    clickOption("Option1(3)");
    start("cmdstart");
    answer(QStringLiteral("0"));
    answerRight();
    answerRight();
    QTest::mouseClick(mainChild<QPushButton>("cmdHint"), Qt::LeftButton);
    QCOMPARE(caption("lblhint(3)"), QStringLiteral("12"));
    QTest::keyClicks(txtC(), QStringLiteral("12"));
    openAllWindows();

    for (QWidget *window : {static_cast<QWidget *>(main_.get()), static_cast<QWidget *>(options()),
                            static_cast<QWidget *>(about()), static_cast<QWidget *>(glance())})
        checked << verifyTextsStandOut(window);
    for (const char *name : {"LabelA", "Label2", "LabelB", "lblequal", "txtC", "cmdHint",
                             "lblinstructions", "Frame1", "Lblright", "Lblwrong", "lbltime",
                             "lblquestionnum", "lblhint(1)", "lblhint(2)", "lblhint(3)", "&File",
                             "Frame2", "rdoQtypeOrder", "optHintButton", "Option1(0)",
                             "Option2(10)", "cmdquiz", "Label1", "OK", "qt_msgbox_label",
                             "lblSummary", "lblKeySign(1)", "lblKey(5)"})
        QVERIFY2(checked.contains(QLatin1String(name)), name);
}

void WindowsTest::framesSetTheirCaptionIntoTheTopLine_data()
{
    QTest::addColumn<bool>("inSettings");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QRect>("childGeometry");
    QTest::newRow("score") << false << "Frame1" << QRect(32, 112, 129, 297) << "Lblright"
                           << QRect(8, 32, 105, 33);
    QTest::newRow("type of questions") << true << "Frame2" << QRect(24, 32, 265, 105)
                                       << "rdoQtypeOrder" << QRect(16, 24, 209, 25);
    QTest::newRow("hints") << true << "Frame3" << QRect(24, 160, 265, 129) << "optAlwaysHints"
                           << QRect(16, 24, 201, 25);
    QTest::newRow("tables") << true << "Frame1" << QRect(312, 32, 265, 361) << "Option1(0)"
                            << QRect(40, 48, 49, 17);
}

void WindowsTest::framesSetTheirCaptionIntoTheTopLine()
{
    QFETCH(bool, inSettings);
    QFETCH(QString, frame);
    QFETCH(QRect, geometry);
    QFETCH(QString, child);
    QFETCH(QRect, childGeometry);
    if (!inSettings)
        start("cmdstart"); // the main window completes its controls when first shown
    auto *box = control<QGroupBox>(inSettings ? static_cast<QWidget *>(options()) : main_.get(),
                                   frame);
    QCOMPARE(box->geometry(), geometry);
    QCOMPARE(control<QWidget>(box, child)->geometry(), childGeometry);

    // Left of the caption the line runs in the dark shade, nothing above it; the caption's ink
    // reaches as far above the line as below it.
    const QImage shot = box->grab().toImage();
    const QRgb window = box->palette().color(QPalette::Window).rgb();
    const QRgb dark = box->palette().color(QPalette::Dark).rgb();
    const auto at = [&](int x, int y) { return colourAt(shot, {x, y}).rgb(); };
    int line = 0;
    while (line < 30 && at(3, line) != dark)
        ++line;
    QVERIFY2(line > 0 && line < 30, "no top line");
    for (int y = 0; y < line; ++y)
        QCOMPARE(at(3, y), window);
    int inkTop = -1;
    int inkBottom = -1;
    for (int y = 0; y <= 2 * line + 2; ++y)
        for (int x = 6; x < geometry.width() - 6; ++x)
            if (contrastRatio(QColor(at(x, y)), QColor(window)) >= 3) {
                inkTop = inkTop < 0 ? y : inkTop;
                inkBottom = y;
            }
    QVERIFY2(inkTop >= 0 && inkTop < line && inkBottom > line,
             qPrintable(QStringLiteral("ink %1 to %2, line %3")
                                .arg(inkTop)
                                .arg(inkBottom)
                                .arg(line)));
    QVERIFY(qAbs(inkTop + inkBottom - 2 * line) <= 4);
}

void WindowsTest::picturesKeepHardPixelEdges_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::newRow(QByteArray::number(ratio)) << ratio;
}

void WindowsTest::picturesKeepHardPixelEdges()
{
    // Drawn at the ratio, and as on screen, each picture keeps its own colours only.
    QFETCH(qreal, ratio);
    start("cmdstart");
    QTest::mouseClick(mainChild<QPushButton>("cmdHint"), Qt::LeftButton);
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about() && about()->isVisible());

    const auto verifyPicture = [&](QLabel *picture, const QString &file) {
        const QImage art = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture->size(), art.size());
        QPixmap drawn(picture->size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        picture->render(&drawn);
        const QRgb behind = picture->palette().color(QPalette::Window).rgb(); // under clear pixels
        for (const QImage &image : {drawn.toImage(), picture->grab().toImage()})
            verifyPixelArt(image, art, behind);
    };
    verifyPicture(tile(1, 1), QStringLiteral(":/pictures/heart.xpm"));
    verifyPicture(mainChild<QLabel>("imgright"), QStringLiteral(":/pictures/smiley.xpm"));
    verifyPicture(about()->findChild<QLabel *>("Image1"),
                  QStringLiteral(":/pictures/smileyicon.xpm"));

    // The button of the run's square shows its picture, square for square.
    const QImage square = QImage(QStringLiteral(":/pictures/factsquare16.xpm"))
                                  .convertToFormat(QImage::Format_ARGB32);
    const QImage button = mainChild<QPushButton>("cmdGlance")
                                  ->icon()
                                  .pixmap(square.size(), ratio)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
    verifyPixelArt(button, square, qRgba(0, 0, 0, 0));

    // The window icon at both its sizes, from the colours of its two pictures.
    QSet<QRgb> bulbColours;
    QList<QImage> bulbs;
    for (const char *file : {":/pictures/lightbulb16.xpm", ":/pictures/lightbulb32.xpm"}) {
        bulbs << QImage(QString::fromLatin1(file)).convertToFormat(QImage::Format_ARGB32);
        bulbColours.unite(coloursOf(bulbs.back()));
    }
    for (const QImage &bulb : bulbs) {
        const QImage icon = main_->windowIcon()
                                    .pixmap(bulb.size(), ratio)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), bulb.size() * ratio);
        QVERIFY(bulbColours.contains(coloursOf(icon)));
    }
}

void WindowsTest::onlyTheSettingsWindowIsInTheTaskBar()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("only X11 has a request that keeps a window out of the task bar");
    if (!westonHostDisplay().isEmpty())
        QSKIP("weston has no task bar, and its X server keeps no window state for one");
    start("cmdstart");
    openAllWindows();
    const auto states = [](QWidget *window) { return X11Window(window).atoms("_NET_WM_STATE"); };
    const QByteArrayList ordinary{"_NET_WM_WINDOW_TYPE_NORMAL"}; // no tool windows
    for (QWidget *window : {static_cast<QWidget *>(main_.get()), static_cast<QWidget *>(about())}) {
        QVERIFY2(states(window).contains("_NET_WM_STATE_SKIP_TASKBAR"),
                 qPrintable(window->objectName()));
        QVERIFY(!states(window).contains("_NET_WM_STATE_SKIP_PAGER")); // Alt+Tab reaches it
        QCOMPARE(X11Window(window).atoms("_NET_WM_WINDOW_TYPE"), ordinary);
    }
    QVERIFY(!X11Window(about()).hasProperty("WM_TRANSIENT_FOR")); // belongs to no other window
    // The run's square is the main window's own, a dialog that is not modal.
    QVERIFY(states(glance()).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(X11Window(glance()).hasProperty("WM_TRANSIENT_FOR"));
    QCOMPARE(X11Window(glance()).atoms("_NET_WM_WINDOW_TYPE").value(0),
             QByteArray("_NET_WM_WINDOW_TYPE_DIALOG"));
    QVERIFY(!states(options()).contains("_NET_WM_STATE_SKIP_TASKBAR"));
    QCOMPARE(X11Window(options()).atoms("_NET_WM_WINDOW_TYPE"), ordinary);

    // Hidden, a window loses its state to the window manager; shown again, it asks again.
    QTest::mouseClick(about()->findChild<QPushButton *>("OK"), Qt::LeftButton);
    QTRY_VERIFY(!about()->isVisible());
    X11Window(about()).forgetState();
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about()->isVisible());
    QVERIFY(states(about()).contains("_NET_WM_STATE_SKIP_TASKBAR"));
#else
    QSKIP("built without X11");
#endif
}

void WindowsTest::practiseTheSevens()
{
    // The 7's in order, from 1 X 7: right at once, right after two wrong tries, right with the
    // hint; 4 X 7 on screen.
    clickOption("rdoQtypeOrder");
    clickOption("Option1(6)");
    start("cmdstart");
    answerRight();
    answer(QStringLiteral("13"));
    answer(QStringLiteral("13"));
    answerRight();
    QTest::mouseClick(mainChild<QPushButton>("cmdHint"), Qt::LeftButton);
    answerRight();
    QCOMPARE(caption("LabelA"), QStringLiteral("4"));
}

void WindowsTest::runSquareOpensByItsButtonAndItsKey_data()
{
    QTest::addColumn<QString>("startButton");
    QTest::newRow("practice") << QStringLiteral("cmdstart");
    QTest::newRow("quiz") << QStringLiteral("cmdquiz");
}

void WindowsTest::runSquareOpensByItsButtonAndItsKey()
{
    QFETCH(QString, startButton);
    start(startButton);
    // Below the read-aloud switch, out of the Tab chain, named and telling its key.
    auto *button = mainChild<QPushButton>("cmdGlance");
    QCOMPARE(button->geometry(), QRect(540, 152, 32, 32));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->accessibleName(), QStringLiteral("This run at a glance"));
    QCOMPARE(button->toolTip(), QStringLiteral("This run at a glance (F8)"));
    QVERIFY2(!glance(), "made before it was first opened");

    openGlance();
    QCOMPARE(glance()->windowTitle(), QStringLiteral("This run at a glance"));
    QCOMPARE(glance()->windowType(), Qt::Dialog);
    QCOMPARE(glance()->windowModality(), Qt::NonModal);
    QCOMPARE(glance()->parentWidget(), main_.get());
    // Owned by the main window where the window system lets the owner have the keyboard back
    // while it is open: on X, not on a Wayland desktop, also not on its X server.
    const bool waylandDesktop = QGuiApplication::platformName() == QLatin1String("wayland")
            || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    QCOMPARE(glance()->windowHandle()->transientParent(),
             waylandDesktop ? nullptr : main_->windowHandle());

    // Its key closes it from itself and opens it again from the main window, the same window.
    QPointer<RunGlance> first = glance();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    QTRY_VERIFY(!glance()->isVisible());
    waitForKeyboard(main_.get());
    QCOMPARE(QApplication::focusWidget(), txtC());
    QTest::keyClick(txtC(), Qt::Key_F8);
    QTRY_VERIFY(glance()->isVisible());
    QCOMPARE(glance(), first.data());
    QCOMPARE(topLevels<RunGlance>().size(), 1);

    // The menus stay as they are.
    QStringList menus;
    for (QAction *menu : main_->menuBar()->actions()) {
        menus << menu->text();
        for (QAction *item : menu->menu()->actions())
            menus << QStringLiteral("  ") + item->text();
    }
    QCOMPARE(menus, (QStringList{"&File", "  Exit", "Settings", "  Options mode", "&Help",
                                 "  About "}));
}

void WindowsTest::runSquareFollowsThePracticeAndSaysEachFactInWords()
{
    practiseTheSevens();
    openGlance();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(square());
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->tableInterface()->rowCount(), 12);
    QCOMPARE(table->tableInterface()->columnCount(), 12);
    // A cell as a screen reader reads it: its headers and its words, and the sign it shows.
    struct Cell
    {
        QString rowHeader, columnHeader, words, sign;
    };
    const auto cell = [&](int multiplier, int table_) {
        QAccessibleInterface *found = table->tableInterface()->cellAt(table_ - 1, multiplier - 1);
        QAccessibleTableCellInterface *asCell = found ? found->tableCellInterface() : nullptr;
        if (!asCell)
            return Cell{};
        // Qt makes the header cells for the asker and keeps none of them: handed to its cache,
        // they can be deleted.
        const auto headerName = [](const QList<QAccessibleInterface *> &headers) {
            const QString name = headers.size() == 1 ? headers.front()->text(QAccessible::Name)
                                                     : QString();
            for (QAccessibleInterface *header : headers)
                QAccessible::deleteAccessibleInterface(
                        QAccessible::registerAccessibleInterface(header));
            return name;
        };
        return Cell{headerName(asCell->rowHeaderCells()),
                    headerName(asCell->columnHeaderCells()), found->text(QAccessible::Name),
                    square()->model()->index(table_ - 1, multiplier - 1).data().toString()};
    };
    const auto verifyCell = [&](int multiplier, int table_, const QString &words,
                                const QString &sign) {
        const Cell read = cell(multiplier, table_);
        QCOMPARE(read.rowHeader, QString::number(table_));
        QCOMPARE(read.columnHeader, QString::number(multiplier));
        QVERIFY2(QRegularExpression(u'^' + words + u'$').match(read.words).hasMatch(),
                 qPrintable(read.words));
        QCOMPARE(read.sign, sign);
    };
    const QString seconds = QStringLiteral(", \\d+ seconds?");
    verifyCell(1, 7, "1 times 7: right at the first try" + seconds, QStringLiteral("✓"));
    verifyCell(2, 7, "2 times 7: right after 2 wrong tries" + seconds, QStringLiteral("2"));
    verifyCell(3, 7, "3 times 7: right with the hint" + seconds, QStringLiteral("H"));
    verifyCell(4, 7, QStringLiteral("4 times 7: not answered yet"), QStringLiteral("?"));
    verifyCell(7, 4, QStringLiteral("7 times 4: not asked"), QStringLiteral("·"));

    // It follows the run while it stays open: a wrong try, then a start button leaving the
    // next question unanswered.
    goBackTo(main_.get());
    answer(QStringLiteral("1"));
    QVERIFY(glance()->isVisible());
    verifyCell(4, 7, QStringLiteral("4 times 7: not right yet, 1 wrong try"), QStringLiteral("?"));
    answerRight();
    chooseMenuItem("Settings", "Options mode");
    QTRY_VERIFY(options()->isVisible());
    start("cmdstart");
    verifyCell(5, 7, QStringLiteral("5 times 7: left unanswered"), QStringLiteral("?"));
    verifyCell(6, 7, QStringLiteral("6 times 7: not answered yet"), QStringLiteral("?"));

    // The summary line, written with the sign and read in words.
    auto *summary = control<QLabel>(glance(), "lblSummary");
    const QString counts = QStringLiteral("6 facts asked, 1 right at the first try; slowest: ");
    QVERIFY2(QRegularExpression(u'^' + counts + "\\d+ X 7, \\d+ seconds?$")
                     .match(summary->text()).hasMatch(), qPrintable(summary->text()));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(summary);
    QVERIFY2(QRegularExpression(u'^' + counts + "\\d+ times 7, \\d+ seconds?$")
                     .match(read->text(QAccessible::Name)).hasMatch(),
             qPrintable(read->text(QAccessible::Name)));
}

void WindowsTest::runSquareSignsStandOutInEveryPalette()
{
    // Each way a fact went has a colour of its own, and its sign reads on it, in a light and
    // in a dark theme.
    QFETCH(QPalette, palette);
    practiseTheSevens();
    openGlance();
    usePalette(palette);
    const QImage shot = glance()->grab().toImage();
    QSet<QRgb> fills;
    for (int multiplier = 1; multiplier <= 4; ++multiplier) {
        const QModelIndex index = square()->model()->index(6, multiplier - 1);
        const QRect area = square()->visualRect(index).translated(
                square()->viewport()->mapTo(glance(), QPoint()));
        const PaintedText text = paintedText(shot, area.adjusted(1, 1, -1, -1));
        QVERIFY2(text.contrast >= 4.5, qPrintable(QStringLiteral("%1 X 7: %2 on %3")
                                                          .arg(multiplier)
                                                          .arg(text.ink.name(),
                                                               text.background.name())));
        fills << text.background.rgb();
    }
    const QModelIndex notAsked = square()->model()->index(0, 0);
    fills << paintedText(shot, square()->visualRect(notAsked).translated(
                                       square()->viewport()->mapTo(glance(), QPoint())))
                     .background.rgb();
    QCOMPARE(fills.size(), 5);
}

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
