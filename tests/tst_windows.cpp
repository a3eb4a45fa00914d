#include "frmabout.h"
#include "options.h"
#include "quizsettings.h"
#include "settingschoice.h"
#include "windowdriver.h"
#include "zorvik.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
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

} // namespace

Q_DECLARE_METATYPE(SettingsChoice)

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpShowsTheSettingsWindowAloneWithItsDefaults();
    void textsFitTheirControls();
    void practiceJudgesRightWrongAndNonNumbersWithExactTexts();
    void answerBoxTakesAnyEntryAndBothEnterKeys();
    void hintOnRequestDrawsTheProductAndReturnsTheFocus();
    void alwaysOnHintsComeWithEveryQuestion();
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
    frmAbout *about() const { return main_->findChild<frmAbout *>(); }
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

    std::unique_ptr<Zorvik> main_;
    QPointer<Options> options_;
    std::unique_ptr<MessageAnswerer> messages_;
    mutable ControlFinder controls_;
};

void WindowsTest::init()
{
    messages_ = std::make_unique<MessageAnswerer>();
    main_ = std::make_unique<Zorvik>();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *options = qobject_cast<Options *>(window))
            options_ = options;
    QVERIFY2(options_, "no settings window");
}

void WindowsTest::cleanup()
{
    main_.reset();
    messages_.reset();
    controls_.clear();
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
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
}

void WindowsTest::answer(const QString &entry)
{
    txtC()->clear();
    QTest::keyClicks(txtC(), entry);
    QTest::keyClick(txtC(), Qt::Key_Return);
    // Every message box hands the keyboard back to the answer box.
    QTRY_COMPARE(QApplication::focusWidget(), txtC());
}

void WindowsTest::chooseMenuItem(const QString &menuTitle, const QString &itemText)
{
    // A user's clicks: the title in the menu bar, then the item in the menu that opens.
    QMenuBar *bar = main_->menuBar();
    QAction *menuAction = actionWithText(bar, menuTitle);
    QVERIFY2(menuAction, qPrintable(menuTitle));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menuAction).center());
    QMenu *menu = menuAction->menu();
    QTRY_VERIFY(menu->isVisible());
    QAction *item = actionWithText(menu, itemText);
    QVERIFY2(item, qPrintable(itemText));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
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
    QTRY_COMPARE(QApplication::focusWidget(), txtC());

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
    QTRY_COMPARE(QApplication::focusWidget(), txtC());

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
    QCOMPARE(tile(3, 4)->geometry(), QRect(200 + 24 * 4, 128 + 24 * 2, 24, 22));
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
        QTRY_COMPARE(QApplication::focusWidget(), txtC());
        answerRight();
    }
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
    QVERIFY(main_->isVisible());
    const QString question = caption("LabelA") + " X " + caption("LabelB");

    clickOption("optAlwaysHints");
    clickOption("Option1(4)");
    // The question on screen keeps its look until it is answered.
    QCOMPARE(caption("LabelA") + " X " + caption("LabelB"), question);
    verifyGridShows(0, 0);

    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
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
    clickOption(QString::fromStdString(choice.controlName()));
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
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
    QVERIFY(QTest::qWaitForWindowActive(options()));
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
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
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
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
        QTRY_COMPARE(QApplication::focusWidget(), txtC());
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
    QCOMPARE(about()->geometry(), QRect(156, 129, 400, 262));
    QCOMPARE(control<QLabel>(about(), "Label1")->text(),
             QStringLiteral("Zorvik 2000 Version 1.0"));

    QVERIFY(QTest::qWaitForWindowActive(about()));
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
    QCOMPARE(main_->findChildren<frmAbout *>().size(), 1);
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
        main_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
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
}

void WindowsTest::programEnds()
{
    QFETCH(Step, before);
    QFETCH(Step, end);
    before();
    if (QTest::currentTestFailed())
        return;

    QTimer::singleShot(0, this, end);
    // Should the program not end, this ends the loop with another code.
    QTimer::singleShot(10000, this, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!main_->isVisible());
    QVERIFY(!options()->isVisible());
    QVERIFY(!about() || !about()->isVisible());
}

void WindowsTest::closingAboutOnlyClosesIt()
{
    start("cmdstart");
    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about() && about()->isVisible());

    QTimer::singleShot(0, this, [this] { about()->close(); });
    // The loop is ended with 7 unless closing About ended the program first.
    QTimer::singleShot(50, this, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 7);
    QVERIFY(!about()->isVisible());
    QVERIFY(main_->isVisible());

    chooseMenuItem("&Help", "About ");
    QTRY_VERIFY(about()->isVisible());
}

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
