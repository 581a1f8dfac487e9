// The rules over plain data: scoring, the verdict, the order of the pegs,
// the secret per level, the end-of-game test and the pawn colour list.

#include "CoreTestMain.h"
#include "core/game/Rules.h"

#include <algorithm>

using namespace brixolan;

namespace {
// One-letter names so each six-hole row reads as a table: U and E are hole contents of a secret or
// attempt, and N, X, W and B are the peg each hole earns. B is a black peg; the colour is B_.
constexpr qint8 U = CaseUnused;
constexpr qint8 E = CaseEmpty;
constexpr qint8 N = FicheNoSlot;
constexpr qint8 X = FicheNone;
constexpr qint8 W = FicheWhite;
constexpr qint8 B = FicheBlack;
// Colours by letter, as the pawns are named.
constexpr qint8 A_ = 0, B_ = 1, C_ = 2, D_ = 3, E_ = 4;
} // namespace

// Registered so these types can be QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(brixolan::Row6)
using ColourList = std::array<qint8, 12>;
Q_DECLARE_METATYPE(ColourList)

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void scoring_data();
    void scoring();
    void corruptRowReportsUnusedHoles();
    void verdict_data();
    void verdict();
    void pegOrder();
    void secretPerLevel_data();
    void secretPerLevel();
    void secretShufflesColoursInPlay();
    void endOfGame_data();
    void endOfGame();
    void colourListCheck_data();
    void colourListCheck();
};

// Each row gives the hole count, the secret, the attempt, the peg each attempt hole earns, and the
// three RowScore flags. In four-hole rows holes 0 and 5 are U in both rows and score N.
void TestRules::scoring_data() {
    QTest::addColumn<int>("trous");
    QTest::addColumn<Row6>("secret");
    QTest::addColumn<Row6>("attempt");
    QTest::addColumn<Row6>("holeOrder");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<bool>("allBlack");

    QTest::newRow("6 holes, exact") << 6 << Row6{0, 1, 2, 3, 4, 5} << Row6{0, 1, 2, 3, 4, 5}
                                    << Row6{B, B, B, B, B, B} << false << false << true;
    // The attempt is the secret rotated by one: every colour is present but none is in place, so
    // six whites.
    QTest::newRow("6 holes, all misplaced") << 6 << Row6{0, 1, 2, 3, 4, 5} << Row6{5, 0, 1, 2, 3, 4}
                                            << Row6{W, W, W, W, W, W} << false << false << false;
    QTest::newRow("4 holes, exact") << 4 << Row6{U, A_, B_, C_, D_, U} << Row6{U, A_, B_, C_, D_, U}
                                    << Row6{N, B, B, B, B, N} << false << false << true;
    // One white for the two A's, earned by the first of them.
    QTest::newRow("4 holes, A A C D vs C B A E")
        << 4 << Row6{U, C_, B_, A_, E_, U} << Row6{U, A_, A_, C_, D_, U} << Row6{N, W, X, W, X, N} << false
        << true << false;
    // The first B finds its white in hole 2, before its second occurrence.
    QTest::newRow("4 holes, B A B E vs A B C D")
        << 4 << Row6{U, A_, B_, C_, D_, U} << Row6{U, B_, A_, B_, E_, U} << Row6{N, W, W, X, X, N} << false
        << true << false;
    // A white is not taken from a hole that its own pawn matches black.
    QTest::newRow("black wins over an earlier white") << 6 << Row6{1, 0, 5, 5, 5, 5} << Row6{0, 0, 2, 2, 2, 2}
                                                      << Row6{X, B, X, X, X, X} << false << true << false;
    // Trace: attempt hole 0 (colour 1) finds 1 in secret hole 1, W. Hole 1's empty takes the
    // secret's empty in hole 0, W. Hole 2's empty finds no empty left, since the empty in hole 3
    // is matched black by attempt hole 3, X. Colours 7 and 8 are absent, X.
    QTest::newRow("expert, empty holes") << 6 << Row6{E, 1, 2, E, 3, 4} << Row6{1, E, E, E, 7, 8}
                                         << Row6{W, W, X, B, X, X} << true << false << false;
    // An all-empty attempt against an all-empty secret is six blacks and a win.
    QTest::newRow("expert, empty secret, empty row") << 6 << Row6{E, E, E, E, E, E} << Row6{E, E, E, E, E, E}
                                                     << Row6{B, B, B, B, B, B} << true << false << true;
    // The secret has no empty, so the empty attempt hole earns X; the emptyHole flag is still set.
    QTest::newRow("normal, empty hole earns nothing") << 6 << Row6{0, 1, 2, 3, 4, 5} << Row6{E, 1, 2, 3, 4, 5}
                                                      << Row6{X, B, B, B, B, B} << true << false << false;
}

// Every row here is well formed, so no hole may be reported in unusedInUse.
void TestRules::scoring() {
    QFETCH(int, trous);
    QFETCH(Row6, secret);
    QFETCH(Row6, attempt);
    QFETCH(Row6, holeOrder);
    const Rules::RowScore s = Rules::scoreRow(secret, attempt, trous);
    QCOMPARE(s.holeOrder, holeOrder);
    QTEST(s.emptyHole, "empty");
    QTEST(s.repeatedColour, "repeated");
    QTEST(s.allBlack, "allBlack");
    QVERIFY(s.unusedInUse.isEmpty());
}

// U in holes 1 and 5 of a six-hole game: those indices are reported and scored N, and the other
// four holes score black.
void TestRules::corruptRowReportsUnusedHoles() {
    const Rules::RowScore s = Rules::scoreRow(Row6{0, 1, 2, 3, 4, 5}, Row6{0, U, 2, 3, 4, U}, 6);
    QCOMPARE(s.unusedInUse, (QList<int>{1, 5}));
    QCOMPARE(s.holeOrder, (Row6{B, N, B, B, B, N}));
    // A corrupt hole does not take the win away by itself.
    QVERIFY(s.allBlack);
}

// canBeSecret goes by level and flags: level 0 refuses repeats and empties, level 1 refuses only
// empties, level 2 takes empties, and level 7 takes anything.
void TestRules::verdict_data() {
    QTest::addColumn<Row6>("attempt");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("can");
    const Row6 fine{U, 0, 1, 2, 3, U};
    const Row6 repeat{U, B_, A_, B_, E_, U};
    const Row6 empty{U, 0, E, 2, 3, U};
    QTest::newRow("beginner, distinct") << fine << 0 << true;
    QTest::newRow("beginner, repeat") << repeat << 0 << false;
    QTest::newRow("beginner, empty") << empty << 0 << false;
    QTest::newRow("normal, repeat") << repeat << 1 << true;
    QTest::newRow("normal, empty") << empty << 1 << false;
    QTest::newRow("expert, empty") << empty << 2 << true;
    QTest::newRow("unknown level accepts all") << empty << 7 << true;
}

void TestRules::verdict() {
    QFETCH(Row6, attempt);
    QFETCH(int, niveau);
    // The secret is fixed; only the attempt's repeatedColour and emptyHole flags vary from row to
    // row.
    const Rules::RowScore s = Rules::scoreRow(Row6{U, 0, 1, 2, 3, U}, attempt, 4);
    QTEST(Rules::canBeSecret(niveau, s), "can");
}

void TestRules::pegOrder() {
    // A fixed seed so the random-mode draws repeat from run to run.
    QRandomGenerator rng(7);
    // Easy mode: hole order, no-slot entries first.
    QCOMPARE(Rules::orderPegs(Row6{N, W, X, W, X, N}, true, rng), (Row6{N, N, W, X, W, X}));
    QCOMPARE(Rules::orderPegs(Row6{B, X, W, B, X, W}, true, rng), (Row6{B, X, W, B, X, W}));
    // Random mode: always a permutation with the no-slots first, and every
    // order of four distinct pegs shows up.
    QSet<QList<qint8>> seen;
    for (int i = 0; i < 2000; ++i) {
        const Row6 r = Rules::orderPegs(Row6{N, B, W, X, B, N}, false, rng);
        QCOMPARE(r[0], N);
        QCOMPARE(r[1], N);
        QList<qint8> tail(r.begin() + 2, r.end());
        QList<qint8> sorted = tail;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (QList<qint8>{X, W, B, B}));
        seen.insert(tail);
    }
    QCOMPARE(seen.size(), 12); // 4! / 2! arrangements of B, B, W, X
}

// 2 hole counts × 4 colour counts × 3 levels gives 24 rows.
void TestRules::secretPerLevel_data() {
    QTest::addColumn<int>("trous");
    QTest::addColumn<int>("couleurs");
    QTest::addColumn<int>("niveau");
    for (int trous : {4, 6})
        for (int couleurs : {6, 8, 10, 12})
            for (int niveau : {0, 1, 2})
                QTest::addRow("%d holes, %d colours, level %d", trous, couleurs, niveau)
                    << trous << couleurs << niveau;
}

void TestRules::secretPerLevel() {
    QFETCH(int, trous);
    QFETCH(int, couleurs);
    QFETCH(int, niveau);
    // A seed of its own per row: 6 holes, 8 colours, level 2 gives 6000 + 80 + 2 = 6082.
    QRandomGenerator rng(quint32(trous * 1000 + couleurs * 10 + niveau));
    bool sawRepeat = false;
    bool sawEmpty = false;
    for (int draw = 0; draw < 3000; ++draw) {
        // The identity permutation for each draw; drawSecret may reorder it, and its first
        // `couleurs` entries are the colours in play.
        std::array<qint8, kColours> perm{};
        for (int i = 0; i < kColours; ++i)
            perm[i] = qint8(i);
        const Row6 s = Rules::drawSecret(trous, couleurs, niveau, perm, rng);
        // Still a permutation of the twelve colours.
        std::array<qint8, kColours> sorted = perm;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < kColours; ++i)
            QCOMPARE(sorted[i], qint8(i));
        const QList<qint8> inPlay(perm.begin(), perm.begin() + couleurs);
        QList<qint8> used;
        int empties = 0;
        for (int j = 0; j < kHoles; ++j) {
            // With four holes the outer holes 0 and 5 must stay U.
            if (trous == 4 && (j == 0 || j == 5)) {
                QCOMPARE(s[j], U);
                continue;
            }
            if (s[j] == E) {
                ++empties;
                continue;
            }
            QVERIFY2(inPlay.contains(s[j]), "a colour not in play");
            if (used.contains(s[j])) sawRepeat = true;
            used.append(s[j]);
        }
        if (empties) sawEmpty = true;
        // Six holes filled from six colours with no repeat and no empty leave no choice of set.
        if (niveau == 0 && trous == 6 && couleurs == 6) {
            std::sort(used.begin(), used.end());
            QList<qint8> expected = inPlay;
            std::sort(expected.begin(), expected.end());
            QCOMPARE(used, expected); // every colour in play exactly once
        }
    }
    // Over 3000 draws, empties appear only at level 2 and repeats only at levels 1 and 2.
    QCOMPARE(sawEmpty, niveau == 2);
    QCOMPARE(sawRepeat, niveau != 0);
    if (niveau == 2) {
        // Every used hole can be empty at once: odds of 1 in (colours + 1)^holes.
        bool allEmpty = false;
        // With 4 holes and 6 colours the odds are 1 in 7^4 = 2401, so 200000 draws leave wide
        // room.
        for (int draw = 0; draw < 200000 && !allEmpty; ++draw) {
            std::array<qint8, kColours> perm{};
            for (int i = 0; i < kColours; ++i)
                perm[i] = qint8(i);
            const Row6 s = Rules::drawSecret(4, 6, 2, perm, rng);
            allEmpty = s == Row6{U, E, E, E, E, U};
        }
        QVERIFY(allEmpty);
    }
}

void TestRules::secretShufflesColoursInPlay() {
    QRandomGenerator rng(3);
    std::array<qint8, kColours> perm{};
    for (int i = 0; i < kColours; ++i)
        perm[i] = qint8(i);
    QSet<QList<qint8>> sets;
    // perm is not reset between draws, so each draw shuffles the previous order; more than 10
    // distinct sets in 50 draws shows the colours in play change.
    for (int i = 0; i < 50; ++i) {
        Rules::drawSecret(6, 6, 1, perm, rng);
        QList<qint8> inPlay(perm.begin(), perm.begin() + 6);
        std::sort(inPlay.begin(), inPlay.end());
        sets.insert(inPlay);
    }
    QVERIFY(sets.size() > 10);
}

void TestRules::endOfGame_data() {
    QTest::addColumn<bool>("abandon");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<int>("noCoup");
    QTest::addColumn<int>("kind");
    using K = Rules::EndKind;
    // Cast to int because the column holds an int.
    QTest::newRow("running") << false << false << 3 << int(K::Running);
    QTest::newRow("won") << false << true << 3 << int(K::Won);
    QTest::newRow("won on the last row") << false << true << 15 << int(K::Won);
    QTest::newRow("lost on the last row") << false << false << 15 << int(K::Lost);
    // Giving up outranks winning, and row 15 without a win is a loss while row 3 is still running.
    QTest::newRow("given up while winning") << true << true << 4 << int(K::GivenUp);
}

void TestRules::endOfGame() {
    QFETCH(bool, abandon);
    QFETCH(bool, gagne);
    QFETCH(int, noCoup);
    QTEST(int(Rules::endOfGame(abandon, gagne, noCoup)), "kind");
}

// VerifCouleurs returns whether the list is kept; every row that answers false expects the list
// reset to the identity order.
void TestRules::colourListCheck_data() {
    using L = ColourList;
    QTest::addColumn<bool>("check");
    QTest::addColumn<L>("list");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<L>("after");
    const L plain{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const L reversed{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("no check resets") << false << reversed << false << plain;
    QTest::newRow("never filled") << true << L{} << true << plain;
    QTest::newRow("a permutation stays") << true << reversed << true << reversed;
    // An entry outside 0..11 or a repeated entry rejects the list; {1, 1} has ten zeros after it,
    // so it repeats too.
    QTest::newRow("an entry 12") << true << L{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << false << plain;
    QTest::newRow("an entry -1") << true << L{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1} << false << plain;
    QTest::newRow("wrong-length marker") << true << L{1, 1} << false << plain;
    QTest::newRow("last repeats first") << true << L{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0} << false << plain;
}

void TestRules::colourListCheck() {
    using L = ColourList;
    QFETCH(bool, check);
    QFETCH(L, list);
    QFETCH(bool, answer);
    QFETCH(L, after);
    // The list is passed by reference and checked after the call for its reset.
    QCOMPARE(Rules::VerifCouleurs(list, check), answer);
    QCOMPARE(list, after);
}

BRIXOLAN_CORE_TEST_MAIN(TestRules)
#include "tst_rules.moc"
