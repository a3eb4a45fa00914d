// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The facts the engine, the windows and their tests share: the size of the tables and of the
// hint grid, the values the settings take and the defaults every run starts from.

// The tables run from 1 to 12, and so do the multipliers.
inline constexpr int16_t highestTable = 12;
inline constexpr int16_t highestMultiplier = 12;

// A row of heart tiles for each multiplier and a column for each unit of the table; column 0
// is hidden by every clear and never shown. The first rows carry running totals.
namespace HintGrid {
inline constexpr int rows = highestMultiplier;   // numbered 1 to 12
inline constexpr int columns = highestTable + 1; // numbered 0 to 12
inline constexpr int labelledRows = 3;           // labels numbered 1 to 3
} // namespace HintGrid

// The values of the settings. Text settings are compared with these exactly, letter case
// included, so anything else (the empty text before the defaults) matches none of them.
namespace QuestionType {
inline const std::string range = "range";   // B drawn from 1 to TopLimit
inline const std::string single = "single"; // B is TopLimit itself
} // namespace QuestionType

namespace MultiplierOrder {
inline constexpr int16_t random = 1; // 1, not -1
inline constexpr int16_t inOrder = 0;
} // namespace MultiplierOrder

namespace HintMode {
inline const std::string showButton = "showbutton"; // the grid fills when Hint is pressed
inline const std::string never = "no";              // the Hint button is hidden
inline const std::string always = "always";         // the grid fills with every question
} // namespace HintMode

// What the settings window applies when it loads, before the first draw.
namespace Defaults {
inline constexpr int16_t TopLimit = highestTable;
inline constexpr int16_t RandomQuestions = MultiplierOrder::random;
inline const std::string ShowHints = HintMode::showButton;
inline const std::string Questiontype = QuestionType::range;
} // namespace Defaults
