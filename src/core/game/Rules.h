#pragma once

// The rules of the game as plain functions over plain data: drawing a secret,
// scoring a row into key pegs, the verdict of a row and the end-of-game test.
// The window's operations (WinMain) call them and add sounds, timers and the
// board; tests call them directly.

#include "core/game/GameState.h"

#include <QList>
#include <QRandomGenerator>
#include <array>

namespace brixolan::Rules {

// The game's random source. Seeded from the system unless a test seeds it.
QRandomGenerator& random();
void seedRandom(quint32 seed);
// A uniform integer in lo..hi, both included.
int drawInclusive(QRandomGenerator& rng, int lo, int hi);

// Shuffles the permutation of the twelve colours uniformly.
void shuffleColours(std::array<qint8, kColours>& coulPions, QRandomGenerator& rng);

// The pawn colour list check: True when the list may be used as it stands (a
// list never filled becomes the identity); otherwise, or without `check`, the
// list is reset to the identity.
bool VerifCouleurs(std::array<qint8, kColours>& list, bool check);

// Shuffles all twelve colours, then draws a secret for a valid board
// (4 or 6 holes), colour count (6..12) and level (0..2). Holes 0 and 5 of a
// 4-hole board get CaseUnused. Beginner: all different; normal: repeats;
// expert: repeats and empty holes (CaseEmpty).
Row6 drawSecret(int nbTrous, int nbCouleurs, int niveau, std::array<qint8, kColours>& coulPions,
                QRandomGenerator& rng);

struct RowScore {
    // One key peg per hole, in hole order (FicheNoSlot for a hole not in use).
    Row6 holeOrder{};
    bool emptyHole = false;      // an examined hole of the row is empty
    bool repeatedColour = false; // some colour stands in two holes or more
    bool allBlack = true;        // every hole that could earn a peg earned a black one
    // Used holes that hold CaseUnused (a corrupt row), for the caller to report.
    QList<int> unusedInUse;
};

// Scores an attempt against the secret. An empty hole compares like a colour.
RowScore scoreRow(const Row6& secret, const Row6& attempt, int nbTrous);

// Whether the row can be the secret at that level (any other level accepts it).
bool canBeSecret(int niveau, const RowScore& score);

// Display order of the pegs: the no-slot entries first, then the pegs in hole
// order (easy mode) or in a uniformly random order.
Row6 orderPegs(const Row6& holeOrder, bool easyMode, QRandomGenerator& rng);

enum class EndKind { Running, Won, Lost, GivenUp };
// The end-of-game test after a validated row: a give-up first, then a win,
// then the last row.
EndKind endOfGame(bool abandon, bool gagne, int noCoup);

// The board settings in force once the Options menu has put them in line:
// a board size, colour count or level out of range takes its default (4
// holes, 6 colours, beginner). The file reader judges a saved game with the
// same values, since they are the ones its board will be laid out with.
constexpr qint16 repairedHoles(qint16 nbTrous) {
    return nbTrous == 4 || nbTrous == 6 ? nbTrous : qint16(4);
}
constexpr qint16 repairedColours(qint16 nbCouleurs) {
    return nbCouleurs == 6 || nbCouleurs == 8 || nbCouleurs == 10 || nbCouleurs == 12 ? nbCouleurs
                                                                                      : qint16(6);
}
constexpr qint16 repairedLevel(qint16 noNiveau) {
    return noNiveau >= NivDebutant && noNiveau <= NivExpert ? noNiveau : qint16(NivDebutant);
}

// Board geometry, in board points (centres).
constexpr int holeX(int h) {
    return 22 * h + 60;
}
constexpr int rowY(int r) {
    return 435 - 24 * r;
}
constexpr int pegX(int slot, bool easyMode) {
    return 10 * (slot / 2) + 15 + (easyMode ? (slot % 2 == 0 ? -4 : 1) : 0);
}
constexpr int pegY(int slot, int row) {
    return rowY(row) + (slot % 2 == 0 ? -5 : 5);
}

// The cover (centre x, y closed and raised) and the drop zone's centre x.
inline constexpr int kCoverX = 114;
inline constexpr int kCoverClosedY = 30;
inline constexpr int kCoverRaisedY = -10;
inline constexpr int kDropZoneX = 115;

// The supply area: where supply pawn centres may lie, bounds included.
inline constexpr int kSupplyLeft = 207;
inline constexpr int kSupplyRight = 255;
inline constexpr int kSupplyTop = 11;
inline constexpr int kSupplyBottom = 348;

} // namespace brixolan::Rules
