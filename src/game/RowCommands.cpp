// The OK and erase buttons, the animated erase of the current row, and the
// copy of the previous attempt.

#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/game/Rules.h"
#include "board/GameSupport.h"
#include "mainwindow/WinMain.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"

namespace brixolan {

using GameSupport::devError;
using GameSupport::sfx;

namespace {

// Takes the pawn item off the hole at (x, y) of the current row. A hole whose
// topmost item is not a pawn is reported, and nothing is removed.
void removePawnAt(DragCanvas* canvas, int x, int y, const QString& family, qint8 cell) {
    if (!canvas) return;
    const qint16 k = canvas->PicHitNo(qint16(x), qint16(y), false, true);
    if (k < 0) return;
    const qint64 id = canvas->mPics.at(k)->id;
    if (id >= 0) {
        canvas->mPics.removeAt(k);
        canvas->RafraichBuffer(true);
    } else {
        devError(
            QStringLiteral("%1, Essai(n, NoCoup) = %2 and ImgDrag.id = %3").arg(family).arg(cell).arg(id));
    }
}

// In test mode the cover may lie anywhere: put it back on top of the row.
void raiseCoverInTestMode(WinMain& wm, const QString& routine) {
    DragCanvas* canvas = wm.CanvPlateau();
    if (!wm.TricheTest || !canvas) return;
    const qint16 n = canvas->PicIDNo(IdCapot);
    if (n < 0)
        devError(routine + QStringLiteral(", ImgDragNo = -1 !"));
    else if (canvas->BringToFrontOnClick)
        canvas->BringToFront(n);
}

// A button pressed on a finished game starts a new one and shakes the cover.
void newGameFromButton(WinMain& wm) {
    wm.DrapCopyCheck = false;
    GameSupport::startNewGameWithShake(wm);
}

} // namespace

void WinMain::BtnValider() {
    if (Gagne || Perdu) {
        newGameFromButton(*this);
        return;
    }
    Fncts::DrapMenu = false;
    AffichageReponsA(true, false, false);
}

void WinMain::BtnEffacer() {
    if (Gagne || Perdu) {
        newGameFromButton(*this);
        return;
    }
    Fncts::DrapMenu = false;
    EffEssEnCoursA();
}

void WinMain::EffEssEnCoursA() {
    if (Fncts::DrapMenu) devError(QStringLiteral("EffEssEnCoursA, DrapMenu should be False !"), true);
    ThrPd1 = false;
    ThrPn1 = 0;
    ThrNo = 11;
    ArmTimerDoEv(50);
}

void WinMain::EffEssEnCoursB() {
    const int r = NoCoup;
    int h = ThrPn1;
    if (r < 0 || r >= kRows || h < 0 || h >= kHoles) {
        devError(QStringLiteral("EffEssEnCoursB, NoCoup = %1, ThrPn1 = %2 !").arg(r).arg(h));
        Fncts::DrapMenu = true;
        return;
    }
    // Empty holes cost no time: look on at once.
    while (Essai[h][r] < 0 && h < 5) {
        ++h;
        ThrPn1 = qint16(h);
    }
    const qint8 c = Essai[h][r];
    if (c >= 0) {
        sfx(Sounds::Whit);
        ThrPd1 = true;
        removePawnAt(CanvPlateau(), Rules::holeX(h), Rules::rowY(r), QStringLiteral("EffEssEnCours"), c);
        Essai[h][r] = CaseEmpty;
    }
    if (h == 5) {
        ThrNo = 12;
    } else {
        ThrNo = 11;
        ThrPn1 = qint16(h + 1);
    }
    ArmTimerDoEv();
}

void WinMain::EffEssEnCoursC() {
    DragCanvas* canvas = CanvPlateau();
    if (ThrPd1) {
        raiseCoverInTestMode(*this, QStringLiteral("EffEssEnCoursC"));
        AffichageReponsA(false, true, false);
    } else {
        sfx(Sounds::Pouet);
    }
    if (canvas) canvas->DerPosEss = NbTrous == 4 ? 4 : 5;
    Fncts::DrapMenu = true;
    GameSupport::refreshCursor(canvas);
}

void WinMain::CopieEssai(bool afterMove) {
    if (Fncts::DrapMenu) devError(QStringLiteral("CopieEssai, DrapMenu should be False !"), true);
    const int r = NoCoup;
    bool copied = false;
    bool rowOk = true;
    if (r < 0 || r >= kRows) {
        devError(QStringLiteral("CopieEssai, NoCoup = %1 !").arg(r));
        rowOk = false;
    } else if (Gagne || Perdu || r < 1) {
        sfx(Sounds::Pouet);
    } else {
        bool anything = false;
        for (int i = 0; i < kHoles; ++i)
            if (Essai[i][r - 1] >= 0) anything = true;
        if (!anything) {
            sfx(Sounds::Pouet);
        } else {
            sfx(Sounds::Diapo);
            DragCanvas* canvas = CanvPlateau();
            if (canvas) canvas->DerPosEss = NbTrous == 4 ? 4 : 5;
            for (int i = 0; i < kHoles; ++i) {
                const qint8 c = Essai[i][r];
                if (c >= 0)
                    removePawnAt(canvas, Rules::holeX(i), Rules::rowY(r), QStringLiteral("CopieEssai"), c);
                const qint8 p = Essai[i][r - 1];
                if (p >= 0 && canvas)
                    canvas->AddPicture(RetPion(NoTypPawn, p), qint16(Rules::holeX(i)), qint16(Rules::rowY(r)),
                                       p);
                Essai[i][r] = p;
            }
            // One redraw for the whole row: nothing is shown in between.
            if (canvas) canvas->RafraichBuffer(true);
            raiseCoverInTestMode(*this, QStringLiteral("CopieEssai"));
            copied = true;
        }
    }
    if (rowOk && (copied || afterMove)) AffichageReponsA(false, true, false);
    ThrNo = 13;
    ArmTimerDoEv(copied ? 1000 : 10);
}

} // namespace brixolan
