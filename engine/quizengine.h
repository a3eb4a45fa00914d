// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"
#include "quizstate.h"
#include "quizview.h"

// The three operations that change the quiz: drawing a question, filling the hint grid and
// judging an answer. They reach the screen only through the view.
class QuizEngine
{
public:
    QuizEngine(QuizState &state, QuizView &view, Clock &clock, RandomSource &random);

    // A draw scales a random value by these and rounds it. The multiplier's scale gives 0 to 12,
    // of which 0 is drawn again. The table's is wider than any TopLimit: rounding gives only the
    // ends 0 and 20 half a chance, and they are drawn again like every value above TopLimit, so
    // each table from 1 to TopLimit comes with the same chance.
    static constexpr int multiplierScale = highestMultiplier;
    static constexpr int tableScale = 20;

    // Replaces the question on screen by a new one drawn by the settings, and gives the window
    // the look of a fresh question.
    void NextQuestion();
    // Shows the question on screen, A X B, as A rows of B heart tiles with the running totals of
    // the first three rows, then moves the focus on. A second call for the same question shows
    // nothing new.
    void ShowHint();
    // Judges the answer box: refreshes time and question number, reports the outcome, counts it
    // once the message is dismissed, and draws the next question after a right answer.
    void CheckAnswer();
    // Marks now, to the nearest second of the day, as the start of practice or the quiz; the
    // time label counts the real seconds since.
    void restartTime();

private:
    int32_t roundedTimeOfDay();
    void recordOutgoingQuestion();
    void drawMultiplier();
    void drawTable();
    void clearHintGrid();
    int64_t elapsedSeconds();

    QuizState &state_;
    QuizView &view_;
    Clock &clock_;
    RandomSource &random_;
};
