// SPDX-License-Identifier: GPL-3.0-or-later
// The voice for real: the installed voices against every translation's spoken texts, and the
// program reading aloud through a speech service and a sound server of the test's own
// (with-speech.sh), down to the sound played.
#include "countwords.h"
#include "hintpicture.h"
#include "language.h"
#include "phrasebook.h"
#include "practicerun.h"
#include "speechdispatchervoice.h"
#include "speechservice.h"

#include <QFile>
#include <QLocalServer>
#include <QScopeGuard>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>


namespace {

void speak(const QString &translation)
{
    Language::use(Language::choose({translation}, Language::available()));
}

// What the program says aloud in the language it speaks, for 7 X 8, its hint and the
// explanations of wrong answers to it, and for the hint of 1 X 8, as the windows say it.
QStringList spokenTexts()
{
    const QString seven = Phrasebook::number(7);
    const QString eight = Phrasebook::number(8);
    QStringList explanations; // of every kind, with one row or heart and with more
    const auto explained = [](int a, int b, int answer) {
        return Phrasebook::spokenExplanation(findMistake(a, b, answer), CountWords::spellOut);
    };
    for (const int answer : {48, 40, 64, 72, 49, 42, 63, 70, 15, 65, 27})
        explanations << explained(7, 8, answer);
    explanations << explained(1, 8, 15);
    return explanations + QStringList{
        QCoreApplication::translate("Zorvik", "%1 times %2",
                                    "the question as a screen reader says it, as in 5 times 11")
                .arg(seven, eight),
        Phrasebook::message(QuizView::Message::Right),
        Phrasebook::message(QuizView::Message::Wrong),
        Phrasebook::message(QuizView::Message::NotANumber),
        QCoreApplication::translate("Zorvik", "Sorry you cannot change settings during a quiz!"),
        HintPicture::describe(7, 8, HintPicture::Counts::inWords),
        HintPicture::describe(1, 8, HintPicture::Counts::inWords),
    };
}

// The espeak-ng voice the language the program speaks is read in: the service's, where it is
// voiced.
QString espeakVoice(const QString &translation)
{
    const QString voiced = Language::speechLanguage();
    if (!voiced.isEmpty())
        return voiced.toLower();
    if (translation.startsWith(QLatin1String("zh_")))
        return QStringLiteral("cmn");
    return translation.toLower().replace(u'_', u'-');
}

// The version of the installed espeak-ng, whose voices the service speaks with.
QVersionNumber espeakVersion()
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {"--version"});
    espeak.waitForFinished();
    static const QRegularExpression version(QStringLiteral("text-to-speech: ([0-9.]+)"));
    return QVersionNumber::fromString(
            version.match(QString::fromUtf8(espeak.readAllStandardOutput())).captured(1));
}

// The phonemes the voice makes of the text.
QString phonemes(const QString &voice, const QString &text)
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {"-q", "-x", "-v", voice, text});
    if (!espeak.waitForFinished() || espeak.exitCode() != 0)
        return QStringLiteral("(espeak-ng failed: %1)").arg(espeak.readAllStandardError());
    return QString::fromUtf8(espeak.readAllStandardOutput()).trimmed();
}

// Where the voice leaves the language for another one, such as "(en)", in what it makes of the
// text; words the English texts have too (the key's name ENTER, the loanword quiz) are left
// out, since a voice rightly says those as English.
QString languageSwitches(const QString &voice, QString text, const QStringList &englishWords)
{
    for (const QString &word : englishWords)
        text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word),
                                        QRegularExpression::CaseInsensitiveOption),
                     QString());
    static const QRegularExpression switched(QStringLiteral("\\([a-z-]+[^)]*\\)"));
    QStringList found;
    for (auto match = switched.globalMatch(phonemes(voice, text)); match.hasNext();)
        found << match.next().captured();
    return found.join(u' ');
}

QString speechLog()
{
    QFile log(qEnvironmentVariable("ZORVIK_SPEECH_LOG"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

const QString readAloudKeys = QStringLiteral("Read aloud (F7). F5 reads the question again.");
const QString notAnswering =
        QStringLiteral("The speech service did not start in time. Zorvik tries again by itself.");

// Records what the sound server plays, from start to stop, and measures it.
class SoundRecorder
{
public:
    SoundRecorder()
    {
        recorder_.setStandardOutputFile(folder_.filePath(QStringLiteral("sound.raw")));
        recorder_.start(QStringLiteral("parec"),
                        {"--device=" + qEnvironmentVariable("ZORVIK_SOUND_MONITOR"),
                         "--format=s16le", "--rate=22050", "--channels=1", "--raw"});
        recorder_.waitForStarted();
    }

    // The seconds recorded and the RMS amplitude of the samples, from sox.
    std::pair<double, double> stop()
    {
        recorder_.terminate();
        recorder_.waitForFinished();
        QProcess sox;
        sox.start(QStringLiteral("sox"),
                  {"-t", "raw", "-r", "22050", "-e", "signed", "-b", "16", "-c", "1",
                   folder_.filePath(QStringLiteral("sound.raw")), "-n", "stat"});
        sox.waitForFinished();
        const QString stat = QString::fromUtf8(sox.readAllStandardError());
        const auto figure = [&](const char *name) {
            const QRegularExpression line(QStringLiteral("%1:\\s*([0-9.]+)").arg(name));
            return line.match(stat).captured(1).toDouble();
        };
        return {figure("Length \\(seconds\\)"), figure("RMS\\s+amplitude")};
    }

private:
    QTemporaryDir folder_;
    QProcess recorder_;
};

} // namespace

class SpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void theVoicedLanguagesAreSaidInThemselves_data();
    void theVoicedLanguagesAreSaidInThemselves();
    void theServiceSaysTheQuestionAndSoundComesOut_data();
    void theServiceSaysTheQuestionAndSoundComesOut();
    void theSwitchReadsWhereTheInstalledVoiceSaysTheLanguage_data();
    void theSwitchReadsWhereTheInstalledVoiceSaysTheLanguage();
    void aScreenReadersMessageIsNotCut();
    void aServiceThatNeverAnswersHoldsNothing();
    void aServiceThatEndsIsFollowedByTheNextOnTheSameSocket_data();
    void aServiceThatEndsIsFollowedByTheNextOnTheSameSocket();
    void aStoppedServiceIsNamedAndWaitedFor();
};

void SpeechTest::cleanup()
{
    speak(QStringLiteral("en"));
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void SpeechTest::theVoicedLanguagesAreSaidInThemselves_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("en") << "en";
    for (const QString &translation : Language::available())
        QTest::newRow(qPrintable(translation)) << translation;
    // The traditional texts as Hong Kong and Macao read them, in Cantonese.
    QTest::newRow("zh-HK") << "zh-HK";
    QTest::newRow("zh-MO") << "zh-MO";
}

// A voiced language's every spoken text is said in it, and its digits are said at all; a
// language left unvoiced has a text its voice says in another, or digits it does not say, or
// it would be voiced. Mandarin is voiced where the installed release says it.
void SpeechTest::theVoicedLanguagesAreSaidInThemselves()
{
    QFETCH(QString, translation);
    speak(QStringLiteral("en"));
    const QStringList english = spokenTexts();
    QStringList englishWords;
    for (const QString &text : english)
        englishWords << text.split(QRegularExpression(QStringLiteral("\\W+")),
                                   Qt::SkipEmptyParts);
    englishWords.removeIf([](const QString &word) { return word.size() < 4; });

    speak(translation);
    const QString speech = Language::speechLanguage();
    if (!speech.isEmpty() && !Language::espeakSays(speech, espeakVersion()))
        QSKIP(qPrintable("espeak-ng " + espeakVersion().toString() + " says most Han characters "
                         "in English: Mandarin is voiced from espeak-ng 1.52 on"));
    const bool voiced = !speech.isEmpty();
    const QStringList texts = spokenTexts();
    const QString voice = espeakVoice(Language::translation());
    QStringList switches;
    if (phonemes(voice, Phrasebook::number(7)).isEmpty())
        switches << "the digits are not said";
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (translation != QLatin1String("en")) // else a lookup went wrong
            QVERIFY2(texts[i] != english[i], qPrintable("not translated: " + texts[i]));
        const QString found = languageSwitches(voice, texts[i], englishWords);
        if (!found.isEmpty())
            switches << texts[i] + " " + found;
    }
    if (voiced) {
        QVERIFY2(switches.isEmpty(), qPrintable(switches.join(u'\n')));
        return;
    }
    // Hebrew: espeak-ng 1.51 says no digits; 1.52 says them, and the maqaf's name in English,
    // and reads the unpointed words letter by letter, which no switch shows.
    QVERIFY2(!switches.isEmpty(), "every text is said in the language: voice it");
}

void SpeechTest::theServiceSaysTheQuestionAndSoundComesOut_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("en") << "en" << "en" << "7 times 8";
    QTest::newRow("de") << "de" << "de" << "7 mal 8";
    QTest::newRow("ar") << "ar-EG" << "ar" << "٧ ضرب ٨";
    QTest::newRow("ja") << "ja" << "ja" << "7かける8";
    QTest::newRow("yue") << "zh-HK" << "yue" << "7乘8";
    QTest::newRow("cmn") << "zh-CN" << "cmn" << "7乘8";
}

void SpeechTest::theServiceSaysTheQuestionAndSoundComesOut()
{
    QFETCH(QString, translation);
    QFETCH(QString, language);
    QFETCH(QString, question);
    if (!Language::espeakSays(language, espeakVersion()))
        QSKIP(qPrintable("espeak-ng " + espeakVersion().toString() + " does not say " + language
                         + ": the switch stays disabled"));
    speak(translation);
    PracticeRun run(std::make_unique<SpeechDispatcherVoice>());
    QTRY_VERIFY_WITH_TIMEOUT(run.readAloud()->isEnabled(), 20000);
    SoundRecorder recorder;
    const qsizetype logged = speechLog().size();
    run.readAloud()->click();
    const QString incoming = "Incoming text: |<speak>" + question + "</speak>|";
    QTRY_VERIFY_WITH_TIMEOUT(speechLog().indexOf(incoming, logged) >= 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(speechLog().indexOf("INDEX MARK: __spd_end", logged) >= 0, 20000);
    const auto [seconds, loudness] = recorder.stop();
    qInfo("%s: \"%s\", %.2f s recorded, RMS amplitude %.4f", qPrintable(language),
          qPrintable(question), seconds, loudness);
    QVERIFY2(speechLog().contains("DATA:|SET SELF LANGUAGE " + language),
             qPrintable("the service was not told " + language));
    QVERIFY2(loudness > 0.005, "the sink stayed silent");
}

void SpeechTest::theSwitchReadsWhereTheInstalledVoiceSaysTheLanguage_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("onDebian12"); // with espeak-ng 1.51
    QTest::addColumn<bool>("onDebian13"); // with espeak-ng 1.52
    QTest::newRow("de") << "de" << true << true;
    QTest::newRow("zh-HK, in Cantonese") << "zh-HK" << true << true;
    QTest::newRow("zh-CN, in Mandarin") << "zh-CN" << false << true;
    QTest::newRow("zh-TW, in Mandarin") << "zh-TW" << false << true;
    QTest::newRow("he") << "he" << false << false;
}

// The voice's own thread finds out which release of espeak-ng is installed; where it does not
// say the language, the switch says so.
void SpeechTest::theSwitchReadsWhereTheInstalledVoiceSaysTheLanguage()
{
    QFETCH(QString, desktop);
    QFETCH(bool, onDebian12);
    QFETCH(bool, onDebian13);
    const QVersionNumber release = espeakVersion();
    QVERIFY2(release == QVersionNumber(1, 51) || release >= QVersionNumber(1, 52),
             qPrintable("neither Debian 12's 1.51 nor 1.52 or later: " + release.toString()));
    const bool reads = release >= QVersionNumber(1, 52) ? onDebian13 : onDebian12;
    speak(desktop);
    const QString gettingReady = QCoreApplication::translate(
            "ReadAloud", "Reading aloud is getting ready.",
            "the read-aloud switch waits for the voice");
    const QString noVoice = QCoreApplication::translate(
            "ReadAloud", "There is no voice here that reads this language.",
            "why the read-aloud switch is disabled");
    PracticeRun run(std::make_unique<SpeechDispatcherVoice>());
    QTRY_VERIFY_WITH_TIMEOUT(run.readAloud()->isEnabled()
                                     || run.readAloud()->toolTip() != gettingReady,
                             20000);
    QCOMPARE(run.readAloud()->isEnabled(), reads);
    if (!reads)
        QCOMPARE(run.readAloud()->toolTip(), noVoice);
}

// A screen reader speaks at the "message" priority; the program's text waits for it, and the
// program cancels only its own speech.
void SpeechTest::aScreenReadersMessageIsNotCut()
{
    PracticeRun run(std::make_unique<SpeechDispatcherVoice>());
    QTRY_VERIFY_WITH_TIMEOUT(run.readAloud()->isEnabled(), 20000);
    const qsizetype logged = speechLog().size();
    QProcess screenReader;
    screenReader.start(QStringLiteral("spd-say"),
                       {"-w", "-P", "message",
                        "The screen reader reads a long line: one, two, three, four, five."});
    QTRY_VERIFY_WITH_TIMEOUT(speechLog().indexOf("with priority 2", logged) >= 0, 20000);
    run.readAloud()->click(); // reads the question
    run.press(Qt::Key_F5);    // and again, in place of the first
    QVERIFY(screenReader.waitForFinished(20000));
    QTRY_VERIFY_WITH_TIMEOUT(
            speechLog().indexOf("Incoming text: |<speak>7 times 8</speak>|", logged) >= 0, 20000);
    const QString log = speechLog().mid(logged);
    QVERIFY2(log.contains("DATA:|CANCEL SELF"), "the program did not cancel its own speech");
    for (const char *everyone : {"CANCEL ALL", "STOP ALL", "CANCEL *", "STOP *"})
        QVERIFY2(!log.contains(QLatin1String(everyone)), everyone);
    // The screen reader's message ran to its end before anything was stopped.
    const qsizetype end = log.indexOf("INDEX MARK: __spd_end");
    const qsizetype stopped = log.indexOf("INDEX MARK: __spd_stopped");
    QVERIFY2(end >= 0 && (stopped < 0 || end < stopped), "the screen reader was cut off");
}

// A service that takes the connection and never replies leaves the window answering, and
// closing it waits for nothing; the switch says why within the answer limit.
void SpeechTest::aServiceThatNeverAnswersHoldsNothing()
{
    QTemporaryDir folder;
    QLocalServer silent;
    QVERIFY(silent.listen(folder.filePath(QStringLiteral("speechd.sock"))));
    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + silent.fullServerName().toUtf8());
    auto run = std::make_unique<PracticeRun>(std::make_unique<SpeechDispatcherVoice>());
    // The voice's thread reads the address when it connects.
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 20000);
    qputenv("SPEECHD_ADDRESS", address);
    run->answer(QStringLiteral("3"));
    run->answer(QString::number(56));
    QCOMPARE(run->messages.texts().size(), 2);
    QVERIFY(!run->readAloud()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(run->readAloud()->toolTip(), notAnswering, 20000);
    run.reset();
}

void SpeechTest::aServiceThatEndsIsFollowedByTheNextOnTheSameSocket_data()
{
    QTest::addColumn<bool>("startedByTheClientLibrary");
    QTest::newRow("started again beside the program") << false;
    QTest::newRow("started by the client library") << true;
}

// The service ends while reading is on: the program lives on (the next write to the old
// connection raises SIGPIPE), the switch stays on, and the texts go to the service that
// follows on the same socket: one the client library starts for the next text, or one started
// beside the program, which the voice finds by itself.
void SpeechTest::aServiceThatEndsIsFollowedByTheNextOnTheSameSocket()
{
    QFETCH(bool, startedByTheClientLibrary);
    const QByteArray startCommand = qgetenv("SPEECHD_CMD");
    if (!startedByTheClientLibrary)
        qputenv("SPEECHD_CMD", "false");
    const auto restore = qScopeGuard([&] {
        qputenv("SPEECHD_CMD", startCommand);
        SpeechService::start();
    });
    const qsizetype logged = speechLog().size(); // the services that follow write on
    PracticeRun run(std::make_unique<SpeechDispatcherVoice>());
    QTRY_VERIFY_WITH_TIMEOUT(run.readAloud()->isEnabled(), 20000);
    run.readAloud()->click();
    QTRY_VERIFY_WITH_TIMEOUT(
            speechLog().indexOf("Incoming text: |<speak>7 times 8</speak>|", logged) >= 0, 20000);
    QVERIFY(SpeechService::end());

    run.answer(QStringLiteral("57")); // no explanation follows the try-again message
    if (!startedByTheClientLibrary) {
        QTRY_COMPARE_WITH_TIMEOUT(
                run.readAloud()->accessibleDescription(),
                "The speech service has stopped. Reading aloud goes on when it is back.", 20000);
        QVERIFY(run.readAloud()->isEnabled() && run.readAloud()->isChecked());
        QVERIFY(SpeechService::start());
    }
    QTRY_VERIFY_WITH_TIMEOUT(
            speechLog().indexOf("Sorry, press ENTER to try again</speak>|", logged) >= 0, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(run.readAloud()->accessibleDescription(), readAloudKeys, 20000);
    QVERIFY(run.readAloud()->isChecked());
    run.answer(QString::number(56));
    QTRY_VERIFY_WITH_TIMEOUT(
            speechLog().indexOf("Incoming text: |<speak>8 times 8</speak>|", logged) >= 0, 20000);
}

// A service that takes connections and answers nothing: the switch names it within the answer
// limit while the window answers, and is ready once the service goes on, with no new start of
// the program.
void SpeechTest::aStoppedServiceIsNamedAndWaitedFor()
{
    SpeechService::signal(SIGSTOP);
    const auto goOn = qScopeGuard([] { SpeechService::signal(SIGCONT); });
    PracticeRun run(std::make_unique<SpeechDispatcherVoice>());
    QTRY_COMPARE_WITH_TIMEOUT(run.readAloud()->toolTip(), notAnswering, 20000);
    QVERIFY(!run.readAloud()->isEnabled());
    run.answer(QStringLiteral("3"));
    run.answer(QString::number(56));
    QCOMPARE(run.messages.texts().size(), 2);

    SpeechService::signal(SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(run.readAloud()->isEnabled(), 30000);
    QCOMPARE(run.readAloud()->accessibleDescription(), readAloudKeys);
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
