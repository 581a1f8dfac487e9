// The clipboard code: the block reader on plain text (where it finds the
// block, what it refuses), the copy and paste commands on a real board, and
// the new game made from the current attempt.

#include "CommandFixture.h"
#include "TestMain.h"
#include "core/values/ClipboardBlock.h"
#include "core/values/Scrambler.h"
#include "core/values/TextParts.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Six lines: 4 holes, 8 colours, level 1, easy mode on, the order of the twelve colours, and the
// six-cell code that blockFound expects.
const QString kPayload = QStringLiteral("4\n8\n1\nTrue\n3\t7\t0\t11\t5\t9\t2\t10\t1\t4\t6\t8\n-2\t3\t3\t0\t7\t-2");

QString scrambled(const QString& payload) {
    // Encodes with the clipboard scrambler key, giving the text that sits between a block's
    // markers.
    return Fncts::CoDec(payload, QLatin1String(ScramblerKeys::PressePapiers), true, 1);
}
// Wraps the scrambled payload in Brix" … "Brix markers.
QString block(const QString& payload) { return "Brix\"" + scrambled(payload) + "\"Brix"; }

// The example payload with one line replaced (1-based).
QString payloadWith(int line, const QString& text) {
    QStringList lines = kPayload.split('\n');
    lines[line - 1] = text;
    return lines.join('\n');
}

struct Settings {
    // A snapshot of the game settings and colour order, compared with the defaulted == to check
    // whether a command changed any of them.
    qint16 trous, couleurs, niveau;
    bool facile;
    std::array<qint8, kColours> colours;
    static Settings of(const WinMain& wm) {
        return {wm.NbTrous, wm.NbCouleurs, wm.NoNiveau, wm.ModeFacile, wm.CoulPions};
    }
    bool operator==(const Settings&) const = default;
};

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();
    WinMain* wm = nullptr;

    void setCurrentRow(Row6 cells) {
        // Writes one attempt into column NoCoup of Essai, which the copy command and
        // new-game-from-the-attempt command read.
        for (int h = 0; h < kHoles; ++h) wm->Essai[h][wm->NoCoup] = cells[h];
    }
    bool coverChainEndsIdle() {
        // Returns false if the menu is already enabled or the chain timer is not running.
        // Otherwise it runs the chain and reports whether the menu flag was turned back on by the
        // end.
        if (Fncts::DrapMenu || !wm->TimerDoEv()->isActive()) return false;
        test::runChain(*wm);
        return Fncts::DrapMenu;
    }

private slots:
    void init() {
        fp.reset();
        App::get().Sfx = true;
        wm = &test::freshMainWindow();
        wm->CoulPions = {5, 2, 9, 0, 11, 3, 7, 1, 10, 4, 8, 6}; // shuffled by each new game
        test::startIdleGame(*wm);
        fp.reset();
    }
    void cleanup() {
        // Stops any pending chain so it cannot fire into the next test.
        Fncts::DrapMenu = true;
        if (wm && wm->TimerDoEv()) wm->TimerDoEv()->stop();
    }

    // ---- the reader on plain text -----------------------------------------------

    void blockFound_data() {
        QTest::addColumn<QString>("text");
        const QString b = block(kPayload);
        QTest::newRow("as copied") << "Copiez le texte ci-dessous\nPlateau : 4 trous\n" + b + "\n";
        // The block is still found after "> " quote prefixes and with text around it that contains
        // its own quotes.
        QTest::newRow("inside quoted mail") << "Hello,\n> Copiez ceci :\n> Plateau\n> " + b + "\n> \nBye \"you\"";
        QTest::newRow("markers in other cases") << "see bRIX\"" + scrambled(kPayload) + "\"brIx there";
        // A quoted string with no markers is still taken as the block, as is the bare payload
        // below.
        QTest::newRow("between quotes, no markers") << "code: \"" + scrambled(kPayload) + "\" thanks";
        QTest::newRow("bare payload") << scrambled(kPayload);
        QTest::newRow("closing marker lost, quotes kept") << "Brix\"" + scrambled(kPayload) + "\"";
        // Payload lines ending in CR LF or in CR alone read the same as with LF.
        QTest::newRow("CR LF payload lines") << block(QString(kPayload).replace("\n", "\r\n"));
        QTest::newRow("CR payload lines") << block(QString(kPayload).replace("\n", "\r"));
        QTest::newRow("easy mode in capitals") << block(payloadWith(4, "TRUE"));
    }
    void blockFound() {
        QFETCH(QString, text);
        const auto game = ClipboardBlock::Read(text);
        QVERIFY(game);
        QCOMPARE(game->NbTrous, qint16(4));
        QCOMPARE(game->NbCouleurs, qint16(8));
        QCOMPARE(game->NoNiveau, qint16(1));
        QVERIFY(game->ModeFacile);
        QCOMPARE(game->CoulPions, (std::array<qint8, 12>{3, 7, 0, 11, 5, 9, 2, 10, 1, 4, 6, 8}));
        QCOMPARE(game->Combinaison, (Row6{-2, 3, 3, 0, 7, -2}));
    }

    void blockRefused_data() {
        QTest::addColumn<QString>("text");
        // Rows that change one line of a valid payload each. Holes must be 4 or 6, colours 6, 8 or
        // 10, and the level 0 to 2, as these rows and edgeValuesAccepted show.
        QTest::newRow("5 holes") << block(payloadWith(1, "5"));
        QTest::newRow("7 colours") << block(payloadWith(2, "7"));
        QTest::newRow("level 3") << block(payloadWith(3, "3"));
        QTest::newRow("level -1") << block(payloadWith(3, "-1"));
        QTest::newRow("holes not a number") << block(payloadWith(1, "4x"));
        // The colour order needs exactly twelve distinct entries, each from 0 to 11.
        QTest::newRow("colour list of 11") << block(payloadWith(5, "3\t7\t0\t11\t5\t9\t2\t10\t1\t4\t6"));
        QTest::newRow("colour list of 13") << block(payloadWith(5, "3\t7\t0\t11\t5\t9\t2\t10\t1\t4\t6\t8\t8"));
        QTest::newRow("colour 12") << block(payloadWith(5, "3\t7\t0\t12\t5\t9\t2\t10\t1\t4\t6\t8"));
        QTest::newRow("colour twice") << block(payloadWith(5, "3\t3\t0\t11\t5\t9\t2\t10\t1\t4\t6\t8"));
        QTest::newRow("code of 5") << block(payloadWith(6, "-2\t3\t3\t0\t7"));
        QTest::newRow("code of 7") << block(payloadWith(6, "-2\t3\t3\t0\t7\t-2\t1"));
        QTest::newRow("cell not in play") << block(payloadWith(6, "-2\t3\t4\t0\t7\t-2"));  // 4 is the 10th colour
        QTest::newRow("cell 200") << block(payloadWith(6, "-2\t3\t200\t0\t7\t-2"));
        // An empty hole (−1) is accepted only at level 2, as edgeValuesAccepted shows.
        QTest::newRow("empty hole below expert") << block(payloadWith(6, "-2\t3\t-1\t0\t7\t-2"));
        // On a 4-hole board, holes 0 and 5 must hold −2, and a used hole may not.
        QTest::newRow("colour in hole 0 of 4") << block(payloadWith(6, "3\t3\t3\t0\t7\t-2"));
        QTest::newRow("-2 in a used hole") << block(payloadWith(6, "-2\t-2\t3\t0\t7\t-2"));
        // The payload must have exactly six lines.
        QTest::newRow("seventh line") << block(kPayload + "\nmore");
        QTest::newRow("five lines") << block(kPayload.section('\n', 0, 4));
        QTest::newRow("not unscramblable") << QStringLiteral("Brix\"zz%zz\"Brix");
        QTest::newRow("empty text") << QString();
        // A valid block after 70 000 spaces is refused, so a size limit applies to the whole text.
        QTest::newRow("huge text") << QString(70000, QLatin1Char(' ')) + block(kPayload);
    }
    void blockRefused() {
        QFETCH(QString, text);
        QVERIFY(!ClipboardBlock::Read(text));
    }

    void edgeValuesAccepted() {
        // Twelve zeros stand for the plain order; the expert level may hide empty holes.
        const auto zeros = ClipboardBlock::Read(block(
            "6\n6\n2\nFalse\n0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n-1\t0\t5\t-1\t1\t1"));
        QVERIFY(zeros);
        QCOMPARE(zeros->CoulPions, (std::array<qint8, 12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(zeros->Combinaison, (Row6{-1, 0, 5, -1, 1, 1}));
        QVERIFY(!zeros->ModeFacile);
    }

    // ---- copy and paste on the board ----------------------------------------------

    void copyThenPasteGivesTheSameGame() {
        wm->NbTrous = 6;
        wm->NbCouleurs = 10;
        wm->NoNiveau = 1;
        wm->ModeFacile = true;
        // Starts a new game with these settings. runChain finishes its animation, and the menu
        // flag is set so the copy command is allowed.
        wm->Initialisation(true, TireNouvelle);
        test::runChain(*wm);
        Fncts::DrapMenu = true;
        test::openMenuBar();
        // This row uses the colour at position 9, which is in play with 10 colours, and repeats
        // it, which level 1 allows.
        setCurrentRow({wm->CoulPions[0], wm->CoulPions[9], wm->CoulPions[9], wm->CoulPions[3], wm->CoulPions[4],
                       wm->CoulPions[5]});
        const Row6 row = {wm->CoulPions[0], wm->CoulPions[9], wm->CoulPions[9], wm->CoulPions[3], wm->CoulPions[4],
                          wm->CoulPions[5]};
        const Settings before = Settings::of(*wm);
        QVERIFY(App::get()._FichierCombPressPap_Action());
        QCOMPARE(fp.sounds.playedNames(), QStringList{QStringLiteral("Diapo")});
        const QStringList lines = clipboard().text().split('\n');
        // Four parts, because the third line ends in a newline and leaves an empty last part.
        QCOMPARE(lines.size(), 4); // three lines, each ended
        // The first line is built from the three pieces of the localised copy text, with the paste
        // command's menu name and the program name in between.
        QCOMPARE(lines.at(0), Fncts::FracTexte(Localisation::Txt_CopierCombinaison(), 1) +
                                  Localisation::Menu_FichierNouvPartPap() +
                                  Fncts::FracTexte(Localisation::Txt_CopierCombinaison(), 2) + "Brixolan" +
                                  Fncts::FracTexte(Localisation::Txt_CopierCombinaison(), 3));
        QCOMPARE(lines.at(1), QStringLiteral("Plateau : 6 trous, Nombre de pions : 10, Niveau : Normal - Mode facile"));
        QVERIFY(lines.at(2).startsWith("Brix\"") && lines.at(2).endsWith("\"Brix"));

        // Another game under other settings, then the paste.
        test::startIdleGame(*wm);
        fp.reset();
        QVERIFY(App::get()._FichierNouvPartPpap_Action());
        QCOMPARE(Settings::of(*wm), before);
        QCOMPARE(wm->Combinaison, row);
        // Set for a pasted secret, where pasteRefused finds it clear for a computer-drawn one.
        QVERIFY(wm->CombVue);
        QCOMPARE(wm->NoCoup, qint16(0));
        QCOMPARE(wm->DebCoup, qint16(0));
        QCOMPARE(fp.beeper.count, 0);
        // The Options menu shows the pasted settings.
        QVERIFY(test::item("OptionsPlateau", 1)->isChecked());
        QVERIFY(test::item("OptionsNbC", 2)->isChecked());
        QVERIFY(test::item("OptionsNiveau", 1)->isChecked());
        QVERIFY(test::item("OptionsFacile")->isChecked());
        QVERIFY(coverChainEndsIdle()); // the cover shakes, then the board is idle
    }

    void copyAfterTheEndCopiesTheSecret() {
        wm->Combinaison = {-2, wm->CoulPions[1], wm->CoulPions[2], wm->CoulPions[2], wm->CoulPions[0], -2};
        wm->Gagne = true;
        // After a win, the copy command takes the secret; this row would fail as a code.
        setCurrentRow({-2, -1, -1, -1, -1, -2}); // not a code, and not looked at
        App::get()._FichierCombPressPap_Action();
        const auto game = ClipboardBlock::Read(clipboard().text());
        QVERIFY(game);
        QCOMPARE(game->Combinaison, wm->Combinaison);
    }

    void copyRefusesARowThatIsNoCode() {
        clipboard().setText(QStringLiteral("untouched"));
        // The same colour appears in two holes, which the refusal message says only another level
        // accepts.
        setCurrentRow({-2, wm->CoulPions[1], wm->CoulPions[1], wm->CoulPions[2], wm->CoulPions[3], -2});
        App::get()._FichierCombPressPap_Action();
        QCOMPARE(fp.beeper.count, 1);
        QVERIFY(fp.boxes.lastText().endsWith(QStringLiteral("Elle doit être du niveau Débutant.")));
        // The refusal uses a note-icon box; the clipboard keeps its text and no sound plays.
        QCOMPARE(fp.boxes.requests.last().icon, int(Fncts::DiagNote));
        QCOMPARE(clipboard().text(), QStringLiteral("untouched"));
        QVERIFY(fp.sounds.playedNames().isEmpty());
    }

    void pasteRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("no text") << QString() << false;
        // An empty string on the clipboard counts as text, unlike a cleared clipboard.
        QTest::newRow("empty text") << QString() << true;
        QTest::newRow("hostile settings") << block("9\n99\n7\nTrue\n0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n1\t1\t1\t1\t1\t1")
                                         << true;
        QTest::newRow("cell not in play") << block(payloadWith(6, "-2\t3\t4\t0\t7\t-2")) << true;
        QTest::newRow("huge text") << QString(70000, QLatin1Char('x')) + block(kPayload) << true;
    }
    void pasteRefused() {
        QFETCH(QString, text);
        QFETCH(bool, hasText);
        if (hasText) clipboard().setText(text);
        else clipboard().clear();
        const Settings before = Settings::of(*wm);
        // A mark in the next row shows whether the board was reset; a refused paste still starts a
        // computer game, which empties it.
        wm->Essai[1][0] = wm->CoulPions[0];
        App::get()._FichierNouvPartPpap_Action();
        QCOMPARE(fp.beeper.count, 1);
        QVERIFY(fp.boxes.requests.isEmpty());
        const Settings after = Settings::of(*wm);
        // Fields are compared one by one, without the colour order, which a new game reshuffles.
        QCOMPARE(after.trous, before.trous);
        QCOMPARE(after.couleurs, before.couleurs);
        QCOMPARE(after.niveau, before.niveau);
        QCOMPARE(after.facile, before.facile);
        QVERIFY(!wm->CombVue); // a secret drawn by the computer
        QCOMPARE(int(wm->Essai[1][0]), int(CaseEmpty));
        QVERIFY(coverChainEndsIdle());
    }

    void pasteAsksAboutAnUnsavedGameFirst() {
        clipboard().setText(block(kPayload));
        // A move played makes the game unsaved, so the paste asks first.
        wm->NoCoup = 1;
        fp.boxes.answers = {2}; // Annuler
        App::get()._FichierNouvPartPpap_Action();
        QCOMPARE(fp.boxes.lastText(), Localisation::Txt_EnrPartieEnCours());
        QCOMPARE(wm->NoCoup, qint16(1));
        // Still 6 colours, not the pasted 8: answering Annuler stops the paste before anything is
        // applied.
        QCOMPARE(wm->NbCouleurs, qint16(6));
        QVERIFY(Fncts::DrapMenu);
    }

    // ---- a new game from the current attempt -------------------------------------

    void newGameFromTheAttempt() {
        const Row6 row{-2, wm->CoulPions[4], wm->CoulPions[0], wm->CoulPions[5], wm->CoulPions[1], -2};
        setCurrentRow(row);
        const Settings before = Settings::of(*wm);
        QVERIFY(App::get()._FichierNouvPartEssai_Action());
        QCOMPARE(wm->Combinaison, row);
        QVERIFY(wm->CombVue);
        QCOMPARE(int(wm->Essai[1][0]), int(CaseEmpty));
        QCOMPARE(Settings::of(*wm), before); // colours in play kept, not shuffled
        // The game starts at the current attempt, with DebCoup equal to NoCoup.
        QCOMPARE(wm->DebCoup, wm->NoCoup);
        QVERIFY(fp.boxes.requests.isEmpty());
        QVERIFY(coverChainEndsIdle());
    }

    void newGameFromAFinishedGame() {
        const Row6 secret{-2, wm->CoulPions[3], wm->CoulPions[3], wm->CoulPions[0], wm->CoulPions[2], -2};
        wm->Combinaison = secret;
        // With a lost game, the secret is kept as the new code and the row of empty cells is
        // ignored.
        wm->Perdu = true;
        setCurrentRow({-2, -1, -1, -1, -1, -2});
        App::get()._FichierNouvPartEssai_Action();
        QCOMPARE(wm->Combinaison, secret);
        QVERIFY(!wm->Perdu);
        QVERIFY(wm->CombVue);
        QVERIFY(coverChainEndsIdle());
    }

    void attemptRefusedBeforeAnyQuestion_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<bool>("refused");
        // Level 0 refuses a repeated colour, level 1 allows it but refuses an empty hole, and
        // level 2 allows both.
        QTest::newRow("beginner, a colour twice") << 0 << true << true;
        QTest::newRow("normal, a colour twice") << 1 << true << false;
        QTest::newRow("normal, an empty hole") << 1 << false << true;
        QTest::newRow("expert, an empty hole") << 2 << false << false;
    }
    void attemptRefusedBeforeAnyQuestion() {
        QFETCH(int, level);
        QFETCH(bool, twice);
        QFETCH(bool, refused);
        wm->NoNiveau = qint16(level);
        wm->NoCoup = 2; // unsaved progress
        wm->DebCoup = 0;
        const qint8 a = wm->CoulPions[0], b = wm->CoulPions[1];
        setCurrentRow(twice ? Row6{-2, a, a, b, b, -2} : Row6{-2, a, -1, b, wm->CoulPions[2], -2});
        const Row6 oldSecret = wm->Combinaison;
        fp.boxes.answers = {3}; // Ne pas enregistrer, when asked
        App::get()._FichierNouvPartEssai_Action();
        // Exactly one box either way: the refusal, or the save question answered with "Ne pas
        // enregistrer".
        QCOMPARE(fp.boxes.requests.size(), 1);
        if (refused) {
            QVERIFY(fp.boxes.lastText().startsWith(QStringLiteral("La combinaison de votre essai n'est pas valide.")));
            QCOMPARE(fp.beeper.count, 1);
            QCOMPARE(wm->Combinaison, oldSecret);
            // A refused attempt leaves the secret and the move count as they were.
            QCOMPARE(wm->NoCoup, qint16(2));
        } else {
            QCOMPARE(fp.boxes.lastText(), Localisation::Txt_EnrPartieEnCours());
            QCOMPARE(wm->NoCoup, qint16(0));
            QVERIFY(wm->CombVue);
        }
    }
};

BRIXOLAN_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
