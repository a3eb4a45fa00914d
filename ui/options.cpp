#include "options.h"

#include "look.h"
#include "windowframe.h"
#include "zorvik.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &title,
                    const QRect &geometry)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    return frame;
}

QRadioButton *addOption(QGroupBox *frame, const QString &name, const QString &caption,
                        const QRect &geometry)
{
    auto *option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setGeometry(geometry);
    return option;
}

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
    QGroupBox *Frame2 = addFrame(this, QStringLiteral("Frame2"),
                                 QStringLiteral("Type of Questions"), {24, 32, 265, 105});
    QRadioButton *rdoQtypeOrder =
            addOption(Frame2, QStringLiteral("rdoQtypeOrder"),
                      QStringLiteral("In order:  1  X  2,   2  X  2,  2  X 3  etc."),
                      {16, 24, 209, 25});
    QRadioButton *rdoQtypeRand =
            addOption(Frame2, QStringLiteral("rdoQtypeRand"),
                      QStringLiteral("Random order: all mixed up"), {16, 56, 177, 25});
    rdoQtypeRand->setChecked(true);
    connect(rdoQtypeOrder, &QRadioButton::clicked, this, &Options::chooseInOrder);
    connect(rdoQtypeRand, &QRadioButton::clicked, this, &Options::chooseRandomOrder);
    tabToSelectedOptionOnly(Frame2);
}

void Options::createHintsFrame()
{
    QGroupBox *Frame3 =
            addFrame(this, QStringLiteral("Frame3"), QStringLiteral("Hints"), {24, 160, 265, 129});
    QRadioButton *optAlwaysHints = addOption(Frame3, QStringLiteral("optAlwaysHints"),
                                             QStringLiteral("Always show hints"), {16, 24, 201, 25});
    QRadioButton *optNoHints = addOption(Frame3, QStringLiteral("optNoHints"),
                                         QStringLiteral("Never Show Hints"), {16, 56, 185, 25});
    QRadioButton *optHintButton =
            addOption(Frame3, QStringLiteral("optHintButton"),
                      QStringLiteral("Show when \"Hints\" button is clicked"), {16, 80, 209, 33});
    optHintButton->setChecked(true);
    connect(optAlwaysHints, &QRadioButton::clicked, this, &Options::chooseAlwaysHints);
    connect(optNoHints, &QRadioButton::clicked, this, &Options::chooseNoHints);
    connect(optHintButton, &QRadioButton::clicked, this, &Options::chooseHintButton);
    tabToSelectedOptionOnly(Frame3);
}

void Options::createStartButtons()
{
    auto *cmdstart = new QPushButton(QStringLiteral("Start Practice"), this);
    cmdstart->setObjectName(QStringLiteral("cmdstart"));
    cmdstart->setGeometry(24, 320, 97, 25);
    connect(cmdstart, &QPushButton::clicked, this, &Options::startPractice);

    auto *cmdquiz = new QPushButton(QStringLiteral("Start Quiz"), this);
    cmdquiz->setObjectName(QStringLiteral("cmdquiz"));
    cmdquiz->setGeometry(152, 320, 97, 25);
    connect(cmdquiz, &QPushButton::clicked, this, &Options::startQuiz);

    for (QPushButton *button : {cmdstart, cmdquiz})
        button->setAutoDefault(true); // Enter presses the focused button, as Space does
}

void Options::createTablesFrame()
{
    // Single tables and ranges stand in one frame and so form one group of 23 choices.
    QGroupBox *Frame1 = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Test Me on:"),
                                 {312, 32, 265, 361});
    for (int i = 0; i <= 11; ++i) {
        QRadioButton *option = addOption(Frame1, Look::arrayName(QStringLiteral("Option1"), i),
                                         QStringLiteral("%1's").arg(i + 1), {40, 48 + 24 * i, 49, 17});
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseSingleTable(i); });
    }
    for (int i = 0; i <= 10; ++i) {
        QRadioButton *option = addOption(Frame1, Look::arrayName(QStringLiteral("Option2"), i),
                                         QStringLiteral("1's to %1's").arg(i + 2),
                                         {160, 40 + 24 * i, 73, 25});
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
