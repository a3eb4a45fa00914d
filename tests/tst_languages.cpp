// SPDX-License-Identifier: GPL-3.0-or-later
#include "countwords.h"
#include "factwords.h"
#include "frmabout.h"
#include "language.h"
#include "options.h"
#include "phrasebook.h"
#include "windowdriver.h"
#include "recordingvoice.h"
#include "runglance.h"
#include "zorvik.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVersionNumber>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <memory>
#include <set>

namespace {

// The language of every translation as a desktop names it; Arabic as written in Egypt, with
// its own digits.
QString desktopName(const QString &translation)
{
    return translation == QLatin1String("ar") ? QStringLiteral("ar-EG") : translation;
}

// Every control of a window the form places, by its path of names from the window.
QString pathOf(const QWidget *control)
{
    QString path = control->objectName();
    for (const QWidget *parent = control->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget())
        if (!parent->objectName().isEmpty())
            path.prepend(parent->objectName() + u'/');
    return control->window()->objectName() + u':' + path;
}

QList<QWidget *> formControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_")
            && !control->isWindow())
            controls << control;
    return controls;
}

// The control's place as the form gives it, from the left, whatever the direction of writing.
QRect logicalPlace(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    return QStyle::visualRect(parent->layoutDirection(), parent->rect(), control->geometry());
}

// Why the control's caption does not fit it, or nothing when it does.
QString captionProblem(QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    const auto tooWide = [&](const QString &text, int room) {
        const int width = metrics.horizontalAdvance(text);
        return width > room ? QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(text).arg(width).arg(room)
                            : QString();
    };
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        // The caption sits in the top line between the frame's corners.
        return tooWide(frame->title(), frame->width() - 16);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool isOption = qobject_cast<QRadioButton *>(button);
        const QRect room = button->style()->subElementRect(
                isOption ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                &option, button);
        return tooWide(QString(button->text()).remove(u'&'), room.width());
    }
    if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return tooWide(label->text(), room.width());
        const QRect needed = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap,
                                                  label->text());
        if (needed.height() > room.height() || needed.width() > room.width())
            return QStringLiteral("\"%1\" needs %2x%3 px in %4x%5")
                    .arg(label->text())
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(room.width())
                    .arg(room.height());
    }
    return {};
}

// The windows of one run of the program, shown with the largest numbers a run shows and the
// whole hint grid, and the run's square after a wrong try, a right answer and a hint.
struct Run
{
    MessageAnswerer messages;
    std::unique_ptr<Zorvik> main = std::make_unique<Zorvik>(std::make_unique<RecordingVoice>());

    Run()
    {
        options()->findChild<QPushButton *>(QStringLiteral("cmdstart"))->click();
        const auto answer = [this](int entry) {
            auto *txtC = main->findChild<QLineEdit *>(QStringLiteral("txtC"));
            txtC->setText(Phrasebook::number(entry));
            QTest::keyClick(txtC, Qt::Key_Return);
        };
        answer(0);
        answer(main->state().expectedAnswer());
        main->findChild<QPushButton *>(QStringLiteral("cmdHint"))->click();
        answer(main->state().expectedAnswer());
        main->findChild<QPushButton *>(QStringLiteral("cmdGlance"))->click();
        messages.clear(); // the tests look at the messages that come after
        main->showOperand(QuizView::Operand::Multiplier, 12);
        main->showOperand(QuizView::Operand::Table, 12);
        main->showScore(QuizView::ScoreLabel::Right, 123);
        main->showScore(QuizView::ScoreLabel::Wrong, 123);
        main->showScore(QuizView::ScoreLabel::Time, 1234);
        main->showScore(QuizView::ScoreLabel::QuestionNumber, 123);
        for (int row = 1; row <= HintGrid::rows; ++row)
            for (int column = 1; column < HintGrid::columns; ++column)
                main->setHintTileVisible(row, column, true);
        for (int row = 1; row <= HintGrid::labelledRows; ++row)
            main->showHintTotal(row, 12 * row);
        main->explainMistake(findMistake(12, 12, 156));
        main->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    }

    template<typename Window>
    static Window *window()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<Window *>(window))
                return found;
        return nullptr;
    }
    Options *options() const { return window<Options>(); }
    frmAbout *about() const { return window<frmAbout>(); }
    RunGlance *glance() const { return window<RunGlance>(); }
    QList<QWidget *> windows() const { return {options(), main.get(), about(), glance()}; }
};

// A run that asked every fact, each answered right at last after many wrong tries and long:
// the summary's longest numbers.
FactRecord longestRecord()
{
    FactRecord record;
    for (int table = 1; table <= highestTable; ++table)
        for (int multiplier = 1; multiplier <= highestMultiplier; ++multiplier) {
            record.questionDrawn({multiplier, table}, true, 0);
            if (table * highestMultiplier + multiplier > 100)
                for (int wrong = 0; wrong < 12; ++wrong)
                    record.wrongTry();
            record.answeredRight(table * multiplier == 144 ? 9999.5 : 99);
        }
    return record;
}

// Runs the program's own start in a process of its own under a desktop's settings: the
// language's words, fonts and faces as they come at start, not after another language.
QStringList probe(const QString &program, const QStringList &environment)
{
    QProcess probe;
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const QString &name : settings.keys())
        if (name == QLatin1String("LANG") || name.startsWith(u"LANGUAGE")
            || name.startsWith(u"LC_"))
            settings.remove(name);
    settings.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString &setting : environment)
        settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    probe.setProcessEnvironment(settings);
    probe.start(QCoreApplication::applicationDirPath() + u'/' + program, {});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {QStringLiteral("the probe failed: ") + probe.readAllStandardError()};
    return QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Qt's own texts the program shows, as Qt asks for them: installed last, this translator is
// asked first, notes the question and leaves the answer to the others.
class QtTextsAsked : public QTranslator
{
public:
    using Text = std::pair<QString, QString>; // context, source

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        static const QStringList programContexts{"Zorvik",      "Options",    "frmAbout",
                                                 "HintPicture", "Phrasebook", "ReadAloud",
                                                 "RunGlance",   "FactWords"};
        const QString name = QString::fromLatin1(context);
        // The direction of writing Qt reads from its catalogues is no text.
        if (!programContexts.contains(name) && name != QLatin1String("QGuiApplication"))
            asked.insert({name, QString::fromUtf8(source)});
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable std::set<Text> asked;
};

// The answer box's menu, as a right click opens it, and the captions of its entries.
QStringList answerBoxMenu(QLineEdit *answerBox)
{
    std::unique_ptr<QMenu> menu(answerBox->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

// The Qt texts a run of the program shows: the answer box's menu, a message box with its
// button, and the shortcut beside Redo as desktops that bind it to Ctrl+Shift+Z write it.
std::set<QtTextsAsked::Text> qtTextsShown()
{
    QtTextsAsked recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        Run run;
        auto *txtC = run.main->findChild<QLineEdit *>(QStringLiteral("txtC"));
        answerBoxMenu(txtC);
        QTest::keyClick(txtC, Qt::Key_Return); // not a number: a message box
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText);
    }
    QCoreApplication::removeTranslator(&recorder);
    return recorder.asked;
}

// The paragraphs of the metainfo the build merges, in one language ("" for English), under the
// tag AppStream matches to the language's locale ("pt_BR" or "pt-BR").
QStringList metainfoParagraphs(const QString &language)
{
    const QString tag = QString(language).replace(u'_', ZORVIK_METAINFO_REGION_SEPARATOR);
    QFile file(QStringLiteral(ZORVIK_METAINFO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paragraphs;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("p")
            && reader.attributes().value("xml:lang") == tag)
            paragraphs << reader.readElementText(QXmlStreamReader::IncludeChildElements)
                                  .simplified();
    }
    return paragraphs;
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void theDesktopsLanguageIsChosen_data();
    void theDesktopsLanguageIsChosen();
    void everyLanguage_data();
    void theSystemFontIsDejaVuSans();
    void everyTextFitsItsPlace();
    void everyTextFitsItsPlace_data() { everyLanguage_data(); }
    void explanationsFitTheirStrip();
    void explanationsFitTheirStrip_data() { everyLanguage_data(); }
    void rightToLeftMirrorsEveryPlace();
    void rightToLeftMirrorsEveryPlace_data() { everyLanguage_data(); }
    void spokenTextsAreTranslated();
    void spokenTextsAreTranslated_data() { everyLanguage_data(); }
    void messageBoxesSpeakTheLanguage();
    void messageBoxesSpeakTheLanguage_data() { everyLanguage_data(); }
    void numbersAreWrittenAsTheLocaleWritesThem_data();
    void numbersAreWrittenAsTheLocaleWritesThem();
    void localDigitsAreReadAsTheAnswer_data();
    void localDigitsAreReadAsTheAnswer();
    void metainfoAsksAsTheProgramDoes();
    void metainfoAsksAsTheProgramDoes_data() { everyLanguage_data(); }
    void rightToLeftLinesBeginRightToLeft_data();
    void rightToLeftLinesBeginRightToLeft();
    void theVoiceReadsTheLanguagesItsVoicesSay_data();
    void theVoiceReadsTheLanguagesItsVoicesSay();
    void mandarinIsReadFromEspeak152On_data();
    void mandarinIsReadFromEspeak152On();
    void qtTextsSpeakTheLanguage();
    void qtTextsSpeakTheLanguage_data() { everyLanguage_data(); }
    void qtTextsComeFromQtWhereItHasThem_data();
    void qtTextsComeFromQtWhereItHasThem();
    void qtTextsFilesAreComplete_data();
    void qtTextsFilesAreComplete();
    void everyLetterIsDrawnInAFaceThatHasIt_data();
    void everyLetterIsDrawnInAFaceThatHasIt();

private:
    void use(const QString &desktopLanguage);

    // Every control's place in English, where the form puts it.
    std::map<QString, QRect> englishPlaces_;
};

void LanguagesTest::initTestCase()
{
    // The texts are measured in the system font of Debian's desktops, whatever face this
    // machine's own settings would give the menus and message boxes.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QVERIFY2(Language::available().size() == 24, qPrintable(Language::available().join(u' ')));
    use(QStringLiteral("en"));
    Run english;
    for (QWidget *window : english.windows())
        for (QWidget *control : formControls(window))
            englishPlaces_[pathOf(control)] = control->geometry();
    QVERIFY(englishPlaces_.size() > 200);
}

void LanguagesTest::cleanup()
{
    use(QStringLiteral("en"));
}

void LanguagesTest::use(const QString &desktopLanguage)
{
    Language::use(Language::choose({desktopLanguage}, Language::available()));
}

void LanguagesTest::theDesktopsLanguageIsChosen_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("fiftySix");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("okButton");

    QTest::newRow("LANGUAGE=fr:de, the first") << QStringList{"LANGUAGE=fr:de"} << "fr" << "56"
                                             << "ltr" << "OK";
    QTest::newRow("LANGUAGE=xx:de, the first the program has")
            << QStringList{"LANGUAGE=xx:de"} << "de" << "56" << "ltr" << "OK";
    QTest::newRow("LANG=de_AT alone: German serves Austria")
            << QStringList{"LANG=de_AT.UTF-8"} << "de" << "56" << "ltr" << "OK";
    QTest::newRow("LANGUAGE=en:de: English first") << QStringList{"LANGUAGE=en:de"} << "en"
                                                   << "56" << "ltr" << "OK";
    QTest::newRow("unknown language") << QStringList{"LANGUAGE=xx"} << "en" << "56" << "ltr"
                                      << "OK";
    QTest::newRow("is_IS: none the program has")
            << QStringList{"LANG=is_IS.UTF-8"} << "en" << "56" << "ltr" << "OK";
    QTest::newRow("C") << QStringList{"LANG=C"} << "en" << "56" << "ltr" << "OK";
    // Brazilian Portuguese is the program's only Portuguese and reads well in Portugal.
    QTest::newRow("pt_PT gets Brazilian Portuguese")
            << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR" << "56" << "ltr" << "OK";
    // Chinese by its script: traditional for Taiwan, Hong Kong and Macao, simplified for China
    // and Singapore.
    QTest::newRow("zh_TW") << QStringList{"LANG=zh_TW.UTF-8"} << "zh_TW" << "56" << "ltr"
                           << QString::fromUtf8("確定");
    QTest::newRow("LANGUAGE=zh_HK gets traditional Chinese")
            << QStringList{"LANGUAGE=zh_HK"} << "zh_TW" << "56" << "ltr"
            << QString::fromUtf8("確定");
    QTest::newRow("zh_MO gets traditional Chinese")
            << QStringList{"LANG=zh_MO.UTF-8"} << "zh_TW" << "56" << "ltr"
            << QString::fromUtf8("確定");
    QTest::newRow("zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN" << "56" << "ltr"
                           << QString::fromUtf8("确定");
    QTest::newRow("zh_SG gets simplified Chinese")
            << QStringList{"LANG=zh_SG.UTF-8"} << "zh_CN" << "56" << "ltr"
            << QString::fromUtf8("确定");
    QTest::newRow("ja_JP") << QStringList{"LANG=ja_JP.UTF-8"} << "ja" << "56" << "ltr" << "OK";
    QTest::newRow("LANGUAGE=ja under LANG=en_US")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ja"} << "ja" << "56" << "ltr" << "OK";
    QTest::newRow("ko_KR") << QStringList{"LANG=ko_KR.UTF-8"} << "ko" << "56" << "ltr"
                           << QString::fromUtf8("확인");
    // Qt's own texts where Debian's Qt has no catalogue for the language: the program's own.
    QTest::newRow("hi_IN: ASCII digits") << QStringList{"LANG=hi_IN.UTF-8"} << "hi" << "56"
                                         << "ltr" << QString::fromUtf8("ठीक है");
    QTest::newRow("bn_IN: Bengali digits")
            << QStringList{"LANG=bn_IN.UTF-8"} << "bn" << QString::fromUtf8("৫৬") << "ltr"
            << QString::fromUtf8("ঠিক আছে");
    QTest::newRow("bn_BD: Bengali digits")
            << QStringList{"LANG=bn_BD.UTF-8"} << "bn" << QString::fromUtf8("৫৬") << "ltr"
            << QString::fromUtf8("ঠিক আছে");
    QTest::newRow("el_GR") << QStringList{"LANG=el_GR.UTF-8"} << "el" << "56" << "ltr"
                           << QString::fromUtf8("Εντάξει");
    QTest::newRow("sv_FI: Swedish serves Finland")
            << QStringList{"LANG=sv_FI.UTF-8"} << "sv" << "56" << "ltr" << "OK";
    QTest::newRow("id_ID") << QStringList{"LANG=id_ID.UTF-8"} << "id" << "56" << "ltr" << "OK";
    QTest::newRow("vi_VN") << QStringList{"LANG=vi_VN.UTF-8"} << "vi" << "56" << "ltr" << "OK";
    QTest::newRow("cs_CZ") << QStringList{"LANG=cs_CZ.UTF-8"} << "cs" << "56" << "ltr" << "OK";
    QTest::newRow("es_MX: Qt's own texts in Spanish")
            << QStringList{"LANG=es_MX.UTF-8"} << "es" << "56" << "ltr" << "Aceptar";
    QTest::newRow("tr_TR") << QStringList{"LANG=tr_TR.UTF-8"} << "tr" << "56" << "ltr"
                           << "Tamam";
    QTest::newRow("ar_EG: Eastern Arabic digits, right to left")
            << QStringList{"LANG=ar_EG.UTF-8"} << "ar" << QString::fromUtf8("٥٦") << "rtl"
            << QString::fromUtf8("\u062D\u0633\u0646\u064B\u0627"); // "OK"
    QTest::newRow("ar_MA: ASCII digits, right to left")
            << QStringList{"LANG=ar_MA.UTF-8"} << "ar" << "56" << "rtl"
            << QString::fromUtf8("\u062D\u0633\u0646\u064B\u0627"); // "OK"
    QTest::newRow("fa_IR: Persian digits, right to left")
            << QStringList{"LANG=fa_IR.UTF-8"} << "fa" << QString::fromUtf8("۵۶") << "rtl"
            << QString::fromUtf8("تأیید");
    QTest::newRow("he_IL: ASCII digits, right to left")
            << QStringList{"LANG=he_IL.UTF-8"} << "he" << "56" << "rtl"
            << QString::fromUtf8("אישור");
    QTest::newRow("LC_ALL=de_DE with LANGUAGE=en, as the window tests run")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LANGUAGE=en"} << "en" << "56" << "ltr" << "OK";
}

void LanguagesTest::theDesktopsLanguageIsChosen()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, translation);
    QFETCH(QString, fiftySix);
    QFETCH(QString, direction);
    QFETCH(QString, okButton);

    const QStringList said = probe(QStringLiteral("languageprobe"), environment);
    QCOMPARE(said.value(0), translation);
    QCOMPARE(said.value(1), fiftySix);
    QCOMPARE(said.value(2), direction);
    if (translation == QLatin1String("en"))
        QCOMPARE(said.value(3), QStringLiteral("Start Practice"));
    else
        QVERIFY2(said.value(3) != QLatin1String("Start Practice"), "the program's own text");
    QCOMPARE(said.value(4), okButton);
}

void LanguagesTest::everyLanguage_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &translation : Language::available())
        QTest::newRow(qPrintable(translation)) << translation;
}

void LanguagesTest::theSystemFontIsDejaVuSans()
{
    // Without a desktop's own setting "Sans Serif" is the system font; the set-up and the package
    // bring DejaVu, so that it resolves to DejaVu Sans as on Debian's desktops, not to whichever
    // face came first, such as a Chinese face's Latin letters.
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(QFontInfo(system).family(), QStringLiteral("DejaVu Sans"));
}

void LanguagesTest::everyTextFitsItsPlace()
{
    QFETCH(QString, translation);
    use(desktopName(translation));
    Run run;
    for (QWidget *window : run.windows()) {
        const QList<QWidget *> controls = formControls(window);
        for (QWidget *control : controls) {
            const QString path = pathOf(control);
            QVERIFY2(englishPlaces_.count(path), qPrintable(path + " is not in English"));
            const QString problem = captionProblem(control);
            QVERIFY2(problem.isEmpty(), qPrintable(path + ": " + problem));

            // In its frame or window, and where the form puts it: only wider, and only where
            // the caption needs it.
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(path + " leaves its frame"));
            const QRect english = englishPlaces_[path];
            const QRect place = logicalPlace(control);
            QVERIFY2(place.topLeft() == english.topLeft() && place.height() == english.height()
                             && place.width() >= english.width(),
                     qPrintable(QStringLiteral("%1 moved from %2,%3 %4x%5 to %6,%7 %8x%9")
                                        .arg(path)
                                        .arg(english.x()).arg(english.y())
                                        .arg(english.width()).arg(english.height())
                                        .arg(place.x()).arg(place.y())
                                        .arg(place.width()).arg(place.height())));
            if (place.width() == english.width())
                continue;
            // The form's places touch their neighbours above and below by a line already.
            for (QWidget *other : controls) {
                if (other == control || other->parentWidget() != control->parentWidget()
                    || english.intersects(englishPlaces_[pathOf(other)]))
                    continue;
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(path + " widened over " + other->objectName()));
            }
        }
    }
    QWidget *mainWindow = run.main.get();
    QVERIFY2(run.main->menuBar()->sizeHint().width() <= mainWindow->width(),
             "the menus do not fit the menu bar");
    // The run's summary at its longest, and every sign of its square in a cell.
    auto *summary = run.glance()->findChild<QLabel *>(QStringLiteral("lblSummary"));
    summary->setText(FactWords::summary(longestRecord(), FactWords::Form::Written));
    const QString problem = captionProblem(summary);
    QVERIFY2(problem.isEmpty(), qPrintable("the longest summary: " + problem));
    auto *square = run.glance()->findChild<QTableView *>(QStringLiteral("grdFacts"));
    const QFontMetrics cells = square->fontMetrics();
    QStringList signs{Phrasebook::number(12)};
    for (const FactHistory::Outcome outcome : FactWords::outcomes)
        signs << FactWords::keySign(outcome);
    for (const QString &sign : signs)
        QVERIFY2(cells.horizontalAdvance(sign) <= square->columnWidth(0) - 4, qPrintable(sign));
    QCOMPARE(run.options()->size(), QSize(591, 408));
    QCOMPARE(run.about()->size(), QSize(400, 262));
    QCOMPARE(run.main->centralWidget()->size(), QSize(608, 507));
}

void LanguagesTest::explanationsFitTheirStrip()
{
    // The longest explanations have three-digit numbers: every wrong answer to 12 X 12 and to
    // 12 X 11 and 12 X 10, which have the facts of one heart more or fewer in each row.
    QFETCH(QString, translation);
    use(desktopName(translation));
    Run run;
    auto *line = run.main->findChild<QLabel *>(QStringLiteral("lblexplanation"));
    QVERIFY(line);
    const QString sign = run.main->findChild<QLabel *>(QStringLiteral("Label2"))->text();
    std::set<Mistake::Kind> kinds;
    int explained = 0;
    for (const int table : {12, 11, 10}) {
        for (int answer = 1; answer <= largestMistake; ++answer) {
            const Mistake mistake = findMistake(12, table, answer);
            if (mistake.kind == Mistake::Kind::None)
                continue;
            run.main->explainMistake(mistake);
            const QString text = line->text();
            QVERIFY2(line->isVisible() && text == Phrasebook::explanation(mistake),
                     qPrintable(text));
            const QString problem = captionProblem(line);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            // In the question's digits and, where a multiplication is named, its sign.
            QVERIFY2(text.contains(Phrasebook::number(mistake.answer)), qPrintable(text));
            if (mistake.kind != Mistake::Kind::ReversedDigits)
                QVERIFY2(text.contains(Phrasebook::number(12) + u' ' + sign + u' '
                                       + Phrasebook::number(table)),
                         qPrintable(text));
            kinds.insert(mistake.kind);
            ++explained;
        }
    }
    QCOMPARE(kinds.size(), std::size_t(4));
    QVERIFY(explained > 100);
}

void LanguagesTest::rightToLeftMirrorsEveryPlace()
{
    QFETCH(QString, translation);
    use(desktopName(translation));
    const bool rightToLeft = QLocale(desktopName(translation)).textDirection() == Qt::RightToLeft;
    QCOMPARE(rightToLeft, QStringList({"ar", "fa", "he"}).contains(translation));
    Run run;
    for (QWidget *window : run.windows()) {
        QCOMPARE(window->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        for (QWidget *control : formControls(window)) {
            // x' = width - x - w, the form's place read from the other side; a widened control
            // keeps the edge the form gives it on the side it reads from.
            const QRect english = englishPlaces_[pathOf(control)];
            const int parentWidth = control->parentWidget()->width();
            const int readFrom = rightToLeft ? parentWidth - control->geometry().right() - 1
                                             : control->geometry().left();
            QVERIFY2(readFrom == english.left(),
                     qPrintable(QStringLiteral("%1 stands %2 px from the %3, the form says %4")
                                        .arg(pathOf(control))
                                        .arg(readFrom)
                                        .arg(rightToLeft ? "right" : "left")
                                        .arg(english.left())));
        }
    }
    // The square's multipliers run from the reading side.
    auto *square = run.glance()->findChild<QTableView *>(QStringLiteral("grdFacts"));
    const int firstColumn = square->columnViewportPosition(0);
    const int lastColumn = square->columnViewportPosition(highestMultiplier - 1);
    QVERIFY(rightToLeft ? firstColumn > lastColumn : firstColumn < lastColumn);
    // The menus run from the reading side.
    QMenuBar *menus = run.main->menuBar();
    const QList<QAction *> titles = menus->actions();
    QCOMPARE(titles.size(), 3);
    const int first = menus->actionGeometry(titles.first()).center().x();
    const int last = menus->actionGeometry(titles.last()).center().x();
    QVERIFY(rightToLeft ? first > last : first < last);
}

void LanguagesTest::spokenTextsAreTranslated()
{
    QFETCH(QString, translation);
    if (translation == QLatin1String("en"))
        QSKIP("English is the source");
    use(desktopName(translation));
    Run run;
    run.main->showOperand(QuizView::Operand::Multiplier, 5);
    run.main->showOperand(QuizView::Operand::Table, 11);
    QCoreApplication::processEvents(); // the question is told once the handler is done
    auto *txtC = run.main->findChild<QLineEdit *>(QStringLiteral("txtC"));
    auto *imgright = run.main->findChild<QWidget *>(QStringLiteral("imgright"));
    auto *hint = run.main->findChild<QWidget *>(QStringLiteral("hintPicture"));
    auto *image = run.about()->findChild<QWidget *>(QStringLiteral("Image1"));
    QVERIFY(txtC && imgright && hint && image);
    const QString question = txtC->accessibleDescription();
    QVERIFY2(!question.contains(u"times") && question.contains(Phrasebook::number(11)),
             qPrintable(question));
    QVERIFY2(!question.contains(u"Right"), qPrintable(question));
    const QStringList english{"Answer", "Right answer", "Smiling face"};
    const QStringList names{txtC->accessibleName(), imgright->accessibleName(),
                            image->accessibleName()};
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(!names[i].isEmpty() && names[i] != english[i], qPrintable(names[i]));
    const QString hintName = QAccessible::queryAccessibleInterface(hint)->text(QAccessible::Name);
    QVERIFY2(!hintName.isEmpty() && !hintName.contains(u"rows"), qPrintable(hintName));
    // The explanation is said with the multiplications in words, never with the window's sign.
    const std::map<int, QString> inEnglish{
            {48, "48 is 6 times 8. 7 times 8 has one more row."},
            {15, "15 is 7 plus 8. 7 times 8 is seven rows of eight hearts."},
            {65, "65 is 56 with its digits the other way round."}};
    for (const auto &[answer, englishText] : inEnglish) {
        const QString spoken =
                Phrasebook::spokenExplanation(findMistake(7, 8, answer), CountWords::spellOut);
        QVERIFY2(spoken.contains(Phrasebook::number(answer)) && spoken != englishText
                         && !spoken.contains(Phrasebook::multiplicationSign()),
                 qPrintable(spoken));
    }
    // The run's square says its facts and its summary in the language, in words.
    auto *square = run.glance()->findChild<QTableView *>(QStringLiteral("grdFacts"));
    const QString notAsked = square->model()->index(0, 0).data(Qt::AccessibleTextRole).toString();
    QVERIFY2(!notAsked.isEmpty() && !notAsked.contains(u"times") && !notAsked.contains(u"asked"),
             qPrintable(notAsked));
    auto *summary = run.glance()->findChild<QLabel *>(QStringLiteral("lblSummary"));
    QVERIFY2(!summary->accessibleName().contains(u"facts")
                     && summary->accessibleName() != summary->text(),
             qPrintable(summary->accessibleName()));
}

void LanguagesTest::messageBoxesSpeakTheLanguage()
{
    QFETCH(QString, translation);
    use(desktopName(translation));
    Run run;
    const bool rightToLeft = QGuiApplication::isRightToLeft();
    QStringList problems;
    run.messages.whileOpen = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok->text() != QCoreApplication::translate("QPlatformTheme", "OK"))
            problems << "button " + ok->text();
        if (box->layoutDirection() != (rightToLeft ? Qt::RightToLeft : Qt::LeftToRight))
            problems << "direction";
        if (!box->rect().contains(ok->geometry()))
            problems << "button outside";
        const QString problem = captionProblem(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        if (!problem.isEmpty())
            problems << problem;
    };
    auto *txtC = run.main->findChild<QLineEdit *>(QStringLiteral("txtC"));
    QTest::keyClick(txtC, Qt::Key_Return); // not a number, then wrong
    txtC->setText(QString::number(run.main->state().A * run.main->state().B));
    QTest::keyClick(txtC, Qt::Key_Return); // right
    run.main->state().quiz = 1;
    run.main->findChild<QAction *>(QStringLiteral("mnuOptions"))->trigger();
    const QStringList expected{Phrasebook::message(QuizView::Message::NotANumber),
                               Phrasebook::message(QuizView::Message::Wrong),
                               Phrasebook::message(QuizView::Message::Right),
                               QCoreApplication::translate(
                                       "Zorvik", "Sorry you cannot change settings during a quiz!")};
    QCOMPARE(run.messages.texts(), expected);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; ")));
    if (translation != QLatin1String("en"))
        QVERIFY(!expected.contains(QStringLiteral(" Sorry, press ENTER to try again")));
}

void LanguagesTest::numbersAreWrittenAsTheLocaleWritesThem_data()
{
    QTest::addColumn<QString>("desktopLanguage");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("ar-EG") << "ar-EG" << QString::fromUtf8("٧ X ٨") << QString::fromUtf8("٢٤")
                           << QString::fromUtf8("٨٦٠٠٠");
    QTest::newRow("ar-MA") << "ar-MA" << "7 X 8" << "24" << "86000";
    QTest::newRow("fa") << "fa" << QString::fromUtf8("۷ X ۸") << QString::fromUtf8("۲۴")
                        << QString::fromUtf8("۸۶۰۰۰");
    QTest::newRow("bn") << "bn" << QString::fromUtf8("৭ X ৮") << QString::fromUtf8("২৪")
                        << QString::fromUtf8("৮৬০০০");
    QTest::newRow("bn-IN") << "bn-IN" << QString::fromUtf8("৭ X ৮") << QString::fromUtf8("২৪")
                           << QString::fromUtf8("৮৬০০০");
    QTest::newRow("hi, ASCII digits") << "hi" << "7 X 8" << "24" << "86000";
    QTest::newRow("he, ASCII digits") << "he" << "7 X 8" << "24" << "86000";
    QTest::newRow("de, which groups thousands") << "de" << "7 X 8" << "24" << "86000";
    QTest::newRow("zh_CN") << "zh-CN" << "7 X 8" << "24" << "86000";
    QTest::newRow("ja") << "ja" << "7 X 8" << "24" << "86000";
    QTest::newRow("C") << "C" << "7 X 8" << "24" << "86000";
}

void LanguagesTest::numbersAreWrittenAsTheLocaleWritesThem()
{
    QFETCH(QString, desktopLanguage);
    QFETCH(QString, question);
    QFETCH(QString, total);
    QFETCH(QString, seconds);
    use(desktopLanguage);
    Run run;
    run.main->showOperand(QuizView::Operand::Multiplier, 7);
    run.main->showOperand(QuizView::Operand::Table, 8);
    run.main->showHintTotal(3, 24);
    run.main->showScore(QuizView::ScoreLabel::Time, 86000);
    const auto text = [&](const char *name) {
        return run.main->findChild<QLabel *>(QLatin1String(name))->text();
    };
    const QString sign = text("Label2");
    QCOMPARE(text("LabelA") + u' ' + sign + u' ' + text("LabelB"),
             QString(question).replace(u'X', sign));
    QCOMPARE(text("lblhint(3)"), total);
    QVERIFY2(text("lbltime").contains(seconds), qPrintable(text("lbltime")));
}

void LanguagesTest::localDigitsAreReadAsTheAnswer_data()
{
    QTest::addColumn<QString>("desktopLanguage");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Eastern Arabic under ar-EG") << "ar-EG" << QString::fromUtf8("٥٦");
    QTest::newRow("Eastern Arabic under C") << "C" << QString::fromUtf8("٥٦");
    QTest::newRow("Persian under de") << "de" << QString::fromUtf8("۵۶");
    QTest::newRow("full-width under zh_CN") << "zh-CN" << QString::fromUtf8("５６");
    QTest::newRow("ASCII under ar-EG") << "ar-EG" << "56";
    // As a Hindi or Bengali keyboard types them, whatever the language.
    QStringList desktops{QStringLiteral("C")};
    for (const QString &translation : Language::available())
        desktops << desktopName(translation);
    for (const QString &desktop : std::as_const(desktops)) {
        QTest::addRow("Devanagari under %s", qPrintable(desktop))
                << desktop << QString::fromUtf8("५६");
        QTest::addRow("Bengali under %s", qPrintable(desktop))
                << desktop << QString::fromUtf8("৫৬");
    }
}

void LanguagesTest::localDigitsAreReadAsTheAnswer()
{
    QFETCH(QString, desktopLanguage);
    QFETCH(QString, entry);
    use(desktopLanguage);
    Run run;
    // 7 X 8 in order: the settings choose 7's and "In order", and practice starts again.
    run.main->state().Questiontype = QuestionType::single;
    run.main->state().TopLimit = 8;
    run.main->state().RandomQuestions = MultiplierOrder::inOrder;
    run.main->state().A = 6;
    run.main->NextQuestion();
    auto *txtC = run.main->findChild<QLineEdit *>(QStringLiteral("txtC"));
    for (QChar digit : entry) // typed as a keyboard of that script types it
        QTest::sendKeyEvent(QTest::Click, txtC, Qt::Key_unknown, QString(digit), Qt::NoModifier);
    QCOMPARE(txtC->text(), entry);
    QTest::keyClick(txtC, Qt::Key_Return);
    QCOMPARE(run.messages.texts(), QStringList{Phrasebook::message(QuizView::Message::Right)});
}

void LanguagesTest::metainfoAsksAsTheProgramDoes()
{
    QFETCH(QString, translation);
    use(desktopName(translation));
    Run run;
    run.main->showOperand(QuizView::Operand::Multiplier, 7);
    run.main->showOperand(QuizView::Operand::Table, 8);
    QStringList shown;
    for (const char *name : {"LabelA", "Label2", "LabelB", "lblequal"})
        shown << run.main->findChild<QLabel *>(QLatin1String(name))->text();
    const QString question = shown.join(u' ');
    const QStringList paragraphs =
            metainfoParagraphs(translation == QLatin1String("en") ? QString() : translation);
    QVERIFY2(!paragraphs.isEmpty(), "the metainfo has no paragraph in the language");
    QVERIFY2(std::any_of(paragraphs.cbegin(), paragraphs.cend(),
                         [&](const QString &p) { return p.contains(question); }),
             qPrintable(QStringLiteral("no \"%1\" in: %2").arg(question, paragraphs.first())));
}

void LanguagesTest::rightToLeftLinesBeginRightToLeft_data()
{
    QTest::addColumn<QString>("translation");
    QTest::newRow("fa") << "fa";
    QTest::newRow("he") << "he";
    QTest::newRow("ar") << "ar";
}

// A line whose first letter is Latin, the program's name, is laid out left to right at the
// left edge, the words of the language after it in the wrong order; a viewer of the metainfo
// takes a paragraph's direction from its first letter too.
void LanguagesTest::rightToLeftLinesBeginRightToLeft()
{
    QFETCH(QString, translation);
    use(desktopName(translation));
    Run run;
    QStringList lines{run.about()->findChild<QLabel *>(QStringLiteral("Label1"))->text()};
    lines << metainfoParagraphs(translation);
    QVERIFY2(lines.size() > 1, "the metainfo has no paragraph in the language");
    for (const QString &line : lines)
        QVERIFY2(line.isRightToLeft(), qPrintable(line));
}

void LanguagesTest::theVoiceReadsTheLanguagesItsVoicesSay_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("speech"); // the language the voice is asked for, or none
    QTest::addColumn<bool>("onDebian12"); // read with espeak-ng 1.51
    QTest::addColumn<bool>("onDebian13"); // read with espeak-ng 1.52

    const QStringList ownName{"en", "de", "fr", "es", "it", "nl", "pl", "tr", "ru", "uk",
                              "ar", "hi", "bn", "id", "vi", "ja", "ko", "fa", "el", "sv", "cs"};
    for (const QString &language : ownName)
        QTest::newRow(qPrintable(language)) << language << language << true << true;
    QTest::newRow("pt-BR") << "pt-BR" << "pt-BR" << true << true;
    QTest::newRow("pt-PT, in Brazilian Portuguese") << "pt-PT" << "pt-BR" << true << true;
    QTest::newRow("de-AT, in German") << "de-AT" << "de" << true << true;
    QTest::newRow("zh-HK, in Cantonese") << "zh-HK" << "yue" << true << true;
    QTest::newRow("zh-MO, in Cantonese") << "zh-MO" << "yue" << true << true;
    // Debian 12's voice says most Han characters in English.
    QTest::newRow("zh-TW, in Mandarin") << "zh-TW" << "cmn" << false << true;
    QTest::newRow("zh-CN, in Mandarin") << "zh-CN" << "cmn" << false << true;
    QTest::newRow("zh-SG, in Mandarin") << "zh-SG" << "cmn" << false << true;
    // Debian 12's voice says no digits, Debian 13's reads the unpointed words letter by letter.
    QTest::newRow("he: unvoiced") << "he" << "" << false << false;
}

void LanguagesTest::theVoiceReadsTheLanguagesItsVoicesSay()
{
    QFETCH(QString, desktop);
    QFETCH(QString, speech);
    QFETCH(bool, onDebian12);
    QFETCH(bool, onDebian13);
    use(desktop);
    QCOMPARE(Language::speechLanguage(), speech);
    // As espeak_Info() gives the releases.
    const auto voiced = [&speech](const char *release) {
        return !speech.isEmpty()
                && Language::espeakSays(speech, QVersionNumber::fromString(QLatin1String(release)));
    };
    QCOMPARE(voiced("1.51"), onDebian12);
    QCOMPARE(voiced("1.52.0"), onDebian13);
}

void LanguagesTest::mandarinIsReadFromEspeak152On_data()
{
    QTest::addColumn<QString>("speech");
    QTest::addColumn<QString>("release"); // of the espeak-ng library; empty: none installed
    QTest::addColumn<bool>("says");

    QTest::newRow("Mandarin, 1.50") << "cmn" << "1.50" << false;
    QTest::newRow("Mandarin, 1.51") << "cmn" << "1.51" << false;
    QTest::newRow("Mandarin, 1.51.1") << "cmn" << "1.51.1" << false;
    QTest::newRow("Mandarin, 1.52") << "cmn" << "1.52" << true;
    QTest::newRow("Mandarin, 1.52.0") << "cmn" << "1.52.0" << true;
    QTest::newRow("Mandarin, 2.0") << "cmn" << "2.0" << true;
    QTest::newRow("Mandarin, no library") << "cmn" << "" << false;
    QTest::newRow("Mandarin, a version it cannot read") << "cmn" << "unknown" << false;
    // The other languages ask for no release: finding it would load the library for nothing.
    QTest::newRow("Cantonese, 1.51") << "yue" << "1.51" << true;
    QTest::newRow("German, no library") << "de" << "" << true;
}

void LanguagesTest::mandarinIsReadFromEspeak152On()
{
    QFETCH(QString, speech);
    QFETCH(QString, release);
    QFETCH(bool, says);
    QCOMPARE(Language::espeakSays(speech, QVersionNumber::fromString(release)), says);
    QCOMPARE(Language::needsEspeakRelease(speech), speech == QLatin1String("cmn"));
}

void LanguagesTest::qtTextsSpeakTheLanguage()
{
    QFETCH(QString, translation);
    if (translation == QLatin1String("en"))
        QSKIP("Qt's texts are English");
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString file = Language::qtTextsFile(translation, qtFolder);
    QVERIFY2(!file.isEmpty(), "neither Qt nor the program has Qt's texts in the language");
    const bool qtHasThem = QFileInfo::exists(qtFolder + "/qtbase_" + translation + ".qm");
    QCOMPARE(file.startsWith(qtFolder), qtHasThem);
    QTranslator catalogue;
    QVERIFY(catalogue.load(file));
    const auto shown = qtTextsShown();
    QVERIFY(shown.size() >= 8);
    // Qt's catalogues leave a key's name as English has it ("Ctrl", "+"), the words not.
    for (const auto &[context, source] : shown)
        QVERIFY2(context == QLatin1String("QShortcut")
                         || !catalogue.translate(qPrintable(context), qPrintable(source)).isEmpty(),
                 qPrintable(context + ": \"" + source + "\" is not translated in " + file));

    // As the windows show them: the menu's entries with their shortcuts, the box's button.
    use(desktopName(translation));
    Run run;
    const auto qt = [&](const char *context, const char *source) {
        return catalogue.translate(context, source);
    };
    const QStringList menu = answerBoxMenu(run.main->findChild<QLineEdit *>("txtC"));
    const QStringList expected{qt("QLineEdit", "&Undo"), qt("QLineEdit", "&Redo"),
                               qt("QLineEdit", "Cu&t"), qt("QLineEdit", "&Copy"),
                               qt("QLineEdit", "&Paste"), qt("QLineEdit", "Delete"),
                               qt("QLineEdit", "Select All")};
    QCOMPARE(menu.size(), expected.size());
    for (int i = 0; i < menu.size(); ++i)
        QCOMPARE(menu[i].section(u'\t', 0, 0), expected[i]);
    const auto key = [&](const char *name) {
        const QString translated = qt("QShortcut", name);
        return translated.isEmpty() ? QString::fromLatin1(name) : translated;
    };
    QCOMPARE(menu.first().section(u'\t', 1), key("Ctrl") + key("+") + u'Z');
    QString okButton;
    run.messages.whileOpen = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        okButton = box->button(QMessageBox::Ok)->text();
    };
    QTest::keyClick(run.main->findChild<QLineEdit *>("txtC"), Qt::Key_Return);
    QCOMPARE(okButton, qt("QPlatformTheme", "OK"));
}

void LanguagesTest::qtTextsComeFromQtWhereItHasThem_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("qtHasThem");
    QTest::addColumn<QString>("file");
    QTest::newRow("hi, where Qt has a catalogue") << "hi" << true << "qtbase_hi.qm";
    QTest::newRow("hi, where Qt has none") << "hi" << false << ":/i18n/qttexts_hi.qm";
    QTest::newRow("sv, where Qt has none") << "sv" << false << ":/i18n/qttexts_sv.qm";
    QTest::newRow("de, where Qt has one") << "de" << true << "qtbase_de.qm";
    QTest::newRow("de, where Qt has none: Qt's are a dependency") << "de" << false << "";
    QTest::newRow("en: Qt's texts are English") << "en" << true << "";
}

void LanguagesTest::qtTextsComeFromQtWhereItHasThem()
{
    QFETCH(QString, translation);
    QFETCH(bool, qtHasThem);
    QFETCH(QString, file);
    QTemporaryDir qtFolder;
    QVERIFY(qtFolder.isValid());
    if (qtHasThem) // any catalogue will do, as Debian 13's Qt may bring one
        QVERIFY(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm",
                            qtFolder.filePath("qtbase_" + translation + ".qm")));
    const QString chosen = Language::qtTextsFile(translation, qtFolder.path());
    QCOMPARE(chosen, file.isEmpty() || file.startsWith(u':') ? file : qtFolder.filePath(file));
}

void LanguagesTest::qtTextsFilesAreComplete_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : QStringLiteral(ZORVIK_QT_TEXTS).split(u'|'))
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

// Each file of Qt's texts has exactly the texts Qt shows in the program's windows, each one
// translated, with an access key where Qt's English has one; and it is for a language the
// program speaks.
void LanguagesTest::qtTextsFilesAreComplete()
{
    QFETCH(QString, path);
    static const auto shown = qtTextsShown();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    std::set<QtTextsAsked::Text> held;
    QStringList faults;
    QString language;
    QString context;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("TS")) {
            language = reader.attributes().value("language").toString();
        } else if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("source")) {
            const QString source = reader.readElementText();
            held.insert({context, source});
            while (!(reader.isStartElement() && reader.name() == QLatin1String("translation")))
                reader.readNext();
            const bool unfinished = !reader.attributes().value("type").isEmpty();
            const QString translation = reader.readElementText();
            if (unfinished || translation.isEmpty())
                faults << "\"" + source + "\" is not translated";
            const bool sourceKey = source.contains(u'&');
            const bool oneKey = translation.count(u'&') == 1
                    && translation.indexOf(u'&') + 1 < translation.size()
                    && translation.at(translation.indexOf(u'&') + 1).isLetter();
            if (sourceKey ? !oneKey : translation.contains(u'&'))
                faults << "\"" + translation + "\": " + (sourceKey ? "not one access key"
                                                                     : "an access key");
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(QFileInfo(path).fileName(), "qttexts_" + language + ".ts");
    QVERIFY2(Language::available().contains(language), qPrintable(language));
    for (const auto &text : shown)
        if (!held.count(text))
            faults << text.first + ": \"" + text.second + "\" is missing";
    for (const auto &text : held)
        if (!shown.count(text))
            faults << text.first + ": \"" + text.second + "\" is no text the program shows";
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void LanguagesTest::everyLetterIsDrawnInAFaceThatHasIt_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("face"); // of the Han, kana and Hangul letters
    // Each language under an English locale, where the desktop's fallback would pick by English.
    const QHash<QString, QString> faces{{"ja", "IPAPGothic"},
                                        {"zh_TW", "Noto Sans CJK TC"},
                                        {"zh_CN", "WenQuanYi Micro Hei"},
                                        {"ko", "Noto Sans CJK KR"}};
    for (const QString &translation : Language::available())
        QTest::newRow(qPrintable(translation))
                << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=" + desktopName(translation)}
                << faces.value(translation);
    QTest::newRow("ja under ja_JP") << QStringList{"LANG=ja_JP.UTF-8"} << "IPAPGothic";
    QTest::newRow("ja under zh_CN")
            << QStringList{"LANG=zh_CN.UTF-8", "LANGUAGE=ja"} << "IPAPGothic";
    QTest::newRow("zh_HK under en_US")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=zh_HK"} << "Noto Sans CJK TC";
    QTest::newRow("zh_TW under zh_CN")
            << QStringList{"LANG=zh_CN.UTF-8", "LANGUAGE=zh_TW"} << "Noto Sans CJK TC";
    QTest::newRow("zh_CN under ja_JP")
            << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE=zh_CN"} << "WenQuanYi Micro Hei";
    QTest::newRow("ko under ko_KR") << QStringList{"LANG=ko_KR.UTF-8"} << "Noto Sans CJK KR";
}

// Every text the windows, menus and message boxes draw, in the font each draws it in: no letter
// without a glyph, and the Han, kana and Hangul letters in the language's own face.
void LanguagesTest::everyLetterIsDrawnInAFaceThatHasIt()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, face);
    const QStringList said = probe(QStringLiteral("faceprobe"), environment);
    QVERIFY2(said.size() > 40, qPrintable(said.join(u'\n')));
    QStringList faults;
    int eastAsian = 0;
    for (const QString &line : said) {
        const QStringList fields = line.split(u'\t');
        if (fields.value(0) == QLatin1String("text") && fields.value(1) != QLatin1String("0"))
            faults << fields.value(3) + ": " + fields.value(1) + " letters without a glyph in "
                            + fields.value(2);
        if (fields.value(0) != QLatin1String("letter"))
            continue;
        const QChar::Script script = QChar::script(fields.value(1).toUcs4().value(0));
        const bool isEastAsian = script == QChar::Script_Han || script == QChar::Script_Hiragana
                || script == QChar::Script_Katakana || script == QChar::Script_Hangul;
        eastAsian += isEastAsian;
        if (isEastAsian && fields.value(2).compare(face, Qt::CaseInsensitive) != 0)
            faults << fields.value(1) + " in " + fields.value(2);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(eastAsian > 0, !face.isEmpty());
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
