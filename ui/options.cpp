#include "options.h"

#include "controls.h"
#include "framestyle.h"
#include "look.h"
#include "windowframe.h"
#include "zorvik.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Tab reaches a group of options at its selected one and the arrow keys move within it, as
// desktop users expect: only the selected option of a frame takes the focus from Tab.
void tabToSelectedOptionOnly(QGroupBox *frame)
{
    for (QRadioButton *option : frame->findChildren<QRadioButton *>()) {
        const auto follow = [option](bool selected) {
            option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
        };
        follow(option->isChecked());
        QObject::connect(option, &QRadioButton::toggled, option, follow);
    }
}

} // namespace

Options::Options(Zorvik &main) : main_(main)
{
    setUpWindowFrame(this, Qt::Window, QStringLiteral("Options"), QStringLiteral("Options"));
    setFixedSize(591, 408);
    setFont(Look::smallFont());

    createQuestionTypeFrame();
    createHintsFrame();
    createStartButtons();
    createTablesFrame();
    load();
}

void Options::createQuestionTypeFrame()
{
    auto *Frame2 = addControl<QGroupBox>(this, QStringLiteral("Frame2"), {24, 32, 265, 105},
                                         QStringLiteral("Type of Questions"));
    FrameStyle::applyTo(Frame2);
    auto *rdoQtypeOrder = addControl<QRadioButton>(
            Frame2, QStringLiteral("rdoQtypeOrder"), {16, 24, 209, 25},
            QStringLiteral("In order:  1  X  2,   2  X  2,  2  X 3  etc."));
    auto *rdoQtypeRand = addControl<QRadioButton>(Frame2, QStringLiteral("rdoQtypeRand"),
                                                  {16, 56, 177, 25},
                                                  QStringLiteral("Random order: all mixed up"));
    rdoQtypeRand->setChecked(true);
    connect(rdoQtypeOrder, &QRadioButton::clicked, this, &Options::chooseInOrder);
    connect(rdoQtypeRand, &QRadioButton::clicked, this, &Options::chooseRandomOrder);
    tabToSelectedOptionOnly(Frame2);
}

void Options::createHintsFrame()
{
    auto *Frame3 = addControl<QGroupBox>(this, QStringLiteral("Frame3"), {24, 160, 265, 129},
                                         QStringLiteral("Hints"));
    FrameStyle::applyTo(Frame3);
    auto *optAlwaysHints = addControl<QRadioButton>(Frame3, QStringLiteral("optAlwaysHints"),
                                                    {16, 24, 201, 25},
                                                    QStringLiteral("Always show hints"));
    auto *optNoHints = addControl<QRadioButton>(Frame3, QStringLiteral("optNoHints"),
                                                {16, 56, 185, 25},
                                                QStringLiteral("Never Show Hints"));
    auto *optHintButton = addControl<QRadioButton>(
            Frame3, QStringLiteral("optHintButton"), {16, 80, 209, 33},
            QStringLiteral("Show when \"Hints\" button is clicked"));
    optHintButton->setChecked(true);
    connect(optAlwaysHints, &QRadioButton::clicked, this, &Options::chooseAlwaysHints);
    connect(optNoHints, &QRadioButton::clicked, this, &Options::chooseNoHints);
    connect(optHintButton, &QRadioButton::clicked, this, &Options::chooseHintButton);
    tabToSelectedOptionOnly(Frame3);
}

void Options::createStartButtons()
{
    auto *cmdstart = addControl<QPushButton>(this, QStringLiteral("cmdstart"), {24, 320, 97, 25},
                                             QStringLiteral("Start Practice"));
    connect(cmdstart, &QPushButton::clicked, this, &Options::startPractice);

    auto *cmdquiz = addControl<QPushButton>(this, QStringLiteral("cmdquiz"), {152, 320, 97, 25},
                                            QStringLiteral("Start Quiz"));
    connect(cmdquiz, &QPushButton::clicked, this, &Options::startQuiz);

    for (QPushButton *button : {cmdstart, cmdquiz})
        button->setAutoDefault(true); // Enter presses the focused button, as Space does
}

void Options::createTablesFrame()
{
    // Single tables and ranges stand in one frame and so form one group of 23 choices.
    auto *Frame1 = addControl<QGroupBox>(this, QStringLiteral("Frame1"), {312, 32, 265, 361},
                                         QStringLiteral("Test Me on:"));
    FrameStyle::applyTo(Frame1);
    for (int i = 0; i <= 11; ++i) {
        const QString name = Look::arrayName(QStringLiteral("Option1"), i);
        auto *option = addControl<QRadioButton>(Frame1, name, {40, 48 + 24 * i, 49, 17},
                                                QStringLiteral("%1's").arg(i + 1));
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseSingleTable(i); });
    }
    for (int i = 0; i <= 10; ++i) {
        const QString name = Look::arrayName(QStringLiteral("Option2"), i);
        auto *option = addControl<QRadioButton>(Frame1, name, {160, 40 + 24 * i, 73, 25},
                                                QStringLiteral("1's to %1's").arg(i + 2));
        option->setChecked(i == 10);
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseRange(i); });
    }
    tabToSelectedOptionOnly(Frame1);
}

void Options::load()
{
    QuizState &state = main_.state();
    state.TopLimit = 12;
    state.RandomQuestions = 1;
    state.ShowHints = "showbutton";
    state.Questiontype = "range";
}

void Options::chooseSingleTable(int index)
{
    QuizState &state = main_.state();
    state.TopLimit = static_cast<int16_t>(index + 1);
    state.A = 0; // the next in-order question starts again at 1 X the table
    state.Questiontype = "single";
}

void Options::chooseRange(int index)
{
    QuizState &state = main_.state();
    state.TopLimit = static_cast<int16_t>(index + 2);
    state.Questiontype = "range";
}

void Options::chooseRandomOrder()
{
    main_.state().RandomQuestions = 1;
}

void Options::chooseInOrder()
{
    main_.state().RandomQuestions = 0;
    main_.state().B = 1;
}

void Options::chooseAlwaysHints()
{
    main_.state().ShowHints = "always";
}

void Options::chooseNoHints()
{
    main_.state().ShowHints = "no";
}

void Options::chooseHintButton()
{
    main_.state().ShowHints = "showbutton";
}

void Options::startPractice()
{
    hide();
    present(&main_);
    main_.restartTime();
    main_.NextQuestion();
}

void Options::startQuiz()
{
    hide();
    present(&main_);
    main_.NextQuestion();
    main_.state().quiz = 1;
    main_.restartTime();
}

void Options::closeEvent(QCloseEvent *event)
{
    event->accept();
    main_.endProgram();
}
