// SPDX-License-Identifier: GPL-3.0-or-later
#include "zorvik.h"

#include "accessibility.h"
#include "answerbox.h"
#include "captionroom.h"
#include "controls.h"
#include "countwords.h"
#include "explanationline.h"
#include "frmabout.h"
#include "framestyle.h"
#include "hintpicture.h"
#include "language.h"
#include "look.h"
#include "options.h"
#include "phrasebook.h"
#include "readaloud.h"
#include "runglance.h"
#include "taskbar.h"
#include "windowframe.h"
#include "withdrawal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include <limits>

namespace {

QLabel *addLabel(QWidget *parent, const QString &name, const QRect &geometry,
                 const QString &text = {})
{
    auto *label = addControl<QLabel>(parent, name, geometry, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *addCentredLabel(QWidget *parent, const QString &name, const QRect &geometry,
                        const QString &text = {})
{
    QLabel *label = addLabel(parent, name, geometry, text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString fromEngine(const std::string &text)
{
    return QString::fromStdString(text);
}

// The captions' fonts in the language's face; the question and the totals are digits and signs,
// the digits in the language's face where they are letters of its script.
QFont smallCaptions() { return Language::captionFont(Look::smallFont()); }
QFont scoreCaptions() { return Language::captionFont(Look::scoreFont()); }
QFont questionNumbers() { return Language::numberFont(Look::questionFont()); }
QFont hintNumbers() { return Language::numberFont(Look::hintFont()); }

} // namespace

Zorvik::Zorvik(std::unique_ptr<Voice> voice)
{
    installAccessibility();
    setUpWindowFrame(this, Qt::Window, QStringLiteral("Zorvik"), QStringLiteral("Zorvik 2001"));
    keepOutOfTaskBar(this);

    // The client area has the window's own background, the desktop's window colour.
    auto *client = new QWidget(this);
    client->setFixedSize(608, 507);
    setCentralWidget(client);
    createQuestionRow(client);
    createScoreFrame(client);
    createHint(client);
    readAloud_ = new ReadAloud(client, std::move(voice), [this] {
        QStringList texts{spokenQuestion()};
        const QString hint = hintPicture_->voicedName();
        if (state_.ShowHints == HintMode::always && !hint.isEmpty()) // drawn with the question
            texts << hint;
        return texts;
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize); // the client area and the menu bar

    load();
}

// Windows still open here (the tests drop the main window without ending the program) close as
// the program's end closes them: destroying a window that shows meets on Wayland what hiding it
// waits for.
Zorvik::~Zorvik()
{
    closeWindows();
}

void Zorvik::createQuestionRow(QWidget *client)
{
    LabelA = addCentredLabel(client, QStringLiteral("LabelA"), {24, 13, 67, 53});
    QLabel *Label2 = addCentredLabel(client, QStringLiteral("Label2"), {112, 13, 33, 53},
                                     Phrasebook::multiplicationSign());
    LabelB = addCentredLabel(client, QStringLiteral("LabelB"), {168, 13, 67, 53});
    QLabel *lblequal = addLabel(client, QStringLiteral("lblequal"), {272, 13, 33, 53},
                                tr("=", "the equals sign before the answer box"));
    for (QLabel *label : {LabelA, Label2, LabelB, lblequal}) {
        setFontWhenShown(label, label == LabelA || label == LabelB ? questionNumbers
                                                                   : Look::questionFont);
        Look::paintBackground(label, QPalette::Button);
    }

    imgright = addPicture(client, QStringLiteral("imgright"), {456, 13, 24, 22},
                          Look::smileyTile());
    imgright->setAccessibleName(tr("Right answer", "the smiling face shown for a right answer"));
    imgright->hide();

    cmdHint = addControl<QPushButton>(client, QStringLiteral("cmdHint"), {507, 13, 65, 33},
                                      tr("Hint", "the button that draws the hearts"));
    setFontWhenShown(cmdHint, smallCaptions);
    cmdHint->setAutoDefault(true); // Enter presses it too, as Space does
    connect(cmdHint, &QPushButton::clicked, this, &Zorvik::showHint);

    QLabel *lblinstructions =
            addLabel(client, QStringLiteral("lblinstructions"), {344, 72, 185, 25},
                     tr("Type in your answer then press enter."));
    setFontWhenShown(lblinstructions, smallCaptions);
    lblinstructions->setWordWrap(true);
    Look::paintBackground(lblinstructions, QPalette::Button);
}

void Zorvik::createScoreFrame(QWidget *client)
{
    Frame1 = addControl<QGroupBox>(client, QStringLiteral("Frame1"), {32, 112, 129, 297});
    FrameStyle::applyTo(Frame1);
    setFontWhenShown(Frame1, scoreCaptions);

    const auto addScoreLabel = [&](const QString &name, int top) {
        QLabel *label = addLabel(Frame1, name, {8, top, 105, 33});
        setFontWhenShown(label, scoreCaptions);
        label->setWordWrap(true);
        Look::paintBackground(label, QPalette::Window);
        return label;
    };
    Lblright = addScoreLabel(QStringLiteral("Lblright"), 32);
    Lblwrong = addScoreLabel(QStringLiteral("Lblwrong"), 80);
    lbltime = addScoreLabel(QStringLiteral("lbltime"), 128);
    lblquestionnum = addScoreLabel(QStringLiteral("lblquestionnum"), 176);
}

void Zorvik::createHint(QWidget *client)
{
    for (int label = 1; label <= HintGrid::labelledRows; ++label) {
        lblhint[label] = addCentredLabel(client, Look::arrayName(QStringLiteral("lblhint"), label),
                                         {176, 128 + 24 * (label - 1), 25, 25});
        setFontWhenShown(lblhint[label], hintNumbers);
        Look::paintBackground(lblhint[label], label == 1 ? QPalette::Window : QPalette::Button);
    }
    hintPicture_ = new HintPicture(client, lblhint);
}

void Zorvik::showHint()
{
    engine_.ShowHint();
    readAloud_->read(hintPicture_->voicedName());
}

// The answer box is made empty, as every question leaves it, in its place among the controls.
void Zorvik::makeAnswerBox()
{
    if (txtC)
        return;
    txtC = addControl<AnswerBox>(centralWidget(), QStringLiteral("txtC"), {344, 13, 100, 53});
    txtC->stackUnder(imgright);
    txtC->setFrame(false);
    txtC->setMaxLength(std::numeric_limits<int>::max()); // the answer box has no length limit
    txtC->setFont(questionNumbers());
    txtC->setAccessibleName(tr("Answer", "the box where the answer is typed"));
    describeAnswerBoxSoon(); // by the question drawn as the window shows
    txtC->installEventFilter(this);
    // The two controls that take the keyboard: the answer box has it when the window shows,
    // and Tab goes from one to the other.
    txtC->setFocus();
}

void Zorvik::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(tr("Exit", "menu command that ends the program"), this, &Zorvik::endProgram)
            ->setObjectName(QStringLiteral("mnuExit"));

    QMenu *settings = menuBar()->addMenu(tr("Settings", "menu"));
    settings->setObjectName(QStringLiteral("mnuSettings"));
    settings->addAction(tr("Options mode", "menu command that opens the settings window"), this,
                        &Zorvik::openOptions)
            ->setObjectName(QStringLiteral("mnuOptions"));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(tr("About ", "menu command that opens the About window"), this,
                    &Zorvik::openAbout)
            ->setObjectName(QStringLiteral("mnuAbout"));
}

void Zorvik::setFontWhenShown(QWidget *control, QFont (*font)())
{
    fontsWhenShown_.emplace_back(control, font);
}

void Zorvik::setVisible(bool visible)
{
    if (visible)
        completeForShowing();
    QMainWindow::setVisible(visible);
}

// The window is hidden from start-up until practice starts, and the start-up draw only
// clears it: what only a shown window needs is made when it is first shown. Laying out the
// answer box or the score frame's caption would load a font that nothing else at start-up
// uses; the other fonts are loaded when first used; the 156 hint tiles are most of the
// window's controls.
void Zorvik::completeForShowing()
{
    makeAnswerBox();
    Frame1->setTitle(tr("Score So Far"));
    if (!fontsWhenShown_.empty()) {
        for (const auto &[control, font] : fontsWhenShown_)
            control->setFont(font());
        fontsWhenShown_.clear();
        CaptionRoom::widenWhereNeeded(centralWidget()); // measured in the fonts they show in
    }
    hintPicture_->makeTiles();
    if (menuBar()->actions().isEmpty())
        createMenus();
    readAloud_->prepare(); // off the event loop, once
    makeGlanceButton();
}

void Zorvik::load()
{
    // The program starts in the settings window, alone: the main window shows when a start
    // button is pressed. Creating the settings window applies the defaults, so the start-up
    // draw below already follows them.
    present(&options());
    NextQuestion();
}

Options &Zorvik::options()
{
    if (!options_)
        options_ = std::make_unique<Options>(*this);
    return *options_;
}

RunGlance &Zorvik::glance()
{
    if (!glance_) {
        glance_ = std::make_unique<RunGlance>(*this, state_.factRecord());
        state_.watchFactRecord([this](Fact fact) { glance_->factChanged(fact); });
    }
    return *glance_;
}

frmAbout &Zorvik::about()
{
    if (!about_)
        about_ = std::make_unique<frmAbout>(*this);
    return *about_;
}

void Zorvik::openOptions()
{
    if (state_.quiz == 1) {
        showMessageBox(tr("Sorry you cannot change settings during a quiz!"));
        return;
    }
    present(&options());
}

void Zorvik::openAbout()
{
    present(&about());
}

// Below the read-aloud switch, made when the window first shows; the window it opens is made
// when first opened.
void Zorvik::makeGlanceButton()
{
    if (cmdGlance)
        return;
    cmdGlance = addControl<QPushButton>(centralWidget(), QStringLiteral("cmdGlance"),
                                        {540, 152, 32, 32});
    cmdGlance->setIcon(Look::factSquareIcon());
    cmdGlance->setIconSize({16, 16});
    cmdGlance->setFocusPolicy(Qt::NoFocus); // Tab stays between the answer and Hint
    cmdGlance->setAccessibleName(RunGlance::title());
    cmdGlance->setToolTip(tr("%1 (%2)", "a button's tooltip: what it opens, then its key")
                                  .arg(RunGlance::title(),
                                       RunGlance::key().toString(QKeySequence::NativeText)));
    cmdGlance->show();
    connect(cmdGlance, &QPushButton::clicked, this, &Zorvik::openGlance);
    connect(new QShortcut(RunGlance::key(), this), &QShortcut::activated, this,
            &Zorvik::openGlance);
}

void Zorvik::openGlance()
{
    present(&glance());
}

void Zorvik::endProgram()
{
    closeWindows();
    QCoreApplication::quit();
}

void Zorvik::closeWindows()
{
    withdraw({about_.get(), options_.get(), glance_.get(), this});
}

void Zorvik::closeEvent(QCloseEvent *event)
{
    event->accept();
    endProgram();
}

bool Zorvik::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtC && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            engine_.CheckAnswer();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Zorvik::showOperand(Operand operand, int value)
{
    (operand == Operand::Multiplier ? LabelA : LabelB)->setText(Phrasebook::number(value));
    describeAnswerBoxSoon();
    readQuestionSoon();
}

QLabel *Zorvik::scoreLabel(ScoreLabel label) const
{
    switch (label) {
    case ScoreLabel::Right: return Lblright;
    case ScoreLabel::Wrong: return Lblwrong;
    case ScoreLabel::Time: return lbltime;
    case ScoreLabel::QuestionNumber: return lblquestionnum;
    }
    return nullptr;
}

void Zorvik::showScore(ScoreLabel label, long long value)
{
    QLabel *target = scoreLabel(label);
    target->setText(Phrasebook::score(label, value));
    CaptionRoom::widenIfNeeded(target);
    describeAnswerBoxSoon();
}

std::string Zorvik::answerText() const
{
    return txtC ? txtC->text().toStdString() : std::string();
}

void Zorvik::setAnswerText(const std::string &text)
{
    if (text.empty() && !txtC)
        return; // the answer box is made empty
    makeAnswerBox();
    txtC->setText(fromEngine(text));
}

void Zorvik::setHintButtonVisible(bool visible)
{
    cmdHint->setVisible(visible);
}

void Zorvik::setRightTileVisible(bool visible)
{
    imgright->setVisible(visible);
}

void Zorvik::setHintTileVisible(int row, int column, bool visible)
{
    hintPicture_->setTileVisible(row, column, visible);
}

void Zorvik::showHintTotal(int row, int total)
{
    lblhint.at(row)->setText(Phrasebook::number(total));
}

void Zorvik::clearHintTotal(int row)
{
    lblhint.at(row)->clear();
}

void Zorvik::showMessage(Message message)
{
    showMessageBox(Phrasebook::message(message));
}

void Zorvik::showMessageBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zorvik"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon({});
    readAloud_->read(text);
    box.exec();
    // Not every window system hands the keyboard back to the window under a closed box; the
    // next answer must be typed without touching the mouse, and a retry types over the last.
    activateWindow();
    txtC->selectForNextTry();
}

void Zorvik::stepFocus()
{
    focusNextChild();
}

// The line is made when a first wrong answer has an explanation.
void Zorvik::explainMistake(const Mistake &mistake)
{
    const QString explanation = Phrasebook::explanation(mistake);
    if (!lblexplanation && explanation.isEmpty())
        return;
    if (!lblexplanation)
        lblexplanation = new ExplanationLine(centralWidget());
    lblexplanation->explain(explanation);
    readAloud_->read(Phrasebook::spokenExplanation(mistake, CountWords::spellOut));
}

bool Zorvik::showsQuestions() const
{
    return isVisible();
}

void Zorvik::describeAnswerBoxSoon()
{
    // Once the handler at work is done, so that a question is told whole, not operand by
    // operand, and once only. An answer box not made yet is described when it is made.
    if (!txtC || descriptionDue_)
        return;
    descriptionDue_ = true;
    QMetaObject::invokeMethod(this, &Zorvik::describeAnswerBox, Qt::QueuedConnection);
}

void Zorvik::describeAnswerBox()
{
    descriptionDue_ = false;
    const QString description = answerBoxDescription();
    if (txtC->accessibleDescription() != description)
        txtC->setAccessibleDescription(description);
}

// Speech reads "5 X 11 =" letter by letter: the question is said in words.
QString Zorvik::spokenQuestion() const
{
    return Phrasebook::spokenMultiplication(LabelA->text(), LabelB->text());
}

void Zorvik::readQuestionSoon()
{
    // As the description: once the handler at work has drawn the whole question; nothing is
    // read of the draws made while the window is hidden, the one at start-up among them.
    if (readingDue_ || !isVisible())
        return;
    readingDue_ = true;
    QMetaObject::invokeMethod(this, &Zorvik::readQuestion, Qt::QueuedConnection);
}

void Zorvik::readQuestion()
{
    readingDue_ = false;
    if (isVisible())
        readAloud_->questionAppeared();
}

QString Zorvik::answerBoxDescription() const
{
    // The answer box says the question, and the score once there is one.
    QString spoken = spokenQuestion();
    if (!Lblright->text().isEmpty() || !Lblwrong->text().isEmpty())
        spoken += tr(". Right %1, wrong %2", "the score, said after the question")
                          .arg(Phrasebook::number(state_.rightCount()),
                               Phrasebook::number(state_.wrongCount()));
    return spoken;
}
