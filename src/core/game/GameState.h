#pragma once

// The game in progress and the settings it is played with: plain data owned
// by the main window (WinMain derives from it), read and written directly by
// the game rules, the board, the commands and the file reader and writer.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace brixolan {

// Board cell: -2 hole not used, -1 empty, 0..11 a colour index.
using CodeCase = qint8;
// Key peg: 1 black, 0 white, -1 no peg, -2 no slot.
using CodeFiche = qint8;

inline constexpr int kHoles = 6;   // hole positions per row
inline constexpr int kRows = 16;   // attempts
inline constexpr int kColours = 12;

enum CaseValue : qint8 { CaseUnused = -2, CaseEmpty = -1 };
enum FicheValue : qint8 { FicheNoSlot = -2, FicheNone = -1, FicheWhite = 0, FicheBlack = 1 };
enum Niveau : int { NivDebutant = 0, NivNormal = 1, NivExpert = 2 };
enum TypPawn : int { PawnCouleurs = 0, PawnLettres = 1, PawnSymboles = 2, PawnToons = 3 };
enum Skin : int { SkinGris = 0, SkinBleu = 1, SkinJaune = 2, SkinVert = 3, SkinRouge = 4, SkinViolet = 5 };
// ModeTireComb, the second argument of WinMain::Initialisation.
enum ModeTireComb : int { TireNouvelle = 0, TireDeEssai = 1, TireRejouer = 2, TireParAppelant = 3, TireRedessin = 4 };

using Row6 = std::array<qint8, kHoles>;
// Indexed [hole][row], as the game rules write Essai(hole, row).
using Grid6x16 = std::array<std::array<qint8, kRows>, kHoles>;

struct GameState {
    qint16 NoCoup = 0;
    qint16 NbCouleurs = 0;
    qint16 NbTrous = 0;
    Grid6x16 Essai{};
    qint16 NoNiveau = 0;
    Row6 Combinaison{};
    Grid6x16 EssaiReponse{};
    bool Gagne = false;
    bool Perdu = false;
    qint16 DebCoup = 0;
    qint8 NoSkin = 0;
    bool DrapCopyCheck = false;
    bool TricheTest = false;
    bool JoueurAtriche = false;
    std::array<qint8, kColours> CoulPions{};
    qint8 NoTypPawn = 0;
    QStringList CoordPionsPioch;
    std::array<bool, kHoles> CasesChecked{};
    qint16 ThrNo = 0;
    qint16 ThrPn1 = 0;
    bool ThrPd1 = false;
    bool ThrPd2 = false;
    bool ThrPd3 = false;
    qint16 ThrPn2 = 0;
    bool CombVue = false;
    bool ModeFacile = false;
};

} // namespace brixolan
