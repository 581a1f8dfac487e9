// Scoring the current row, revealing its key pegs one by one, and the end of
// the game.

#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/game/Rules.h"
#include "board/GameSupport.h"
#include "mainwindow/WinControle.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"
#include "util/Pause.h"
#include "audio/SoundPlay.h"

#include <QPainter>

namespace brixolan {

using GameSupport::devError;
using GameSupport::sfx;

namespace {

// The control window's picture, when the window is open.
QImage* controlPicture() {
    // Returns null when there is no app or control window, the window is closed, or its picture is
    // null, so every drawing helper below silently does nothing while the control window is shut.
    App* app = App::current();
    if (!app || !app->WinCtrlOpen) return nullptr;
    WinControle* wc = WinControle::current();
    if (!wc || wc->BufferWCtrl.isNull()) return nullptr;
    return &wc->BufferWCtrl;
}

// Draws a picture into the control window's picture, top-left corner at (x, y) points.
void drawIntoControl(const Picture& pic, int x, int y) {
    QImage* img = controlPicture();
    if (!img || pic.isNull()) return;
    // The representation chosen for the picture's device pixel ratio is drawn with its top-left
    // corner at (x, y); if that representation is null, nothing is drawn.
    const QImage rep = pic.bestFor(img->devicePixelRatio());
    if (rep.isNull()) return;
    QPainter p(img);
    p.drawImage(QPointF(x, y), rep);
}

bool validRow(int row) {
    return row >= 0 && row < kRows;
}

} // namespace

// Scores the current row, then shows its pegs. With Valider false, every peg slot and the pawn
// strip are drawn in one go. With Valider true, the work is split into timer steps: ThrNo 1 draws
// one peg slot per tick, then ThrNo 2 follows. The result is what canBeSecret says of the score,
// and false for a bad row or a finished game.
bool WinMain::AffichageReponsA(bool Valider, bool Controle, bool Abandon) {
    if (Valider && Fncts::DrapMenu)
        devError(QStringLiteral("AffichageReponsA, DrapMenu should be False !"), true);
    if (!validRow(NoCoup)) {
        devError(QStringLiteral("AffichageReponsA, NoCoup = %1 !").arg(NoCoup));
        // BtnValider clears DrapMenu before calling here, so a validation puts it back before
        // giving up.
        if (Valider) Fncts::DrapMenu = true;
        return false;
    }
    bool result = false;
    // On a finished game nothing is rescored; the pegs already stored in EssaiReponse for the row
    // are shown as they are.
    if (!Gagne && !Perdu) {
        Row6 attempt{};
        for (int h = 0; h < kHoles; ++h)
            attempt[h] = Essai[h][NoCoup];
        const Rules::RowScore score = Rules::scoreRow(Combinaison, attempt, NbTrous);
        for (int k : score.unusedInUse)
            devError(QStringLiteral("AffichageReponse, Propose(%1) = -2 and iNbre = %1 !").arg(k));
        // Only a validation can record a win; a silent rescoring leaves Gagne as it was.
        if (Valider) Gagne = score.allBlack;
        result = Rules::canBeSecret(NoNiveau, score);
        if (Valider) sfx(result ? Sounds::Glass_t : Sounds::RadioBeep_t);
        Fncts::Pause(10, false);
        const Row6 ordered = Rules::orderPegs(score.holeOrder, ModeFacile, Rules::random());
        for (int i = 0; i < kHoles; ++i)
            EssaiReponse[i][NoCoup] = ordered[i];
    }
    if (QImage* img = controlPicture()) img->fill(App::get().CoulFondFctrl);
    // A four-hole game has no peg slots 0 and 1: NbTrous 4 shows slots 2 to 5, and NbTrous 6 shows
    // slots 0 to 5.
    ThrPn1 = NbTrous == 4 ? 2 : 0;
    if (!Valider) {
        for (int s = ThrPn1; s <= 5; ++s)
            AffichageReponsB(Valider, Controle, Abandon, qint16(s));
        AffichageReponsC(Valider, Controle, Abandon, 0);
    } else {
        // The three flags are kept in ThrPd1 to ThrPd3 so the timer step can pass them on to
        // AffichageReponsB; ThrPn1 already holds the first slot.
        ThrNo = 1;
        ThrPd1 = Valider;
        ThrPd2 = Controle;
        ThrPd3 = Abandon;
        ArmTimerDoEv(10);
    }
    return result;
}

void WinMain::AffichageReponsB(bool Valider, bool Controle, bool Abandon, qint16 NoFiche) {
    if (NoFiche < 0 || NoFiche >= kHoles || !validRow(NoCoup)) {
        devError(QStringLiteral("AffichageReponsB, NoFiche = %1, NoCoup = %2 !").arg(NoFiche).arg(NoCoup));
        if (Valider) Fncts::DrapMenu = true;
        return;
    }
    const qint8 peg = EssaiReponse[NoFiche][NoCoup];
    const bool isPeg = peg == FicheWhite || peg == FicheBlack;
    // Example of the control-window position: slot 3 in easy mode gives e = 1, ctrlX = 10 * 1 + 20
    // + 1 = 31 and ctrlY = 10, because odd slots sit on the lower line.
    const int e = ModeFacile ? (NoFiche % 2 == 0 ? -4 : 1) : 0;
    const int ctrlX = 10 * (NoFiche / 2) + 20 + e;
    const int ctrlY = NoFiche % 2 == 0 ? 0 : 10;
    if (isPeg) {
        if (Valider) sfx(peg == FicheWhite ? Sounds::Enterprise_3 : Sounds::Enterprise_4);
        const Picture pic = RetFiche(peg);
        if (Valider) {
            if (DragCanvas* canvas = CanvPlateau()) {
                canvas->AddPicture(pic, qint16(Rules::pegX(NoFiche, ModeFacile)),
                                   qint16(Rules::pegY(NoFiche, NoCoup)), IdFiche);
                canvas->RafraichBuffer(true);
            }
        }
        if (Controle) drawIntoControl(pic, ctrlX, ctrlY);
    }
    // An empty peg hole is drawn unless a peg has just been drawn with Controle on, so without
    // Controle the control window shows holes only.
    if (!(Controle && isPeg)) drawIntoControl(Pictures::TrouFiche(), ctrlX, ctrlY);
    if (Valider) {
        ThrPd1 = Valider;
        ThrPd2 = Controle;
        ThrPd3 = Abandon;
        // Slots 0 to 4 schedule the next slot and slot 5 moves on to step 2. A shown peg waits 280
        // ms and an empty slot 10 ms, so the pegs appear one by one.
        if (NoFiche < 5) {
            ThrNo = 1;
            ThrPn1 = qint16(NoFiche + 1);
        } else {
            ThrNo = 2;
        }
        ArmTimerDoEv(isPeg ? 280 : 10);
    }
}

// Draws the row's pawns into the control window at x = 22 * i + 60: holes 1 to 4 in a four-hole
// game, 0 to 5 otherwise. It then refreshes that window and, on a validation, goes on to the
// end-of-game test.
void WinMain::AffichageReponsC(bool Valider, bool Controle, bool Abandon, qint16 /*NoFiche*/) {
    if (controlPicture() && validRow(NoCoup)) {
        const int b = NbTrous == 4 ? 1 : 0;
        for (int i = b; i <= 5 - b; ++i) {
            const qint8 v = Essai[i][NoCoup];
            // A pawn is drawn only with Controle on and a colour index from 0 to kColours - 1;
            // anything else shows an empty hole.
            if (Controle && v >= 0 && v < kColours)
                drawIntoControl(RetPion(NoTypPawn, v), 22 * i + 60, 0);
            else
                drawIntoControl(Pictures::TrouPion(), 22 * i + 60, 0);
        }
        if (WinControle* wc = WinControle::current()) wc->RefreshCanvas();
    }
    if (Valider) {
        TestFinDePartiA(Abandon);
        GameSupport::refreshCursor(CanvPlateau());
    }
}

// Turns the Rules::endOfGame verdict into Gagne and Perdu and picks the wait before step 3: 2000
// ms when a win or loss sound plays, otherwise 10 ms.
void WinMain::TestFinDePartiA(bool Abandon) {
    if (Fncts::DrapMenu) devError(QStringLiteral("TestFinDePartie, DrapMenu should be False !"), true);
    const bool sound = App::get().Sfx;
    int period = 10;
    switch (Rules::endOfGame(Abandon, Gagne, NoCoup)) {
    case Rules::EndKind::GivenUp:
        // Giving up sets Perdu and clears Gagne, so the two flags are not left both set.
        Perdu = true;
        Gagne = false;
        break;
    case Rules::EndKind::Won:
        if (sound) {
            Fncts::PlayT(Sounds::Bravo(), false);
            period = 2000;
        }
        break;
    case Rules::EndKind::Lost:
        Perdu = true;
        if (sound) {
            Fncts::PlayT(Sounds::Aaah_decuC(), false);
            period = 2000;
        }
        break;
    case Rules::EndKind::Running:
        break;
    }
    ThrNo = 3;
    ArmTimerDoEv(period);
}

// Step 3. In a finished game it removes the drop zone, records NoCoup in DebCoup, sets a 300 ms
// timer period and starts moving the cover. In a running game it moves the drop zone on instead.
// Without a canvas it only restores DrapMenu.
void WinMain::TestFinDePartiB() {
    if (Fncts::DrapMenu) devError(QStringLiteral("TestFinDePartie, DrapMenu should be False !"), true);
    DragCanvas* canvas = CanvPlateau();
    if (!canvas) {
        Fncts::DrapMenu = true;
        return;
    }
    if (Gagne || Perdu) {
        canvas->EffacerDropZone();
        DebCoup = NoCoup;
        SetTimerDoEvPeriod(300);
        canvas->DeplacerCapotA(Perdu, false);
    } else {
        canvas->DeplacerDropZoneA();
    }
}

} // namespace brixolan
