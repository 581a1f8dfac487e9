// Feeds arbitrary bytes to the preferences and saved-game reader, and checks
// that a game it calls complete holds only values its board can show.

#include "FuzzSupport.h"
#include "core/storage/PrefsText.h"
#include "core/game/Rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace brixolan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::silenceAlerts(), true);
    (void)ready;
    if (size == 0) return 0;
    const bool full = data[0] & 1;
    const bool supplyBefore = data[0] & 2;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    PrefsAppValues app;
    GameState game;
    if (supplyBefore) game.CoordPionsPioch << QStringLiteral("0,210,300");
    const QStringList lines = Prefs::SplitLines(bytes);
    const Prefs::ReadOutcome out = Prefs::ApplyLines(lines, full, false, app, game);
    QColor colour = app.CoulFondFctrl;
    Prefs::ApplyColourText(colour, out.colourText);

    if (!out.complete) {
        if (!game.CoordPionsPioch.isEmpty()) __builtin_trap();
        return 0;
    }
    // Judged on the board it is laid out on: the settings as the Options menu
    // repairs them, the colours in play the first ones of the list.
    const bool four = Rules::repairedHoles(game.NbTrous) == 4;
    const auto inPlay = game.CoulPions.begin() + Rules::repairedColours(game.NbCouleurs);
    for (int h = 0; h < kHoles; ++h) {
        const bool unused = four && (h == 0 || h == 5);
        auto cellOk = [&](qint8 v) {
            return unused ? v == -2 : (v == -1 || std::find(game.CoulPions.begin(), inPlay, v) != inPlay);
        };
        if (!cellOk(game.Combinaison[h])) __builtin_trap();
        for (int r = 0; r < kRows; ++r) {
            if (!cellOk(game.Essai[h][r])) __builtin_trap();
            if (game.EssaiReponse[h][r] < -2 || game.EssaiReponse[h][r] > 1) __builtin_trap();
            // A 4-hole row has no peg in slots 0 and 1.
            if (four && h < 2 && game.EssaiReponse[h][r] >= 0) __builtin_trap();
        }
    }
    if (game.NoCoup < 0 || game.NoCoup > 15) __builtin_trap();
    for (qint8 c : game.CoulPions)
        if (c < 0 || c > 11) __builtin_trap();
    return 0;
}
