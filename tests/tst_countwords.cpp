// SPDX-License-Identifier: GPL-3.0-or-later
// The counts the voice reads, spelled by the real ICU in the form each language's nouns need,
// and the digits a screen reader gets.
#include "countwords.h"
#include "hintpicture.h"
#include "language.h"
#include "phrasebook.h"

#include <QtTest>

namespace {

void speak(const QString &translation)
{
    Language::use(Language::choose({translation}, Language::available()));
}

const QList<int> counts{1, 2, 3, 4, 7, 12};

// The names of the rules a translation spells the hint's rows and hearts with.
QStringList ruleSets()
{
    return {Phrasebook::rowsRuleSet(), Phrasebook::heartsRuleSet()};
}

// The wrong answers to a question and what they are: a neighbour one, two and three rows away,
// one with two hearts fewer in each row, a sum with four rows, and a fact of another table
// with a single row.
struct WrongAnswer
{
    int a;
    int b;
    int answer;
};
const QList<WrongAnswer> wrongAnswers{{7, 8, 48}, {7, 8, 40}, {7, 8, 32}, {7, 8, 42}, {4, 3, 7},
                                      {1, 8, 15}};

} // namespace

class CountWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void numbersAreSpelledByTheLanguagesRules_data();
    void numbersAreSpelledByTheLanguagesRules();
    void theVoicedHintSaysItsCountsAsATeacherDoes_data();
    void theVoicedHintSaysItsCountsAsATeacherDoes();
    void theScreenReadersHintKeepsTheDigits();
    void aCountIsSpelledWhereItStandsAlone_data();
    void aCountIsSpelledWhereItStandsAlone();
    void theVoicedExplanationSaysItsCountsAsATeacherDoes_data();
    void theVoicedExplanationSaysItsCountsAsATeacherDoes();
    void everyTranslationNamesRulesICUHasForIt_data();
    void everyTranslationNamesRulesICUHasForIt();
};

void CountWordsTest::cleanup()
{
    speak(QStringLiteral("en"));
}

void CountWordsTest::numbersAreSpelledByTheLanguagesRules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ruleSet");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("words");

    QTest::newRow("Greek feminine 3") << "el" << "%spellout-cardinal-feminine" << 3 << "τρεις";
    QTest::newRow("Czech neuter 2") << "cs" << "%spellout-cardinal-neuter" << 2 << "dvě";
    QTest::newRow("Korean counter 12")
            << "ko" << "%spellout-cardinal-native-attributive" << 12 << "열두";
    QTest::newRow("traditional Chinese 2") << "zh_TW" << "%spellout-cardinal-alternate2" << 2
                                           << "兩";
    // ICU marks the places a long word may break; a voice gets the word whole.
    QTest::newRow("German 56, no soft hyphens")
            << "de" << "%spellout-cardinal-neuter" << 56 << "sechsundfünfzig";
    QTest::newRow("Italian 56, no soft hyphens")
            << "it" << "%spellout-cardinal-masculine" << 56 << "cinquantasei";
    // Where ICU has no rules for the language it would spell in English.
    QTest::newRow("Bengali, which ICU does not spell") << "bn" << "%spellout-cardinal" << 7 << "";
    QTest::newRow("a rule set the language lacks") << "el" << "%spellout-cardinal" << 7 << "";
    QTest::newRow("the digits kept on purpose") << "de" << "%digits" << 7 << "";
}

void CountWordsTest::numbersAreSpelledByTheLanguagesRules()
{
    QFETCH(QString, language);
    QFETCH(QString, ruleSet);
    QFETCH(int, value);
    QFETCH(QString, words);
    QCOMPARE(CountWords::spelled(value, language, ruleSet), words);
}

void CountWordsTest::theVoicedHintSaysItsCountsAsATeacherDoes_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("hints"); // of 1, 2, 3, 4, 7 and 12 rows of as many hearts

    QTest::newRow("el") << "el"
                        << QStringList{"Υπόδειξη: μία σειρά από μία καρδιά",
                                       "Υπόδειξη: δύο σειρές από δύο καρδιές",
                                       "Υπόδειξη: τρεις σειρές από τρεις καρδιές",
                                       "Υπόδειξη: τέσσερις σειρές από τέσσερις καρδιές",
                                       "Υπόδειξη: επτά σειρές από επτά καρδιές",
                                       "Υπόδειξη: δώδεκα σειρές από δώδεκα καρδιές"};
    QTest::newRow("cs") << "cs"
                        << QStringList{"Pomůcka: jedna řada, v ní jedno srdíčko",
                                       "Pomůcka: dvě řady, v každé dvě srdíčka",
                                       "Pomůcka: tři řady, v každé tři srdíčka",
                                       "Pomůcka: čtyři řady, v každé čtyři srdíčka",
                                       "Pomůcka: sedm řad, v každé sedm srdíček",
                                       "Pomůcka: dvanáct řad, v každé dvanáct srdíček"};
    QTest::newRow("ko") << "ko"
                        << QStringList{"힌트: 한 줄에 하트 한 개", "힌트: 두 줄, 줄마다 하트 두 개",
                                       "힌트: 세 줄, 줄마다 하트 세 개",
                                       "힌트: 네 줄, 줄마다 하트 네 개",
                                       "힌트: 일곱 줄, 줄마다 하트 일곱 개",
                                       "힌트: 열두 줄, 줄마다 하트 열두 개"};
    QTest::newRow("zh_CN") << "zh_CN"
                           << QStringList{"提示：一 排，有 一 颗爱心", "提示：两 排，每排 两 颗爱心",
                                          "提示：三 排，每排 三 颗爱心", "提示：四 排，每排 四 颗爱心",
                                          "提示：七 排，每排 七 颗爱心",
                                          "提示：十二 排，每排 十二 颗爱心"};
    QTest::newRow("zh_TW") << "zh_TW"
                           << QStringList{"提示：一 排，有 一 顆愛心", "提示：兩 排，每排 兩 顆愛心",
                                          "提示：三 排，每排 三 顆愛心", "提示：四 排，每排 四 顆愛心",
                                          "提示：七 排，每排 七 顆愛心",
                                          "提示：十二 排，每排 十二 顆愛心"};
    // ICU has no Bengali words: the voice reads the digits.
    QTest::newRow("bn") << "bn"
                        << QStringList{"ইঙ্গিত: ১টি সারি, তাতে ১টি হার্ট",
                                       "ইঙ্গিত: ২টি সারি, প্রতি সারিতে ২টি হার্ট",
                                       "ইঙ্গিত: ৩টি সারি, প্রতি সারিতে ৩টি হার্ট",
                                       "ইঙ্গিত: ৪টি সারি, প্রতি সারিতে ৪টি হার্ট",
                                       "ইঙ্গিত: ৭টি সারি, প্রতি সারিতে ৭টি হার্ট",
                                       "ইঙ্গিত: ১২টি সারি, প্রতি সারিতে ১২টি হার্ট"};
    // The Japanese voice says digits with a counter as a teacher reads them; ICU's are kanji.
    QTest::newRow("ja") << "ja"
                        << QStringList{"ヒント：1れつにハート1こ", "ヒント：ハート2こずつ、2れつ",
                                       "ヒント：ハート3こずつ、3れつ", "ヒント：ハート4こずつ、4れつ",
                                       "ヒント：ハート7こずつ、7れつ",
                                       "ヒント：ハート12こずつ、12れつ"};
    QTest::newRow("de") << "de"
                        << QStringList{"Tipp: eine Zeile, darin ein Herz",
                                       "Tipp: zwei Zeilen, je zwei Herzen",
                                       "Tipp: drei Zeilen, je drei Herzen",
                                       "Tipp: vier Zeilen, je vier Herzen",
                                       "Tipp: sieben Zeilen, je sieben Herzen",
                                       "Tipp: zwölf Zeilen, je zwölf Herzen"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"Indice : une rangée avec un cœur",
                                       "Indice : deux rangées, deux cœurs par rangée",
                                       "Indice : trois rangées, trois cœurs par rangée",
                                       "Indice : quatre rangées, quatre cœurs par rangée",
                                       "Indice : sept rangées, sept cœurs par rangée",
                                       "Indice : douze rangées, douze cœurs par rangée"};
    QTest::newRow("ru") << "ru"
                        << QStringList{"Подсказка: один ряд, в нём одно сердечко",
                                       "Подсказка: два ряда, в каждом два сердечка",
                                       "Подсказка: три ряда, в каждом три сердечка",
                                       "Подсказка: четыре ряда, в каждом четыре сердечка",
                                       "Подсказка: семь рядов, в каждом семь сердечек",
                                       "Подсказка: двенадцать рядов, в каждом двенадцать сердечек"};
    QTest::newRow("pl") << "pl"
                        << QStringList{"Podpowiedź: jeden rząd, a w nim jedno serduszko",
                                       "Podpowiedź: dwa rzędy, w każdym dwa serduszka",
                                       "Podpowiedź: trzy rzędy, w każdym trzy serduszka",
                                       "Podpowiedź: cztery rzędy, w każdym cztery serduszka",
                                       "Podpowiedź: siedem rzędów, w każdym siedem serduszek",
                                       "Podpowiedź: dwanaście rzędów, w każdym dwanaście serduszek"};
    // Egypt's digits on screen, Arabic words aloud; the numbers 3 to 10 take the opposite
    // gender to their noun.
    QTest::newRow("ar-EG") << "ar-EG"
                           << QStringList{"تلميح: صفّ واحد، فيه قلب واحد",
                                          "تلميح: صفّان، في كل صف قلبان",
                                          "تلميح: ثلاثة صفوف، في كل صف ثلاثة قلوب",
                                          "تلميح: أربعة صفوف، في كل صف أربعة قلوب",
                                          "تلميح: سبعة صفوف، في كل صف سبعة قلوب",
                                          "تلميح: إثنا عشر صفًّا، في كل صف إثنا عشر قلبًا"};
    QTest::newRow("he") << "he"
                        << QStringList{"רמז: שורה אחת, ובה לב אחד",
                                       "רמז: שתי שורות, בכל שורה שני לבבות",
                                       "רמז: שלוש שורות, בכל שורה שלושה לבבות",
                                       "רמז: ארבע שורות, בכל שורה ארבעה לבבות",
                                       "רמז: שבע שורות, בכל שורה שבעה לבבות",
                                       "רמז: שתים עשרה שורות, בכל שורה שניים עשר לבבות"};
    QTest::newRow("sv") << "sv"
                        << QStringList{"Ledtråd: en rad med ett hjärta",
                                       "Ledtråd: två rader, två hjärtan per rad",
                                       "Ledtråd: tre rader, tre hjärtan per rad",
                                       "Ledtråd: fyra rader, fyra hjärtan per rad",
                                       "Ledtråd: sju rader, sju hjärtan per rad",
                                       "Ledtråd: tolv rader, tolv hjärtan per rad"};
}

void CountWordsTest::theVoicedHintSaysItsCountsAsATeacherDoes()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, hints);
    speak(translation);
    QStringList said;
    for (int count : counts)
        said << HintPicture::describe(count, count, HintPicture::Counts::inWords);
    QCOMPARE(said, hints);
}

// A screen reader says numbers by its user's settings: its hint has the screen's digits.
void CountWordsTest::theScreenReadersHintKeepsTheDigits()
{
    speak(QStringLiteral("el"));
    QCOMPARE(HintPicture::describe(1, 8, HintPicture::Counts::inDigits),
             QStringLiteral("Υπόδειξη: 1 σειρά από 8 καρδιές"));
    speak(QStringLiteral("ar-EG"));
    QCOMPARE(HintPicture::describe(7, 8, HintPicture::Counts::inDigits),
             QStringLiteral("تلميح: ٧ صفوف، في كل صف ٨ قلوب"));
}

void CountWordsTest::aCountIsSpelledWhereItStandsAlone_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("spoken");

    // An explanation's count is spelled while its placeholders wait for their numbers.
    QTest::newRow("not the placeholder's 3")
            << "en" << "%1 is %2. %3 has 3 more rows." << 3 << "%1 is %2. %3 has three more rows.";
    QTest::newRow("not the placeholder's 4")
            << "en" << "%1 is %2. %3 is 4 rows of %4." << 4 << "%1 is %2. %3 is four rows of %4.";
    QTest::newRow("not the 1 of 12") << "en" << "12 rows, 1 more" << 1 << "12 rows, one more";
    QTest::newRow("the locale's digits") << "ar-EG" << "١٢ صفًّا" << 12 << "إثنا عشر صفًّا";
    QTest::newRow("no such count") << "en" << "%1 has 12 rows" << 2 << "%1 has 12 rows";
}

void CountWordsTest::aCountIsSpelledWhereItStandsAlone()
{
    QFETCH(QString, translation);
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, spoken);
    speak(translation);
    QCOMPARE(CountWords::spellOut(text, count, Phrasebook::rowsRuleSet()), spoken);
}

void CountWordsTest::theVoicedExplanationSaysItsCountsAsATeacherDoes_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("explanations"); // of the wrong answers above, in order

    QTest::newRow("en")
            << "en"
            << QStringList{"48 is 6 times 8. 7 times 8 has one more row.",
                           "40 is 5 times 8. 7 times 8 has two more rows.",
                           "32 is 4 times 8. 7 times 8 has three more rows.",
                           "42 is 7 times 6. 7 times 8 has two more hearts in each row.",
                           "7 is 4 plus 3. 4 times 3 is four rows of three hearts.",
                           "15 is 3 times 5. 1 times 8 is one row of eight hearts."};
    QTest::newRow("de")
            << "de"
            << QStringList{"48 ist 6 mal 8. 7 mal 8 hat eine Zeile mehr.",
                           "40 ist 5 mal 8. 7 mal 8 hat zwei Zeilen mehr.",
                           "32 ist 4 mal 8. 7 mal 8 hat drei Zeilen mehr.",
                           "42 ist 7 mal 6. 7 mal 8 hat in jeder Zeile zwei Herzen mehr.",
                           "7 ist 4 plus 3. 4 mal 3 sind vier Zeilen mit je drei Herzen.",
                           "15 ist 3 mal 5. 1 mal 8 ist eine Zeile mit acht Herzen."};
    QTest::newRow("el")
            << "el"
            << QStringList{"Το 48 είναι 6 επί 8. Το 7 επί 8 έχει μία σειρά παραπάνω.",
                           "Το 40 είναι 5 επί 8. Το 7 επί 8 έχει δύο σειρές παραπάνω.",
                           "Το 32 είναι 4 επί 8. Το 7 επί 8 έχει τρεις σειρές παραπάνω.",
                           "Το 42 είναι 7 επί 6. Το 7 επί 8 έχει σε κάθε σειρά δύο καρδιές "
                           "παραπάνω.",
                           "Το 7 είναι 4 συν 3. Το 4 επί 3 είναι τέσσερις σειρές με τρεις καρδιές.",
                           "Το 15 είναι 3 επί 5. Το 1 επί 8 είναι μία σειρά με οκτώ καρδιές."};
    QTest::newRow("cs")
            << "cs"
            << QStringList{"48 je 6 krát 8. 7 krát 8 má o jednu řadu víc.",
                           "40 je 5 krát 8. 7 krát 8 má o dvě řady víc.",
                           "32 je 4 krát 8. 7 krát 8 má o tři řady víc.",
                           "42 je 7 krát 6. 7 krát 8 má v každé řadě o dvě srdíčka víc.",
                           "7 je 4 plus 3. 4 krát 3 jsou čtyři řady, v každé tři srdíčka.",
                           "15 je 3 krát 5. 1 krát 8 je jedna řada, v ní osm srdíček."};
    QTest::newRow("ru")
            << "ru"
            << QStringList{"48 — это 6 умножить на 8. А в примере 7 умножить на 8 на один ряд "
                           "больше.",
                           "40 — это 5 умножить на 8. А в примере 7 умножить на 8 на два ряда "
                           "больше.",
                           "32 — это 4 умножить на 8. А в примере 7 умножить на 8 на три ряда "
                           "больше.",
                           "42 — это 7 умножить на 6. А в примере 7 умножить на 8 в каждом ряду "
                           "на два сердечка больше.",
                           "7 — это 4 плюс 3. А 4 умножить на 3 — это четыре ряда, в каждом три "
                           "сердечка.",
                           "15 — это 3 умножить на 5. А 1 умножить на 8 — это один ряд, в нём "
                           "восемь сердечек."};
    QTest::newRow("ko")
            << "ko"
            << QStringList{"48, 그건 6 곱하기 8의 답이야. 7 곱하기 8에는 한 줄이 더 있어.",
                           "40, 그건 5 곱하기 8의 답이야. 7 곱하기 8에는 두 줄이 더 있어.",
                           "32, 그건 4 곱하기 8의 답이야. 7 곱하기 8에는 세 줄이 더 있어.",
                           "42, 그건 7 곱하기 6의 답이야. 7 곱하기 8에는 줄마다 하트가 두 개 더 있어.",
                           "7, 그건 4 더하기 3의 답이야. 4 곱하기 3에는 네 줄이 있고, 줄마다 하트 세 개가 있어.",
                           "15, 그건 3 곱하기 5의 답이야. 1 곱하기 8에는 한 줄이 있고, 줄마다 하트 여덟 개가 있어."};
    // 两 where two counts, and 一 that the voice says yì before a measure word.
    QTest::newRow("zh_CN")
            << "zh_CN"
            << QStringList{"48 是 6乘8 的得数。7乘8 多 一 排。",
                           "40 是 5乘8 的得数。7乘8 多 两 排。",
                           "32 是 4乘8 的得数。7乘8 多 三 排。",
                           "42 是 7乘6 的得数。7乘8 每排多 两 颗爱心。",
                           "7 是 4加3 的得数。4乘3 是 四 排，每排 三 颗爱心。",
                           "15 是 3乘5 的得数。1乘8 是 一 排，每排 八 颗爱心。"};
    // The numbers 3 to 10 take the opposite gender to their noun.
    QTest::newRow("ar-EG")
            << "ar-EG"
            << QStringList{"العدد ٤٨ هو ناتج ٦ ضرب ٨. عدد الصفوف في ٧ ضرب ٨ أكثر بصفّ واحد.",
                           "العدد ٤٠ هو ناتج ٥ ضرب ٨. عدد الصفوف في ٧ ضرب ٨ أكثر بصفّين.",
                           "العدد ٣٢ هو ناتج ٤ ضرب ٨. عدد الصفوف في ٧ ضرب ٨ أكثر بـثلاثة صفوف.",
                           "العدد ٤٢ هو ناتج ٧ ضرب ٦. عدد القلوب في كل صفّ من ٧ ضرب ٨ أكثر بقلبين.",
                           "العدد ٧ هو ناتج ٤ زائد ٣. و٤ ضرب ٣ هو أربعة صفوف، في كل صفّ ثلاثة "
                           "قلوب.",
                           "العدد ١٥ هو ناتج ٣ ضرب ٥. و١ ضرب ٨ هو صفّ واحد فيه ثمانية قلوب."};
    QTest::newRow("he")
            << "he"
            << QStringList{"התוצאה של 6 כפול 8 היא 48. ב־7 כפול 8 יש עוד שורה אחת.",
                           "התוצאה של 5 כפול 8 היא 40. ב־7 כפול 8 יש עוד שתי שורות.",
                           "התוצאה של 4 כפול 8 היא 32. ב־7 כפול 8 יש עוד שלוש שורות.",
                           "התוצאה של 7 כפול 6 היא 42. ב־7 כפול 8 יש בכל שורה עוד שני לבבות.",
                           "התוצאה של 4 ועוד 3 היא 7. 4 כפול 3 זה ארבע שורות, בכל שורה שלושה "
                           "לבבות.",
                           "התוצאה של 3 כפול 5 היא 15. 1 כפול 8 זה שורה אחת, ובה שמונה לבבות."};
    // ICU has no Bengali words, and the Japanese voice says digits with a counter as a teacher
    // reads them: both keep the digits.
    QTest::newRow("bn")
            << "bn"
            << QStringList{"৪৮ হলো ৬ গুণ ৮। ৭ গুণ ৮-এ একটি সারি বেশি।",
                           "৪০ হলো ৫ গুণ ৮। ৭ গুণ ৮-এ ২টি সারি বেশি।",
                           "৩২ হলো ৪ গুণ ৮। ৭ গুণ ৮-এ ৩টি সারি বেশি।",
                           "৪২ হলো ৭ গুণ ৬। ৭ গুণ ৮-এর প্রতি সারিতে ২টি হার্ট বেশি।",
                           "৭ হলো ৪ যোগ ৩। ৪ গুণ ৩ মানে ৪টি সারি, প্রতি সারিতে ৩টি হার্ট।",
                           "১৫ হলো ৩ গুণ ৫। ১ গুণ ৮ মানে একটি সারি, তাতে ৮টি হার্ট।"};
    QTest::newRow("ja")
            << "ja"
            << QStringList{"48って、6かける8のこたえだよ。7かける8のほうが、1れつおおいよ。",
                           "40って、5かける8のこたえだよ。7かける8のほうが、2れつおおいよ。",
                           "32って、4かける8のこたえだよ。7かける8のほうが、3れつおおいよ。",
                           "42って、7かける6のこたえだよ。7かける8のほうが、どのれつもハートが2こおおいよ。",
                           "7って、4たす3のこたえだよ。4かける3だと、ハート3こずつ4れつだよ。",
                           "15って、3かける5のこたえだよ。1かける8だと、ハート8こずつ1れつだよ。"};

}

// The screen keeps the digits; the multiplications and the answers are numbers a voice reads
// as they are.
void CountWordsTest::theVoicedExplanationSaysItsCountsAsATeacherDoes()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, explanations);
    speak(translation);
    QStringList said;
    for (const auto &[a, b, answer] : wrongAnswers)
        said << Phrasebook::spokenExplanation(findMistake(a, b, answer), CountWords::spellOut);
    QCOMPARE(said, explanations);
}

void CountWordsTest::everyTranslationNamesRulesICUHasForIt_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("en") << "en";
    for (const QString &translation : Language::available())
        QTest::newRow(qPrintable(translation)) << translation;
}

// A rule set's name mistyped in a translation would leave its counts in digits unnoticed.
void CountWordsTest::everyTranslationNamesRulesICUHasForIt()
{
    QFETCH(QString, translation);
    static const QStringList withoutICURules{"bn"};
    if (withoutICURules.contains(translation))
        QSKIP("ICU has no rules for the language: its counts stay in digits");
    speak(translation);
    for (const QString &ruleSet : ruleSets())
        QVERIFY2(ruleSet == QLatin1String("%digits")
                         || !CountWords::spelled(7, translation, ruleSet).isEmpty(),
                 qPrintable(ruleSet));
}

QTEST_MAIN(CountWordsTest)
#include "tst_countwords.moc"
