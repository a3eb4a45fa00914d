// SPDX-License-Identifier: GPL-3.0-or-later
// Soaks the engine: a million draws (or the number given) for every combination of question
// settings the settings window offers, random or in-order multipliers on each single table and
// each range. Every draw comes from a right answer and is checked as the fuzzing checks each
// step; every sixteenth question also gets its hint. A broken rule stops the run with a report.
// Prints, for each combination, the time taken and how evenly the operands came.
#include "checkedquiz.h"
#include "settingschoice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Shares
{
    std::array<long, highestMultiplier + 1> seen{}; // by value, of the multipliers or the tables

    void count(int value) { ++seen.at(value); }
    // The smallest and the largest share among the values 1 to `highest`, in per cent.
    std::string range(int highest, long total) const
    {
        const auto [low, high] = std::minmax_element(seen.begin() + 1, seen.begin() + 1 + highest);
        char text[40];
        std::snprintf(text, sizeof text, "%5.2f%% to %5.2f%%", 100.0 * *low / total,
                      100.0 * *high / total);
        return text;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const long draws = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    using Kind = SettingsChoice::Kind;
    std::vector<SettingsChoice> tableChoices;
    for (const SettingsChoice &choice : SettingsChoice::all())
        if (choice.kind == Kind::SingleTable || choice.kind == Kind::Range)
            tableChoices.push_back(choice);

    std::printf("%-8s %-11s %9s %7s  %-20s %-20s\n", "order", "tables", "draws", "seconds",
                "each multiplier", "each table");
    long total = 0;
    const auto soakStart = std::chrono::steady_clock::now();
    for (const Kind order : {Kind::RandomOrder, Kind::InOrder}) {
        for (const SettingsChoice &tables : tableChoices) {
            CheckedQuiz quiz;
            quiz.dismissalTime = [] { return 1.3; };
            quiz.choose({order});
            quiz.choose(tables);
            quiz.startPractice();

            Shares multipliers;
            Shares tableShares;
            const auto start = std::chrono::steady_clock::now();
            for (long draw = 0; draw < draws; ++draw) {
                if (draw % 16 == 0)
                    quiz.hint();
                quiz.answerRight();
                multipliers.count(quiz.state().A);
                tableShares.count(quiz.state().B);
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            total += draws;

            const int topLimit = quiz.state().TopLimit;
            const bool single = tables.kind == Kind::SingleTable;
            const std::string name = single ? std::to_string(topLimit) + "'s"
                                            : "1's to " + std::to_string(topLimit) + "'s";
            std::printf("%-8s %-11s %9ld %7.2f  %-20s %-20s\n",
                        order == Kind::RandomOrder ? "random" : "in order", name.c_str(), draws,
                        took.count(), multipliers.range(highestMultiplier, draws).c_str(),
                        single ? "(one table)" : tableShares.range(topLimit, draws).c_str());
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - soakStart;
    std::printf("%ld draws in %.1f s, every rule held\n", total, took.count());
    return 0;
}
