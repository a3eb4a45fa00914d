// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quizsettings.h"
#include "quizstate.h"
#include "settingschoices.h"

#include <cstdint>
#include <string>
#include <vector>

// One click in the settings window, made on the quiz state without the window: engine tests, the
// engine's fuzzing and the soak make every choice a user can make, with the window's own effects.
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
        case Kind::SingleTable: SettingsChoices::chooseSingleTable(state, index); break;
        case Kind::Range: SettingsChoices::chooseRange(state, index); break;
        case Kind::RandomOrder: SettingsChoices::chooseRandomOrder(state); break;
        case Kind::InOrder: SettingsChoices::chooseInOrder(state); break;
        case Kind::AlwaysHints: SettingsChoices::chooseHints(state, HintMode::always); break;
        case Kind::NoHints: SettingsChoices::chooseHints(state, HintMode::never); break;
        case Kind::HintButton: SettingsChoices::chooseHints(state, HintMode::showButton); break;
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
