// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrasebook.h"

#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// As the question shows it, with its sign between the numbers.
QString shownMultiplication(int a, int b)
{
    return Phrasebook::number(a) + u' ' + Phrasebook::multiplicationSign() + u' '
            + Phrasebook::number(b);
}

QString saidMultiplication(int a, int b)
{
    return Phrasebook::spokenMultiplication(Phrasebook::number(a), Phrasebook::number(b));
}

QString inDigits(const QString &text, long long, const QString &)
{
    return text;
}

} // namespace

QString Phrasebook::number(long long value)
{
    return QLocale().toString(value);
}

QString Phrasebook::score(QuizView::ScoreLabel label, long long value)
{
    switch (label) {
    case QuizView::ScoreLabel::Right:
        return tr("Right:   %1", "score: how many answers were right").arg(number(value));
    case QuizView::ScoreLabel::Wrong:
        return tr("Wrong:   %1", "score: how many answers were wrong").arg(number(value));
    case QuizView::ScoreLabel::Time:
        return tr("Time so far:   %Ln  seconds", "score: seconds since the start",
                  int(std::min<long long>(value, std::numeric_limits<int>::max())));
    case QuizView::ScoreLabel::QuestionNumber:
        return tr("Number of Questions:   %1", "score: how many questions came before this one")
                .arg(number(value));
    }
    return {};
}

QString Phrasebook::message(QuizView::Message message)
{
    switch (message) {
    case QuizView::Message::NotANumber:
        return tr("Please enter a number as your answer!");
    case QuizView::Message::Right:
        return tr(" Well done! Press ENTER for the next question");
    case QuizView::Message::Wrong:
        return tr(" Sorry, press ENTER to try again");
    }
    return {};
}

// The main window's texts, which the explanations use too.
QString Phrasebook::multiplicationSign()
{
    return QCoreApplication::translate("Zorvik", "X",
                                       "the multiplication sign between the numbers");
}

QString Phrasebook::spokenMultiplication(const QString &a, const QString &b)
{
    return QCoreApplication::translate(
                   "Zorvik", "%1 times %2",
                   "the question as a screen reader says it, as in 5 times 11")
            .arg(a, b);
}

QString Phrasebook::explanation(const Mistake &mistake)
{
    return explanation(mistake, {shownMultiplication, [](int a, int b) {
        return tr("%1 + %2", "a sum in the explanation of a wrong answer, as in 7 + 8")
                .arg(number(a), number(b));
    }, inDigits});
}

QString Phrasebook::spokenExplanation(const Mistake &mistake, CountSpeller spellCount)
{
    return explanation(mistake, {saidMultiplication, [](int a, int b) {
        return tr("%1 plus %2", "a sum as the voice says it in the explanation of a wrong "
                                "answer, as in 7 plus 8")
                .arg(number(a), number(b));
    }, spellCount});
}

// The hint's translators name them, for the nouns the explanations count too.
QString Phrasebook::rowsRuleSet()
{
    return QCoreApplication::translate(
            "HintPicture", "%spellout-cardinal",
            "not shown: the name of ICU's rules that spell the count of the hint's rows for the "
            "voice, in the form the word for row needs, as %spellout-cardinal-feminine; %digits "
            "keeps the digits");
}

QString Phrasebook::heartsRuleSet()
{
    return QCoreApplication::translate(
            "HintPicture", "%spellout-cardinal",
            "not shown: the name of ICU's rules that spell the count of the hearts in a row for "
            "the voice, in the form the word for heart needs, as %spellout-cardinal-neuter; "
            "%digits keeps the digits");
}

// How many rows of how many hearts the question is: after a sum, or a fact of the tables that
// shares neither number with the question. The hearts are counted in the hint's own words.
QString Phrasebook::rowsOf(const QString &answer, const QString &what, const Mistake &mistake,
                           const Writing &writing)
{
    const int a = mistake.questionA;
    const int b = mistake.questionB;
    const QString hearts = writing.count(
            QCoreApplication::translate("HintPicture", "%Ln heart(s)",
                                        "the hearts in each row of the hint", b),
            b, heartsRuleSet());
    // The counts are spelled before the numbers of the answer and the multiplications go in.
    return writing
            .count(tr("%1 is %2. %3 is %Ln row(s) of %4.",
                      "explains a wrong answer, as in 15 is 7 + 8. 7 X 8 is 7 rows of 8 hearts.: "
                      "%1 the answer, %2 the sum or the multiplication it is, %3 the question, "
                      "both multiplications with the question's sign, %Ln how many rows the "
                      "question is, %4 how many hearts in each row, as the hint counts them (8 "
                      "hearts)",
                      a),
                   a, rowsRuleSet())
            .arg(answer, what, writing.multiplication(a, b), hearts);
}

// Every text says first what the answer is, then how the question differs from it.
QString Phrasebook::explanation(const Mistake &mistake, const Writing &writing)
{
    if (mistake.kind == Mistake::Kind::None)
        return {};
    const int a = mistake.questionA;
    const int b = mistake.questionB;
    const QString answer = number(mistake.answer);
    if (mistake.kind == Mistake::Kind::ReversedDigits)
        return tr("%1 is %2 with its digits the other way round.",
                  "explains a wrong answer: %1 the answer, %2 the right answer, whose digits "
                  "the answer has in the other order, as in 65 and 56")
                .arg(answer, number(a * b));
    if (mistake.kind == Mistake::Kind::Sum)
        return rowsOf(answer, writing.sum(a, b), mistake, writing);

    const QString fact = writing.multiplication(mistake.factA, mistake.factB);
    // The count is spelled before the numbers of the answer and the multiplications go in.
    const auto explained = [&](const QString &text, int count, const QString &ruleSet) {
        return writing.count(text, count, ruleSet).arg(answer, fact, writing.multiplication(a, b));
    };
    if (mistake.factB == b) {
        const int rows = a - mistake.factA;
        if (rows > 0)
            return explained(
                    tr("%1 is %2. %3 has %Ln more row(s).",
                       "explains a wrong answer, as in 48 is 6 X 8. 7 X 8 has 1 more row.: %1 the "
                       "answer, %2 the multiplication it is, %3 the question, both with the "
                       "question's sign, %Ln how many rows more the question has",
                       rows),
                    rows, rowsRuleSet());
        return explained(
                tr("%1 is %2. %3 has %Ln fewer row(s).",
                   "explains a wrong answer, as in 64 is 8 X 8. 7 X 8 has 1 fewer row.: %1 the "
                   "answer, %2 the multiplication it is, %3 the question, both with the "
                   "question's sign, %Ln how many rows fewer the question has",
                   -rows),
                -rows, rowsRuleSet());
    }
    if (mistake.factA == a) {
        const int hearts = b - mistake.factB;
        if (hearts > 0)
            return explained(
                    tr("%1 is %2. %3 has %Ln more heart(s) in each row.",
                       "explains a wrong answer, as in 49 is 7 X 7. 7 X 8 has 1 more heart in "
                       "each row.: %1 the answer, %2 the multiplication it is, %3 the question, "
                       "both with the question's sign, %Ln how many hearts more each row of the "
                       "question has",
                       hearts),
                    hearts, heartsRuleSet());
        return explained(
                tr("%1 is %2. %3 has %Ln fewer heart(s) in each row.",
                   "explains a wrong answer, as in 63 is 7 X 9. 7 X 8 has 1 fewer heart in each "
                   "row.: %1 the answer, %2 the multiplication it is, %3 the question, both with "
                   "the question's sign, %Ln how many hearts fewer each row of the question has",
                   -hearts),
                -hearts, heartsRuleSet());
    }
    return rowsOf(answer, fact, mistake, writing);
}
