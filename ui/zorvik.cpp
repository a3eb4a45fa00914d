#include "zorvik.h"

#include "controls.h"
#include "frmabout.h"
#include "framestyle.h"
#include "look.h"
#include "options.h"
#include "pixelartlabel.h"
#include "taskbar.h"
#include "windowframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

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
                        const QFont &font, const QString &text = {})
{
    QLabel *label = addLabel(parent, name, geometry, text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QRect &geometry,
                   const QPixmap &picture)
{
    auto *label = addControl<PixelArtLabel>(parent, name, geometry);
    label->setPixmap(picture);
    return label;
}

QString fromEngine(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

Zorvik::Zorvik()
{
    setUpWindowFrame(this, Qt::Window, QStringLiteral("Zorvik"), QStringLiteral("Zorvik 2001"));
    keepOutOfTaskBar(this);

    // The client area has the window's own background, the desktop's window colour.
    auto *client = new QWidget(this);
    client->setFixedSize(608, 507);
    setCentralWidget(client);
    createQuestionRow(client);
    createScoreFrame(client);
    createHintGrid(client);
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // the client area and the menu bar

    load();
}

Zorvik::~Zorvik() = default;

void Zorvik::createQuestionRow(QWidget *client)
{
    const QFont question = Look::questionFont();
    LabelA = addCentredLabel(client, QStringLiteral("LabelA"), {24, 13, 67, 53}, question);
    QLabel *Label2 = addCentredLabel(client, QStringLiteral("Label2"), {112, 13, 33, 53},
                                     question, QStringLiteral("X"));
    LabelB = addCentredLabel(client, QStringLiteral("LabelB"), {168, 13, 67, 53}, question);
    QLabel *lblequal = addLabel(client, QStringLiteral("lblequal"), {272, 13, 33, 53},
                                QStringLiteral("="));
    lblequal->setFont(question);
    for (QLabel *label : {LabelA, Label2, LabelB, lblequal})
        Look::paintBackground(label, QPalette::Button);

    txtC = addControl<QLineEdit>(client, QStringLiteral("txtC"), {344, 13, 100, 53});
    txtC->setFrame(false);
    txtC->setMaxLength(std::numeric_limits<int>::max()); // the answer box has no length limit
    txtC->setFont(question);
    txtC->setAccessibleName(QStringLiteral("Answer"));
    txtC->installEventFilter(this);

    imgright = addPicture(client, QStringLiteral("imgright"), {456, 13, 24, 22},
                          QPixmap(Look::smileyTile()));
    imgright->setAccessibleName(QStringLiteral("Right answer"));
    imgright->hide();

    cmdHint = addControl<QPushButton>(client, QStringLiteral("cmdHint"), {507, 13, 65, 33},
                                      QStringLiteral("Hint"));
    cmdHint->setFont(Look::smallFont());
    cmdHint->setAutoDefault(true); // Enter presses it too, as Space does
    connect(cmdHint, &QPushButton::clicked, this, [this] { engine_.ShowHint(); });
    setTabOrder(txtC, cmdHint);

    QLabel *lblinstructions =
            addLabel(client, QStringLiteral("lblinstructions"), {344, 72, 185, 25},
                     QStringLiteral("Type in your answer then press enter."));
    lblinstructions->setFont(Look::smallFont());
    lblinstructions->setWordWrap(true);
    Look::paintBackground(lblinstructions, QPalette::Button);
}

void Zorvik::createScoreFrame(QWidget *client)
{
    auto *Frame1 = addControl<QGroupBox>(client, QStringLiteral("Frame1"), {32, 112, 129, 297},
                                         QStringLiteral("Score So Far"));
    FrameStyle::applyTo(Frame1);
    Frame1->setFont(Look::scoreFont());

    const auto addScoreLabel = [&](const QString &name, int top) {
        QLabel *label = addLabel(Frame1, name, {8, top, 105, 33});
        label->setFont(Look::scoreFont());
        label->setWordWrap(true);
        Look::paintBackground(label, QPalette::Window);
        return label;
    };
    Lblright = addScoreLabel(QStringLiteral("Lblright"), 32);
    Lblwrong = addScoreLabel(QStringLiteral("Lblwrong"), 80);
    lbltime = addScoreLabel(QStringLiteral("lbltime"), 128);
    lblquestionnum = addScoreLabel(QStringLiteral("lblquestionnum"), 176);
}

void Zorvik::createHintGrid(QWidget *client)
{
    for (int label = 1; label <= HintGrid::labelledRows; ++label) {
        lblhint[label] = addCentredLabel(client, Look::arrayName(QStringLiteral("lblhint"), label),
                                         {176, 128 + 24 * (label - 1), 25, 25}, Look::hintFont());
        Look::paintBackground(lblhint[label], label == 1 ? QPalette::Window : QPalette::Button);
    }
    const QPixmap heart(Look::heartTile());
    for (int row = 1; row <= HintGrid::rows; ++row) {
        const QString array = QStringLiteral("imgHint%1").arg(row);
        for (int column = 0; column < HintGrid::columns; ++column) {
            QLabel *tile = addPicture(client, Look::arrayName(array, column),
                                      {200 + 24 * column, 128 + 24 * (row - 1), 24, 22}, heart);
            tile->setAccessibleName(QStringLiteral("heart"));
            imgHint[row][column] = tile;
        }
    }
}

void Zorvik::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(QStringLiteral("Exit"), this, &Zorvik::endProgram)
            ->setObjectName(QStringLiteral("mnuExit"));

    QMenu *settings = menuBar()->addMenu(QStringLiteral("Settings"));
    settings->setObjectName(QStringLiteral("mnuSettings"));
    settings->addAction(QStringLiteral("Options mode"), this, &Zorvik::openOptions)
            ->setObjectName(QStringLiteral("mnuOptions"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QStringLiteral("About "), this, &Zorvik::openAbout)
            ->setObjectName(QStringLiteral("mnuAbout"));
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

frmAbout &Zorvik::about()
{
    if (!about_)
        about_ = std::make_unique<frmAbout>(*this);
    return *about_;
}

void Zorvik::openOptions()
{
    if (state_.quiz == 1) {
        showMessage("Sorry you cannot change settings during a quiz!");
        return;
    }
    present(&options());
}

void Zorvik::openAbout()
{
    present(&about());
}

void Zorvik::endProgram()
{
    if (about_)
        about_->hide();
    if (options_)
        options_->hide();
    hide();
    QCoreApplication::quit();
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

void Zorvik::setOperandCaption(Operand operand, const std::string &caption)
{
    (operand == Operand::Multiplier ? LabelA : LabelB)->setText(fromEngine(caption));
    // A screen reader reads the question when the focus is in the answer box.
    txtC->setAccessibleDescription(QStringLiteral("%1 X %2 =").arg(LabelA->text(), LabelB->text()));
}

void Zorvik::setScoreCaption(ScoreLabel label, const std::string &caption)
{
    QLabel *target = nullptr;
    switch (label) {
    case ScoreLabel::Right: target = Lblright; break;
    case ScoreLabel::Wrong: target = Lblwrong; break;
    case ScoreLabel::Time: target = lbltime; break;
    case ScoreLabel::QuestionNumber: target = lblquestionnum; break;
    }
    target->setText(fromEngine(caption));
}

std::string Zorvik::answerText() const
{
    return txtC->text().toStdString();
}

void Zorvik::setAnswerText(const std::string &text)
{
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
    imgHint.at(row).at(column)->setVisible(visible);
}

void Zorvik::setHintLabelCaption(int label, const std::string &caption)
{
    lblhint.at(label)->setText(fromEngine(caption));
}

void Zorvik::showMessage(const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zorvik"), fromEngine(text),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon({});
    box.exec();
    // Not every window system hands the keyboard back to the window under a closed box; the
    // next answer must be typed without touching the mouse, and a retry types over the last.
    activateWindow();
    txtC->selectAll();
}

void Zorvik::stepFocus()
{
    focusNextChild();
}
