#pragma once

#include "platform.h"
#include "quizengine.h"
#include "quizstate.h"
#include "quizview.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class Options;
class frmAbout;

// The main window: asks the question, takes the answer, keeps the score and draws the hint
// grid. It owns the quiz state and carries out the engine's view on its controls. Creating it
// starts the program: the settings window opens and a first question is drawn.
class Zorvik : public QMainWindow, public QuizView
{
    Q_OBJECT

public:
    Zorvik();
    ~Zorvik() override;

    // The settings the settings window writes, and the question it starts.
    QuizState &state() { return state_; }
    void NextQuestion() { engine_.NextQuestion(); }
    void restartTime() { engine_.restartTime(); }
    // Closes every window and leaves the event loop.
    void endProgram();

    void setOperandCaption(Operand operand, const std::string &caption) override;
    void setScoreCaption(ScoreLabel label, const std::string &caption) override;
    std::string answerText() const override;
    void setAnswerText(const std::string &text) override;
    void setHintButtonVisible(bool visible) override;
    void setRightTileVisible(bool visible) override;
    void setHintTileVisible(int row, int column, bool visible) override;
    void setHintLabelCaption(int label, const std::string &caption) override;
    void showMessage(const std::string &text) override;
    void stepFocus() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createQuestionRow(QWidget *client);
    void createScoreFrame(QWidget *client);
    void createHintGrid(QWidget *client);
    void createMenus();
    void load();
    void openOptions();
    void openAbout();
    Options &options();
    frmAbout &about();

    QuizState state_;
    SystemClock clock_;
    StandardRandomSource random_;
    QuizEngine engine_{state_, *this, clock_, random_};

    QLabel *LabelA = nullptr;
    QLabel *LabelB = nullptr;
    QLineEdit *txtC = nullptr;
    QLabel *imgright = nullptr;
    QPushButton *cmdHint = nullptr;
    QLabel *Lblright = nullptr;
    QLabel *Lblwrong = nullptr;
    QLabel *lbltime = nullptr;
    QLabel *lblquestionnum = nullptr;
    std::array<QLabel *, HintGrid::labelledRows + 1> lblhint{}; // index 1 to 3
    // [row 1 to 12][column 0 to 12]
    std::array<std::array<QLabel *, HintGrid::columns>, HintGrid::rows + 1> imgHint{};

    std::unique_ptr<Options> options_;
    std::unique_ptr<frmAbout> about_;
};
