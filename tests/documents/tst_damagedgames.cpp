// Saved games and preferences holding settings or cells out of range: a game
// counts as complete only when the board its settings give, once the Options
// menu has repaired them, can show every cell; otherwise the file starts a
// new game, through the open command as well as at start-up.

#include "CommandFixture.h"
#include "TestMain.h"
#include "core/storage/PrefsText.h"
#include "core/values/Scrambler.h"
#include "documents/DataFolder.h"
#include "documents/PrefsAppValues.h"
#include "util/Fncts.h"
#include "util/Localisation.h"

#include <QTemporaryDir>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

const std::array<qint8, kColours> kColourList{3, 0, 7, 1, 11, 5, 2, 9, 4, 10, 6, 8};

// A game of `holes` holes and 8 colours at its third row. Every cell uses
// one of the first six colours of the list, so that it still fits a board
// of six colours.
GameState baseGame(int holes) {
    GameState g;
    g.NbTrous = qint16(holes);
    g.NbCouleurs = 8;
    g.NoNiveau = NivNormal;
    g.CoulPions = kColourList;
    g.NoCoup = 2;
    g.Perdu = false;
    const qint8 off = holes == 4 ? qint8(CaseUnused) : qint8(CaseEmpty);
    const qint8 noSlot = holes == 4 ? qint8(FicheNoSlot) : qint8(FicheNone);
    auto setRow = [&](int r, Row6 cells, Row6 pegs) {
        for (int h = 0; h < kHoles; ++h) {
            g.Essai[h][r] = cells[h];
            g.EssaiReponse[h][r] = pegs[h];
        }
    };
    for (int r = 0; r < kRows; ++r) setRow(r, {off, -1, -1, -1, -1, off}, {noSlot, noSlot, -1, -1, -1, -1});
    setRow(0, {off, 3, 7, 1, 0, off}, {noSlot, noSlot, 1, 0, 0, -1});
    setRow(1, {off, 3, -1, 0, 7, off}, {noSlot, noSlot, 1, 1, 0, -1});
    g.Combinaison = holes == 4 ? Row6{-2, 3, 7, 0, 1, -2} : Row6{11, 3, 7, 0, 1, 5};
    return g;
}

QString plainCode(const Row6& code) {
    QStringList fields;
    for (qint8 v : code) fields << QString::number(v);
    return fields.join(QLatin1Char('\t'));
}

// The file of baseGame(holes) with its edits: keyed values ("Key=value"), a
// row line replaced, the secret replaced (plain, scrambled here).
QByteArray damagedFile(int holes, const QStringList& edits, int rowNo, const QString& rowText, const QString& code) {
    Prefs::WriteInput in;
    in.app = PrefsValuesOf(App::get());
    in.app.DateDuJour = QDateTime(QDate(2026, 12, 12), QTime(20, 0));
    in.frame = QRect(40, 60, WinMain::kContentWidth, WinMain::kContentHeight);
    QStringList lines = QString::fromUtf8(Prefs::BuildText(in, baseGame(holes))).split(QStringLiteral("\r\n"));
    auto setValue = [&](const QString& key, const QString& value) {
        const QString head = key + QStringLiteral(" :@: ");
        for (QString& line : lines)
            if (line.startsWith(head)) {
                line = head + value;
                return;
            }
        qFatal("no key %s", qPrintable(key));
    };
    for (const QString& edit : edits) setValue(edit.section(QLatin1Char('='), 0, 0), edit.section(QLatin1Char('='), 1));
    if (!code.isEmpty())
        setValue(QStringLiteral("Combinaison"), Fncts::CoDec(code, QLatin1String(ScramblerKeys::Combinaison), true, 1));
    if (rowNo >= 0) lines[lines.indexOf(QStringLiteral("Positions Pions :@: True")) + 1 + rowNo] = rowText;
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What the board shows must be possible: -2 exactly in the holes a 4-hole
// board does not use, elsewhere empty or a colour in play.
bool boardIsPossible(const WinMain& wm, QString& why) {
    auto cellOk = [&](qint8 v, int h) {
        if (wm.NbTrous == 4 && (h == 0 || h == 5)) return v == CaseUnused;
        return v == CaseEmpty ||
               std::find(wm.CoulPions.begin(), wm.CoulPions.begin() + wm.NbCouleurs, v) != wm.CoulPions.begin() + wm.NbCouleurs;
    };
    for (int h = 0; h < kHoles; ++h) {
        if (!cellOk(wm.Combinaison[h], h)) {
            why = QStringLiteral("secret hole %1 holds %2").arg(h).arg(wm.Combinaison[h]);
            return false;
        }
        for (int r = 0; r < kRows; ++r)
            if (!cellOk(wm.Essai[h][r], h)) {
                why = QStringLiteral("row %1 hole %2 holds %3").arg(r).arg(h).arg(wm.Essai[h][r]);
                return false;
            }
    }
    return true;
}

// The current row of the damaged-file table: the file, whether it holds a
// complete game, and how many developer messages opening it shows.
struct DamagedRow {
    QByteArray bytes;
    bool complete = false;
    int messages = 0;
};
DamagedRow fetchDamagedRow() {
    QFETCH(int, holes);
    QFETCH(QStringList, edits);
    QFETCH(int, rowNo);
    QFETCH(QString, rowText);
    QFETCH(QString, code);
    QFETCH(bool, complete);
    QFETCH(int, messages);
    return {damagedFile(holes, edits, rowNo, rowText, code), complete, messages};
}

bool idleAfterOpenPending(WinMain& wm) { return wm.ThrNo == 13 && wm.TimerDoEv()->isActive(); }
bool shakePending(WinMain& wm) { return wm.ThrNo == 7 && wm.TimerDoEv()->isActive(); }

} // namespace

class TestDamagedGames : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    WinMain* wm = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString& name) const { return dir->filePath(name); }

private slots:
    void init() {
        fp.reset();
        dir = std::make_unique<QTemporaryDir>();
        App::get().FichPartie = path("previous.brixolan");
        App::get().OpEnCours = false;
        wm = &test::freshMainWindow();
        test::startIdleGame(*wm);
        Fncts::AinitProg = true;
        fp.reset();
    }

    void damagedFiles_data() {
        QTest::addColumn<int>("holes");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("rowNo");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("messages"); // repairs reported by the Options menu
        auto row = [](const char* name, int holes, QStringList edits, bool complete, int messages, int rowNo = -1,
                      const char* rowText = "", const char* code = "") {
            QTest::newRow(name) << holes << edits << rowNo << QString::fromLatin1(rowText) << QString::fromLatin1(code)
                                << complete << messages;
        };
        // Colours 2 and 9 are the 7th and 8th of the list, 4 the 9th.
        row("4 holes as written", 4, {}, true, 0);
        row("6 holes as written", 6, {}, true, 0);
        row("6 holes read as 5 (a 4-hole board)", 6, {"Nb Trous=5"}, false, 1);
        row("6 holes read as 4", 6, {"Nb Trous=4"}, false, 0);
        row("6 holes read as 0", 6, {"Nb Trous=0"}, false, 1);
        row("4 holes read as 5: the 4-hole board shows it", 4, {"Nb Trous=5"}, true, 1);
        row("99 colours (six), a row with the 7th", 4, {"Nb Couleurs=99"}, false, 1, 0,
            "-2\t2\t7\t1\t0\t-2\t-2\t-2\t1\t0\t0\t-1");
        row("-8 colours (six), the secret with the 8th", 4, {"Nb Couleurs=-8"}, false, 1, -1, "", "-2\t9\t7\t0\t1\t-2");
        row("7 colours (six): every cell among them", 4, {"Nb Couleurs=7"}, true, 1);
        row("6 colours, secret colour 9 not in play", 4, {"Nb Couleurs=6"}, false, 0, -1, "", "-2\t9\t7\t0\t1\t-2");
        row("8 colours, secret colour 9 in play", 4, {}, true, 0, -1, "", "-2\t9\t7\t0\t1\t-2");
        row("6 colours, a later row with the 7th", 6, {"Nb Couleurs=6"}, false, 0, 9,
            "-1\t2\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1");
        row("12 colours, a later row with the 9th", 6, {"Nb Couleurs=12"}, true, 0, 9,
            "-1\t4\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1");
        row("level 7: no cell depends on it", 4, {"No Niveau=7"}, true, 1);
        // The supply places saved for 8 colours do not fit the 6 laid out:
        // dropped, the supply laid out afresh, no second message.
        row("9 colours (six), places saved for eight", 4,
            {"Nb Couleurs=9", "Coord Pions Pioche=3,231,40\t0,231,80\t7,231,120\t1,231,160\t11,231,200\t"
                              "5,231,240\t2,231,280\t9,231,320"},
            true, 1);
        // A file cut inside its last field: "-1" left as "-", or as nothing.
        row("cut to a sign", 4, {}, false, 0, 15, "-2\t-1\t-1\t-1\t-1\t-2\t-2\t-2\t-1\t-1\t-1\t-");
        row("cut to an empty field", 4, {}, false, 0, 15, "-2\t-1\t-1\t-1\t-1\t-2\t-2\t-2\t-1\t-1\t-1\t");
        row("three settings out of range", 6, {"Nb Trous=3", "Nb Couleurs=13", "No Niveau=-1"}, false, 3);
    }

    // Through the open command: a complete game is laid out as read, anything
    // else starts a new game and shakes the cover; either way the board can
    // show what it holds.
    void damagedFiles() {
        const auto [bytes, complete, messages] = fetchDamagedRow();
        const QString file = path("damaged.brixolan");
        writeAll(file, bytes);
        fp.files.openAnswers = {file};
        App::get()._FichierOuvrirPartie_Action();

        QString why;
        QVERIFY2(boardIsPossible(*wm, why), qPrintable(why));
        QCOMPARE(fp.boxes.plainTexts.size(), messages);
        for (const QString& text : std::as_const(fp.boxes.plainTexts))
            QVERIFY2(text.startsWith(QStringLiteral("Error ! Please contact the authors.\nMajMenuOptions, ")),
                     qPrintable(text));
        if (complete) {
            QCOMPARE(wm->NoCoup, qint16(2));
            QCOMPARE(wm->Essai[3][0], qint8(1));
            QCOMPARE(App::get().FichPartie, file);
            QVERIFY(idleAfterOpenPending(*wm));
        } else {
            QCOMPARE(wm->NoCoup, qint16(0));
            QCOMPARE(wm->Essai[3][0], qint8(CaseEmpty));
            QCOMPARE(App::get().FichPartie, path("previous.brixolan"));
            QVERIFY(shakePending(*wm));
        }
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        test::runChain(*wm);
        QVERIFY(Fncts::DrapMenu);
    }

    // The preferences file at start-up follows the same rule: a game its
    // board cannot show is not restored, and the about box follows.
    void damagedPreferencesAtStartUp_data() { damagedFiles_data(); }
    void damagedPreferencesAtStartUp() {
        const auto [bytes, complete, messages] = fetchDamagedRow();
        delete WinMain::current();
        QVERIFY(Fncts::DefDossAppDataPref());
        writeAll(Fncts::PrefsFilePath(), bytes);
        wm = &WinMain::get(); // opens again, reading the preferences file

        QString why;
        QVERIFY2(boardIsPossible(*wm, why), qPrintable(why));
        QCOMPARE(fp.boxes.plainTexts.size(), messages);
        QCOMPARE(wm->ThrNo, qint16(15));
        QCOMPARE(wm->ThrPd1, complete); // no complete game: the about box
        QCOMPARE(wm->NoCoup, qint16(complete ? 2 : 0));
        QFile::remove(Fncts::PrefsFilePath());
    }

    // The example of a hand-edited saved game: its settings are stored as
    // read, the Options menu reports and repairs the board size once, and the
    // game, which a 4-hole board cannot show, gives way to a new one.
    void sixHolesReadAsFive() {
        const QString file = path("five holes.brixolan");
        writeAll(file, damagedFile(6, {QStringLiteral("Nb Trous=5")}, -1, QString(), QString()));
        QList<qint16> holesWhileReported;
        fp.boxes.whilePlainShown = [&](const QString&) { holesWhileReported << wm->NbTrous; };
        fp.files.openAnswers = {file};
        App::get()._FichierOuvrirPartie_Action();

        QCOMPARE(fp.boxes.plainTexts,
                 QStringList{QStringLiteral("Error ! Please contact the authors.\nMajMenuOptions, NbTrous = 5")});
        QCOMPARE(holesWhileReported, QList<qint16>{5}); // stored as read
        QCOMPARE(wm->NbTrous, qint16(4));
        QVERIFY(test::item("OptionsPlateau", 0)->isChecked());
        QVERIFY(!test::item("OptionsPlateau", 1)->isChecked());
        // A new 4-hole game, counted as saved, the file not taken as the current one.
        QCOMPARE(wm->NoCoup, qint16(0));
        for (int r = 0; r < kRows; ++r) {
            QCOMPARE(wm->Essai[0][r], qint8(CaseUnused));
            QCOMPARE(wm->Essai[5][r], qint8(CaseUnused));
        }
        QCOMPARE(wm->Combinaison[0], qint8(CaseUnused));
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        QCOMPARE(App::get().FichPartie, path("previous.brixolan"));
        QVERIFY(!fp.sounds.playedNames().contains(QStringLiteral("Carillon"))); // nothing was opened
        QVERIFY(shakePending(*wm));
        test::runChain(*wm);
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(fp.boxes.plainTexts.size(), 1);
    }

    // A game in progress; a saved game at level 7 handed over, "Ne pas
    // enregistrer", and while the Options menu reports the level, a complete
    // Expert 6-hole game handed over by another launch. The board is busy
    // under the message: the second document is refused with the message of
    // an operation under way and never opened, and the first one ends as its
    // own open: its game, its level repaired, its file the current one.
    void documentDuringADeveloperMessage() {
        const QString first = path("level7.brixolan");
        const QString second = path("expert.brixolan");
        writeAll(first, damagedFile(4, {QStringLiteral("No Niveau=7")}, -1, QString(), QString()));
        writeAll(second, damagedFile(6, {QStringLiteral("No Niveau=2")}, -1, QString(), QString()));
        wm->NoCoup = 1; // a row played since the last save
        fp.boxes.answers = {3, 3}; // "Ne pas enregistrer", whenever asked
        bool busyUnderMessage = false;
        fp.boxes.whilePlainShown = [&](const QString&) {
            busyUnderMessage = !Fncts::DrapMenu;
            App::get().Event_DocumentOpened(second);
        };
        App::get().Event_DocumentOpened(first);

        QCOMPARE(fp.boxes.plainTexts,
                 QStringList{QStringLiteral("Error ! Please contact the authors.\nMajMenuOptions, NoNiveau = 7")});
        QVERIFY(busyUnderMessage);
        QCOMPARE(fp.boxes.requests.size(), 2);
        QCOMPARE(fp.boxes.requests.at(0).message, Localisation::Txt_EnrPartieEnCours());
        QCOMPARE(fp.boxes.requests.at(1).message, Localisation::Txt_OpEnCours());
        QCOMPARE(fp.beeper.count, 2); // the question's, the refusal's
        QCOMPARE(wm->NbTrous, qint16(4));
        QCOMPARE(wm->NbCouleurs, qint16(8));
        QCOMPARE(wm->NoNiveau, qint16(NivDebutant));
        QVERIFY(test::item("OptionsNiveau", 0)->isChecked());
        QCOMPARE(wm->NoCoup, qint16(2));
        QCOMPARE(wm->Essai[3][0], qint8(1));
        QCOMPARE(App::get().FichPartie, first);
        QVERIFY(idleAfterOpenPending(*wm));
        test::runChain(*wm);
        QVERIFY(Fncts::DrapMenu);
        // Dropped, not opened once the board is idle again.
        App::get().EvOpDoc(QString());
        QCOMPARE(wm->NbTrous, qint16(4));
        QCOMPARE(App::get().FichPartie, first);
    }

    // At start-up the report comes before start-up has finished: a document
    // handed over under it is held, not refused, and opened at the end of
    // the opening.
    void documentHeldUnderAStartUpMessage() {
        delete WinMain::current();
        Fncts::AinitProg = false; // as at a launch
        App::get().AutoCheckUpdt = false;
        QVERIFY(Fncts::DefDossAppDataPref());
        writeAll(Fncts::PrefsFilePath(), damagedFile(4, {QStringLiteral("No Niveau=7")}, -1, QString(), QString()));
        const QString expert = path("expert.brixolan");
        writeAll(expert, damagedFile(6, {QStringLiteral("No Niveau=2")}, -1, QString(), QString()));
        fp.boxes.whilePlainShown = [&](const QString&) { App::get().Event_DocumentOpened(expert); };
        wm = &WinMain::get(); // opens again, reading the preferences file
        QFile::remove(Fncts::PrefsFilePath());

        QCOMPARE(fp.boxes.plainTexts.size(), 1);
        QVERIFY(fp.boxes.requests.isEmpty());
        QCOMPARE(fp.beeper.count, 0);
        QCOMPARE(wm->NbTrous, qint16(4));
        QCOMPARE(wm->NoNiveau, qint16(NivDebutant));
        QCOMPARE(wm->ThrNo, qint16(15));
        wm->TimerDoEv()->stop();
        fp.boxes.answers = {3}; // "Ne pas enregistrer"
        wm->TimerDoEv_Action(); // the opening's last step
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_EnrPartieEnCours());
        QCOMPARE(wm->NbTrous, qint16(6));
        QCOMPARE(wm->NoNiveau, qint16(NivExpert));
        QCOMPARE(App::get().FichPartie, expert);
        wm->hide();
    }

    void cleanup() {
        fp.boxes.whilePlainShown = nullptr;
        Fncts::DrapMenu = true;
        App::get().OpEnCours = false;
        if (wm && wm->TimerDoEv()) wm->TimerDoEv()->stop();
    }
};

BRIXOLAN_TEST_MAIN(TestDamagedGames)
#include "tst_damagedgames.moc"
