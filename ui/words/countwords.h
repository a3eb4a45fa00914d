// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Counts as a voice says them: a voice reads a bare digit as the plain number, "ένα σειρά", where
// a teacher says the form the noun counted needs, "μία σειρά". The words come from ICU's spelled
// numbers, by the rule set a translation names for each noun.
namespace CountWords {

// `value` in words of `language` (a translation's name, "el" or "zh_TW") by ICU's rule set
// `ruleSet` ("%spellout-cardinal-feminine"); nothing where ICU has no rules for the language or
// the language no such rule set, and for "%digits", which keeps the digits on purpose.
QString spelled(long long value, const QString &language, const QString &ruleSet);

// `text`, which has the count `value` as the screen writes it in the language the program
// speaks ("7 σειρές"), with the count in words ("επτά σειρές"); as it is where the words are
// missing. The text may still have its placeholders ("%1 έχει 2 σειρές"): their numbers stay.
QString spellOut(const QString &text, long long value, const QString &ruleSet);

} // namespace CountWords
