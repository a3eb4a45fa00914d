// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the engine may do to the main window. The window carries these out on its controls;
// engine tests give a recording fake.
class QuizView
{
public:
    enum class Operand { Multiplier, Table };
    enum class ScoreLabel { Right, Wrong, Time, QuestionNumber };

    virtual ~QuizView() = default;

    virtual void setOperandCaption(Operand operand, const std::string &caption) = 0;
    virtual void setScoreCaption(ScoreLabel label, const std::string &caption) = 0;
    virtual std::string answerText() const = 0;
    virtual void setAnswerText(const std::string &text) = 0;
    virtual void setHintButtonVisible(bool visible) = 0;
    virtual void setRightTileVisible(bool visible) = 0;
    // row 1 to 12, column 0 to 12
    virtual void setHintTileVisible(int row, int column, bool visible) = 0;
    // label 1 to 3
    virtual void setHintLabelCaption(int label, const std::string &caption) = 0;
    // A modal message with one OK button; returns once the user has dismissed it.
    virtual void showMessage(const std::string &text) = 0;
    // Moves the keyboard focus on by one, as one press of Tab does.
    virtual void stepFocus() = 0;
};
