// Value conversions of the preferences format: the keyed scrambler, colour
// text, Boolean lists, date copies and the encoding clean-up.

#include "CoreTestMain.h"
#include "core/values/ColourText.h"
#include "core/values/Encodings.h"
#include "core/values/FlagLists.h"
#include "core/values/Scrambler.h"

using namespace brixolan;
using brixolan::test::CoreAlerts;

// Each test calls the Fncts value conversions directly and checks the results. Before every test
// function and every data row, init clears the CoreAlerts counts, so alert boxes and beeps are
// counted for that case alone.
class TestValues : public QObject {
    Q_OBJECT
private slots:
    void init() { CoreAlerts::instance().reset(); }

    void scramble_data();
    void scramble();
    void unscrambleOddCases_data();
    void unscrambleOddCases();
    void scrambleRoundTripWithProgramKeys();
    void scrambleKindZeroWarns();

    void colourText_data();
    void colourText();
    void colourDigits();

    void booleanLists();
    void dateCopyIsIndependent();

    void cleanEncoding_data();
    void cleanEncoding();
};

// Worked by hand from the alphabet "@#&(){}[]-_$*%=+/\|;.,!?<>1234567890a..z"
// (62 characters): text byte i, counted from 1, adds key byte (i mod key length).
void TestValues::scramble_data() {
    // A row gives plain text, a key and the expected scrambled text. Each UTF-8 byte of the plain
    // text becomes two alphabet characters. The byte value plus its key byte, taken modulo 256
    // where it goes past 255, is written in base 62 as a high digit and then a low digit.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scrambled");
    // 'H' 72 + 'b' 98 = 170 = 2*62 + 46 -> "&k"; 'i' 105 + 'A' 65 = 170 -> "&k".
    QTest::newRow("short key, second key byte first") << "Hi" << "Ab" << "&k&k";
    // key "xyz": bytes 1..4 use 'y' 121, 'z' 122, 'x' 120, 'y' 121:
    // 218 "(7", 220 "(9", 219 "(8", 221 "(0".
    QTest::newRow("key that wraps") << "abcd" << "xyz" << "(7(9(8(0";
    // "é" = C3 A9: 195 + 98 = 293 - 256 = 37 -> "@b"; 169 + 65 = 234 = 3*62 + 48 -> "(m".
    QTest::newRow("two-byte character") << QString::fromUtf8("é") << "Ab" << "@b(m";
    // A one-byte key applies its byte everywhere: 'a' 97 + 'a' 97 = 194 = 3*62 + 8 -> "(]".
    QTest::newRow("one-byte key") << "aa" << "a" << "(](]";
}

// Kind 1 is checked both ways on the same row: scrambling the plain text gives the expected text,
// and unscrambling that text gives the plain text back.
void TestValues::scramble() {
    QFETCH(QString, plain);
    QFETCH(QString, key);
    QFETCH(QString, scrambled);
    // The third argument picks the direction. true scrambles and false unscrambles, as the two
    // calls here show.
    QCOMPARE(Fncts::CoDec(plain, key, true, 1), scrambled);
    QCOMPARE(Fncts::CoDec(scrambled, key, false, 1), plain);
    // Letters in the other case read as the alphabet's own.
    QCOMPARE(Fncts::CoDec(scrambled.toUpper(), key, false, 1), plain);
}

// Broken input to the byte-level unscrambler. With an empty key the text comes back unchanged. An
// empty text, an odd number of characters, or any pair that cannot be a byte gives an empty
// result.
void TestValues::unscrambleOddCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty key keeps the text") << "&k&k" << "" << QByteArray("&k&k");
    QTest::newRow("empty text") << "" << "Ab" << QByteArray();
    QTest::newRow("odd length") << "&k&" << "Ab" << QByteArray();
    // "zz": 61*62 + 61 - 98 is far above 255: no byte, the whole text is unreadable.
    QTest::newRow("pair above 255") << "&kzz" << "Ab" << QByteArray();
    // Two spaces (not in the alphabet, position -1): -62 - 1 - 98 + 256 = 95 = '_'.
    QTest::newRow("characters outside the alphabet") << "  " << "Ab" << QByteArray("_");
}

void TestValues::unscrambleOddCases() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QByteArray, bytes);
    // CoDecBytes works on byte arrays rather than QString, so an empty result is an empty
    // QByteArray.
    QCOMPARE(Fncts::CoDecBytes(text.toUtf8(), key.toUtf8(), false, 1), bytes);
    // No alert box is raised, so broken scrambled text only gives empty output.
    QCOMPARE(CoreAlerts::instance().boxes.plainTexts.size(), 0);
}

// Every built-in key must round-trip a text that mixes ASCII, a TAB and two-, three- and four-byte
// UTF-8 characters. Two keys of equal length that differ only in their first byte give the same
// output for a three-byte text, because text bytes 1 to 3 use key bytes 1 to 3 and never reach key
// byte 0.
void TestValues::scrambleRoundTripWithProgramKeys() {
    const QString plain = QStringLiteral("2000-10-05 12:28:40\t-2\tÄ€𝄞");
    const char* keys[] = {ScramblerKeys::PartieGagnee, ScramblerKeys::PartiePerdue, ScramblerKeys::JoueurATriche,
                          ScramblerKeys::CombinaisonVue, ScramblerKeys::Combinaison, ScramblerKeys::PressePapiers};
    QSet<QString> seen;
    for (const char* key : keys) {
        const QString s = Fncts::CoDec(plain, QLatin1String(key), true, 1);
        // Two output characters for each UTF-8 byte, not for each QChar: the four-byte character
        // counts four times.
        QCOMPARE(s.size(), plain.toUtf8().size() * 2);
        // The highest byte, 255, is 4*62 + 7. So the high digit of any pair is 0 to 4, which is
        // one of the alphabet's first five characters.
        for (qsizetype i = 0; i < s.size(); i += 2) QVERIFY(QStringLiteral("@#&()").contains(s.at(i)));
        // Never the format's separator, a TAB, a quote or a line end.
        QVERIFY(!s.contains(QLatin1Char(' ')) && !s.contains(QLatin1Char(':')) && !s.contains(QLatin1Char('\t')) &&
                !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')));
        QCOMPARE(Fncts::CoDec(s, QLatin1String(key), false, 1), plain);
        seen.insert(s);
    }
    // Six distinct outputs, so no two built-in keys scramble this text the same way.
    QCOMPARE(seen.size(), 6);
    // Keys differing only in their first byte agree on texts shorter than the key.
    QCOMPARE(Fncts::CoDec(QStringLiteral("abc"), QStringLiteral("Xbcd"), true, 1),
             Fncts::CoDec(QStringLiteral("abc"), QStringLiteral("Ybcd"), true, 1));
}

// Kind 0 still round-trips, but it raises an alert box.
void TestValues::scrambleKindZeroWarns() {
    auto& alerts = CoreAlerts::instance();
    const QString s = Fncts::CoDec(QStringLiteral("ab"), QStringLiteral("k"), true, 0);
    // The count is read before the decoding call, so only the box from scrambling is counted here.
    QCOMPARE(alerts.boxes.plainTexts.size(), 1);
    QVERIFY(alerts.boxes.plainTexts.first().endsWith(QStringLiteral("CoDec. TypeCrypt = 0 shouldn't be used !")));
    QCOMPARE(Fncts::CoDec(s, QStringLiteral("k"), false, 0), QStringLiteral("ab"));
}

// Colour text is "&c" or "&C" followed by eight hex digits: red, green and blue pairs, then a
// transparency pair. The alpha is 255 minus the transparency, so 0x80 (128) gives alpha 127.
// Rejected text leaves the colour at its starting value (1, 2, 3).
void TestValues::colourText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("colour");
    const QColor untouched(1, 2, 3);
    QTest::newRow("grey opaque") << "&cCCCCCC00" << true << QColor(204, 204, 204);
    // Digits are read in either case: 0a = 10, 1b = 27, ff = 255.
    QTest::newRow("upper C, lower digits") << "&C0a1bff00" << true << QColor(10, 27, 255);
    QTest::newRow("transparency read as is") << "&c00000080" << true << QColor(0, 0, 0, 255 - 128);
    QTest::newRow("nine characters") << "&cCCCCCC0" << false << untouched;
    QTest::newRow("eleven characters") << "&cCCCCCC000" << false << untouched;
    QTest::newRow("other prefix") << "&hCCCCCC00" << false << untouched;
    QTest::newRow("non-hex digit") << "&cCCCCCG00" << false << untouched;
    QTest::newRow("empty") << "" << false << untouched;
}

void TestValues::colourText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QColor, colour);
    // The colour starts at (1, 2, 3), so a rejected read that leaves it unchanged can be seen.
    QColor c(1, 2, 3);
    QCOMPARE(Fncts::ColConvLire(c, text), valid);
    QCOMPARE(c, colour);
    // Writing back always gives lower-case "&c" and upper-case digits. "&C0a1bff00" comes back as
    // "&c0A1BFF00".
    if (valid) QCOMPARE(Fncts::ColConvEcrire(c), QStringLiteral("&c") + text.mid(2).toUpper());
}

// Byte to hex always gives two upper-case digits, or "--" outside 0 to 255. Hex to number gives 0
// for an empty string and -1 for a non-hex digit in either place. "ABC" gives 188: 0xABC is 2748,
// and 2748 modulo 256 is 188, the value of its last two digits "BC".
void TestValues::colourDigits() {
    QCOMPARE(Fncts::ColConvDecHex(0), QStringLiteral("00"));
    QCOMPARE(Fncts::ColConvDecHex(10), QStringLiteral("0A"));
    QCOMPARE(Fncts::ColConvDecHex(255), QStringLiteral("FF"));
    QCOMPARE(Fncts::ColConvDecHex(-1), QStringLiteral("--"));
    QCOMPARE(Fncts::ColConvDecHex(256), QStringLiteral("--"));
    QCOMPARE(Fncts::ColConvHexDec(QString()), qint16(0));
    QCOMPARE(Fncts::ColConvHexDec(QStringLiteral("b")), qint16(11));
    QCOMPARE(Fncts::ColConvHexDec(QStringLiteral("ABC")), qint16(188));
    QCOMPARE(Fncts::ColConvHexDec(QStringLiteral("G0")), qint16(-1));
    QCOMPARE(Fncts::ColConvHexDec(QStringLiteral("0G")), qint16(-1));
}

// The writer's first argument is the last index to write: 5 gives six entries, 0 gives one, and -1
// gives an empty string. The reader's first argument is how many flags to return. Missing entries
// read false, and entries past that count are dropped. Matching is case-insensitive, but " True"
// with a leading space reads false.
void TestValues::booleanLists() {
    const QString tab = QStringLiteral("\t");
    const QString text = Fncts::TransfTabDrapTxt(5, tab, {true, false, false, true, false, false});
    QCOMPARE(text, QStringLiteral("True\tFalse\tFalse\tTrue\tFalse\tFalse"));
    QCOMPARE(Fncts::TransfTxtTabDrap(6, tab, text), QList<bool>({true, false, false, true, false, false}));
    QCOMPARE(Fncts::TransfTabDrapTxt(-1, tab, {true}), QString());
    QCOMPARE(Fncts::TransfTabDrapTxt(0, tab, {true}), QStringLiteral("True"));
    QCOMPARE(Fncts::TransfTxtTabDrap(6, tab, QStringLiteral("true\tTRUE")),
             QList<bool>({true, true, false, false, false, false}));
    QCOMPARE(Fncts::TransfTxtTabDrap(6, tab, QString()), QList<bool>(6, false));
    QCOMPARE(Fncts::TransfTxtTabDrap(2, tab, QStringLiteral(" True\tTrue\tTrue")), QList<bool>({false, true}));
    QCOMPARE(Fncts::TransfTxtTabDrap(0, tab, QStringLiteral("True")).size(), 0);
}

// A null date copies as null. After copying, changing the copy must leave the source date as it
// was.
void TestValues::dateCopyIsIndependent() {
    QVERIFY(Fncts::MemeDate(QDateTime()).isNull());
    const QDateTime d(QDate(2026, 3, 4), QTime(5, 6, 7));
    QDateTime copy = Fncts::MemeDate(d);
    QCOMPARE(copy, d);
    copy = copy.addDays(1);
    QCOMPARE(d, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
}

// Every byte that is not part of a valid UTF-8 sequence is removed on its own, and valid
// neighbours stay. An overlong form (C0 AF), a surrogate (ED A0 80) and a sequence cut short, in
// the middle or at the end, all go whole. No row expects a beep.
void TestValues::cleanEncoding_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("cleaned");
    QTest::addColumn<int>("beeps");
    QTest::newRow("empty") << QByteArray() << QByteArray() << 0;
    QTest::newRow("stray byte in ASCII") << QByteArray("ab\xFF" "cd") << QByteArray("abcd") << 0;
    QTest::newRow("only invalid bytes") << QByteArray("\xFF\xFE\x80") << QByteArray() << 0;
    // The accented letters next to the bad byte stay.
    QTest::newRow("accents around a bad byte")
        << QByteArray("/\\home\\Ren\xC3\xA9\xFF\xC3\xA9s.brixolan") << QByteArray("/\\home\\Ren\xC3\xA9\xC3\xA9s.brixolan") << 0;
    QTest::newRow("cut character before ASCII") << QByteArray("a\xE2\x82" "b") << QByteArray("ab") << 0;
    QTest::newRow("overlong and surrogate") << QByteArray("x\xC0\xAFy\xED\xA0\x80z") << QByteArray("xyz") << 0;
    QTest::newRow("cut character at the end") << QByteArray("\xF0\x9D\x84\x9E\xF0\x9D") << QByteArray("\xF0\x9D\x84\x9E") << 0;
}

// The output must also pass the UTF-8 validity check, whatever the input was.
void TestValues::cleanEncoding() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, cleaned);
    QFETCH(int, beeps);
    const QByteArray out = Fncts::NettoiBadEncod(input, QStringConverter::Utf8);
    QCOMPARE(out, cleaned);
    QVERIFY(Fncts::IsValidInEncoding(out, QStringConverter::Utf8));
    QCOMPARE(CoreAlerts::instance().beeper.count, beeps);
}

BRIXOLAN_CORE_TEST_MAIN(TestValues)
#include "tst_values.moc"
