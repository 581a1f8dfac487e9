// Setting a game up and laying it out on the board: the exact items, their
// places and kinds, the repairs of bad settings, stored games, the supply
// places, the cheat mark, the check marks and the control window's picture.

#include "GameTestSupport.h"
#include "TestMain.h"
#include "mainwindow/WinControle.h"

using namespace brixolan;
using namespace brixolan::test;

namespace {

// Bundles one canvas item's position and id, so whole stretches of the stacking order can be
// checked with a single QCOMPARE on QList<Item>; the operator== is what lets QCOMPARE compare
// those lists.
struct Item {
    qint64 x, y, id;
    bool operator==(const Item& o) const { return x == o.x && y == o.y && id == o.id; }
};
// Gives QTest a printable form of Item for failure output, so a mismatch shows as "(x, y, id n)";
// it sits in the same namespace as Item so argument-dependent lookup finds it.
char* toString(const Item& i) {
    return QTest::toString(QStringLiteral("(%1, %2, id %3)").arg(i.x).arg(i.y).arg(i.id));
}

// Copies items in stacking order from index `from`, stopping at the end of mPics; a list that is
// too short therefore compares unequal instead of reading past the end (from 100, count 3, with
// 102 items gives 2 entries).
QList<Item> itemsOf(const DragCanvas* c, int from, int count) {
    QList<Item> out;
    for (int i = from; i < from + count && i < c->mPics.size(); ++i) {
        const DragPic& p = *c->mPics.at(i);
        out.append({p.x, p.y, p.id});
    }
    return out;
}

// The fixed part of the layout of a running game: drop zone, buttons, the
// secret row's holes and every attempt row's peg and pawn holes.
QList<Item> fixedLayout(int trous, bool easy, int noCoup) {
    // A 4-hole game uses only holes 1 to 4 and peg columns 2 and 3, so b trims both ends: 4 holes
    // give h = 1..4 and c = 2..3 (four peg slots), while 6 holes give h = 0..5 and c = 1..3 (six
    // slots).
    const int b = trous == 4 ? 1 : 0;
    // Easy mode nudges the upper peg of each column 4 left and the lower one 1 right; for c = 1 in
    // row 0 this gives (11, 430) and (16, 440), the places the chain tests expect for slots 0 and
    // 1.
    const int du = easy ? -4 : 0, dl = easy ? 1 : 0;
    // The layout starts with the drop zone framing the current row, then the erase and OK buttons,
    // in exactly this order.
    QList<Item> out{{115, Rules::rowY(noCoup), IdDropZone}, {232, 390, IdBoutonEff}, {232, 426, IdBoutonOk}};
    // The secret row's holes sit at y 30, under the cover.
    for (int h = b; h <= 5 - b; ++h)
        out.append({Rules::holeX(h), 30, IdFixe});
    // Row 15 comes first and row 0 last; rowY falls by 24 per row (435, 411, 387 for rows 0 to 2),
    // so the top row is laid out first.
    for (int r = 15; r >= 0; --r) {
        // Each peg column holds two slots, one 5 above the row's centre line and one 5 below it.
        for (int c = b + 1; c <= 3; ++c) {
            out.append({10 * c + 5 + du, Rules::rowY(r) - 5, IdFixe});
            out.append({10 * c + 5 + dl, Rules::rowY(r) + 5, IdFixe});
        }
        for (int h = b; h <= 5 - b; ++h)
            out.append({Rules::holeX(h), Rules::rowY(r), IdFixe});
    }
    return out;
}

// Reads one pixel, with its alpha, as a QColor so it can be compared with named colours.
QColor pixel(const QImage& img, int x, int y) {
    return QColor::fromRgba(img.pixel(x, y));
}

} // namespace

// QTest runs these private slots in declaration order, and each *_data slot supplies the rows for
// the test that shares its name.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    void newGameLayout_data();
    void newGameLayout();
    void repairs_data();
    void repairs();
    void restoredGame_data();
    void restoredGame();
    void secretSources_data();
    void secretSources();
    void testModeIsReset();
    void savedSupplyPlaces_data();
    void savedSupplyPlaces();
    void redrawKeepsSupplyPlaces();
    void supplyRecord();
    void cheatMark_data();
    void cheatMark();
    void cheatMarkFollowsDraggedCover();
    void checkMarks();
    void controlWindowPicture_data();
    void controlWindowPicture();
};

void TestSetup::newGameLayout_data() {
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<bool>("easy");
    QTest::newRow("4 holes, 6 colours") << 4 << 6 << false;
    QTest::newRow("6 holes, 12 colours, easy") << 6 << 12 << true;
}

void TestSetup::newGameLayout() {
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(bool, easy);
    GameBoard g;
    g.wm->NbTrous = qint16(trous);
    g.wm->NbCouleurs = qint16(couleurs);
    g.wm->ModeFacile = easy;
    // NoCoup, Gagne, JoueurAtriche and CasesChecked are given stale values so the checks below
    // prove that a new game clears them.
    g.wm->NoCoup = 7;
    g.wm->Gagne = true;
    g.wm->JoueurAtriche = true;
    g.wm->CasesChecked[2] = true;
    g.wm->Initialisation(true, TireNouvelle);

    WinMain& wm = *g.wm;
    QCOMPARE(wm.NoCoup, qint16(0));
    QVERIFY(!wm.Gagne && !wm.Perdu && !wm.JoueurAtriche && !wm.CombVue);
    QCOMPARE(wm.CasesChecked, (std::array<bool, kHoles>{}));
    // DerPosEss ends up on the highest hole in play: 4 when holes 1 to 4 are used, 5 when all six
    // are.
    QCOMPARE(g.canvas->DerPosEss, qint16(trous == 4 ? 4 : 5));
    QCOMPARE(g.timer()->interval(), 10);
    QVERIFY(!g.timer()->isActive());
    QVERIFY(g.messages().isEmpty());
    // Holes outside a 4-hole game hold CaseUnused, while a 6-hole game has every hole at
    // CaseEmpty; the -1 literals below assume CaseEmpty is -1.
    const qint8 unused = trous == 4 ? qint8(CaseUnused) : qint8(CaseEmpty);
    for (int r = 0; r < kRows; ++r) {
        const Row6 cells{wm.Essai[0][r], wm.Essai[1][r], wm.Essai[2][r],
                         wm.Essai[3][r], wm.Essai[4][r], wm.Essai[5][r]};
        QCOMPARE(cells, (Row6{unused, -1, -1, -1, -1, unused}));
        const Row6 pegs{wm.EssaiReponse[0][r], wm.EssaiReponse[1][r], wm.EssaiReponse[2][r],
                        wm.EssaiReponse[3][r], wm.EssaiReponse[4][r], wm.EssaiReponse[5][r]};
        // Row 0 was scored silently once laid out: its no-slot entries come first.
        if (r == 0 && trous == 4)
            QCOMPARE(pegs, (Row6{-2, -2, -1, -1, -1, -1}));
        else
            QCOMPARE(pegs, (Row6{unused, -1, -1, -1, -1, unused}));
    }

    // The fixed items must form the exact prefix of mPics, position by position and in order.
    const QList<Item> fixed = fixedLayout(trous, easy, 0);
    QCOMPARE(itemsOf(g.canvas, 0, int(fixed.size())), fixed);
    // The drop zone picture is 44 px narrower for 4 holes (100 against 144), which is two pawn
    // holes at the 22 px spacing seen between holes 1 and 4 (82 and 148).
    QCOMPARE(g.canvas->mPics.first()->image.width(), trous == 4 ? 100 : 144);
    // i walks through mPics past the fixed part, so each later block is checked at its own place
    // in the stacking order.
    int i = int(fixed.size());
    // The secret's pawns, under the cover, as fixed pictures.
    for (int h = 0; h < kHoles; ++h) {
        // Negative secret entries, the unused holes of a 4-hole game, get no pawn item.
        if (wm.Combinaison[h] < 0) continue;
        QCOMPARE(itemsOf(g.canvas, i, 1).first(), (Item{Rules::holeX(h), 30, IdFixe}));
        QCOMPARE(g.canvas->mPics.at(i)->image, wm.RetPion(PawnCouleurs, wm.Combinaison[h]));
        ++i;
    }
    // The supply: the first half of the colours in play bottom up on the left,
    // the second half on the right, each with a random offset of 0..9.
    for (int m = 1; m <= couleurs / 2; ++m) {
        for (int v = 1; v <= 2; ++v) {
            const DragPic& p = *g.canvas->mPics.at(i++);
            // The item id is the colour, taken from the left half of CoulPions for v = 1 and from
            // the right half for v = 2.
            QCOMPARE(p.id, qint64(wm.CoulPions[m - 1 + (v - 1) * couleurs / 2]));
            // QVERIFY2 prints the actual coordinate when the random offset falls outside its
            // 10-pixel window.
            QVERIFY2(p.x >= 31 * v + 179 && p.x <= 31 * v + 188, qPrintable(QString::number(p.x)));
            QVERIFY2(p.y >= 360 - 33 * m && p.y <= 369 - 33 * m, qPrintable(QString::number(p.y)));
        }
    }
    // Then the check-mark layer and the cover on top, and nothing else.
    QCOMPARE(itemsOf(g.canvas, i, 3), (QList<Item>{{115, Rules::rowY(0), IdCheckLayer}, {114, 30, IdCapot}}));
}

void TestSetup::repairs_data() {
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("trousAfter");
    QTest::addColumn<int>("couleursAfter");
    QTest::addColumn<int>("niveauAfter");
    // Holes 5, colours 7 and level 3 are each repaired, 6 holes, 12 colours and level 2, with one
    // beep per repair.
    QTest::newRow("all out of range") << 5 << 7 << 3 << 3 << 6 << 12 << 2;
    // Zero holes and zero colours are repaired, two beeps, while level 0 is valid and stays.
    QTest::newRow("construction zeros") << 0 << 0 << 0 << 2 << 6 << 12 << 0;
    QTest::newRow("negative level") << 4 << 6 << -1 << 1 << 4 << 6 << 2;
    QTest::newRow("valid") << 4 << 10 << 1 << 0 << 4 << 10 << 1;
}

void TestSetup::repairs() {
    GameBoard g;
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    g.wm->NbTrous = qint16(trous);
    g.wm->NbCouleurs = qint16(couleurs);
    g.wm->NoNiveau = qint16(niveau);
    g.wm->Initialisation(true, TireNouvelle);
    // QTEST compares against the data column of that name; repairs beep but post no message, which
    // the next check confirms.
    QTEST(g.beeps(), "beeps");
    QVERIFY(g.messages().isEmpty());
    QTEST(int(g.wm->NbTrous), "trousAfter");
    QTEST(int(g.wm->NbCouleurs), "couleursAfter");
    QTEST(int(g.wm->NoNiveau), "niveauAfter");
    QFETCH(int, couleursAfter);
    // Only the supply pawns carry ids of 0 or more here, because the secret pawns are IdFixe, so
    // the count must equal the repaired number of colours.
    int pawns = 0;
    for (const DragPicPtr& p : g.canvas->mPics)
        pawns += p->id >= 0;
    QCOMPARE(pawns, couleursAfter);
}

void TestSetup::restoredGame_data() {
    QTest::addColumn<bool>("over");
    QTest::newRow("running") << false;
    QTest::newRow("won") << true;
}

// The game is first created fresh, then its state is overwritten and laid out again with
// Initialisation(false), as when a stored game is opened.
void TestSetup::restoredGame() {
    QFETCH(bool, over);
    GameBoard g;
    WinMain& wm = *g.wm;
    wm.NbTrous = 4;
    wm.ModeFacile = true;
    wm.Initialisation(true, TireNouvelle);
    // Three rows played; row 2 is the current one (or the winning one).
    g.setSecret(Row6{-2, 0, 1, 2, 3, -2});
    g.setRow(0, Row6{-2, 4, 5, 1, 0, -2});
    g.setRow(1, Row6{-2, 0, 1, 3, 2, -2});
    g.setRow(2, Row6{-2, 0, 1, 2, 3, -2});
    // Every played row gets pegs in slots 2 and 3 only; slots 0 and 1 are unused in a 4-hole game
    // and slots 4 and 5 are empty.
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < kHoles; ++s)
            wm.EssaiReponse[s][r] = Row6{-2, -2, 0, 0, -1, -1}[s];
    // Row 1's slot 2 gets value 1, so its first peg uses RetFiche(1) and the next one RetFiche(0).
    wm.EssaiReponse[2][1] = 1;
    wm.NoCoup = 2;
    wm.Gagne = over;
    wm.CasesChecked[3] = true;
    // Clearing the fakes means any message or sound counted below comes from the relayout alone.
    g.fakes().reset();
    wm.Initialisation(false, TireNouvelle);

    // A finished game has no drop zone or check layer, and its cover is raised to y -10 instead of
    // resting over the secret at y 30.
    QCOMPARE(g.items(IdDropZone).size(), over ? 0 : 1);
    QCOMPARE(g.items(IdCheckLayer).size(), over ? 0 : 1);
    QCOMPARE(g.items(IdCapot).first()->y, qint64(over ? -10 : 30));
    QCOMPARE(g.canvas->mPics.last()->id, qint64(IdCapot));
    if (!over) QCOMPARE(g.items(IdDropZone).first()->y, qint64(Rules::rowY(2)));
    // Every row's pawns, with their colours as ids, in row and hole order.
    QList<Item> pawns;
    // x below 207 keeps the pawns on the rows and the secret and leaves out the supply, which
    // starts at x 207.
    for (const DragPicPtr& p : g.canvas->mPics)
        if (p->id >= 0 && p->x < 207) pawns.append({p->x, p->y, p->id});
    // 3 rows of 4 holes give 12 pawns; the first is row 0, hole 1, colour 4, and the last is row
    // 2, hole 4, colour 3.
    QCOMPARE(pawns.size(), 12);
    QCOMPARE(pawns.at(0), (Item{82, 435, 4}));
    QCOMPARE(pawns.at(11), (Item{148, 387, 3}));
    // Key pegs of the rows played, and of the current row only once the game is over;
    // easy mode puts slots 2 to 5 at x 21, 26, 31, 36.
    QList<Item> pegs;
    for (const DragPicPtr& p : g.items(IdFiche))
        pegs.append({p->x, p->y, p->id});
    // Row 0 pegs sit at y 430 and 440 and row 1 at 406 and 416; row 2, at 382 and 392, only gets
    // pegs once the game is over, because a running game's current row has not been checked yet.
    QList<Item> expected{{21, 430, IdFiche}, {26, 440, IdFiche}, {21, 406, IdFiche}, {26, 416, IdFiche}};
    if (over) expected.append({{21, 382, IdFiche}, {26, 392, IdFiche}});
    QCOMPARE(pegs, expected);
    QCOMPARE(g.items(IdFiche).at(2)->image, wm.RetFiche(1));
    QCOMPARE(g.items(IdFiche).at(3)->image, wm.RetFiche(0));
    // The game itself is untouched.
    QCOMPARE(wm.NoCoup, qint16(2));
    QVERIFY(wm.CasesChecked[3]);
    QCOMPARE(wm.Essai[1][0], qint8(4));
    QVERIFY(g.messages().isEmpty());
}

void TestSetup::secretSources_data() {
    QTest::addColumn<int>("tireComb");
    QTest::addColumn<bool>("secretFromRow");
    QTest::addColumn<bool>("combVue");
    QTest::addColumn<int>("coverY");
    QTest::addColumn<QString>("message");
    QTest::newRow("from the attempt") << 1 << true << true << 30 << QString();
    QTest::newRow("same secret again") << 2 << false << true << -10 << QString();
    QTest::newRow("set by the caller") << 3 << false << true << 30 << QString();
    QTest::newRow("redraw at a new game")
        << 4 << false << false << 30
        << devText("Initialisation, There shouldn't be NouvPartie is True and TireComb = 4 !");
    QTest::newRow("unknown") << 9 << false << true << 30
                             << devText("Initialisation, Which TireComb ???\nTireComb = 9");
}

void TestSetup::secretSources() {
    QFETCH(int, tireComb);
    QFETCH(bool, secretFromRow);
    QFETCH(QString, message);
    GameBoard g;
    WinMain& wm = *g.wm;
    wm.Initialisation(true, TireNouvelle);
    const Row6 secret{0, 1, 2, 3, 4, 5};
    const Row6 attempt{5, 5, 4, 4, 3, 3};
    g.setSecret(secret);
    wm.NoCoup = 4;
    g.setRow(4, attempt);
    wm.CombVue = true; // left as it was by an unknown mode
    g.fakes().reset();
    // The new game starts with NoCoup 4 and an attempt on row 4, so source 1 can take that attempt
    // as the secret before the rows are cleared.
    wm.Initialisation(true, qint16(tireComb));
    QCOMPARE(wm.Combinaison, secretFromRow ? attempt : secret);
    QTEST(wm.CombVue, "combVue");
    QCOMPARE(wm.NoCoup, qint16(0));
    QCOMPARE(wm.Essai[0][4], qint8(-1));
    QTEST(int(g.items(IdCapot).first()->y), "coverY");
    // The IdCombVue mark exists exactly when CombVue is set, and sits at x 16.
    QCOMPARE(g.items(IdCombVue).size(), wm.CombVue ? 1 : 0);
    if (wm.CombVue) QCOMPARE(g.items(IdCombVue).first()->x, qint64(16));
    QCOMPARE(g.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The developer messages for sources 4 and 9 come without a beep.
    QCOMPARE(g.beeps(), 0);
}

void TestSetup::testModeIsReset() {
    GameBoard g;
    g.wm->TricheTest = true;
    g.wm->Initialisation(true, TireNouvelle);
    QVERIFY(!g.wm->TricheTest);
    // Leaving test mode plays one sound and sets the timer to 500 ms without starting it.
    QCOMPARE(g.played(), QStringList{QStringLiteral("Zoum")});
    QCOMPARE(g.timer()->interval(), 500);
    QVERIFY(!g.timer()->isActive());
}

void TestSetup::savedSupplyPlaces_data() {
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<QStringList>("saved");
    // Each saved entry is "colour,x,y"; the accepted limits run from 207 to 255 in x and from 11
    // to 348 in y, as the first row shows.
    QTest::addColumn<QList<QPoint>>("kept"); // place of colours 0..7, (0, 0) when random
    QTest::addColumn<QString>("message");
    const QStringList good{"0,207,11",  "1,255,348", "2,230,100", "3,230,130",
                           "4,230,160", "5,230,190", "6,230,220", "7,230,250"};
    const QList<QPoint> goodPlaces{{207, 11},  {255, 348}, {230, 100}, {230, 130},
                                   {230, 160}, {230, 190}, {230, 220}, {230, 250}};
    QTest::newRow("all kept, limits included") << false << good << goodPlaces << QString();
    QStringList bad = good;
    // x 256 is one past the right limit, so colour 2 is placed at random; "5,230" lacks its y and
    // is treated the same way.
    bad[2] = "2,256,100";
    bad[3] = "3,230.9,130.7"; // read as numbers and truncated
    bad[4] = "x,y";           // unreadable: no colour 4 entry, so colour 4 is random
    bad[5] = "5,230";
    QList<QPoint> badPlaces = goodPlaces;
    badPlaces[2] = badPlaces[4] = badPlaces[5] = QPoint();
    QTest::newRow("bad entries are random") << false << bad << badPlaces << QString();
    // Seven entries for eight colours makes every place random; QList<QPoint>(8) holds eight null
    // points, which means random.
    QTest::newRow("one entry short")
        << false << good.mid(1) << QList<QPoint>(8)
        << devText("Initialisaton, Problem with Pawn coord and nb color\n7 \u2260 8");
    // A new game rejects saved places altogether and posts a message.
    QTest::newRow("entries at a new game")
        << true << good << QList<QPoint>(8)
        << devText("Initialisaton, Problem, Fin_jNbre should be -1 !\nFin_jNbre = 7");
}

void TestSetup::savedSupplyPlaces() {
    QFETCH(bool, newGame);
    QFETCH(QStringList, saved);
    QFETCH(QList<QPoint>, kept);
    QFETCH(QString, message);
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    // Setting CoulPions to the identity makes each item id equal to the index into `kept`.
    for (int i = 0; i < kColours; ++i)
        g.wm->CoulPions[i] = qint8(i);
    g.wm->CoordPionsPioch = saved;
    g.fakes().reset();
    g.wm->Initialisation(newGame, TireNouvelle);
    // The saved list is emptied in every case, whether its entries were used or not.
    QVERIFY(g.wm->CoordPionsPioch.isEmpty());
    QCOMPARE(g.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(g.beeps(), message.isEmpty() ? 0 : 1);
    for (const DragPicPtr& p : g.canvas->mPics) {
        if (p->id < 0 || p->x < 207) continue;
        // value() gives a null point for ids past the end of `kept`, so those colours are checked
        // as random too.
        const QPoint want = kept.value(p->id);
        const QPoint at(int(p->x), int(p->y));
        if (!want.isNull())
            QCOMPARE(at, want);
        else
            QVERIFY2(p->x >= 210 && p->x <= 250 && p->y >= 228 && p->y <= 336,
                     qPrintable(QString::number(p->id)));
    }
}

void TestSetup::redrawKeepsSupplyPlaces() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    QList<Item> before;
    for (const DragPicPtr& p : g.canvas->mPics)
        if (p->id >= 0) before.append({p->x, p->y, p->id});
    // Switching to letter pawns before a redraw must change only the pictures: the ids and places
    // must stay, and no saved list is left behind.
    g.wm->NoTypPawn = PawnLettres;
    g.wm->Initialisation(false, TireRedessin);
    QList<Item> after;
    for (const DragPicPtr& p : g.canvas->mPics)
        if (p->id >= 0) {
            after.append({p->x, p->y, p->id});
            QCOMPARE(p->image, g.wm->RetPion(PawnLettres, qint8(p->id)));
        }
    QCOMPARE(after, before);
    QVERIFY(g.wm->CoordPionsPioch.isEmpty());
}

void TestSetup::supplyRecord() {
    GameBoard g;
    App& app = App::get();
    const Picture pawn = g.wm->RetPion(0, 0);
    // Recording takes only items at x 207 or more with non-negative ids: x 206 and the cover are
    // skipped, while y -4 is still kept.
    g.canvas->AddPicture(pawn, 206, 100, 1); // left of the supply: not recorded
    g.canvas->AddPicture(pawn, 207, 100, 3);
    g.canvas->AddPicture(pawn, 300, 100, IdCapot);
    g.canvas->AddPicture(pawn, 210, -4, 5); // outside in y: still recorded
    app.CreerCoordPionsPioch();
    QCOMPARE(g.wm->CoordPionsPioch, (QStringList{"3,207,100", "5,210,-4"}));
    // A second call while the list still holds two entries (last index 1) leaves it unchanged,
    // with one beep and one message.
    app.CreerCoordPionsPioch();
    QCOMPARE(g.wm->CoordPionsPioch, (QStringList{"3,207,100", "5,210,-4"}));
    QCOMPARE(g.beeps(), 1);
    QCOMPARE(g.messages(), QStringList{"Error ! Please contact the authors, CreerCoordPionsPioch\n"
                                       "CoordPionsPioch.LastRowIndex should be -1 and not 1"});
}

void TestSetup::cheatMark_data() {
    QTest::addColumn<bool>("init");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("cheated");
    QTest::addColumn<bool>("ctrlOpen");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("buzzer");
    // Taking the cover in a running game marks the player as a cheater and sounds the buzzer;
    // already cheated, a finished game, or test mode each block the buzzer, and the first two also
    // block the mark.
    QTest::newRow("cover taken in a running game")
        << false << false << false << false << false << true << true;
    QTest::newRow("taken again: nothing") << false << false << true << false << false << false << false;
    QTest::newRow("game over: nothing") << false << true << false << false << false << false << false;
    QTest::newRow("test mode: silent") << false << false << false << false << true << true << false;
    // At layout (init) the mark is drawn without sound for a cheated game, or for any running game
    // while the control window is open.
    QTest::newRow("layout of a cheated game") << true << true << true << false << false << true << false;
    QTest::newRow("layout with the control window")
        << true << false << false << true << false << true << false;
    QTest::newRow("layout, control window, game over")
        << true << true << false << true << false << false << false;
}

void TestSetup::cheatMark() {
    QFETCH(bool, init);
    QFETCH(bool, over);
    QFETCH(bool, cheated);
    QFETCH(bool, ctrlOpen);
    QFETCH(bool, testMode);
    QFETCH(bool, marked);
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    g.fakes().reset();
    g.wm->Perdu = over;
    g.wm->JoueurAtriche = cheated;
    g.wm->TricheTest = testMode;
    // WinCtrlOpen is shared App state, so it is reset right after the call and does not leak into
    // later rows or tests.
    App::get().WinCtrlOpen = ctrlOpen;
    const qsizetype before = g.canvas->mPics.size();
    g.wm->JoueurTriche(init);
    App::get().WinCtrlOpen = false;
    // The flag is only ever set here, never cleared: it stays true if it was already true.
    QCOMPARE(g.wm->JoueurAtriche, cheated || marked);
    // A mark adds exactly one item, placed at (20, 30).
    QCOMPARE(g.canvas->mPics.size(), before + (marked ? 1 : 0));
    if (marked) {
        const QList<DragPicPtr> marks = g.items(IdTriche);
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first()->x, qint64(20));
        QCOMPARE(marks.first()->y, qint64(30));
    }
    QFETCH(bool, buzzer);
    QCOMPARE(g.played(), buzzer ? QStringList{"Buzzer"} : QStringList());
}

void TestSetup::cheatMarkFollowsDraggedCover() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    const qint16 n = g.canvas->PicIDNo(IdCapot);
    g.canvas->mDragging = g.canvas->mPics.at(n);
    // The drag registers point at the cover, so the check below shows that mDragNo still finds the
    // dragged item after the mark is inserted.
    g.canvas->mDragNo = n;
    g.wm->JoueurTriche(false);
    // The redraw put the cover back on top, above the new mark.
    QCOMPARE(g.canvas->mPics.at(g.canvas->mDragNo), g.canvas->mDragging);
    QCOMPARE(g.items(IdTriche).size(), 1);
}

void TestSetup::checkMarks() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    const DragPicPtr layer = g.items(IdCheckLayer).first();
    const QImage plain = layer->image.bestFor(1);
    // The layer is 170 by 56; hole n's box starts at x 24 + 22 n, so (52, 28) lies inside hole 1's
    // box and is transparent before any mark.
    QCOMPARE(layer->image.size(), QSize(170, 56));
    QCOMPARE(qAlpha(plain.pixel(24 + 22 * 1 + 6, 28)), 0);
    g.canvas->DessDrZoneCheck(1);
    g.canvas->DessDrZoneCheck(4);
    QCOMPARE(g.wm->CasesChecked, (std::array<bool, kHoles>{false, true, false, false, true, false}));
    QCOMPARE(g.items(IdCheckLayer).first(), layer); // same item, new picture
    const QImage marked = layer->image.bestFor(1);
    const QColor green(0, 200, 0);
    // Hole 1's mark is green at (46, 22) and hole 4's at (123, 33); hole 2, at x 68, stays
    // transparent.
    QCOMPARE(pixel(marked, 46, 22), green);
    QCOMPARE(pixel(marked, 112 + 11, 22 + 11), green);
    QCOMPARE(qAlpha(marked.pixel(68 + 5, 28)), 0);
    // At resolution 2 the same mark shows at doubled coordinates.
    QCOMPARE(pixel(layer->image.bestFor(2), 2 * 46, 2 * 22), green); // every resolution
    // Toggling the same holes again restores the unmarked picture exactly.
    g.canvas->DessDrZoneCheck(1);
    g.canvas->DessDrZoneCheck(4);
    QCOMPARE(layer->image.bestFor(1), plain);
    QVERIFY(g.messages().isEmpty());

    // Bad hole: nothing changes. No layer: the mark is still toggled.
    g.canvas->DessDrZoneCheck(6);
    g.canvas->mPics.removeOne(layer);
    g.canvas->DessDrZoneCheck(2);
    QVERIFY(g.wm->CasesChecked[2]);
    QCOMPARE(g.messages(),
             (QStringList{devText("DropZoneCheck, NoCase = 6"), devText("DropZoneCheck, ImgDragNo = -1 !")}));
    QCOMPARE(g.beeps(), 0);
}

void TestSetup::controlWindowPicture_data() {
    QTest::addColumn<bool>("controle");
    QTest::newRow("row shown") << true;
    QTest::newRow("empty holes") << false;
}

void TestSetup::controlWindowPicture() {
    QFETCH(bool, controle);
    GameBoard g;
    g.wm->ModeFacile = true;
    g.wm->Initialisation(true, TireNouvelle);
    g.setSecret(Row6{0, 1, 2, 3, 4, 5});
    g.setRow(0, Row6{0, 2, 1, 7, -1, -1}); // black, white, white, none, none, none
    WinControle wc;
    // The buffer is refilled with red, so finding the grey background at (200, 20) proves the call
    // repainted all of it.
    wc.BufferWCtrl = QImage(212, 22, QImage::Format_ARGB32_Premultiplied);
    wc.BufferWCtrl.fill(Qt::red);
    App::get().WinCtrlOpen = true;
    const bool can = g.wm->AffichageReponsA(false, controle, false);
    App::get().WinCtrlOpen = false;
    QVERIFY(can == false); // an empty hole at the normal level
    const QImage& img = wc.BufferWCtrl;
    const QColor back(0xCC, 0xCC, 0xCC);
    const QColor hole(120, 120, 120);
    QCOMPARE(pixel(img, 200, 20), back);
    // Easy mode: pegs in hole order, black first; slot s at x 10*(s/2) + 20 - 4 or + 1.
    QCOMPARE(pixel(img, 16 + 4, 4), controle ? QColor(Qt::black) : hole);
    QCOMPARE(pixel(img, 21 + 4, 14), controle ? QColor(Qt::white) : hole);
    QCOMPARE(pixel(img, 26 + 4, 4), controle ? QColor(Qt::white) : hole);
    QCOMPARE(pixel(img, 31 + 4, 14), hole);
    // Pawns at (22 i + 60, 0): colour 2 in hole 1, an empty hole in hole 4.
    QCOMPARE(pixel(img, 82 + 11, 11), controle ? pawnColour(2) : hole);
    QCOMPARE(pixel(img, 148 + 11, 11), hole);
    // The pegs are scored even when controle is false and only empty holes are drawn.
    QCOMPARE(QList<qint8>({g.wm->EssaiReponse[0][0], g.wm->EssaiReponse[1][0], g.wm->EssaiReponse[2][0]}),
             (QList<qint8>{1, 0, 0}));
    // Drawing the control picture neither plays a sound nor starts the step timer.
    QVERIFY(g.played().isEmpty());
    QVERIFY(!g.timer()->isActive());
}

BRIXOLAN_TEST_MAIN(TestSetup)
#include "tst_setup.moc"
