// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString translationsFolder = QStringLiteral(":/i18n");
const QString english = QStringLiteral("en");

QString programFile(const QString &name)
{
    return QStringLiteral("zorvik_%1.qm").arg(name);
}

bool serves(const QLocale &translation, const QLocale &wanted)
{
    return translation.language() == wanted.language()
            && translation.script() == wanted.script();
}

// Numbers as the locale writes them, without thousands separators.
QLocale withoutGrouping(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString spoken = english;
const QString mandarin = QStringLiteral("cmn");
QLocale::Territory spokenTerritory = QLocale::AnyTerritory;

void remove(std::unique_ptr<QTranslator> &slot)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot.reset();
}

// Replaces the translator installed before, if any.
void install(std::unique_ptr<QTranslator> &slot, const QString &file, const QString &folder = {})
{
    remove(slot);
    slot = std::make_unique<QTranslator>();
    if (!slot->load(file, folder) || !QCoreApplication::installTranslator(slot.get()))
        slot.reset();
}

// Qt draws a letter its font lacks in the face the desktop's fallback gives for the letter's
// script, and for Han letters it asks for the locale's language, LANG's: Japanese kanji would
// come in a Chinese face under an English LANG, traditional Chinese in simplified forms. And it
// shapes the letters of a script that needs shaping (Devanagari, Bengali) with the font's own
// face, then warns on the error output that this face knows nothing of the script. Where a
// language's letters need a face of their own, its captions, menus and message boxes are drawn
// in that face, digits and signs among them too, and Latin letters where it has them (the Han,
// kana and Hangul faces do), as the language's desktops draw them; the fallback, and its
// queries of every installed font, serve only the letters it lacks.
QString lettersFaceSpoken;

QFont inLanguageFace(QFont font)
{
    font.setFamilies({lettersFaceSpoken});
    return font;
}

void drawLettersIn(const QString &face)
{
    // The desktop's font as it was before the program's first choice.
    static const QFont desktopFont = QGuiApplication::font();
    if (face == lettersFaceSpoken)
        return;
    lettersFaceSpoken = face;
    QGuiApplication::setFont(Language::captionFont(desktopFont));
}

} // namespace

namespace Language {

QStringList available()
{
    // The build names them, as it compiles them into the program.
    return QStringLiteral(ZORVIK_TRANSLATIONS).split(u' ');
}

Choice choose(const QStringList &uiLanguages, const QStringList &translations)
{
    for (const QString &entry : uiLanguages) {
        const QLocale wanted(entry);
        if (wanted.language() == QLocale::English)
            break;
        for (const QString &name : translations)
            if (serves(QLocale(name), wanted))
                return {name, withoutGrouping(wanted)};
    }
    return {english, QLocale::c()};
}

QString qtTextsFile(const QString &translation, const QString &qtFolder)
{
    // Qt's own texts are English already.
    if (translation == english)
        return {};
    const QString qtCatalogue = QStringLiteral("%1/qtbase_%2.qm").arg(qtFolder, translation);
    if (QFileInfo::exists(qtCatalogue))
        return qtCatalogue;
    const QString own = QStringLiteral("%1/qttexts_%2.qm").arg(translationsFolder, translation);
    return QFileInfo::exists(own) ? own : QString();
}

QString lettersFace(const QString &translation)
{
    // Japanese in a Japanese face; the traditional forms of Taiwan, which serve Hong Kong and
    // Macao too; Korean in a Korean face; simplified Chinese in the face it was laid out in.
    // Hindi and Bengali in the faces made for a desktop's controls, which fit their letters into
    // the height of Latin ones.
    static const QHash<QString, QString> faces{
            {QStringLiteral("ja"), QStringLiteral("IPAPGothic")},
            {QStringLiteral("zh_TW"), QStringLiteral("Noto Sans CJK TC")},
            {QStringLiteral("ko"), QStringLiteral("Noto Sans CJK KR")},
            {QStringLiteral("zh_CN"), QStringLiteral("WenQuanYi Micro Hei")},
            {QStringLiteral("hi"), QStringLiteral("Noto Sans Devanagari UI")},
            {QStringLiteral("bn"), QStringLiteral("Noto Sans Bengali UI")},
    };
    return faces.value(translation);
}

QFont captionFont(QFont font)
{
    return lettersFaceSpoken.isEmpty() ? font : inLanguageFace(font);
}

QFont numberFont(QFont font)
{
    // A locale's digits other than ASCII ones are letters of its script (Bengali's are).
    const bool ownDigits = QLocale().zeroDigit() != QLatin1String("0");
    return lettersFaceSpoken.isEmpty() || !ownDigits ? font : inLanguageFace(font);
}

void use(const Choice &choice)
{
    static std::unique_ptr<QTranslator> program;
    static std::unique_ptr<QTranslator> qt;
    spoken = choice.translation;
    spokenTerritory = choice.locale.territory();
    // English has a file too: it says "1 row" and "2 rows" where the source says "row(s)".
    install(program, programFile(choice.translation), translationsFolder);
    const QString qtTexts =
            qtTextsFile(choice.translation, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtTexts.isEmpty())
        remove(qt);
    else
        install(qt, qtTexts);
    drawLettersIn(lettersFace(choice.translation));
    QLocale::setDefault(choice.locale);
    QGuiApplication::setLayoutDirection(choice.locale.textDirection());
}

void useDesktopLanguage()
{
    use(choose(QLocale::system().uiLanguages(), available()));
}

bool speaksEnglish()
{
    return spoken == english;
}

QString translation()
{
    return spoken;
}

QString speechLanguage()
{
    // espeak-ng's voices say every spoken text of these translations in their own language; the
    // voices' test holds each text of each translation against its voice. The Japanese texts a
    // voice reads are written in kana, as its voice calls kanji "Chinese letter". Mandarin is
    // read where the installed release says it (espeakSays()). Not read: Hebrew, whose voice
    // says no digits before espeak-ng 1.52 and from it on reads the words, written without
    // vowel points, letter by letter.
    static const QStringList voiced =
            QStringLiteral("en de fr es it nl pt_BR pl tr ru uk ar hi bn id vi ja ko fa el sv cs")
                    .split(u' ');
    // Hong Kong and Macao read the traditional texts aloud in Cantonese, Taiwan in Mandarin.
    static const QList<QLocale::Territory> cantonese{QLocale::HongKong, QLocale::Macau};
    if (spoken == QLatin1String("zh_TW") && cantonese.contains(spokenTerritory))
        return QStringLiteral("yue");
    if (spoken == QLatin1String("zh_TW") || spoken == QLatin1String("zh_CN"))
        return mandarin;
    return voiced.contains(spoken) ? QString(spoken).replace(u'_', u'-') : QString();
}

bool espeakSays(const QString &speechLanguage, const QVersionNumber &installed)
{
    // espeak-ng 1.51 (Debian 12) says most Han characters in English; 1.52 (Debian 13) says
    // every spoken text in Mandarin.
    static const QVersionNumber firstMandarin(1, 52);
    return !needsEspeakRelease(speechLanguage) || installed >= firstMandarin;
}

bool needsEspeakRelease(const QString &speechLanguage)
{
    return speechLanguage == mandarin;
}

} // namespace Language
