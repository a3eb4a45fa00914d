// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quizsettings.h"
#include "quizstate.h"

#include <cstdint>
#include <string>
#include <vector>

// One click in the settings window and what it writes into the quiz state, at once, also while
// practice goes on beside the window. Engine tests and the engine's fuzzing make the choices a
// user can make without the window.
struct SettingsChoice
{
    enum class Kind { SingleTable, Range, RandomOrder, InOrder, AlwaysHints, NoHints, HintButton };

    Kind kind = Kind::RandomOrder;
    int index = 0; // of the table (0 for "1's") or the range (0 for "1's to 2's")

    static SettingsChoice singleTable(int index) { return {Kind::SingleTable, index}; }
    static SettingsChoice range(int index) { return {Kind::Range, index}; }

    // Every choice the window offers: 12 tables, 11 ranges, 2 orders and 3 hint modes.
    static std::vector<SettingsChoice> all()
    {
        std::vector<SettingsChoice> choices;
        for (int i = 0; i < highestTable; ++i)
            choices.push_back(singleTable(i));
        for (int i = 0; i < highestTable - 1; ++i)
            choices.push_back(range(i));
        for (Kind kind : {Kind::RandomOrder, Kind::InOrder, Kind::AlwaysHints, Kind::NoHints,
                          Kind::HintButton})
            choices.push_back({kind});
        return choices;
    }

    void applyTo(QuizState &state) const
    {
        switch (kind) {
        case Kind::SingleTable:
            state.TopLimit = static_cast<int16_t>(index + 1);
            state.A = 0;
            state.Questiontype = QuestionType::single;
            break;
        case Kind::Range:
            state.TopLimit = static_cast<int16_t>(index + 2);
            state.Questiontype = QuestionType::range;
            break;
        case Kind::RandomOrder:
            state.RandomQuestions = MultiplierOrder::random;
            break;
        case Kind::InOrder:
            state.RandomQuestions = MultiplierOrder::inOrder;
            state.B = 1;
            break;
        case Kind::AlwaysHints:
            state.ShowHints = HintMode::always;
            break;
        case Kind::NoHints:
            state.ShowHints = HintMode::never;
            break;
        case Kind::HintButton:
            state.ShowHints = HintMode::showButton;
            break;
        }
    }

    // The option button of the settings window that makes this choice.
    std::string controlName() const
    {
        switch (kind) {
        case Kind::SingleTable: return "Option1(" + std::to_string(index) + ")";
        case Kind::Range: return "Option2(" + std::to_string(index) + ")";
        case Kind::RandomOrder: return "rdoQtypeRand";
        case Kind::InOrder: return "rdoQtypeOrder";
        case Kind::AlwaysHints: return "optAlwaysHints";
        case Kind::NoHints: return "optNoHints";
        case Kind::HintButton: return "optHintButton";
        }
        return {};
    }
};
