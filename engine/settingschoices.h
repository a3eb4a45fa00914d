// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quizsettings.h"
#include "quizstate.h"

#include <cstdint>
#include <string>

// What each choice of the settings window writes into the quiz state, at the moment it is made,
// also while practice goes on beside the window.
namespace SettingsChoices {

// The highest table that the single table or the range at an index puts in play: index 0 is
// "1's" among the single tables and "1's to 2's" among the ranges.
inline int16_t singleTableLimit(int index)
{
    return static_cast<int16_t>(index + 1);
}

inline int16_t rangeLimit(int index)
{
    return static_cast<int16_t>(index + 2);
}

inline void chooseSingleTable(QuizState &state, int index)
{
    state.TopLimit = singleTableLimit(index);
    state.A = 0; // the next in-order question starts again at 1 X the table
    state.Questiontype = QuestionType::single;
}

inline void chooseRange(QuizState &state, int index)
{
    state.TopLimit = rangeLimit(index);
    state.Questiontype = QuestionType::range;
}

inline void chooseRandomOrder(QuizState &state)
{
    state.RandomQuestions = MultiplierOrder::random;
}

inline void chooseInOrder(QuizState &state)
{
    state.RandomQuestions = MultiplierOrder::inOrder;
    // The next draw records this 1 as the table of the question on screen, so a range draw
    // after it avoids 1 rather than the table that was shown.
    state.B = 1;
}

inline void chooseHints(QuizState &state, const std::string &mode)
{
    state.ShowHints = mode;
}

} // namespace SettingsChoices
