// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mistake.h"
#include "quizview.h"

#include <QCoreApplication>
#include <QString>

// The words and numbers that the engine's meanings become on screen, in the language the
// program speaks (English when no translation is installed) and with the digits of its locale.
class Phrasebook
{
    Q_DECLARE_TR_FUNCTIONS(Phrasebook)

public:
    static QString number(long long value);
    static QString score(QuizView::ScoreLabel label, long long value);
    static QString message(QuizView::Message message);
    // The sign between the question's numbers.
    static QString multiplicationSign();
    // A multiplication as the voice says it, "7 times 8", the numbers as given.
    static QString spokenMultiplication(const QString &a, const QString &b);
    // The way from a wrong answer to the right one, "48 is 6 X 8. 7 X 8 has 1 more row.", with
    // the window's sign; empty for a mistake of no kind.
    static QString explanation(const Mistake &mistake);
    // Puts the words of the count `count` in `text` by ICU's rules `ruleSet`, as
    // CountWords::spellOut does, or leaves the digits.
    using CountSpeller = QString (*)(const QString &text, long long count, const QString &ruleSet);
    // The same as the voice says it: the multiplications and the sum in words, and the counts of
    // rows and hearts through `spellCount`, in the forms the hint's counts take.
    static QString spokenExplanation(const Mistake &mistake, CountSpeller spellCount);
    // The names of ICU's rules that the translation spells a count of the hint's rows, and of
    // the hearts in a row, with for the voice ("%spellout-cardinal-feminine"); "%digits" keeps
    // the digits.
    static QString rowsRuleSet();
    static QString heartsRuleSet();

private:
    struct Writing
    {
        QString (*multiplication)(int a, int b);
        QString (*sum)(int a, int b);
        CountSpeller count;
    };
    static QString explanation(const Mistake &mistake, const Writing &writing);
    static QString rowsOf(const QString &answer, const QString &what, const Mistake &mistake,
                          const Writing &writing);
};
