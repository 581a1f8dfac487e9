// The timed chains of the game, run step by step through the step timer's
// action: a validation with its key pegs, a win, a loss on the last row, a
// give-up, the erase pawn by pawn, the copy of the previous row, and the
// dispatcher's own rules.

#include "GameTestSupport.h"
#include "TestMain.h"

using namespace brixolan;
using namespace brixolan::test;

namespace {

const Row6 kSecret{0, 1, 2, 3, 4, 5};

// A running 6-hole game at row `noCoup`, with `row` composed on it and the
// board laid out as a restored game would be.
void setUpRow(GameBoard& g, int noCoup, const Row6& row) {
    g.wm->ModeFacile = true;
    g.wm->Initialisation(true, TireNouvelle);
    g.setSecret(kSecret);
    g.wm->NoCoup = qint16(noCoup);
    g.setRow(noCoup, row);
    g.wm->Initialisation(false, TireNouvelle);
    g.fakes().reset();
}

Row6 pegRow(const WinMain& wm, int r) {
    Row6 out{};
    for (int s = 0; s < kHoles; ++s)
        out[s] = wm.EssaiReponse[s][r];
    return out;
}

int sum(const QList<int>& periods) {
    int total = 0;
    for (int p : periods)
        total += qMax(0, p);
    return total;
}

} // namespace

class TestChains : public QObject {
    Q_OBJECT
private slots:
    void validationRevealsPegsThenMovesOn();
    void validationWithModifierCopiesTheRow();
    void clickOnOkShowsPegsOnTheBoard();
    void endOfGame_data();
    void endOfGame();
    void lostCoverWiggles();
    void eraseRowPawnByPawn_data();
    void eraseRowPawnByPawn();
    void eraseReportsMissingPawn();
    void buttonsOnFinishedGameStartNewGame();
    void copyPreviousRow();
    void copyRefused_data();
    void copyRefused();
    void dispatcherRules();
    void badRegistersEndTheChainIdle();
};

void TestChains::validationRevealsPegsThenMovesOn() {
    GameBoard g;
    // Black, white, white, none, none, white: a row that can be the secret.
    setUpRow(g, 0, Row6{0, 2, 1, 6, 7, 3});
    WinMain& wm = *g.wm;
    wm.BtnValider();
    QVERIFY(!Fncts::DrapMenu);
    QCOMPARE(g.played(), QStringList{"Glass_t"});
    QCOMPARE(g.armed(), 10);
    QCOMPARE(pegRow(wm, 0), (Row6{1, 0, 0, -1, -1, 0}));

    // One peg per step: 280 ms after a peg, 10 after an empty slot.
    QList<int> periods;
    QList<int> pegsShown;
    for (int s = 0; s < kHoles; ++s) {
        periods.append(g.step());
        pegsShown.append(int(g.items(IdFiche).size()));
        QVERIFY(!Fncts::DrapMenu);
    }
    QCOMPARE(periods, (QList<int>{280, 280, 280, 10, 10, 280}));
    QCOMPARE(pegsShown, (QList<int>{1, 2, 3, 3, 3, 4}));
    QCOMPARE(g.played(),
             (QStringList{"Glass_t", "Enterprise_4", "Enterprise_3", "Enterprise_3", "Enterprise_3"}));
    QList<QPoint> at;
    for (const DragPicPtr& p : g.items(IdFiche))
        at.append(QPoint(int(p->x), int(p->y)));
    QCOMPARE(at, (QList<QPoint>{{11, 430}, {16, 440}, {21, 430}, {36, 440}}));
    QCOMPARE(g.items(IdFiche).first()->image, wm.RetFiche(1));

    // End of the reveal and the end-of-game test: the game goes on.
    QCOMPARE(g.step(), 10);
    QCOMPARE(wm.ThrNo, qint16(3));
    QCOMPARE(g.step(), 10); // the drop zone starts to climb
    QCOMPARE(wm.ThrNo, qint16(9));
    QCOMPARE(g.played().last(), QStringLiteral("WindUp"));
    const DragPicPtr frame = g.items(IdDropZone).first();
    const DragPicPtr layer = g.items(IdCheckLayer).first();
    QList<qint64> ys;
    while (wm.ThrNo == 9) {
        QCOMPARE(g.step(), 10);
        ys.append(frame->y);
        QCOMPARE(layer->y, frame->y);
        QVERIFY(!Fncts::DrapMenu);
    }
    QCOMPARE(ys.size(), 13);
    QCOMPARE(ys.first(), qint64(435));
    QCOMPARE(ys.last(), qint64(411));
    QCOMPARE(wm.NoCoup, qint16(0));
    QCOMPARE(g.step(), -1); // step 10 ends the chain
    QCOMPARE(wm.NoCoup, qint16(1));
    QVERIFY(Fncts::DrapMenu);
    QVERIFY(!wm.Gagne && !wm.Perdu);
    QCOMPARE(frame->x, qint64(115));
    // The pegs stay on the board and the new row is empty.
    QCOMPARE(g.items(IdFiche).size(), 4);
    QCOMPARE(pegRow(wm, 1), (Row6{-1, -1, -1, -1, -1, -1}));
}

void TestChains::validationWithModifierCopiesTheRow() {
    GameBoard g;
    setUpRow(g, 0, Row6{0, 2, 1, 6, 7, 3});
    g.wm->CasesChecked[2] = true;
    g.wm->DrapCopyCheck = true;
    g.wm->BtnValider();
    while (g.wm->ThrNo != 10)
        g.step();
    QCOMPARE(g.step(), 1000); // copied: the board idles a second later
    QVERIFY(!g.wm->DrapCopyCheck);
    QVERIFY(!Fncts::DrapMenu);
    QCOMPARE(g.played().last(), QStringLiteral("Diapo"));
    for (int h = 0; h < kHoles; ++h)
        QCOMPARE(g.wm->Essai[h][1], g.wm->Essai[h][0]);
    QCOMPARE(g.rowPawns(1).size(), 6);
    QCOMPARE(g.step(), -1); // step 13
    QVERIFY(Fncts::DrapMenu);
    QVERIFY(g.wm->CasesChecked[2]);
}

void TestChains::clickOnOkShowsPegsOnTheBoard() {
    GameBoard g;
    setUpRow(g, 0, Row6{0, 2, 1, 6, 7, 3});
    g.canvas->Backdrop = Pictures::FondGris();
    g.canvas->RafraichBuffer(true);
    g.wm->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.wm));
    const QColor back(10, 20, 30);
    auto at = [&](int x, int y) { return QColor::fromRgba(g.canvas->buffer().pixel(x, y)); };
    // Before: the peg holes of row 0.
    QCOMPARE(at(11, 430), QColor(120, 120, 120));
    QTest::mouseClick(g.canvas, Qt::LeftButton, {}, QPoint(232, 426));
    QCOMPARE(g.wm->ThrNo, qint16(1));
    QVERIFY(!Fncts::DrapMenu);
    for (int s = 0; s < kHoles; ++s)
        g.step();
    // Black, then white pegs, where easy mode puts them.
    QCOMPARE(at(11, 430), QColor(Qt::black));
    QCOMPARE(at(16, 440), QColor(Qt::white));
    QCOMPARE(at(21, 430), QColor(Qt::white));
    QCOMPARE(at(36, 440), QColor(Qt::white));
    QCOMPARE(at(26, 440), QColor(120, 120, 120)); // slot 3 stays an empty hole
    QCOMPARE(at(200, 60), back);
    g.runChain();
    QVERIFY(Fncts::DrapMenu);
    QCOMPARE(g.wm->NoCoup, qint16(1));
    // The drop zone now frames row 1.
    QCOMPARE(g.items(IdDropZone).first()->y, qint64(Rules::rowY(1)));
}

void TestChains::endOfGame_data() {
    QTest::addColumn<int>("noCoup");
    QTest::addColumn<Row6>("row");
    QTest::addColumn<bool>("abandon");
    QTest::addColumn<bool>("sfx");
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("endPeriod");
    QTest::addColumn<QString>("endSound");
    const Row6 loser{5, 4, 3, 2, 1, 0};
    QTest::newRow("win") << 3 << kSecret << false << true << true << 2000 << "Bravo";
    QTest::newRow("win, silent") << 3 << kSecret << false << false << true << 10 << "";
    QTest::newRow("win on the last row") << 15 << kSecret << false << true << true << 2000 << "Bravo";
    QTest::newRow("loss on the last row") << 15 << loser << false << true << false << 2000 << "Aaah_decuC";
    QTest::newRow("loss, silent") << 15 << loser << false << false << false << 10 << "";
    QTest::newRow("give-up on a winning row") << 3 << kSecret << true << true << false << 10 << "";
}

void TestChains::endOfGame() {
    QFETCH(int, noCoup);
    QFETCH(Row6, row);
    QFETCH(bool, abandon);
    QFETCH(bool, sfx);
    QFETCH(bool, won);
    QFETCH(int, endPeriod);
    QFETCH(QString, endSound);
    GameBoard g;
    setUpRow(g, noCoup, row);
    App::get().Sfx = sfx;
    WinMain& wm = *g.wm;
    Fncts::DrapMenu = false;
    wm.AffichageReponsA(true, false, abandon);
    while (wm.ThrNo != 2)
        g.step();
    QCOMPARE(g.step(), endPeriod);
    QCOMPARE(wm.Gagne, won);
    QCOMPARE(wm.Perdu, !won);
    const QStringList sounds = g.played();
    if (sfx)
        QCOMPARE(sounds.last(), endSound.isEmpty() ? QStringLiteral("Enterprise_4") : endSound);
    else
        QVERIFY(sounds.isEmpty());
    QVERIFY(!sounds.contains(won ? "Aaah_decuC" : "Bravo"));

    // Step 3 takes the drop zone away and starts the cover, 300 ms later.
    wm.DebCoup = 0;
    QCOMPARE(g.step(), 300);
    QCOMPARE(wm.ThrNo, qint16(4));
    QVERIFY(g.items(IdDropZone).isEmpty() && g.items(IdCheckLayer).isEmpty());
    QCOMPARE(wm.DebCoup, qint16(noCoup));
    g.runChain();
    QVERIFY(Fncts::DrapMenu);
    QCOMPARE(g.items(IdCapot).first()->y, qint64(-10));
    QCOMPARE(g.items(IdCapot).first()->x, qint64(114));
    QCOMPARE(wm.NoCoup, qint16(noCoup));
    QCOMPARE(g.played().contains("Good_Bad"), !won && sfx);
    // A finished game keeps its last pegs and scores nothing more.
    const Row6 pegs = pegRow(wm, noCoup);
    QVERIFY(!wm.AffichageReponsA(false, false, false));
    QCOMPARE(pegRow(wm, noCoup), pegs);
}

void TestChains::lostCoverWiggles() {
    GameBoard g;
    setUpRow(g, 15, Row6{5, 4, 3, 2, 1, 0});
    WinMain& wm = *g.wm;
    wm.BtnValider();
    while (wm.ThrNo != 4)
        g.step();
    const DragPicPtr cover = g.items(IdCapot).first();
    QList<qint64> xs;
    QList<int> periods;
    while (wm.ThrNo == 4) {
        periods.append(g.step());
        xs.append(cover->x);
    }
    QCOMPARE(xs.size(), 48);
    QCOMPARE(xs.mid(0, 8), (QList<qint64>{112, 114, 116, 114, 112, 114, 116, 114}));
    QCOMPARE(xs.last(), qint64(114));
    QCOMPARE(periods.last(), 200);
    QCOMPARE(g.played().count("Good_Bad"), 1);
    // 300 ms wait, 48 wiggles, 200, 21 lift runs, 600: idle at 1770 ms after step 3.
    const QList<int> rest = g.runChain();
    QCOMPARE(300 + sum(periods) + sum(rest), 1770);
    QCOMPARE(cover->y, qint64(-10));
}

void TestChains::eraseRowPawnByPawn_data() {
    QTest::addColumn<int>("trous");
    QTest::addColumn<Row6>("row");
    QTest::addColumn<QList<int>>("periods");
    QTest::addColumn<int>("whits");
    QTest::newRow("holes 1, 3, 4 of 6")
        << 6 << Row6{-1, 2, -1, 3, 4, -1} << QList<int>{50, 50, 50, 50, -1} << 3;
    QTest::newRow("full 4-hole row") << 4 << Row6{-2, 0, 1, 2, 3, -2} << QList<int>{50, 50, 50, 50, 50, -1}
                                     << 4;
    QTest::newRow("empty row") << 6 << Row6{-1, -1, -1, -1, -1, -1} << QList<int>{50, -1} << 0;
}

void TestChains::eraseRowPawnByPawn() {
    QFETCH(int, trous);
    QFETCH(Row6, row);
    QFETCH(QList<int>, periods);
    QFETCH(int, whits);
    GameBoard g;
    g.wm->NbTrous = qint16(trous);
    setUpRow(g, 2, row);
    g.wm->CasesChecked[1] = true;
    g.canvas->DerPosEss = 1;
    const int supply = int(g.canvas->mPics.size()) - int(g.rowPawns(2).size());
    g.wm->BtnEffacer();
    QVERIFY(!Fncts::DrapMenu);
    QCOMPARE(g.armed(), 50);
    QList<int> seen;
    QList<int> left;
    while (g.armed() >= 0) {
        QVERIFY(!Fncts::DrapMenu);
        seen.append(g.step());
        left.append(int(g.rowPawns(2).size()));
    }
    QCOMPARE(seen, periods);
    QCOMPARE(g.played().count("Whit"), whits);
    QCOMPARE(g.played().count("Pouet"), whits ? 0 : 1);
    // One pawn leaves the board per step.
    if (whits) QCOMPARE(left.first(), whits - 1);
    QVERIFY(g.rowPawns(2).isEmpty());
    QCOMPARE(int(g.canvas->mPics.size()), supply);
    for (int h = 0; h < kHoles; ++h)
        QCOMPARE(g.wm->Essai[h][2], trous == 4 && (h == 0 || h == 5) ? qint8(-2) : qint8(-1));
    QVERIFY(Fncts::DrapMenu);
    QCOMPARE(g.canvas->DerPosEss, qint16(trous == 4 ? 4 : 5));
    QVERIFY(g.wm->CasesChecked[1]);
    QCOMPARE(g.wm->NoCoup, qint16(2));
    QVERIFY(g.messages().isEmpty());
}

void TestChains::eraseReportsMissingPawn() {
    GameBoard g;
    setUpRow(g, 0, Row6{-1, -1, -1, -1, -1, -1});
    g.wm->Essai[3][0] = 7; // a colour with no pawn item on the hole
    g.wm->TricheTest = true;
    g.canvas->mPics.move(g.canvas->PicIDNo(IdCapot), 0); // a test-mode cover lying low
    g.wm->BtnEffacer();
    g.runChain();
    QCOMPARE(g.messages(), QStringList{devText("EffEssEnCours, Essai(n, NoCoup) = 7 and ImgDrag.id = -1")});
    QCOMPARE(g.wm->Essai[3][0], qint8(-1));
    QCOMPARE(g.canvas->mPics.last()->id, qint64(IdCapot)); // raised back to the top
    QVERIFY(Fncts::DrapMenu);
}

void TestChains::buttonsOnFinishedGameStartNewGame() {
    for (bool ok : {true, false}) {
        GameBoard g;
        setUpRow(g, 5, kSecret);
        g.wm->Gagne = true;
        g.wm->DrapCopyCheck = true;
        ok ? g.wm->BtnValider() : g.wm->BtnEffacer();
        QVERIFY(!g.wm->Gagne);
        QCOMPARE(g.wm->NoCoup, qint16(0));
        QCOMPARE(g.wm->DebCoup, qint16(0));
        QVERIFY(!g.wm->DrapCopyCheck);
        QVERIFY(!Fncts::DrapMenu);
        QCOMPARE(g.wm->ThrNo, qint16(7)); // the cover shakes
        QCOMPARE(g.armed(), 10);
        QVERIFY(g.items(IdFiche).isEmpty());
    }
}

void TestChains::copyPreviousRow() {
    GameBoard g;
    g.wm->ModeFacile = true;
    g.wm->Initialisation(true, TireNouvelle);
    g.setRow(0, Row6{0, 1, 2, 3, -1, -1});
    g.setRow(1, Row6{-1, -1, -1, 3, 6, 7}); // same colour in hole 3, extra pawns in 4 and 5
    g.wm->NoCoup = 1;
    g.wm->CasesChecked[4] = true;
    g.wm->Initialisation(false, TireNouvelle);
    g.fakes().reset();
    const DragPicPtr oldSame = g.rowPawns(1).first();
    Fncts::DrapMenu = false;
    g.wm->CopieEssai(false);
    QCOMPARE(g.played(), QStringList{"Diapo"});
    QCOMPARE(g.armed(), 1000);
    QCOMPARE(g.wm->ThrNo, qint16(13));
    QList<qint64> colours;
    for (const DragPicPtr& p : g.rowPawns(1))
        colours.append(p->id);
    QCOMPARE(colours, (QList<qint64>{0, 1, 2, 3}));
    QVERIFY(!g.canvas->mPics.contains(oldSame)); // replaced by a new item, appended
    for (int h = 0; h < kHoles; ++h)
        QCOMPARE(g.wm->Essai[h][1], g.wm->Essai[h][0]);
    QCOMPARE(g.canvas->DerPosEss, qint16(5));
    QVERIFY(g.wm->CasesChecked[4]);
    QCOMPARE(g.canvas->mPics.last()->id, qint64(IdCapot));
    QVERIFY(!Fncts::DrapMenu);
    QCOMPARE(g.step(), -1);
    QVERIFY(Fncts::DrapMenu);
}

void TestChains::copyRefused_data() {
    QTest::addColumn<int>("noCoup");
    QTest::addColumn<bool>("over");
    QTest::addColumn<Row6>("previous");
    QTest::newRow("first row") << 0 << false << Row6{0, 1, 2, 3, 4, 5};
    QTest::newRow("game over") << 3 << true << Row6{0, 1, 2, 3, 4, 5};
    QTest::newRow("previous row empty") << 3 << false << Row6{-1, -1, -1, -1, -1, -1};
}

void TestChains::copyRefused() {
    QFETCH(int, noCoup);
    QFETCH(bool, over);
    QFETCH(Row6, previous);
    GameBoard g;
    setUpRow(g, noCoup, Row6{-1, 4, -1, -1, -1, -1});
    if (noCoup > 0) g.setRow(noCoup - 1, previous);
    g.wm->Perdu = over;
    g.canvas->DerPosEss = 2;
    const qsizetype items = g.canvas->mPics.size();
    Fncts::DrapMenu = false;
    g.wm->CopieEssai(false);
    QCOMPARE(g.played(), QStringList{"Pouet"});
    QCOMPARE(g.armed(), 10);
    QCOMPARE(g.canvas->mPics.size(), items);
    QCOMPARE(g.wm->Essai[1][noCoup], qint8(4));
    QCOMPARE(g.canvas->DerPosEss, qint16(2));
    QCOMPARE(g.step(), -1);
    QVERIFY(Fncts::DrapMenu);
}

void TestChains::dispatcherRules() {
    GameBoard g;
    g.wm->Initialisation(true, TireNouvelle);
    // A step due while the board is idle: reported, and run all the same.
    Fncts::DrapMenu = true;
    g.wm->ThrNo = 13;
    g.fakes().input.mouse = g.canvas->mapToGlobal(QPoint(232, 426)); // over the OK button
    DragCanvas::NoMouseCurs = 0;
    g.step();
    QCOMPARE(g.beeps(), 1);
    QCOMPARE(g.messages(), QStringList{devText("TimerDoEv, DrapMenu should be False !")});
    QVERIFY(Fncts::DrapMenu);
    QCOMPARE(DragCanvas::NoMouseCurs, qint8(1));

    // Unknown codes, 14 included: reported without a beep, and the board is idle again.
    for (int code : {0, 14, 16, -3}) {
        g.fakes().reset();
        Fncts::DrapMenu = false;
        g.wm->ThrNo = qint16(code);
        QCOMPARE(g.step(), -1);
        QCOMPARE(g.messages(), QStringList{QStringLiteral("Error ! Please contact the authors, TimerDoEv\n"
                                                          "ThrNo %1 , Which Case ?")
                                               .arg(code)});
        QCOMPARE(g.beeps(), 0);
        QVERIFY(Fncts::DrapMenu);
    }
}

void TestChains::badRegistersEndTheChainIdle() {
    GameBoard g;
    setUpRow(g, 0, kSecret);
    // A slot register out of range ends the reveal.
    Fncts::DrapMenu = false;
    g.wm->ThrNo = 1;
    g.wm->ThrPd1 = true;
    g.wm->ThrPn1 = 9;
    QCOMPARE(g.step(), -1);
    QVERIFY(Fncts::DrapMenu);
    QCOMPARE(g.messages().size(), 1);
    QVERIFY(g.messages().first().contains("NoFiche = 9"));
    // A move counter out of range is refused before it reaches the rows.
    g.fakes().reset();
    g.wm->NoCoup = 40;
    g.wm->BtnValider();
    QVERIFY(Fncts::DrapMenu);
    QVERIFY(!g.timer()->isActive());
    QCOMPARE(g.messages(), QStringList{devText("AffichageReponsA, NoCoup = 40 !")});
    g.fakes().reset();
    Fncts::DrapMenu = false;
    g.wm->ThrNo = 11;
    g.wm->ThrPn1 = 0;
    QCOMPARE(g.step(), -1);
    QVERIFY(Fncts::DrapMenu);
}

BRIXOLAN_TEST_MAIN(TestChains)
#include "tst_chains.moc"
