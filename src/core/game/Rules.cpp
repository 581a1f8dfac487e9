/*
 * Implements the game rules over plain arrays with one shared random source. drawSecret shuffles
 * the colour permutation and draws the secret from it. scoreRow turns an attempt into per-hole key
 * pegs and flags, canBeSecret judges those flags by level, orderPegs arranges the pegs for display
 * and endOfGame gives the verdict. Every draw goes through drawInclusive, so seeding the shared
 * generator makes the run repeatable.
 */
#include "core/game/Rules.h"

#include <algorithm>

namespace brixolan::Rules {

namespace {
QRandomGenerator& generator() {
    static QRandomGenerator g(QRandomGenerator::securelySeeded());
    return g;
}
} // namespace

QRandomGenerator& random() {
    return generator();
}
void seedRandom(quint32 seed) {
    generator().seed(seed);
}

int drawInclusive(QRandomGenerator& rng, int lo, int hi) {
    // An empty or inverted range yields lo without drawing; bounded excludes its upper bound,
    // hence hi + 1.
    if (hi <= lo) return lo;
    return int(rng.bounded(lo, hi + 1));
}

void shuffleColours(std::array<qint8, kColours>& coulPions, QRandomGenerator& rng) {
    // Fisher–Yates: each i swaps with a position in 0..i, so every permutation is equally likely.
    for (int i = kColours - 1; i > 0; --i)
        std::swap(coulPions[i], coulPions[drawInclusive(rng, 0, i)]);
}

Row6 drawSecret(int nbTrous, int nbCouleurs, int niveau, std::array<qint8, kColours>& coulPions,
                QRandomGenerator& rng) {
    // The whole permutation is shuffled: it also chooses anew which colours
    // are in play when fewer than twelve.
    shuffleColours(coulPions, rng);

    const int n = qBound(0, nbCouleurs, kColours);
    QList<qint8> pool;
    // Index 0 is the empty hole, which only expert draws can reach since the other levels start at
    // 1; 6 colours give a pool of 7.
    pool.append(CaseEmpty);
    for (int i = 0; i < n; ++i)
        pool.append(coulPions[i]);

    Row6 secret{};
    for (int j = 0; j < kHoles; ++j) {
        if (nbTrous == 4 && (j == 0 || j == 5)) {
            secret[j] = CaseUnused;
            continue;
        }
        const int last = int(pool.size()) - 1;
        const int lo = niveau == NivExpert ? 0 : 1;
        const int k = drawInclusive(rng, lo, last);
        secret[j] = pool.at(k);
        // Removing the drawn colour keeps beginner holes all different: 6 holes with 6 colours
        // draw from 1..6, then 1..5, and so on.
        if (niveau == NivDebutant && k > 0) pool.removeAt(k);
    }
    return secret;
}

RowScore scoreRow(const Row6& secretIn, const Row6& attempt, int nbTrous) {
    RowScore out;
    Row6 secret = secretIn;
    Row6 propose = attempt;
    for (int k = 0; k < kHoles; ++k) {
        if (propose[k] == CaseUnused) {
            out.holeOrder[k] = FicheNoSlot;
            if (nbTrous != 4 || (k >= 1 && k <= 4)) out.unusedInUse.append(k);
            continue;
        }
        if (propose[k] == CaseEmpty) out.emptyHole = true;
        if (attempt[k] >= 0 && attempt[k] < kColours) {
            for (int o = 0; o < kHoles; ++o)
                if (o != k && attempt[o] == attempt[k]) out.repeatedColour = true;
        }
        // A black consumes both sides by marking them CaseUnused, so no later hole can pair with
        // them as white.
        if (propose[k] == secret[k]) {
            out.holeOrder[k] = FicheBlack;
            propose[k] = CaseUnused;
            secret[k] = CaseUnused;
            continue;
        }
        out.allBlack = false;
        out.holeOrder[k] = FicheNone;
        // Secret (1,2) against attempt (2,2): hole 0's 2 skips secret hole 1, which hole 1 matches
        // black, so the row scores none, black.
        for (int l = 0; l < kHoles; ++l) {
            // Neither consumed nor about to be matched black by its own hole.
            if (secret[l] == propose[k] && secret[l] != propose[l]) {
                out.holeOrder[k] = FicheWhite;
                secret[l] = CaseUnused;
                propose[k] = CaseUnused;
                break;
            }
        }
    }
    return out;
}

bool canBeSecret(int niveau, const RowScore& score) {
    if (niveau == NivDebutant) return !(score.emptyHole || score.repeatedColour);
    if (niveau == NivNormal) return !score.emptyHole;
    return true;
}

Row6 orderPegs(const Row6& holeOrder, bool easyMode, QRandomGenerator& rng) {
    QList<qint8> left(holeOrder.begin(), holeOrder.end());
    QList<qint8> ordered;
    for (int pick = 0; pick < kHoles; ++pick) {
        const int idx = easyMode ? 0 : drawInclusive(rng, 0, int(left.size()) - 1);
        const qint8 v = left.takeAt(idx);
        // Easy mode turns [NoSlot,B,W,None,B,NoSlot] into [NoSlot,NoSlot,B,W,None,B].
        if (v == FicheNoSlot)
            ordered.prepend(v);
        else
            ordered.append(v);
    }
    Row6 out{};
    for (int i = 0; i < kHoles; ++i)
        out[i] = ordered.at(i);
    return out;
}

EndKind endOfGame(bool abandon, bool gagne, int noCoup) {
    if (abandon) return EndKind::GivenUp;
    if (gagne) return EndKind::Won;
    // noCoup counts from 0, so 15 is the sixteenth and last row.
    if (noCoup == kRows - 1) return EndKind::Lost;
    return EndKind::Running;
}

bool VerifCouleurs(std::array<qint8, kColours>& list, bool check) {
    auto reset = [&] {
        for (int k = 0; k < kColours; ++k)
            list[k] = qint8(k);
    };
    if (!check) {
        reset();
        return false;
    }
    if (std::all_of(list.begin(), list.end(), [](qint8 v) { return v == 0; })) {
        reset(); // never filled
        return true;
    }
    // A list holding 3 twice, or a 12, is replaced by 0..11 and reported false.
    for (int i = 0; i < kColours; ++i) {
        bool fails = list[i] < 0 || list[i] > 11;
        for (int j = i + 1; !fails && j < kColours; ++j)
            fails = list[i] == list[j];
        if (fails) {
            reset();
            return false;
        }
    }
    return true;
}

} // namespace brixolan::Rules
