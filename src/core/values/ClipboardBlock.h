#pragma once

// The clipboard code block: a game's settings and secret as a short text a
// player can mail to another. Three lines (an instruction, a summary for
// people, and the block line `Brix"<scrambled payload>"Brix`); only the block
// line is read back, wherever it stands in a longer text. Plain data only:
// the commands that use the clipboard are in documents/SavedGames.cpp, the
// reader's side of the main window in documents/GameOpening.cpp.

#include "core/game/GameState.h"

#include <QString>
#include <array>
#include <optional>

namespace brixolan {

namespace ClipboardBlock {

// Longer clipboard texts are taken as no text at all.
inline constexpr qsizetype kMaxTextChars = 65536;
inline constexpr char kMarker[] = "Brix";

// What a block carries.
struct Game {
    qint16 NbTrous = 6;
    qint16 NbCouleurs = 12;
    qint16 NoNiveau = 0;
    bool ModeFacile = false;
    std::array<qint8, kColours> CoulPions{};
    Row6 Combinaison{};
};

// The six payload lines joined by line feeds, before scrambling.
QString BuildPayload(const Game& game);
// The block line: marker, quote, scrambled payload, quote, marker.
QString BuildBlockLine(const Game& game);
// The whole text put on the clipboard; each line ends with a line feed.
QString BuildText(const QString& instructionLine, const QString& summaryLine, const Game& game);

// The scrambled payload inside a text: between the markers (any letter
// case), else between the first two double quotes, else the whole text.
QString FindPayload(const QString& text);

// Reads a block out of a clipboard text and checks it whole: 4 or 6 holes;
// 6, 8, 10 or 12 colours; level 0 to 2; a colour list that is a permutation
// of 0..11 (twelve zeros stand for 0..11); six cells with -2 exactly in the
// holes a 4-hole board does not use, -1 only at the expert level, and any
// other cell a colour in play. Nothing when any of it fails.
std::optional<Game> Read(const QString& text);

} // namespace ClipboardBlock

} // namespace brixolan
