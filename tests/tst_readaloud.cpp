// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"
#include "practicerun.h"
#include "recordingvoice.h"

#include <QAccessible>
#include <QAction>
#include <QtTest>

#include <memory>

namespace {

using Readiness = Voice::Readiness;

void speak(const QString &desktopLanguage)
{
    Language::use(Language::choose({desktopLanguage}, Language::available()));
}

// A run whose voice writes down what it is asked.
struct Run : PracticeRun
{
    std::shared_ptr<RecordingVoice::Record> voice;

    explicit Run(std::optional<Readiness> readiness = Readiness::Ready,
                 const QString &startButton = QStringLiteral("cmdstart"))
        : Run(std::make_shared<RecordingVoice::Record>(), readiness, startButton)
    {
    }

    // What the voice was asked to say since the last look, each say() a line.
    QStringList saidSince()
    {
        QCoreApplication::processEvents(); // a question is read once its draw is done
        QStringList said;
        for (const QStringList &texts : voice->said)
            said << texts.join(u'|');
        voice->said.clear();
        return said;
    }

private:
    Run(std::shared_ptr<RecordingVoice::Record> record, std::optional<Readiness> readiness,
        const QString &startButton)
        : PracticeRun(std::make_unique<RecordingVoice>(record, readiness), startButton),
          voice(std::move(record))
    {
    }
};

} // namespace

class ReadAloudTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsTheDrillInTheWindowsLanguage_data();
    void readsTheDrillInTheWindowsLanguage();
    void readsTheExplanationOfAWrongAnswer_data();
    void readsTheExplanationOfAWrongAnswer();
    void theQuizRefusalIsRead();
    void aHintShownWithEveryQuestionIsReadWithIt();
    void theSwitchIsOffAtStartAndOutOfTheTabChain();
    void theSwitchSaysWhyItIsDisabled_data();
    void theSwitchSaysWhyItIsDisabled();
    void aServiceThatNeverAnswersLeavesTheWindowAnswering();
    void theSwitchWaitsAsItWasWhileTheServiceIsAway_data();
    void theSwitchWaitsAsItWasWhileTheServiceIsAway();
    void theVoiceIsAskedOnlyOnceTheMainWindowShows();
};

void ReadAloudTest::init()
{
    speak(QStringLiteral("en")); // with its plural forms: "1 row", "2 rows"
}

void ReadAloudTest::cleanup()
{
    speak(QStringLiteral("en"));
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ReadAloudTest::readsTheDrillInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("next");

    QTest::newRow("English") << "en" << "en" << "7 times 8" << " Sorry, press ENTER to try again"
                             << "Hint: seven rows of eight hearts"
                             << " Well done! Press ENTER for the next question" << "8 times 8";
    QTest::newRow("German") << "de" << "de" << "7 mal 8"
                            << " Schade! Drück ENTER und versuch es noch einmal"
                            << "Tipp: sieben Zeilen, je acht Herzen"
                            << " Super gemacht! Drück ENTER für die nächste Aufgabe"
                            << "8 mal 8";
    // Egypt's Arabic writes its own digits, and the voice reads them as Arabic numbers; the
    // hint's counts it gets in words.
    QTest::newRow("Arabic, Egypt") << "ar-EG" << "ar" << "٧ ضرب ٨"
                                   << " للأسف! اضغط ENTER وحاول مرة أخرى"
                                   << "تلميح: سبعة صفوف، في كل صف ثمانية قلوب"
                                   << " أحسنت! اضغط ENTER للسؤال التالي" << "٨ ضرب ٨";
    // Read in Mandarin where the voice says it.
    QTest::newRow("traditional Chinese, Taiwan")
            << "zh-TW" << "cmn" << "7乘8" << " 可惜！按 ENTER 再試一次"
            << "提示：七 排，每排 八 顆愛心" << " 真棒！按 ENTER 到下一題" << "8乘8";
}

// The question when the switch goes on and again when it appears, each message when it opens,
// the hint when it is drawn, the question once more on its key, and nothing once it is off
// but what the key asks for.
void ReadAloudTest::readsTheDrillInTheWindowsLanguage()
{
    QFETCH(QString, desktop);
    QFETCH(QString, voice);
    QFETCH(QString, question);
    QFETCH(QString, wrong);
    QFETCH(QString, hint);
    QFETCH(QString, right);
    QFETCH(QString, next);
    speak(desktop);
    Run run;
    QTRY_VERIFY(run.readAloud()->isEnabled());
    QCOMPARE(run.voice->languages, QStringList{voice});
    QCOMPARE(run.saidSince(), QStringList());
    run.press(Qt::Key_F7);
    QVERIFY(run.readAloud()->isChecked());
    QCOMPARE(run.saidSince(), QStringList{question});
    run.answer(QStringLiteral("57")); // explained by nothing
    QCOMPARE(run.saidSince(), QStringList{wrong});
    run.main->findChild<QPushButton *>(QStringLiteral("cmdHint"))->click();
    QCOMPARE(run.saidSince(), QStringList{hint});
    run.press(Qt::Key_F5);
    QCOMPARE(run.saidSince(), QStringList{question});
    run.answer(QString::number(56));
    QCOMPARE(run.saidSince(), (QStringList{right, next}));

    run.press(Qt::Key_F7);
    QVERIFY(!run.readAloud()->isChecked());
    QCOMPARE(run.voice->silences, 1);
    run.answer(QStringLiteral("57")); // explained by nothing
    QCOMPARE(run.messages.texts().size(), 3);
    QCOMPARE(run.saidSince(), QStringList());
    run.press(Qt::Key_F5);
    QCOMPARE(run.saidSince(), QStringList{next});
}

void ReadAloudTest::readsTheExplanationOfAWrongAnswer_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("neighbour"); // 48 for 7 X 8
    QTest::addColumn<QString>("sum");       // 15
    QTest::newRow("English") << "en" << " Sorry, press ENTER to try again"
                             << "48 is 6 times 8. 7 times 8 has one more row."
                             << "15 is 7 plus 8. 7 times 8 is seven rows of eight hearts.";
    QTest::newRow("German") << "de" << " Schade! Drück ENTER und versuch es noch einmal"
                            << "48 ist 6 mal 8. 7 mal 8 hat eine Zeile mehr."
                            << "15 ist 7 plus 8. 7 mal 8 sind sieben Zeilen mit je acht Herzen.";
    QTest::newRow("Arabic, Egypt") << "ar-EG" << " للأسف! اضغط ENTER وحاول مرة أخرى"
                                   << "العدد ٤٨ هو ناتج ٦ ضرب ٨. عدد الصفوف في ٧ ضرب ٨ أكثر بصفّ واحد."
                                   << "العدد ١٥ هو ناتج ٧ زائد ٨. و٧ ضرب ٨ هو سبعة صفوف، في كل صفّ ثمانية قلوب.";
    // Mandarin, where the voice says it: the counts in words, as 一 排 is said yì pái.
    QTest::newRow("simplified Chinese")
            << "zh-CN" << " 不对哦，按回车键再试一次" << "48 是 6乘8 的得数。7乘8 多 一 排。"
            << "15 是 7加8 的得数。7乘8 是 七 排，每排 八 颗爱心。";
}

// The explanation once the try-again message is closed, in place of it, the multiplications
// in words; nothing for an answer of no kind, and nothing once the switch is off.
void ReadAloudTest::readsTheExplanationOfAWrongAnswer()
{
    QFETCH(QString, desktop);
    QFETCH(QString, wrong);
    QFETCH(QString, neighbour);
    QFETCH(QString, sum);
    speak(desktop);
    Run run;
    QTRY_VERIFY(run.readAloud()->isEnabled());
    run.readAloud()->click();
    run.saidSince();
    run.answer(QStringLiteral("48"));
    QCOMPARE(run.saidSince(), (QStringList{wrong, neighbour}));
    run.answer(QStringLiteral("15"));
    QCOMPARE(run.saidSince(), (QStringList{wrong, sum}));
    run.answer(QStringLiteral("57"));
    QCOMPARE(run.saidSince(), QStringList{wrong});
    run.readAloud()->click();
    run.answer(QStringLiteral("48"));
    QCOMPARE(run.saidSince(), QStringList());
    QCOMPARE(run.messages.texts().size(), 4);
}

void ReadAloudTest::theQuizRefusalIsRead()
{
    Run run(Readiness::Ready, QStringLiteral("cmdquiz"));
    QTRY_VERIFY(run.readAloud()->isEnabled());
    run.readAloud()->click();
    QCOMPARE(run.saidSince(), QStringList{"7 times 8"});
    run.main->findChild<QAction *>(QStringLiteral("mnuOptions"))->trigger();
    QCOMPARE(run.messages.texts(),
             QStringList{"Sorry you cannot change settings during a quiz!"});
    QCOMPARE(run.saidSince(), QStringList{"Sorry you cannot change settings during a quiz!"});
}

void ReadAloudTest::aHintShownWithEveryQuestionIsReadWithIt()
{
    Run run;
    QTRY_VERIFY(run.readAloud()->isEnabled());
    run.main->state().ShowHints = HintMode::always;
    run.readAloud()->click();
    QCOMPARE(run.saidSince(), QStringList{"7 times 8"});
    run.answer(QString::number(56));
    QCOMPARE(run.saidSince(),
             (QStringList{" Well done! Press ENTER for the next question",
                          "8 times 8|Hint: eight rows of eight hearts"}));
}

void ReadAloudTest::theSwitchIsOffAtStartAndOutOfTheTabChain()
{
    Run run;
    QTRY_VERIFY(run.readAloud()->isEnabled());
    QPushButton *readAloud = run.readAloud();
    QVERIFY(readAloud->isCheckable() && !readAloud->isChecked());
    QCOMPARE(readAloud->focusPolicy(), Qt::NoFocus);
    QCOMPARE(readAloud->toolTip(), "Read aloud (F7). F5 reads the question again.");

    // A screen reader hears its name and whether it is on.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(readAloud);
    QCOMPARE(reader->text(QAccessible::Name), "Read aloud");
    QVERIFY(reader->state().checkable && !reader->state().checked);
    readAloud->click();
    QVERIFY(reader->state().checked);

    // Its key works wherever the keyboard is in the window.
    QPushButton *hint = run.main->findChild<QPushButton *>(QStringLiteral("cmdHint"));
    hint->setFocus();
    run.press(Qt::Key_F7);
    QCOMPARE(QApplication::focusWidget(), hint);
    QVERIFY(!readAloud->isChecked());
}

void ReadAloudTest::theSwitchSaysWhyItIsDisabled_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<std::optional<Readiness>>("readiness");
    QTest::addColumn<QStringList>("voiceAsked");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no speech service")
            << "en" << std::optional(Readiness::NoService) << QStringList{"en"}
            << "Reading aloud needs the speech service, which is missing or did not start.";
    QTest::newRow("no voice for the language")
            << "en" << std::optional(Readiness::NoVoice) << QStringList{"en"}
            << "There is no voice here that reads this language.";
    QTest::newRow("a speech service that does not answer")
            << "en" << std::optional(Readiness::NotAnswering) << QStringList{"en"}
            << "The speech service did not start in time. Zorvik tries again by itself.";
    // The voice finds out whether the installed release says Mandarin.
    QTest::newRow("simplified Chinese, where the voice says no Mandarin")
            << "zh-CN" << std::optional(Readiness::NoVoice) << QStringList{"cmn"}
            << QString::fromUtf8("这里没有能读这种语言的声音。");
    QTest::newRow("traditional Chinese in Taiwan, where the voice says no Mandarin")
            << "zh-TW" << std::optional(Readiness::NoVoice) << QStringList{"cmn"}
            << QString::fromUtf8("這裡沒有能讀這種語言的聲音。");
    // No voice says the Hebrew texts as they are written: not asked at all.
    QTest::newRow("Hebrew") << "he" << std::optional(Readiness::Ready) << QStringList()
                            << QString::fromUtf8("אין כאן קול שקורא בשפה הזאת.");
    QTest::newRow("German, no speech service")
            << "de" << std::optional(Readiness::NoService) << QStringList{"de"}
            << QString::fromUtf8("Zum Vorlesen braucht es den Sprachdienst, und der fehlt oder "
                                 "ist nicht gestartet.");
}

void ReadAloudTest::theSwitchSaysWhyItIsDisabled()
{
    QFETCH(QString, desktop);
    QFETCH(std::optional<Readiness>, readiness);
    QFETCH(QStringList, voiceAsked);
    QFETCH(QString, reason);
    speak(desktop);
    Run run(readiness);
    QTRY_VERIFY(run.readAloud()->accessibleDescription() == reason);
    QVERIFY(!run.readAloud()->isEnabled());
    QCOMPARE(run.readAloud()->toolTip(), reason); // it names no key, as its keys do nothing
    QCOMPARE(run.voice->languages, voiceAsked);
    run.press(Qt::Key_F7);
    run.press(Qt::Key_F5);
    QVERIFY(!run.readAloud()->isChecked());
    QCOMPARE(run.saidSince(), QStringList());
}

void ReadAloudTest::aServiceThatNeverAnswersLeavesTheWindowAnswering()
{
    Run run(std::nullopt);
    QCOMPARE(run.readAloud()->accessibleDescription(), "Reading aloud is getting ready.");
    run.answer(QStringLiteral("57")); // explained by nothing
    run.answer(QString::number(56));
    QCOMPARE(run.messages.texts(),
             (QStringList{" Sorry, press ENTER to try again",
                          " Well done! Press ENTER for the next question"}));
    QVERIFY(!run.readAloud()->isEnabled());
    QCOMPARE(run.saidSince(), QStringList());
}

void ReadAloudTest::theSwitchWaitsAsItWasWhileTheServiceIsAway_data()
{
    QTest::addColumn<Readiness>("away");
    QTest::newRow("no service starts") << Readiness::NoService;
    QTest::newRow("the service does not answer") << Readiness::NotAnswering;
}

// Once the switch has worked, a service that goes away leaves it on, saying why, with its
// keys still asking the voice, which connects again for the next text; when the service
// answers again, the switch is as before.
void ReadAloudTest::theSwitchWaitsAsItWasWhileTheServiceIsAway()
{
    QFETCH(Readiness, away);
    const QString keys = QStringLiteral("Read aloud (F7). F5 reads the question again.");
    const QString reason =
            QStringLiteral("The speech service has stopped. Reading aloud goes on when it is back.");
    Run run;
    QTRY_VERIFY(run.readAloud()->isEnabled());
    run.press(Qt::Key_F7);
    QCOMPARE(run.saidSince(), QStringList{"7 times 8"});

    run.voice->answer(away);
    QVERIFY(run.readAloud()->isEnabled() && run.readAloud()->isChecked());
    QCOMPARE(run.readAloud()->accessibleDescription(), reason);
    QCOMPARE(run.readAloud()->toolTip(), keys + u'\n' + reason);
    run.answer(QStringLiteral("57")); // no explanation: the try-again message alone
    QCOMPARE(run.saidSince(), QStringList{" Sorry, press ENTER to try again"});
    run.press(Qt::Key_F5);
    QCOMPARE(run.saidSince(), QStringList{"7 times 8"});

    run.voice->answer(Readiness::Ready);
    QVERIFY(run.readAloud()->isChecked());
    QCOMPARE(run.readAloud()->accessibleDescription(), keys);
    QCOMPARE(run.readAloud()->toolTip(), keys);
    // A service without the language's voice, where the old one had it, leaves nothing to say.
    run.voice->answer(Readiness::NoVoice);
    QVERIFY(!run.readAloud()->isEnabled() && !run.readAloud()->isChecked());
    QCOMPARE(run.readAloud()->toolTip(), "There is no voice here that reads this language.");
}

void ReadAloudTest::theVoiceIsAskedOnlyOnceTheMainWindowShows()
{
    MessageAnswerer messages;
    auto voice = std::make_shared<RecordingVoice::Record>();
    Zorvik main(std::make_unique<RecordingVoice>(voice));
    QCoreApplication::processEvents();
    QVERIFY(voice->languages.isEmpty()); // the settings window alone is open
    main.show();
    main.hide();
    main.show();
    QCOMPARE(voice->languages, QStringList{"en"});
}

QTEST_MAIN(ReadAloudTest)
#include "tst_readaloud.moc"
