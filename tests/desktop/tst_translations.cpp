// SPDX-License-Identifier: GPL-3.0-or-later
// The installed desktop entry and metainfo speak every language that data/po/LINGUAS names:
// each text a translation gives is there in each of those languages, the program's name stays
// "Zorvik", and the desktop entry's keyword lists end with a semicolon.
// The folder the program is installed under comes in ZORVIK_ROOT (the install tree, or the
// unpacked package).
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString appId = QStringLiteral(ZORVIK_APP_ID);

QString installedFile(const QString &path)
{
    return qEnvironmentVariable("ZORVIK_ROOT") + QStringLiteral("/usr/share/") + path;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList languages()
{
    QStringList languages;
    const QStringList lines = readText(QStringLiteral(PO_DIR "/LINGUAS")).split(u'\n');
    for (const QString &line : lines)
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty())
            languages.append(line.trimmed());
    return languages;
}

// The desktop entry's keys whose text a translation gives.
const QStringList desktopEntryTexts = {
    QStringLiteral("Name"),
    QStringLiteral("GenericName"),
    QStringLiteral("Comment"),
    QStringLiteral("Keywords"),
};

// The keys of the desktop entry's main group, with their values; a translated key keeps its
// language in brackets ("Comment[de]").
QHash<QString, QString> desktopEntryKeys(const QString &text)
{
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(u'['))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && !line.startsWith(u'#') && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

// The metainfo's elements whose text a translation gives, as paths from the root.
const QStringList metainfoTexts = {
    QStringLiteral("component/name"),
    QStringLiteral("component/summary"),
    QStringLiteral("component/description/p"),
    QStringLiteral(ZORVIK_METAINFO_DEVELOPER_PATH),
    QStringLiteral("component/keywords/keyword"),
    QStringLiteral("component/releases/release/description/p"),
};

struct EnglishText
{
    QString path;
    QString text;
    QHash<QString, QString> translations; // by language
};

// Each English text of the elements above, with the translations that follow it: msgfmt
// writes each translation as a sibling after its English element, before the next English one.
QList<EnglishText> metainfoEnglishTexts(const QString &xml, QString *error)
{
    QList<EnglishText> texts;
    QHash<QString, qsizetype> lastEnglish; // index into texts, by path
    QStringList path;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            path.removeLast();
        } else if (reader.isStartElement()) {
            path.append(reader.name().toString());
            const QString where = path.join(u'/');
            if (!metainfoTexts.contains(where))
                continue;
            const QString language = reader.attributes().value("xml:lang").toString();
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements)
                                         .simplified();
            path.removeLast(); // readElementText has read the end element
            if (language.isEmpty()) {
                lastEnglish.insert(where, texts.size());
                texts.append({where, text, {}});
            } else if (lastEnglish.contains(where)) {
                texts[lastEnglish.value(where)].translations.insert(language, text);
            } else {
                *error = QStringLiteral("%1 in %2 comes before any English one")
                                 .arg(where, language);
            }
        }
    }
    if (reader.hasError())
        *error = reader.errorString();
    return texts;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopEntryHasEveryKeyInTheLanguage_data();
    void desktopEntryHasEveryKeyInTheLanguage();
    void metainfoHasEveryTextInTheLanguage_data();
    void metainfoHasEveryTextInTheLanguage();

private:
    void addLanguageRows();

    QHash<QString, QString> entryKeys;
    QList<EnglishText> englishTexts;
};

void TranslationsTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("ZORVIK_ROOT").isEmpty(), "ZORVIK_ROOT names no folder");
    QVERIFY2(!languages().isEmpty(), "LINGUAS names no language");

    const QString entryPath = installedFile(QStringLiteral("applications/%1.desktop").arg(appId));
    entryKeys = desktopEntryKeys(readText(entryPath));
    for (const QString &key : desktopEntryTexts)
        QVERIFY2(entryKeys.contains(key),
                 qPrintable(entryPath + QStringLiteral(" has no English ") + key));

    const QString metainfoPath =
            installedFile(QStringLiteral("metainfo/%1.metainfo.xml").arg(appId));
    QString error;
    englishTexts = metainfoEnglishTexts(readText(metainfoPath), &error);
    QVERIFY2(error.isEmpty(), qPrintable(metainfoPath + QStringLiteral(": ") + error));
    // Every kind of text is there in English, so that none is skipped unseen.
    for (const QString &path : metainfoTexts) {
        const bool found = std::any_of(englishTexts.cbegin(), englishTexts.cend(),
                                       [&](const EnglishText &t) { return t.path == path; });
        QVERIFY2(found, qPrintable(metainfoPath + QStringLiteral(" has no English ") + path));
    }
}

void TranslationsTest::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::desktopEntryHasEveryKeyInTheLanguage_data()
{
    addLanguageRows();
}

void TranslationsTest::desktopEntryHasEveryKeyInTheLanguage()
{
    QFETCH(QString, language);

    QStringList faults;
    for (const QString &key : desktopEntryTexts) {
        const QString translated = QStringLiteral("%1[%2]").arg(key, language);
        if (entryKeys.value(translated).isEmpty())
            faults.append(translated + QStringLiteral(" is missing or empty"));
    }
    const QString name = entryKeys.value(QStringLiteral("Name[%1]").arg(language));
    if (name != QLatin1String("Zorvik"))
        faults.append(QStringLiteral("the name is \"%1\", not Zorvik").arg(name));
    const QString keywords = entryKeys.value(QStringLiteral("Keywords[%1]").arg(language));
    static const QRegularExpression keywordList(QStringLiteral("^([^;]+;)+$"));
    if (!keywordList.match(keywords).hasMatch())
        faults.append(QStringLiteral("the keywords \"%1\" are not a list of words each ending "
                                     "with ';'").arg(keywords));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TranslationsTest::metainfoHasEveryTextInTheLanguage_data()
{
    addLanguageRows();
}

void TranslationsTest::metainfoHasEveryTextInTheLanguage()
{
    QFETCH(QString, language);
    // Under the tag AppStream matches to the language's locale ("pt_BR" or "pt-BR").
    const QString tag = QString(language).replace(u'_', ZORVIK_METAINFO_REGION_SEPARATOR);

    QStringList faults;
    for (const EnglishText &english : std::as_const(englishTexts)) {
        const QString translation = english.translations.value(tag);
        if (translation.isEmpty())
            faults.append(QStringLiteral("%1 \"%2\" has no translation")
                                  .arg(english.path, english.text.left(40)));
        else if (english.path == QLatin1String("component/name") && translation != english.text)
            faults.append(QStringLiteral("the name is \"%1\", not %2")
                                  .arg(translation, english.text));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
