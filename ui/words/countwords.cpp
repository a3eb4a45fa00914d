// SPDX-License-Identifier: GPL-3.0-or-later
#include "countwords.h"

#include "language.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/rbnf.h>

namespace CountWords {

QString spelled(long long value, const QString &language, const QString &ruleSet)
{
    if (ruleSet == QLatin1String("%digits"))
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale wanted(language.toLatin1().constData());
    icu::RuleBasedNumberFormat rules(icu::URBNF_SPELLOUT, wanted, status);
    if (U_FAILURE(status))
        return {};
    // Where ICU has no rules for a language it spells in English, and says so only here.
    if (QLatin1String(rules.getLocale(ULOC_ACTUAL_LOCALE, status).getLanguage())
        != QLatin1String(wanted.getLanguage()))
        return {};
    icu::UnicodeString words;
    icu::FieldPosition position;
    rules.format(int64_t(value), icu::UnicodeString(ruleSet.utf16(), int32_t(ruleSet.size())),
                 words, position, status);
    if (U_FAILURE(status)) // U_ILLEGAL_ARGUMENT_ERROR: the language has no such rule set
        return {};
    // ICU marks where a long word may break (sechs­und­fünfzig); a voice reads no such mark.
    return QString::fromUtf16(words.getBuffer(), words.length()).remove(QChar(0x00AD));
}

QString spellOut(const QString &text, long long value, const QString &ruleSet)
{
    const QString words = spelled(value, Language::translation(), ruleSet);
    if (words.isEmpty())
        return text;
    // The count stands alone: not the number of a placeholder, nor a part of a longer number.
    const QString count = QLocale().toString(value);
    const auto digitAt = [&text](qsizetype at) {
        return at >= 0 && at < text.size() && text[at].isDigit();
    };
    for (qsizetype at = text.indexOf(count); at >= 0; at = text.indexOf(count, at + 1)) {
        const bool placeholder = at > 0 && text[at - 1] == u'%';
        if (!placeholder && !digitAt(at - 1) && !digitAt(at + count.size()))
            return QString(text).replace(at, count.size(), words);
    }
    return text;
}

} // namespace CountWords
