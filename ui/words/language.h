// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

// The language the program speaks: its own translation, Qt's texts (the message box's button,
// the answer box's menu) in the same language, the digits of the locale, the direction of
// writing and the face of its Han, kana, Hangul, Devanagari or Bengali letters. It follows the
// desktop's list of languages; nothing is set or stored.
namespace Language {

struct Choice
{
    QString translation; // "en" for the program's own English, else a name from available()
    QLocale locale;      // writes the numbers
};

// The translations the program carries, by name: "de", "pt_BR" (English is its own text).
QStringList available();

// The first language of the list, in the desktop's order, that the program has: a translation
// serves every country of its language and script (de for de-AT, pt_BR for pt-PT, zh_TW for
// zh-HK, zh_CN not for zh-TW). English when English comes first or nothing matches.
Choice choose(const QStringList &uiLanguages, const QStringList &translations);

// Where Qt's own texts in a translation come from: Qt's catalogue in qtFolder where it has one
// for the language, else the program's own translation of the few Qt texts it shows, else
// nothing (the texts stay English).
QString qtTextsFile(const QString &translation, const QString &qtFolder);

// The face a translation's letters are drawn in, whatever the desktop's locale: Han, kana,
// Hangul, Devanagari or Bengali; empty where the desktop's own fallback serves.
QString lettersFace(const QString &translation);

// The font a caption in the language is drawn in: the language's own face where its letters
// need one, at the font's size, so that the digits and signs among them come in that face too,
// and the Latin letters where it has them; else the font as it is.
QFont captionFont(QFont font);

// The font the locale's digits are drawn in, in a control that shows nothing else: the
// language's own face where the locale's digits are letters of its script, else the font as it
// is.
QFont numberFont(QFont font);

// Speaks the chosen language from now on, in place of any language spoken before; the
// application's font is the language's caption font. The program chooses once, before its
// first window.
void use(const Choice &choice);

// Speaks the first of the desktop's languages that the program has.
void useDesktopLanguage();

// Whether the program speaks its own English texts, which the windows were laid out for.
bool speaksEnglish();

// The translation the program speaks: "en" for its own English, else a name from available().
QString translation();

// The language a voice reads the program's texts in ("de", "pt-BR", "yue" for the traditional
// Chinese of Hong Kong and Macao, "cmn" for Mandarin), or nothing where no voice says them all
// in the language the program speaks.
QString speechLanguage();

// Whether espeak-ng's voice of the release `installed` says every spoken text in
// `speechLanguage`, a language speechLanguage() gives: Mandarin from 1.52 on, the others from
// any release. None installed says only the languages that need no particular release.
bool espeakSays(const QString &speechLanguage, const QVersionNumber &installed);

// Whether espeakSays() depends on the release for `speechLanguage`: only then is it worth
// finding out which is installed.
bool needsEspeakRelease(const QString &speechLanguage);

} // namespace Language
