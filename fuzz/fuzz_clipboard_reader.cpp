// Feeds arbitrary text to the clipboard code reader, and checks that a block
// it accepts holds only settings and a secret the board can play, and that
// writing it again reads back the same.

#include "FuzzSupport.h"
#include "core/values/ClipboardBlock.h"

#include <cstddef>
#include <cstdint>

using namespace brixolan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs on the first input only, so alerts are silenced once per
    // process, before any text is read.
    static const bool ready = (fuzz::silenceAlerts(), true);
    (void)ready;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ClipboardBlock::Game> game = ClipboardBlock::Read(text);
    if (!game) return 0;
    // A block that Read accepts must name 4 or 6 holes; any other count stops the run.
    if (game->NbTrous != 4 && game->NbTrous != 6) __builtin_trap();
    if (game->NbCouleurs < 6 || game->NbCouleurs > 12 || game->NbCouleurs % 2) __builtin_trap();
    if (game->NoNiveau < 0 || game->NoNiveau > 2) __builtin_trap();
    // The 0 to 11 bounds check runs before c indexes seen, and seen catches a colour listed twice.
    std::array<bool, kColours> seen{};
    for (qint8 c : game->CoulPions) {
        if (c < 0 || c > 11 || seen[c]) __builtin_trap();
        seen[c] = true;
    }
    for (int h = 0; h < kHoles; ++h) {
        const qint8 v = game->Combinaison[h];
        // With 4 holes, slots 0 and 5 must hold -2 and no other slot may; -1 passes only when
        // NoNiveau is 2.
        const bool unused = game->NbTrous == 4 && (h == 0 || h == 5);
        if (unused != (v == -2)) __builtin_trap();
        if (v == -1 && game->NoNiveau != 2) __builtin_trap();
        if (v >= 0) {
            bool inPlay = false;
            // A colour in the secret must be among the first NbCouleurs entries of CoulPions: with
            // 6 colours, only CoulPions[0] to [5] count.
            for (int j = 0; j < game->NbCouleurs; ++j) inPlay = inPlay || game->CoulPions[j] == v;
            if (!inPlay) __builtin_trap();
        }
    }
    // The line that BuildBlockLine writes must read back to the same fields, ModeFacile included.
    const std::optional<ClipboardBlock::Game> again = ClipboardBlock::Read(ClipboardBlock::BuildBlockLine(*game));
    if (!again || again->Combinaison != game->Combinaison || again->CoulPions != game->CoulPions ||
        again->NbTrous != game->NbTrous || again->NbCouleurs != game->NbCouleurs ||
        again->NoNiveau != game->NoNiveau || again->ModeFacile != game->ModeFacile)
        __builtin_trap();
    return 0;
}
