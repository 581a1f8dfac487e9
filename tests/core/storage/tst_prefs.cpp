// The preferences text format on plain values: the writer against a fixture
// file, the reader's key table, its completeness rules and its checks.

#include "CoreTestMain.h"
#include "core/storage/PathText.h"
#include "core/storage/PrefsText.h"
#include "core/storage/RawPaths.h"
#include "core/values/Encodings.h"
#include "core/values/Scrambler.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace brixolan;
using brixolan::test::CoreAlerts;

namespace {

// Reads a fixture whole from the test data folder. A file that is missing or cannot be opened
// stops the whole run with qFatal, so one test case cannot quietly fail on it.
QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(BRIXOLAN_TEST_DATA_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
    return f.readAll();
}

// The state that data/known_game.txt holds: a 4-hole expert game at its
// third row, cheated, with its supply pawns moved.
struct Known {
    // app holds the application values and game the board state. input is what BuildText takes,
    // and its app member is a copy of app made at the end of the constructor.
    PrefsAppValues app;
    GameState game;
    Prefs::WriteInput input;

    // input.app is copied only after every app field is set. Tests that change what gets written
    // must therefore change k.input.app, because a later change to k.app is not seen by the
    // writer.
    Known() {
        // DateDuJour is the launch stamp written on the first line. readBackFull expects it to
        // come back as DateDerLaunch.
        app.DateDuJour = QDateTime(QDate(2026, 12, 12), QTime(18, 30, 5));
        app.AutoCheckUpdt = true;
        app.WinCtrlOpen = true;
        app.CoulFondFctrl = QColor(0x12, 0x34, 0x56);
        app.CoulLettr = 12;
        app.CoulSymb = 3;
        app.Sfx = false;
        GameState& g = game;
        g.NbTrous = 4;
        g.NbCouleurs = 8;
        g.NoNiveau = 2;
        g.ModeFacile = true;
        // Each of 0 to 11 appears once. The completeness rows show that a list of eleven entries,
        // a 12, or a value of 256 makes the file incomplete.
        g.CoulPions = {3, 0, 7, 1, 11, 5, 2, 9, 4, 10, 6, 8};
        g.NoSkin = 4;
        g.NoTypPawn = 2;
        // NoCoup 2 points at the third row, after the two rows filled by setRow below.
        g.NoCoup = 2;
        g.JoueurAtriche = true;
        g.CasesChecked = {false, true, false, false, true, false};
        // Holes 0 and 5 hold -2, the holes a 4-hole board leaves out. The reader refuses a code
        // with -2 in a used hole, or without -2 in hole 0.
        g.Combinaison = {-2, 3, -1, 7, 0, -2};
        // Every row is first set to an empty 4-hole row. For cells, -1 is an empty used hole and
        // -2 an unused one. For pegs, slots 0 and 5 are -2 and the rest are -1.
        for (int r = 0; r < kRows; ++r) setRow(r, {-2, -1, -1, -1, -1, -2}, {-2, -1, -1, -1, -1, -2});
        // In the peg rows, slots 0 and 1 stay -2 because a 4-hole row has no pegs there. The
        // others hold 1, 0 or -1, since the "key peg 2" row shows that 2 is refused.
        setRow(0, {-2, 3, 7, 1, 0, -2}, {-2, -2, 1, 0, 0, -1});
        setRow(1, {-2, 3, -1, 0, 7, -2}, {-2, -2, 1, 1, 0, -1});
        input.app = app;
        input.volume = 65;
        // Only the left and top of this frame are read back, as savedLeft -5 and savedTop 40.
        input.frame = QRect(-5, 40, 266, 456);
        // Eight entries, which the reader returns in this order as CoordPionsPioch.
        input.supply = QStringList{"3,210,331", "0,244,329", "7,213,296",  "1,247,300",
                                   "11,212,264", "5,241,262", "2,215,231", "9,250,229"};
    }
    // Essai and EssaiReponse are indexed [hole][row], so this writes column r of both, one hole at
    // a time, over kHoles holes.
    void setRow(int r, Row6 cells, Row6 pegs) {
        for (int h = 0; h < kHoles; ++h) {
            game.Essai[h][r] = cells[h];
            game.EssaiReponse[h][r] = pegs[h];
        }
    }
};

// The game's own values, compared field by field so that a failure names the field.
void compareGame(const GameState& got, const GameState& want, bool settingsToo) {
    // QCOMPARE returns from this helper, not from the calling test. The first differing field is
    // reported, the test is marked failed, and the caller's later steps still run.
    QCOMPARE(got.NbTrous, want.NbTrous);
    QCOMPARE(got.NbCouleurs, want.NbCouleurs);
    QCOMPARE(got.NoNiveau, want.NoNiveau);
    QCOMPARE(got.ModeFacile, want.ModeFacile);
    QCOMPARE(got.CoulPions, want.CoulPions);
    // settingsToo is false for game-only reads. In those reads NoSkin and NoTypPawn keep what the
    // caller had, so comparing them with Known would be wrong.
    if (settingsToo) {
        QCOMPARE(got.NoSkin, want.NoSkin);
        QCOMPARE(got.NoTypPawn, want.NoTypPawn);
    }
    QCOMPARE(got.NoCoup, want.NoCoup);
    QCOMPARE(got.Gagne, want.Gagne);
    QCOMPARE(got.Perdu, want.Perdu);
    QCOMPARE(got.JoueurAtriche, want.JoueurAtriche);
    QCOMPARE(got.CombVue, want.CombVue);
    QCOMPARE(got.CasesChecked, want.CasesChecked);
    QCOMPARE(got.Combinaison, want.Combinaison);
    QCOMPARE(got.Essai, want.Essai);
    QCOMPARE(got.EssaiReponse, want.EssaiReponse);
}

// Splits the fixture the way the reader does. byteOrderMarkAndLineEnds shows this gives 42 lines.
QStringList knownLines() { return Prefs::SplitLines(fixture("known_game.txt")); }

// Replaces the value of the (first) line of that key.
void setValue(QStringList& lines, const QString& key, const QString& value) {
    // The match is the key followed by " :@: ", case-sensitive. Because of the separator, "No
    // Coup" never matches a "No Coupe" line. Only the first match changes, and a key that is
    // absent aborts the run.
    for (QString& line : lines)
        if (line.startsWith(key + QStringLiteral(" :@: "))) {
            line = key + QStringLiteral(" :@: ") + value;
            return;
        }
    qFatal("no key %s", qPrintable(key));
}

// Removes every line of the key, not just the first, using the same key-plus-separator test as
// setValue.
void removeKey(QStringList& lines, const QString& key) {
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const QString& l) { return l.startsWith(key + QStringLiteral(" :@: ")); }),
                lines.end());
}

// The "Positions Pions :@: True" line ends the keys. The completeness test reads the board rows
// from the line after it. In the fixture this is index 25, followed by 16 row lines up to index
// 41.
qsizetype positionsLine(const QStringList& lines) {
    return lines.indexOf(QStringLiteral("Positions Pions :@: True"));
}

// Scrambles a plain tab-separated code with the Combinaison key, so the completeness rows can hand
// the reader a code it can unscramble.
QString scrambledCode(const QString& plain) {
    return Fncts::CoDec(plain, QLatin1String(ScramblerKeys::Combinaison), true, 1);
}

// A reader's view of one value, by name, for the key table.
QString fieldOf(const QString& name, const PrefsAppValues& a, const GameState& g, const Prefs::ReadOutcome& o) {
    // Every field is turned into text, so one string column can hold the expected value for bools,
    // numbers, dates and lists alike.
    auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    if (name == "complete") return b(o.complete);
    if (name == "volume") return QString::number(o.savedVolume);
    if (name == "position") return QStringLiteral("%1,%2").arg(o.savedLeft).arg(o.savedTop);
    if (name == "colourText") return o.colourText;
    if (name == "AutoCheckUpdt") return b(a.AutoCheckUpdt);
    if (name == "WinCtrlOpen") return b(a.WinCtrlOpen);
    if (name == "Sfx") return b(a.Sfx);
    if (name == "CoulLettr") return QString::number(a.CoulLettr);
    if (name == "CoulSymb") return QString::number(a.CoulSymb);
    if (name == "DateDerLaunch") return a.DateDerLaunch.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (name == "NbTrous") return QString::number(g.NbTrous);
    if (name == "NbCouleurs") return QString::number(g.NbCouleurs);
    if (name == "NoNiveau") return QString::number(g.NoNiveau);
    if (name == "ModeFacile") return b(g.ModeFacile);
    if (name == "NoSkin") return QString::number(g.NoSkin);
    if (name == "NoTypPawn") return QString::number(g.NoTypPawn);
    if (name == "NoCoup") return QString::number(g.NoCoup);
    // QString::arg takes each bool as an int, giving four digits in the order won, lost, cheated,
    // code seen. Known has only JoueurAtriche set, so it gives "0010".
    if (name == "flags") return QStringLiteral("%1%2%3%4").arg(g.Gagne).arg(g.Perdu).arg(g.JoueurAtriche).arg(g.CombVue);
    if (name == "CasesChecked") {
        QString s;
        // One digit per entry. Known's {false, true, false, false, true, false} gives "010010".
        for (bool c : g.CasesChecked) s += c ? '1' : '0';
        return s;
    }
    // Joined with '|', so an empty list gives "", as the "supply empty value" row expects.
    if (name == "supply") return g.CoordPionsPioch.join(QLatin1Char('|'));
    // A misspelled field name in the key table aborts the run instead of comparing against
    // nothing.
    qFatal("unknown field %s", qPrintable(name));
}

} // namespace

class TestPrefs : public QObject {
    Q_OBJECT
private slots:
    // CoreAlerts is one shared instance. Resetting it before each test means beep counts and
    // message boxes only count what that test caused.
    void init() { CoreAlerts::instance().reset(); }

    void writerMatchesFixture();
    void writerFlagLines();
    void readBackFull();
    void sixHoleBoardRoundTrip();
    void readBackGameOnly();
    void missingFile();
    void keyTable_data();
    void keyTable();
    void completeness_data();
    void completeness();
    void supplyListAlreadyFilled();
    void transparentColour();
    void byteOrderMarkAndLineEnds();
    void pathLine();
    void pathLineNotUtf8();
    void aValueWithALineEnd_data();
    void aValueWithALineEnd();
    void numbers_data();
    void numbers();
};

void TestPrefs::writerMatchesFixture() {
    Known k;
    // Written from Known alone. It must match data/known_game.txt byte for byte.
    const QByteArray text = Prefs::BuildText(k.input, k.game);
    const QByteArray want = fixture("known_game.txt");
    const QList<QByteArray> got = text.split('\n'), exp = want.split('\n');
    // Splitting on '\n' leaves one empty piece after the final CR LF, so 42 lines give 43 pieces.
    QCOMPARE(got.size(), 43); // 42 lines, each ended by CR LF
    // Lines are compared one by one first so that a failure names the first differing line.
    // QList::value gives an empty array past the end instead of reading out of range.
    for (qsizetype i = 0; i < exp.size(); ++i) QCOMPARE(got.value(i), exp.at(i));
    QCOMPARE(text, want);
    // The writer adds no UTF-8 byte order mark, even though SplitLines accepts one.
    QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
}

void TestPrefs::writerFlagLines() {
    // Each flag read back as written, whatever the other three.
    for (int bits = 0; bits < 16; ++bits) {
        Known k;
        k.game.Gagne = bits & 1;
        k.game.Perdu = bits & 2;
        k.game.JoueurAtriche = bits & 4;
        k.game.CombVue = bits & 8;
        PrefsAppValues a;
        GameState g;
        // A full write followed by a full read. The file must stay complete for every flag
        // combination.
        const auto o = Prefs::ApplyLines(Prefs::SplitLines(Prefs::BuildText(k.input, k.game)), true, false, a, g);
        QVERIFY(o.complete);
        QCOMPARE(g.Gagne, k.game.Gagne);
        QCOMPARE(g.Perdu, k.game.Perdu);
        QCOMPARE(g.JoueurAtriche, k.game.JoueurAtriche);
        QCOMPARE(g.CombVue, k.game.CombVue);
    }
    // Another launch stamp changes the lines holding it, not those holding the fixed stamp.
    Known k;
    Prefs::WriteInput later = k.input;
    // One second later is enough, because the stamp is written down to the second.
    later.app.DateDuJour = later.app.DateDuJour.addSecs(1);
    const QStringList a = QString::fromUtf8(Prefs::BuildText(k.input, k.game)).split("\r\n");
    const QStringList b = QString::fromUtf8(Prefs::BuildText(later, k.game)).split("\r\n");
    QVERIFY(a[0] != b[0]);
    QCOMPARE(a[18], b[18]); // won: False -> fixed stamp
    QVERIFY(a[19] != b[19]); // lost: False -> launch stamp
    QCOMPARE(a[20], b[20]); // cheated: True -> fixed stamp
    // Known leaves CombVue false. Like the lost line, the code-seen line then follows the launch
    // stamp.
    QVERIFY(a[21] != b[21]);
    QCOMPARE(a[24], b[24]); // the code
}

// DateDuJour is preset to a different day. This shows the file's stamp goes into DateDerLaunch
// while today's date is kept.
void TestPrefs::readBackFull() {
    Known k;
    PrefsAppValues a;
    a.DateDuJour = QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5));
    GameState g;
    // The third argument true reads the whole file, including the application values that
    // readBackGameOnly leaves alone.
    const auto o = Prefs::ApplyLines(knownLines(), true, false, a, g);
    QVERIFY(o.complete);
    compareGame(g, k.game, true);
    QCOMPARE(g.CoordPionsPioch, k.input.supply);
    QCOMPARE(o.savedVolume, qint16(65));
    QCOMPARE(o.savedLeft, qint16(-5));
    QCOMPARE(o.savedTop, qint16(40));
    // The control window colour comes back as its text, not as a QColor. ApplyColourText is what
    // applies such a text to a colour.
    QCOMPARE(o.colourText, QStringLiteral("&c12345600"));
    QCOMPARE(a.DateDerLaunch, k.app.DateDuJour);
    QCOMPARE(a.DateDuJour, QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)));
    QCOMPARE(a.AutoCheckUpdt, true);
    QCOMPARE(a.WinCtrlOpen, true);
    QCOMPARE(a.CoulLettr, qint8(12));
    QCOMPARE(a.CoulSymb, qint8(3));
    QCOMPARE(a.Sfx, false);
    // A clean fixture read must neither beep nor open a message box.
    QCOMPARE(CoreAlerts::instance().beeper.count, 0);
    QVERIFY(CoreAlerts::instance().boxes.plainTexts.isEmpty());
}

// Turns the 4-hole state into one a 6-hole board accepts. Unused code holes get colour 11 and
// unused cells become empty. Gagne is also set so the won flag is tried on six holes.
void TestPrefs::sixHoleBoardRoundTrip() {
    Known k;
    GameState& want = k.game;
    want.NbTrous = 6;
    want.Gagne = true;
    for (int h = 0; h < kHoles; ++h) {
        if (want.Combinaison[h] == CaseUnused) want.Combinaison[h] = 11;
        for (int r = 0; r < kRows; ++r)
            if (want.Essai[h][r] == CaseUnused) want.Essai[h][r] = CaseEmpty;
    }
    PrefsAppValues a;
    GameState g;
    QVERIFY(Prefs::ApplyLines(Prefs::SplitLines(Prefs::BuildText(k.input, want)), true, false, a, g).complete);
    compareGame(g, want, true);
}

// With the third argument false, only the game is read. Every application value, and the skin and
// pawn style, must keep what the caller set, checked against the copy in before.
void TestPrefs::readBackGameOnly() {
    Known k;
    PrefsAppValues a;
    a.AutoCheckUpdt = false;
    a.WinCtrlOpen = false;
    a.CoulLettr = 5;
    a.CoulSymb = 6;
    a.Sfx = true;
    a.FichPartie = QStringLiteral("/somewhere/Partie.brixolan");
    a.DateDerLaunch = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    const PrefsAppValues before = a;
    GameState g;
    g.NoSkin = 1;
    g.NoTypPawn = 3;
    const auto o = Prefs::ApplyLines(knownLines(), false, false, a, g);
    QVERIFY(o.complete);
    GameState want = k.game;
    compareGame(g, want, false);
    QCOMPARE(g.NoSkin, qint8(1));
    QCOMPARE(g.NoTypPawn, qint8(3));
    QCOMPARE(a.AutoCheckUpdt, before.AutoCheckUpdt);
    QCOMPARE(a.WinCtrlOpen, before.WinCtrlOpen);
    QCOMPARE(a.CoulLettr, before.CoulLettr);
    QCOMPARE(a.CoulSymb, before.CoulSymb);
    QCOMPARE(a.Sfx, before.Sfx);
    QCOMPARE(a.FichPartie, before.FichPartie);
    QCOMPARE(a.DateDerLaunch, before.DateDerLaunch);
}

// An empty line list stands for a missing file. The result is incomplete, and defaults are put in
// its place.
void TestPrefs::missingFile() {
    PrefsAppValues a;
    a.DateDuJour = QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9));
    GameState g;
    g.CoulPions = {3, 0, 7, 1, 11, 5, 2, 9, 4, 10, 6, 8};
    g.CoordPionsPioch = QStringList{"1,210,300"};
    const auto o = Prefs::ApplyLines({}, true, true, a, g);
    QVERIFY(!o.complete);
    QCOMPARE(g.NbTrous, qint16(4));
    QCOMPARE(g.NbCouleurs, qint16(6));
    QCOMPARE(g.NoNiveau, qint16(0));
    QCOMPARE(o.savedVolume, qint16(80));
    QCOMPARE(o.savedLeft, qint16(-1));
    QCOMPARE(o.savedTop, qint16(-1));
    // CoulPions is reset to 0 through 11 in order, even though the caller had filled it with
    // another order.
    QCOMPARE(g.CoulPions, (std::array<qint8, 12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // With no stamp in the file, the last launch is taken to be today.
    QCOMPARE(a.DateDerLaunch, a.DateDuJour);
    QCOMPARE(a.CoulFondFctrl, QColor(204, 204, 204));
    QCOMPARE(a.CoulSymb, qint8(1));
    QCOMPARE(a.Sfx, true);
    // The game starts out marked lost.
    QVERIFY(g.Perdu);
    // The supply places set beforehand are cleared.
    QVERIFY(g.CoordPionsPioch.isEmpty());
    QVERIFY(CoreAlerts::instance().boxes.plainTexts.isEmpty());
}

// One row per key: how the reader takes a changed line.
// how: "set" replaces the value in place; "dup" adds a second line just
// before "Positions Pions"; "after" adds the line after the rows; "drop"
// removes the key's line; "lower" writes the key in lower case.
void TestPrefs::keyTable_data() {
    // beeps defaults to 0 in the row helper, so only rows that expect a beep give a number.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    auto row = [](const char* name, const char* how, const char* key, const char* value, bool full,
                  const char* field, const char* expected, int beeps = 0) {
        QTest::newRow(name) << how << key << value << full << field << expected << beeps;
    };
    row("launch date parsed", "set", "Date Launch", "2025-02-03 04:05:06", true, "DateDerLaunch", "2025-02-03 04:05:06");
    // An unreadable date leaves DateDerLaunch at today, which is the DateDuJour that keyTable
    // presets.
    row("launch date unparsed keeps today", "set", "Date Launch", "yesterday", true, "DateDerLaunch", "2027-01-02 03:04:05");
    // With the launch date unreadable, the flag lines read as lost, cheated and code seen: "0111"
    // in fieldOf's order.
    row("launch date unparsed: flags off it", "set", "Date Launch", "yesterday", true, "flags", "0111");
    // Only the word true counts as True, in any letter case. Any other word, or no line at all,
    // gives false.
    row("auto check any case", "set", "Auto Check Update", "tRuE", true, "AutoCheckUpdt", "true");
    row("auto check other word", "set", "Auto Check Update", "yes", true, "AutoCheckUpdt", "false");
    row("auto check missing", "drop", "Auto Check Update", "", true, "AutoCheckUpdt", "false");
    // A game-only read (full false) never takes this key, so the default false stays.
    row("auto check not in saved games", "set", "Auto Check Update", "True", false, "AutoCheckUpdt", "false");
    // The volume is taken as written, with no range check.
    row("volume unchecked here", "set", "Vol Son", "150", true, "volume", "150");
    row("volume missing", "drop", "Vol Son", "", true, "volume", "80");
    // The first two comma fields are left and top. Fields that are missing read as 0, so "7" gives
    // "7,0".
    row("window position", "set", "Fenetre WinMain", "100,20,1,1", true, "position", "100,20");
    row("window position, missing fields", "set", "Fenetre WinMain", "7", true, "position", "7,0");
    row("window missing", "drop", "Fenetre WinMain", "", true, "position", "-1,-1");
    row("control window", "set", "Fenetre Ctrl Ouv", "False", true, "WinCtrlOpen", "false");
    row("control colour kept as text", "set", "Couleur Fenetre Controle", "&c010203ff", true, "colourText", "&c010203ff");
    // 13 is refused and the default 0 stays, while 12 is accepted.
    row("letter colour 13 ignored", "set", "Couleur Pion Lettre", "13", true, "CoulLettr", "0");
    row("letter colour 12 taken", "set", "Couleur Pion Lettre", "12", true, "CoulLettr", "12");
    // The number is cut to 16 bits before the range check: 65548 minus 65536 is 12, which passes.
    row("letter colour as 16-bit", "set", "Couleur Pion Lettre", "65548", true, "CoulLettr", "12");
    row("letter colour not in saved games", "set", "Couleur Pion Lettre", "7", false, "CoulLettr", "0");
    // -1 is refused and CoulSymb stays 1.
    row("symbol colour -1 ignored", "set", "Couleur Pion Symbole", "-1", true, "CoulSymb", "1");
    row("holes unchecked", "set", "Nb Trous", "5", true, "NbTrous", "5");
    // As with the letter colour, 65542 minus 65536 gives 6 holes.
    row("holes as 16-bit", "set", "Nb Trous", "65542", true, "NbTrous", "6");
    row("holes in saved games", "set", "Nb Trous", "6", false, "NbTrous", "6");
    row("colours", "set", "Nb Couleurs", "12", false, "NbCouleurs", "12");
    row("level", "set", "No Niveau", "1", true, "NoNiveau", "1");
    row("easy mode", "set", "Mode Facile", "false", true, "ModeFacile", "false");
    row("sounds", "set", "Option Sons", "TRUE", true, "Sfx", "true");
    row("skin -1 ignored", "set", "No Skin", "-1", true, "NoSkin", "0");
    row("skin 5", "set", "No Skin", "5", true, "NoSkin", "5");
    // NumberOf drops the decimals, so 3.9 gives 3. A style of 4 is refused and leaves 0.
    row("pawn style 3.9 gives 3", "set", "No Pawn", "3.9", true, "NoTypPawn", "3");
    row("pawn style 4 ignored", "set", "No Pawn", "4", true, "NoTypPawn", "0");
    // The row number is clamped to 0 through 15. Text with no digits gives 0 through NumberOf.
    row("row 99 gives 15", "set", "No Coup", "99", true, "NoCoup", "15");
    row("row -4 gives 0", "set", "No Coup", "-4", true, "NoCoup", "0");
    row("row of letters gives 0", "set", "No Coup", "abc", false, "NoCoup", "0");
    // A missing won line leaves won false. A missing code-seen or lost line sets that flag true.
    // Cheated keeps the fixture's 1.
    row("won flag missing stays False", "drop", "Partie Gagnee", "", true, "flags", "0010");
    row("code-seen flag missing gives True", "drop", "Combinaison Vue", "", true, "flags", "0011");
    row("lost flag missing gives True", "drop", "Partie Perdue", "", true, "flags", "0110");
    row("supply empty value: no item", "set", "Coord Pions Pioche", "", true, "supply", "");
    // The value is tab-separated. A count other than six beeps once and leaves every check false.
    row("checks of wrong length beep", "set", "Cases Checked", "True\tTrue", true, "CasesChecked", "000000", 1);
    // Six fields where only "true", in any case, counts: fields 1 and 3 give "101000".
    row("checks in any case", "set", "Cases Checked", "true\tx\tTRUE\t\t\t", true, "CasesChecked", "101000");
    // The inserted copy comes later in the keys than the original line, and the later value wins.
    row("duplicate: the second counts", "dup", "No Coup", "7", true, "NoCoup", "7");
    // A key line placed after the board rows is not read as a key, so NoCoup keeps the fixture's
    // 2.
    row("key after the rows not applied", "after", "No Coup", "9", true, "NoCoup", "2");
    row("keys ignore letter case", "lower", "No Coup", "5", true, "NoCoup", "5");
    // "No Coupe" is not taken as "No Coup". The unknown key is skipped and the read goes on.
    row("unknown key skipped", "dup", "No Coupe", "9", true, "NoCoup", "2");
}

void TestPrefs::keyTable() {
    QFETCH(QString, how);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, full);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(int, beeps);
    QStringList lines = knownLines();
    const QString line = key + QStringLiteral(" :@: ") + value;
    // Each mode changes a fresh copy of the fixture's lines. A mode not listed leaves them as they
    // are.
    if (how == "set") setValue(lines, key, value);
    else if (how == "drop") removeKey(lines, key);
    else if (how == "dup") lines.insert(positionsLine(lines), line);
    else if (how == "after") lines.append(line);
    else if (how == "lower") {
        // The original line is removed first. Otherwise it would still be read and hide whether
        // the lowercased key at the top was matched.
        removeKey(lines, key);
        lines.insert(0, line.toLower());
    }
    PrefsAppValues a;
    a.DateDuJour = QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5));
    GameState g;
    const auto o = Prefs::ApplyLines(lines, full, false, a, g);
    QCOMPARE(fieldOf(field, a, g, o), expected);
    // Beeps are checked on every row, so a beep a row does not expect fails it.
    QCOMPARE(CoreAlerts::instance().beeper.count, beeps);
}

// Ways a game can be incomplete; rowsKept: rows that still take the file's values.
void TestPrefs::completeness_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("rowsKept");
    auto row = [](const char* name, const char* how, const char* key, const QString& value, bool complete,
                  int rowsKept = 0) { QTest::newRow(name) << how << key << value << complete << rowsKept; };
    // The fixture as written is complete, and all 16 rows take its values.
    row("as written", "none", "", "", true, 16);
    row("no Positions Pions line", "drop", "Positions Pions", "", false);
    row("Positions Pions False", "set", "Positions Pions", "False", false);
    // The colour list must have twelve entries, each 0 to 11.
    row("colour list of eleven", "set", "Couleurs Pions", "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10", false);
    row("colour list with 12", "set", "Couleurs Pions", "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t12", false);
    // If 256 were cut to 8 bits it would become 0, and the list would then look like a valid 0 to
    // 11 set.
    row("colour 256 never wraps to 0", "set", "Couleurs Pions", "256\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11", false);
    row("no colour list at start-up", "drop", "Couleurs Pions", "", true, 16);
    // The code must unscramble to exactly six fields.
    row("code of five fields", "set", "Combinaison", scrambledCode("-2\t3\t-1\t7\t0"), false);
    row("code not unscramblable", "set", "Combinaison", "zzzz", false);
    row("code missing", "drop", "Combinaison", "", false);
    row("code cell 12", "set", "Combinaison", scrambledCode("-2\t12\t-1\t7\t0\t-2"), false);
    // 267 minus 256 is 11, a valid colour. Refusing it shows the value is not cut to 8 bits.
    row("code cell 267 never wraps", "set", "Combinaison", scrambledCode("-2\t267\t-1\t7\t0\t-2"), false);
    row("code with -2 in a used hole", "set", "Combinaison", scrambledCode("-2\t-2\t-1\t7\t0\t-2"), false);
    row("code without -2 in hole 0", "set", "Combinaison", scrambledCode("1\t3\t-1\t7\t0\t-2"), false);
    // The rows keep their 4-hole shape, with -2 in holes a 6-hole board uses, so the file is
    // refused.
    row("4-hole rows on a 6-hole board", "set", "Nb Trous", "6", false);
    // The file is cut just after Positions Pions, leaving no rows.
    row("file ends after Positions Pions", "cut", "", "0", false);
    // Each row line is six cells followed by six pegs, twelve tab fields in all. Rows 0 to 8 keep
    // their values, and row 9, with eleven fields, is refused and left untouched.
    row("tenth row of eleven fields", "row", "9", "-2\t-1\t-1\t-1\t-1\t-2\t-2\t-1\t-1\t-1\t-1", false, 9);
    row("row cell 99", "row", "3", "-2\t99\t-1\t-1\t-1\t-2\t-2\t-1\t-1\t-1\t-1\t-2", false, 3);
    // 265 cut to 8 bits would be 9. It is refused instead.
    row("row cell 265 never wraps to 9", "row", "0", "-2\t265\t-1\t-1\t-1\t-2\t-2\t-1\t-1\t-1\t-1\t-2", false, 0);
    row("row with -2 in a used hole", "row", "2", "-2\t-2\t-1\t-1\t-1\t-2\t-2\t-1\t-1\t-1\t-1\t-2", false, 2);
    row("key peg 2", "row", "1", "-2\t3\t-1\t0\t7\t-2\t2\t1\t0\t-1\t-2\t-2", false, 1);
    // Only 15 of the 16 rows are present. They are applied, but the game is incomplete.
    row("fifteen rows", "cut", "", "15", false, 15);
    // A 4-hole row has no peg slots 0 and 1: a peg there is refused, -1 and -2 pass.
    row("4-hole peg in slot 0", "row", "1", "-2\t3\t-1\t0\t7\t-2\t1\t-2\t1\t1\t0\t-1", false, 1);
    // A 0 in slot 1 is refused just as a 1 in slot 0 is.
    row("4-hole white peg in slot 1", "row", "0", "-2\t3\t7\t1\t0\t-2\t-2\t0\t1\t0\t0\t-1", false, 0);
    // -1 in slots 0 and 1 passes, and the game stays complete.
    row("4-hole slots 0 and 1 empty", "row", "2", "-2\t-1\t-1\t-1\t-1\t-2\t-1\t-1\t-1\t-1\t-1\t-1", true, 16);
}

void TestPrefs::completeness() {
    QFETCH(QString, how);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, complete);
    QFETCH(int, rowsKept);
    QStringList lines = knownLines();
    // first is the index of the first row line.
    const qsizetype first = positionsLine(lines) + 1;
    if (how == "set") setValue(lines, key, value);
    else if (how == "drop") removeKey(lines, key);
    else if (how == "cut") lines = lines.mid(0, first + value.toInt());
    else if (how == "row") lines[first + key.toInt()] = value;
    Known k;
    PrefsAppValues a;
    GameState g; // CoulPions all 0: a list never filled
    for (int r = 0; r < kRows; ++r)
        for (int h = 0; h < kHoles; ++h) g.Essai[h][r] = 5; // marks rows left untouched
    const auto o = Prefs::ApplyLines(lines, true, false, a, g);
    QCOMPARE(o.complete, complete);
    if (!complete) QVERIFY(g.CoordPionsPioch.isEmpty()); // a new game follows: no saved places
    for (int r = 0; r < rowsKept; ++r)
        for (int h = 0; h < kHoles; ++h) QCOMPARE(g.Essai[h][r], k.game.Essai[h][r]);
    // The first row not kept must still hold 5 everywhere. This shows a bad row is checked whole
    // before anything in it is written.
    if (rowsKept < kRows)
        for (int h = 0; h < kHoles; ++h) QCOMPARE(g.Essai[h][rowsKept], qint8(5));
    if (complete && how == "drop") QCOMPARE(g.CoulPions, (std::array<qint8, 12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// A supply list already holding three entries is replaced by the file's eight in both modes. Only
// the game-only read reports it, with one beep and a box giving LastRowIndex 2, the last index of
// three entries.
void TestPrefs::supplyListAlreadyFilled() {
    auto& alerts = CoreAlerts::instance();
    for (bool full : {false, true}) {
        alerts.reset();
        PrefsAppValues a;
        GameState g;
        g.CoordPionsPioch = QStringList{"1,1,1", "2,2,2", "3,3,3"};
        const auto o = Prefs::ApplyLines(knownLines(), full, false, a, g);
        QVERIFY(o.complete);
        QCOMPARE(g.CoordPionsPioch.size(), 8);
        QCOMPARE(g.CoordPionsPioch.first(), QStringLiteral("3,210,331"));
        if (full) {
            QCOMPARE(alerts.beeper.count, 0);
            QVERIFY(alerts.boxes.plainTexts.isEmpty());
        } else {
            QCOMPARE(alerts.beeper.count, 1);
            QCOMPARE(alerts.boxes.plainTexts, QStringList{QStringLiteral(
                "Error ! Please contact the authors, PrefsLire\nCoordPionsPioch.LastRowIndex should be -1 and not 2")});
        }
    }
}

// A colour with alpha 80 is refused for its transparency, but its red, green and blue are still
// applied. A message box is shown with no beep.
void TestPrefs::transparentColour() {
    auto& alerts = CoreAlerts::instance();
    QColor c(204, 204, 204);
    Prefs::ApplyColourText(c, QStringLiteral("&c01020380"));
    QCOMPARE(c, QColor(1, 2, 3));
    QCOMPARE(alerts.boxes.plainTexts, QStringList{QStringLiteral(
        "Error ! Please contact the authors, PrefsLire\nCan't select a color with transparency.")});
    QCOMPARE(alerts.beeper.count, 0);
    alerts.reset();
    // Text that is not a colour leaves the colour as it was and shows nothing.
    Prefs::ApplyColourText(c, QStringLiteral("not a colour"));
    QCOMPARE(c, QColor(1, 2, 3));
    QVERIFY(alerts.boxes.plainTexts.isEmpty());
}

void TestPrefs::byteOrderMarkAndLineEnds() {
    QByteArray lf = fixture("known_game.txt");
    lf.replace("\r\n", "\n");
    QByteArray cr = fixture("known_game.txt");
    cr.replace("\r\n", "\r");
    const QStringList want = knownLines();
    QCOMPARE(want.size(), 42);
    // A leading byte order mark is dropped, and lines ended by LF alone or CR alone split the same
    // way as CR LF.
    QCOMPARE(Prefs::SplitLines("\xEF\xBB\xBF" + fixture("known_game.txt")), want);
    QCOMPARE(Prefs::SplitLines(lf), want);
    QCOMPARE(Prefs::SplitLines(cr), want);
    // An invalid byte is dropped from its line only.
    QCOMPARE(Prefs::SplitLines("a\xFF" "b\r\nc"), QStringList({"ab", "c"}));
}

// The written path text is "/" plus the path with every slash turned into a backslash, and its
// first two characters then become "/\\". For example, "/tmp/x" becomes "//tmp/x", then
// "\\\\tmp\\x", then "/\\tmp\\x".
void TestPrefs::pathLine() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Ma Partie é.brixolan"));
    QFile(file).open(QIODevice::WriteOnly);
    Known k;
    k.input.app.FichPartie = file;
    QString expected = QStringLiteral("/") + file;
    expected.replace(QLatin1Char('/'), QLatin1Char('\\')).replace(0, 2, QStringLiteral("/\\"));
    const QStringList lines = QString::fromUtf8(Prefs::BuildText(k.input, k.game)).split("\r\n");
    QCOMPARE(lines[6], QStringLiteral("Fichier Partie :@: ") + expected);
    PrefsAppValues a;
    GameState g;
    Prefs::ApplyLines(lines, true, false, a, g);
    QCOMPARE(a.FichPartie, file);
    // Deleted since: an empty value, read back as none.
    QFile::remove(file);
    const QStringList gone = QString::fromUtf8(Prefs::BuildText(k.input, k.game)).split("\r\n");
    QCOMPARE(gone[6], QStringLiteral("Fichier Partie :@: "));
    // FichPartie is preset so that the empty value can be seen to clear it, not just leave it as
    // it was.
    a.FichPartie = QStringLiteral("/x");
    Prefs::ApplyLines(gone, true, false, a, g);
    QCOMPARE(a.FichPartie, QString());
}

// A saved game whose name is not UTF-8 (Latin-1 "café") is written with its
// own bytes and read back whole, whatever the key's case. A reader that
// cleans every line, as an older copy does, still reads the whole game, and
// the saved game's folder.
// A value that holds a line end (a saved game's name may, and the writer
// takes any text) is written empty: the file keeps its 42 lines, each key's
// own, never a line of its own out of the value, which could turn the daily
// network check on.
void TestPrefs::aValueWithALineEnd_data() {
    // Six rows in all: a saved game's name or a supply entry, each with LF, CR or CR LF. The row
    // names spell the bytes out as letters.
    QTest::addColumn<QString>("value"); // "name" or "supply"
    QTest::addColumn<QByteArray>("end");
    for (const char* value : {"name", "supply"})
        for (const char* end : {"\n", "\r", "\r\n"})
            QTest::addRow("%s, %s", value, QByteArray(end).replace('\r', "CR").replace('\n', "LF").constData())
                << QString::fromLatin1(value) << QByteArray(end);
}
void TestPrefs::aValueWithALineEnd() {
    QFETCH(QString, value);
    QFETCH(QByteArray, end);
    // The injected text puts a whole "Auto Check Update :@: True" line between two line ends.
    const QByteArray injected = end + "Auto Check Update :@: True" + end;
    Known k;
    k.input.app.AutoCheckUpdt = false;
    QTemporaryDir dir;
    const QByteArray key = value == QLatin1String("name") ? "Fichier Partie" : "Coord Pions Pioche";
    if (value == QLatin1String("name")) {
        // The file system takes any byte in a name except '/' and NUL, so the file is created by
        // its bytes.
        const QByteArray name = QFile::encodeName(dir.path()) + "/game" + injected + "x.brixolan";
        const int made = ::creat(name.constData(), 0600);
        QVERIFY(made >= 0);
        ::close(made);
        k.input.app.FichPartie = RawPaths::text(name);
        // The file really exists, so an empty value can only come from the line ends, not from a
        // missing file.
        QVERIFY(Fncts::PasNil_Existe_Alias(k.input.app.FichPartie, false));
    } else {
        k.input.supply = QStringList{QStringLiteral("0,230,100") + QString::fromLatin1(injected)};
    }
    const QByteArray text = Prefs::BuildText(k.input, k.game);
    // Equal counts of 42 for CR LF, LF and CR mean there is no lone CR or LF anywhere, and so no
    // line built from the value.
    QCOMPARE(text.count("\r\n"), 42);
    QCOMPARE(text.count('\n'), 42);
    QCOMPARE(text.count('\r'), 42);
    QVERIFY(text.contains("\r\n" + key + " :@: \r\n"));
    PrefsAppValues a;
    GameState g;
    Prefs::ApplyLines(Prefs::SplitLines(text), true, false, a, g);
    // AutoCheckUpdt was written false, and no injected line turns it on when read back.
    QVERIFY(!a.AutoCheckUpdt);
}

void TestPrefs::pathLineNotUtf8() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray name = folder + "/caf\xe9.brixolan";
    const int made = ::creat(name.constData(), 0600);
    QVERIFY(made >= 0);
    ::close(made);
    // QTemporaryDir cannot remove a name that is not UTF-8.
    const auto removed = qScopeGuard([&name] { ::unlink(name.constData()); });
    Known k;
    k.input.app.FichPartie = RawPaths::text(name);
    const QByteArray text = Prefs::BuildText(k.input, k.game);
    const QList<QByteArray> lines = text.split('\n');
    // The expected line is "/\\" plus the name's bytes without their leading '/', with slashes
    // turned into backslashes. It ends with the CR left over from splitting on '\n'.
    const QByteArray line = "Fichier Partie :@: /\\" + QByteArray(name).mid(1).replace('/', '\\') + '\r';
    QCOMPARE(lines[6], line);
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(i == 6 || Fncts::IsValidInEncoding(lines[i], QStringConverter::Utf8), lines[i].constData());

    // The key is matched in any letter case, and the name's bytes come through either way.
    for (const QByteArray& key : {QByteArray("Fichier Partie"), QByteArray("FICHIER partie")}) {
        QByteArray keyed = text;
        keyed.replace("Fichier Partie", key);
        PrefsAppValues a;
        GameState g;
        QVERIFY(Prefs::ApplyLines(Prefs::SplitLines(keyed), true, false, a, g).complete);
        // Turning the read text back into bytes gives exactly the name that was created.
        QCOMPARE(RawPaths::bytes(a.FichPartie), name);
        compareGame(g, k.game, true);
        // Written again as it was read.
        Prefs::WriteInput again = k.input;
        again.app.FichPartie = a.FichPartie;
        // Writing the path again, as it was read, gives the same file byte for byte.
        QCOMPARE(Prefs::BuildText(again, k.game), text);
    }
    QCOMPARE(CoreAlerts::instance().beeper.count, 0);

    QStringList cleaned;
    for (QByteArray l : text.split('\n')) {
        // The last piece is empty, after the final line end.
        if (l.isEmpty()) continue; // after the last line end
        // Removes the CR that splitting on '\n' leaves at the end of each line.
        l.chop(1);
        cleaned << QString::fromUtf8(Fncts::IsValidInEncoding(l, QStringConverter::Utf8)
                                         ? l
                                         : Fncts::NettoiBadEncod(l, QStringConverter::Utf8));
    }
    PrefsAppValues a;
    GameState g;
    QVERIFY(Prefs::ApplyLines(cleaned, true, false, a, g).complete);
    compareGame(g, k.game, true);
    // Cleaning drops the invalid byte, so the path read is the cleaned name in the same folder.
    QCOMPARE(a.FichPartie, dir.filePath(QStringLiteral("caf.brixolan")));
}

// NumberOf reads a leading whole number. Decimals are dropped toward zero, trailing text is
// ignored, and a leading space is skipped. No digits gives 0, and a value outside 32 bits also
// gives 0 rather than being clamped.
void TestPrefs::numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("negative") << "-4" << -4;
    QTest::newRow("decimals dropped") << "3.9" << 3;
    QTest::newRow("negative decimals toward zero") << "-3.9" << -3;
    QTest::newRow("trailing text") << "12abc" << 12;
    QTest::newRow("leading space") << " 7" << 7;
    QTest::newRow("none") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // 2147483648 does not fit in an int, so the literal is written as long long before the cast.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("beyond 32 bits") << "2147483648" << 0;
    QTest::newRow("far beyond") << "99999999999999999999999" << 0;
}

void TestPrefs::numbers() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(Prefs::NumberOf(text), number);
}

BRIXOLAN_CORE_TEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
