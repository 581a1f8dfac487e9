// The translation files against the table of texts: what a translator must
// fix before a language ships. Each language is one row, and its failure
// lists every message to fix.

#include "TestMain.h"
#include "Translations.h"
#include "core/storage/DataFolderNames.h"
#include "util/Localisation.h"

#include <QFile>
#include <QHash>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace brixolan;

namespace {

// One message of a .ts file, as readTs collects it; line is where its message start tag stands, so
// each problem report can point into the file.
struct Message {
    QString key;
    QString french; // the extracomment: the French text the translator worked from
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    qint64 line = 0;
};

// What readTs gathers from one file. error stays empty when the file was read through; otherwise
// it says why, and the other fields hold only what was read before the fault. contexts holds the
// text of every name element, in file order.
struct TsFile {
    QString language;
    QStringList contexts;
    QList<Message> messages;
    QString error;
};

// The text of the current element, the <byte value="xd"/> escapes read back
// as lrelease reads them.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    // The element's name is taken before reading on, since readNext moves the reader; reading
    // stops at the first end tag of that name, and character data of any nested element is kept
    // too.
    const QString name = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            // A value starting with "x" is read as hex, any other as decimal: "x1F" gives 31 and
            // "10" gives 10. A value that does not parse adds nothing.
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            const uint code =
                value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
            if (ok) text += QChar(char16_t(code));
        } else if (xml.isEndElement() && xml.name() == name) {
            break;
        }
    }
    return text;
}

TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot be read");
        return ts;
    }
    QXmlStreamReader xml(&file);
    // One Message is reused: it is cleared at each message start tag, filled by the elements
    // inside it, and appended at the message end tag. A message with no translation element keeps
    // an empty type and translation.
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // elementText has already consumed the end tags of source, extracomment and
            // translation, so this check sees the end tag of the message itself.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) ts.messages.append(message);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            ts.contexts.append(elementText(xml));
        } else if (name == QLatin1String("message")) {
            message = Message{};
            // The line of the message start tag, kept for reports about duplicates and order.
            message.line = xml.lineNumber();
        } else if (name == QLatin1String("source")) {
            message.key = elementText(xml);
        } else if (name == QLatin1String("extracomment")) {
            message.french = elementText(xml);
        } else if (name == QLatin1String("translation")) {
            // The type attribute must be read before elementText, which moves the reader past this
            // start element.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = elementText(xml);
        }
    }
    // On a parse error the messages read so far stay in ts, but the set error makes each caller
    // reject the file.
    if (xml.hasError())
        ts.error =
            QStringLiteral("is not well-formed at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

// The line breaks a text begins and ends with.
QString leadingBreaks(const QString& text) {
    // Counts from the front while the characters are \n or \r: "\n\nAb" gives "\n\n". The result
    // is compared as a string, so "\r\n" and "\n\r" differ.
    qsizetype n = 0;
    while (n < text.size() && (text[n] == QLatin1Char('\n') || text[n] == QLatin1Char('\r')))
        ++n;
    return text.left(n);
}
// Counts from the back: "Ab\r\n" gives "\r\n". A text made only of breaks gives the whole text
// here and in leadingBreaks.
QString trailingBreaks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() &&
           (text[text.size() - 1 - n] == QLatin1Char('\n') || text[text.size() - 1 - n] == QLatin1Char('\r')))
        ++n;
    return text.right(n);
}

// At most 60 characters, with the breaks escaped so each problem stays on one report line; an
// ellipsis marks a text that was cut.
QString shown(const QString& text) {
    QString s = text.left(60);
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QStringLiteral("“") + s + (text.size() > 60 ? QStringLiteral("…”") : QStringLiteral("”"));
}

// French texts that are the same word in other languages, and may stay.
const QSet<QString>& sameInOtherLanguages() {
    // Built once on first use and compared against the French text, not against the key.
    static const QSet<QString> words{QStringLiteral("6"),
                                     QStringLiteral("8"),
                                     QStringLiteral("10"),
                                     QStringLiteral("12"),
                                     QStringLiteral("Options"),
                                     QStringLiteral("Normal"),
                                     QStringLiteral("Niveau"),
                                     QStringLiteral("Gris"),
                                     QStringLiteral("Expert"),
                                     QStringLiteral("Violet"),
                                     QStringLiteral("FAQ"),
                                     QStringLiteral(" \u2013 Licence MIT")};
    return words;
}

// Texts whose French is English: English keeps them, every other language
// translates them, with no English word left.
const QHash<QString, QString>& englishInFrench() {
    // Keyed by the table entry's name (e.name), not by the full "Localisation." key.
    static const QHash<QString, QString> words{
        {QStringLiteral("Menu_FichierQuitter"), QStringLiteral("Exit")},
        {QStringLiteral("Txt_ErreurServeur"), QStringLiteral("Server Error")}};
    return words;
}

// The spaces a text begins and ends with.
QString edgeSpaces(const QString& text) {
    // Only plain spaces count, not tabs. The result reads "front/back": " Licence " gives "1/1". A
    // text of two spaces gives "2/2", since each scan runs over the whole text.
    const auto spaces = [&](auto first, auto last) {
        qsizetype n = 0;
        for (auto c = first; c != last && *c == QLatin1Char(' '); ++c)
            ++n;
        return n;
    };
    return QStringLiteral("%1/%2")
        .arg(spaces(text.cbegin(), text.cend()))
        .arg(spaces(text.crbegin(), text.crend()));
}

// Whether a window's title and the menu item that shows it name it in the
// same words: the item is the title, or the title with one word (the verb)
// before or after it. Case aside: a menu item may begin with its verb.
bool namesTheSameWindow(const QString& title, const QString& item) {
    const QStringList titleWords = title.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList itemWords = item.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // extra is how many more words the item has than the title; only 0 or 1 can match.
    const qsizetype extra = itemWords.size() - titleWords.size();
    if (titleWords.isEmpty() || extra < 0 || extra > 1) return false;
    // With extra 1 the verb may come first or last: title "Control panel" and item "Show control
    // panel" match through mid(1). With extra 0 both comparisons need the very same words.
    return itemWords.mid(0, titleWords.size()) == titleWords || itemWords.mid(extra) == titleWords;
}

} // namespace

// Each private slot is one check; the _data slots give their rows, one per language.
class TestTranslationTable : public QObject {
    Q_OBJECT
private slots:
    void everyListedLanguageHasItsFiles();
    void everyKeyTranslated_data();
    void everyKeyTranslated();
    void controlWindowsTitleIsItsNameInTheMenu_data();
    void controlWindowsTitleIsItsNameInTheMenu();
};

// A language is listed in translations/CMakeLists.txt exactly when its
// source exists, so that lrelease builds and installs it.
void TestTranslationTable::everyListedLanguageHasItsFiles() {
    // Every problem is collected first, so one failure lists all languages at fault.
    QStringList problems;
    const QStringList listed = test::listedLanguages();
    // Only languages that test::languagesPresent returns are checked here. The else-if chain
    // reports just the first problem of each language.
    for (const QString& language : test::languagesPresent()) {
        if (!listed.contains(language))
            problems
                << QStringLiteral(
                       "%1: brixolan_%1.ts is not in the list of languages in translations/CMakeLists.txt")
                       .arg(language);
        else if (!QFileInfo::exists(test::sourceFile(language)))
            problems
                << QStringLiteral("%1: listed, but translations/brixolan_%1.ts is missing").arg(language);
        else if (!QFileInfo::exists(test::compiledFile(language)))
            problems << QStringLiteral("%1: lrelease did not build %2")
                            .arg(language, test::compiledFile(language));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTranslationTable::everyKeyTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : test::languagesPresent())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationTable::everyKeyTranslated() {
    QFETCH(QString, language);
    // A file that cannot be read or parsed fails the row at once; every other check below adds to
    // problems and continues.
    const TsFile ts = readTs(test::sourceFile(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(QStringLiteral("brixolan_%1.ts ").arg(language) + ts.error));

    QStringList problems;
    const auto problem = [&](const QString& key, const QString& what) {
        problems << QStringLiteral("%1: %2: %3").arg(language, key, what);
    };
    if (ts.language != language)
        problem(QStringLiteral("<TS>"),
                QStringLiteral("language=\"%1\", expected \"%2\"").arg(ts.language, language));
    // Exactly one context is allowed, and its name must be Localisation.
    if (ts.contexts != QStringList{QStringLiteral("Localisation")})
        problem(QStringLiteral("<context>"),
                QStringLiteral("one context named Localisation expected, found: ") +
                    ts.contexts.join(QStringLiteral(", ")));

    // The compiled file is what the game reads.
    QTranslator compiled;
    const bool haveCompiled = compiled.load(test::compiledFile(language));
    // Without a compiled file the comparison with it is skipped, and only this one problem is
    // reported for it.
    if (!haveCompiled)
        problem(QStringLiteral("brixolan_") + language + QStringLiteral(".qm"), QStringLiteral("not built"));

    // Each key maps to its first position in the file; a later duplicate is reported with its line
    // and otherwise ignored.
    QHash<QString, qsizetype> index; // key -> position in the file
    for (qsizetype i = 0; i < ts.messages.size(); ++i) {
        const Message& m = ts.messages[i];
        if (index.contains(m.key))
            problem(m.key, QStringLiteral("appears twice (line %1)").arg(m.line));
        else
            index.insert(m.key, i);
    }

    // Counted as a substring in the translation and in the French; only the counts must match, not
    // the positions.
    const QString placeholder = QStringLiteral("\u00BF%");
    const auto& entries = Localisation::entries();
    QHash<QString, QString> translations;
    qsizetype previous = -1;
    for (const auto& e : entries) {
        const QString key = e.key();
        // The entry's getter, called with an empty string, is taken as the French text.
        const QString french = e.getter(QString());
        if (!index.contains(key)) {
            problem(key, QStringLiteral("missing; French: ") + shown(french));
            continue;
        }
        const Message& m = ts.messages[index.value(key)];
        const QString& t = m.translation;
        // Kept by entry name for the check of the rules text after the loop.
        translations.insert(QLatin1String(e.name), t);
        // previous is the furthest file position seen so far. With entries A, B, C at positions 0,
        // 2 and 1, only C is reported; an entry is flagged only when it steps back.
        if (index.value(key) < previous)
            problem(key, QStringLiteral("out of table order (line %1)").arg(m.line));
        previous = std::max(previous, index.value(key));
        if (!m.type.isEmpty()) problem(key, QStringLiteral("marked %1").arg(m.type));
        // An empty translation ends the checks for that key, since each later check would only
        // repeat it.
        if (t.isEmpty()) {
            problem(key, QStringLiteral("empty; French: ") + shown(french));
            continue;
        }
        const QString name = QLatin1String(e.name);
        // English must keep the French text as it is. Any other language must not contain the
        // English word, with case and "&" ignored: "E&xit" is read as "Exit" and reported.
        if (englishInFrench().contains(name)) {
            const QString english = englishInFrench().value(name);
            if (language == QLatin1String("en")) {
                if (t != french) problem(key, QStringLiteral("English keeps the text ") + shown(french));
            } else if (QString(t).remove(QLatin1Char('&')).contains(english, Qt::CaseInsensitive)) {
                problem(key, QStringLiteral("still English: ") + shown(t));
            }
        } else if (t == french && !sameInOtherLanguages().contains(french)) {
            problem(key, QStringLiteral("still the French text ") + shown(french));
        }
        // The extracomment records the French the translator worked from; when the table's French
        // differs, the translation must be looked at again.
        if (m.french != french)
            problem(key, QStringLiteral("the French text is now %1, the file has %2: review the translation")
                             .arg(shown(french), shown(m.french)));
        if (t.count(placeholder) != french.count(placeholder))
            problem(key, QStringLiteral("holds %1 placeholders \u00BF%, the French %2")
                             .arg(t.count(placeholder))
                             .arg(french.count(placeholder)));
        if (leadingBreaks(t) != leadingBreaks(french) || trailingBreaks(t) != trailingBreaks(french))
            problem(key, QStringLiteral("begins or ends with other line breaks than the French"));
        // A value or a word follows or comes before it ("Server Error " and the error).
        if (edgeSpaces(t) != edgeSpaces(french))
            problem(key, QStringLiteral("begins or ends with other spaces than the French"));
        if (t.contains(QChar(0x2021))) problem(key, QStringLiteral("holds the marker \u2021"));
        // The file dialogs' titles are titles, not prompts.
        if ((name == QLatin1String("Txt_SelectFichier") || name == QLatin1String("Txt_SelectDossSauv")) &&
            (t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A))))
            problem(key, QStringLiteral("a file dialog's title ends with a colon: ") + shown(t));
        // Each of these key signs is reported on its own, once per text that contains it.
        for (QChar sign : {QChar(0x21E7), QChar(0x2325), QChar(0x2303)})
            if (t.contains(sign))
                problem(key,
                        QStringLiteral("shows the sign %1: name the key as a PC keyboard does").arg(sign));
        // Menus and buttons read "&" as the mark of an access key: the quit
        // item has one, before a letter, and no other text has any.
        if (name == QLatin1String("Menu_FichierQuitter")) {
            const qsizetype at = t.indexOf(QLatin1Char('&'));
            // at is -1 when there is no "&", but the count test reports that first. at + 1 >= size
            // catches a trailing "&", and "&&" fails the count.
            if (t.count(QLatin1Char('&')) != 1 || at + 1 >= t.size() || !t[at + 1].isLetter())
                problem(key, QStringLiteral("needs one access key, “&” before a letter: ") + shown(t));
        } else if (t.contains(QLatin1Char('&'))) {
            problem(key, QStringLiteral("holds “&”"));
        }
        if (haveCompiled) {
            // The compiled file is asked with the Localisation context and the full key; a
            // different answer means the .qm file does not match the .ts file.
            const QString read = compiled.translate("Localisation", qPrintable(key));
            if (read != t) problem(key, QStringLiteral("the compiled file gives ") + shown(read));
        }
    }
    // The other direction: each message of the file must carry the "Localisation." prefix and name
    // an entry whose French default is not empty.
    for (const Message& m : ts.messages) {
        const QLatin1String prefix("Localisation.");
        if (!m.key.startsWith(prefix) || Localisation::frenchDefault(m.key.mid(prefix.size())).isEmpty())
            problem(m.key, QStringLiteral("not a key of the table (line %1)").arg(m.line));
    }

    // The rules name the menu items as the menus show them, and the data folder.
    const QString rules = translations.value(QStringLiteral("Infos_Texte"));
    // Checked only when the rules text is translated; an empty one was already reported in the
    // loop.
    if (!rules.isEmpty()) {
        for (const char* item :
             {"Menu_EditCopiEss", "Menu_FichierNouvPartEssai", "Menu_FichierCombPressPap"}) {
            // A menu item left untranslated is skipped here; its own problem was reported above.
            const QString text = translations.value(QLatin1String(item));
            if (!text.isEmpty() && !rules.contains(text))
                problem(
                    QStringLiteral("Localisation.Infos_Texte"),
                    QStringLiteral("does not name the menu item %1 as the menu shows it").arg(shown(text)));
        }
        for (const QString& folder : {QLatin1String(Fncts::AppIdentifier) + QStringLiteral(" Datas"),
                                      QStringLiteral("~/.local/share")})
            if (!rules.contains(folder))
                problem(QStringLiteral("Localisation.Infos_Texte"),
                        QStringLiteral("does not name ") + shown(folder));
    }
    // The leading newline puts the first problem on a line of its own in the failure message.
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void TestTranslationTable::controlWindowsTitleIsItsNameInTheMenu_data() {
    QTest::addColumn<QString>("language");
    // The French row needs no file: the table's French defaults are compared directly.
    QTest::newRow("fr") << QStringLiteral("fr");
    for (const QString& language : test::languagesPresent())
        QTest::newRow(qPrintable(language)) << language;
}

// The control window's title is its name in the menu, whose item may add one
// word before or after it ("Show"): the same words, not a shorter name.
void TestTranslationTable::controlWindowsTitleIsItsNameInTheMenu() {
    QFETCH(QString, language);
    QString title = Localisation::frenchDefault(QStringLiteral("Titre_WinControle"));
    QString item = Localisation::frenchDefault(QStringLiteral("Menu_OptControle"));
    if (language != QLatin1String("fr")) {
        // A file that cannot be read fails the row; a message missing from it leaves its French
        // default in place.
        const TsFile ts = readTs(test::sourceFile(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        for (const Message& m : ts.messages) {
            // If a key appears twice, the last translation read is the one checked.
            if (m.key == QLatin1String("Localisation.Titre_WinControle")) title = m.translation;
            if (m.key == QLatin1String("Localisation.Menu_OptControle")) item = m.translation;
        }
    }
    // Both texts are shown in the failure, so the translator sees which words differ.
    QVERIFY2(namesTheSameWindow(title, item), qPrintable(shown(title) + QStringLiteral(" in the menu: ") + shown(item)));
}

BRIXOLAN_TEST_MAIN(TestTranslationTable)
#include "tst_table.moc"
