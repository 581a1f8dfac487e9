// Timed moves of the board: the cover's lift and close, its shake and bounce,
// the drop zone climbing a row, and the check-mark layer of the current row.
// Each step moves an item, redraws, and arms the main window's step timer.

#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/game/Rules.h"
#include "board/GameSupport.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"

namespace brixolan {

using GameSupport::devError;
using GameSupport::sfx;

namespace {

using Rules::kCoverClosedY;
using Rules::kCoverRaisedY;
using Rules::kCoverX;
using Rules::kDropZoneX;

// The window that holds the step registers. A board without one cannot run
// a chain: it reports and leaves the board idle.
WinMain* stepWindow(const char* routine) {
    // Each step calls this first. When it returns null, the caller returns at once and arms no
    // further step, and DrapMenu set to true leaves the board idle.
    WinMain* wm = WinMain::current();
    if (!wm) {
        devError(QStringLiteral("%1, WinMain = Nil !").arg(QLatin1String(routine)));
        Fncts::DrapMenu = true;
    }
    return wm;
}

// A step whose animated item has gone ends its chain with the board idle.
bool itemLost(const DragPicPtr& item, const char* routine) {
    // ThrPi1 and ThrPi2 are the items a chain moves, and they are kept on the canvas between
    // ticks. A null item is reported under the routine's name, and true tells the step to return.
    if (item) return false;
    devError(QStringLiteral("%1, ThrPi1 = Nil !").arg(QLatin1String(routine)));
    Fncts::DrapMenu = true;
    return true;
}

} // namespace

// ---- cover lift and close (steps 4, 5, 6) ----------------------------------

void DragCanvas::DeplacerCapotA(bool Trembler, bool Refermer) {
    if (Fncts::DrapMenu) devError(QStringLiteral("DeplacerCapot, DrapMenu should be False !"), true);
    WinMain* wm = stepWindow("DeplacerCapot");
    if (!wm) return;
    // The topmost cover's index. Without a cover the chain never starts.
    const qint16 n = PicIDNo(IdCapot);
    if (n < 0) {
        devError(QStringLiteral("DeplacerCapot, ImgDragNo = -1 !"));
        Fncts::DrapMenu = true;
        return;
    }
    ThrPi1 = mPics.at(n);
    // With TricheTest set, the cover is first put back at its closed place with a sound and a
    // redraw, and the flag is cleared. The chain then starts from a closed cover.
    if (wm->TricheTest) {
        sfx(Sounds::Zoum);
        ThrPi1->x = kCoverX;
        ThrPi1->y = kCoverClosedY;
        RafraichBuffer(true);
        wm->TricheTest = false;
        wm->SetTimerDoEvPeriod(500);
    }
    // The window's registers carry the chain from tick to tick. ThrPn2 is the raised height,
    // ThrPd1 whether to shake, ThrPd2 whether the cover starts closed and so must lift, ThrPd3
    // whether to close again, ThrNo the next step, and ThrPn1 the step's counter or current
    // height.
    wm->ThrPn2 = kCoverRaisedY;
    wm->ThrPd1 = Trembler;
    wm->ThrPd2 = ThrPi1->y == kCoverClosedY;
    wm->ThrPd3 = Refermer;
    wm->ThrNo = 4;
    wm->ThrPn1 = 0;
    wm->ArmTimerDoEv();
}

void DragCanvas::DeplacerCapotB() {
    WinMain* wm = stepWindow("DeplacerCapotB");
    if (!wm || itemLost(ThrPi1, "DeplacerCapotB")) return;
    // The shake runs 48 ticks, counter 0 to 47, 10 ms apart. x moves by -2, +2, +2, -2 in each
    // group of four, so after twelve groups the cover is back at its starting x.
    if (wm->ThrPd1) {
        if (wm->ThrPn1 == 0) sfx(Sounds::Good_Bad);
        const int k = wm->ThrPn1 % 4;
        ThrPi1->x += (k == 0 || k == 3) ? -2 : 2;
        RafraichBuffer(true);
    } else {
        // Without a shake, jumping the counter to its end sends this very tick straight on to the
        // lift.
        wm->ThrPn1 = 47;
    }
    if (wm->ThrPn1 < 47) {
        wm->ThrNo = 4;
        wm->ThrPn1 = qint16(wm->ThrPn1 + 1);
        wm->ArmTimerDoEv(10);
    } else {
        // From here ThrPn1 is reused as the cover's height, starting at the closed position. A 200
        // ms pause follows a shake.
        wm->ThrNo = 5;
        wm->ThrPn1 = kCoverClosedY;
        wm->ArmTimerDoEv(wm->ThrPd1 ? 200 : 10);
    }
}

void DragCanvas::DeplacerCapotC() {
    WinMain* wm = stepWindow("DeplacerCapotC");
    if (!wm || itemLost(ThrPi1, "DeplacerCapotC")) return;
    // The lift runs only when the cover started closed. It moves 2 points higher every 10 ms (y
    // falls) until the height reaches ThrPn2, and the sound plays on the first tick only.
    if (wm->ThrPd2) {
        if (wm->ThrPn1 == kCoverClosedY) sfx(Sounds::WindUp);
        ThrPi1->y = wm->ThrPn1;
        RafraichBuffer(true);
    } else {
        // With the cover already raised, the height jumps to the raised one. No lift is drawn, and
        // any close starts from there.
        wm->ThrPn1 = wm->ThrPn2;
    }
    if (wm->ThrPn2 < wm->ThrPn1) {
        wm->ThrNo = 5;
        wm->ThrPn1 = qint16(wm->ThrPn1 - 2);
        wm->ArmTimerDoEv(10);
    } else {
        wm->ThrNo = 6;
        // The cover stays up 1200 ms before closing again, or 600 ms when it only lifts. A skipped
        // lift waits only 10 ms.
        wm->ArmTimerDoEv(wm->ThrPd2 ? (wm->ThrPd3 ? 1200 : 600) : 10);
    }
}

void DragCanvas::DeplacerCapotD() {
    WinMain* wm = stepWindow("DeplacerCapotD");
    if (!wm || itemLost(ThrPi1, "DeplacerCapotD")) return;
    // The close moves from the height the lift left back down, 2 points every 10 ms, to the closed
    // height, with the sound on the first tick. Only this branch's end leaves the board idle.
    if (wm->ThrPd3) {
        if (wm->ThrPn1 == wm->ThrPn2) sfx(Sounds::WindUp);
        ThrPi1->y = wm->ThrPn1;
        RafraichBuffer(true);
    } else {
        wm->ThrPn1 = kCoverClosedY;
    }
    if (wm->ThrPn1 < kCoverClosedY) {
        wm->ThrNo = 6;
        wm->ThrPn1 = qint16(wm->ThrPn1 + 2);
        wm->ArmTimerDoEv(10);
    } else {
        Fncts::DrapMenu = true;
    }
}

// ---- cover shake and bounce (steps 7, 8) -------------------------------------

void DragCanvas::VibrerCapotA(bool sideways) {
    if (Fncts::DrapMenu) devError(QStringLiteral("VibrerCapot, DrapMenu should be False !"), true);
    WinMain* wm = stepWindow("VibrerCapot");
    if (!wm) return;
    int n = -1;
    // Sideways finds the cover by its id. Otherwise the cover must be the picture being dragged,
    // and the drag ends here, its picture becoming the one that bounces.
    if (sideways) {
        n = PicIDNo(IdCapot);
    } else if (mDragging && mDragging->id == IdCapot) {
        n = mDragNo;
        mDragging.reset();
        mDragNo = -1;
    }
    if (n < 0) {
        devError(QStringLiteral("VibrerCapot, ImgDrag = Nil !"));
        Fncts::DrapMenu = true;
        return;
    }
    // The index may come from mDragNo, so it is checked against the list's size, and the picture
    // at it against the cover's id, before use.
    if (n >= mPics.size()) {
        devError(QStringLiteral("VibrerCapot, ImgDragNo = %1 !").arg(n));
        Fncts::DrapMenu = true;
        return;
    }
    ThrPi1 = mPics.at(n);
    if (ThrPi1->id != IdCapot) {
        devError(QStringLiteral("VibrerCapot, ImgDrag.id = %1 , ImgDragNo = %2").arg(ThrPi1->id).arg(n));
        Fncts::DrapMenu = true;
        return;
    }
    wm->ThrPn1 = 0;
    // Step 7 shakes the cover sideways; step 8 bounces it up and down.
    wm->ThrNo = sideways ? 7 : 8;
    wm->ArmTimerDoEv();
}

void DragCanvas::VibrerCapotB() {
    WinMain* wm = stepWindow("VibrerCapotB");
    if (!wm || itemLost(ThrPi1, "VibrerCapotB")) return;
    // The shake runs 20 ticks, 20 ms apart, with the same -2, +2, +2, -2 pattern. Five groups of
    // four end at the starting x, and then GameSupport::refreshCursor runs for this canvas.
    if (wm->ThrPn1 == 0) sfx(Sounds::Beep3);
    const int k = wm->ThrPn1 % 4;
    ThrPi1->x += (k == 0 || k == 3) ? -2 : 2;
    RafraichBuffer(true);
    if (wm->ThrPn1 < 19) {
        wm->ThrNo = 7;
        wm->ThrPn1 = qint16(wm->ThrPn1 + 1);
        wm->ArmTimerDoEv(20);
    } else {
        Fncts::DrapMenu = true;
        GameSupport::refreshCursor(this);
    }
}

void DragCanvas::VibrerCapotC() {
    WinMain* wm = stepWindow("VibrerCapotC");
    if (!wm || itemLost(ThrPi1, "VibrerCapotC")) return;
    // The bounce runs the same twenty ticks on y. Its end also clears App's OpEnCours besides
    // leaving the board idle.
    if (wm->ThrPn1 == 0) sfx(Sounds::Boiiing);
    const int k = wm->ThrPn1 % 4;
    ThrPi1->y += (k == 0 || k == 3) ? -2 : 2;
    RafraichBuffer(true);
    if (wm->ThrPn1 < 19) {
        wm->ThrNo = 8;
        wm->ThrPn1 = qint16(wm->ThrPn1 + 1);
        wm->ArmTimerDoEv(20);
    } else {
        App::get().OpEnCours = false;
        Fncts::DrapMenu = true;
    }
}

// ---- drop zone (steps 9, 10) ---------------------------------------------------

void DragCanvas::DeplacerDropZoneA() {
    if (Fncts::DrapMenu) devError(QStringLiteral("DeplacerDropZone, DrapMenu should be False !"), true);
    WinMain* wm = stepWindow("DeplacerDropZone");
    if (!wm) return;
    // The frame (the drop zone) and the check-mark layer climb together, both found by index from
    // the top.
    const qint16 f = PicIDNo(IdDropZone);
    const qint16 c = PicIDNo(IdCheckLayer);
    if (f < 0 || c < 0) {
        devError(QStringLiteral("DeplacerDropZone, ImgDragNoA or ImgDragNoB = -1 !"));
        Fncts::DrapMenu = true;
        return;
    }
    // The row above the last one does not exist.
    if (wm->NoCoup < 0 || wm->NoCoup >= kRows - 1) {
        devError(QStringLiteral("DeplacerDropZone, NoCoup = %1 !").arg(wm->NoCoup));
        Fncts::DrapMenu = true;
        return;
    }
    // This is only reported: the frame still climbs when it is not first in the list.
    if (f != 0) devError(QStringLiteral("DeplacerDropZone, DropZone should be drawn first !"));
    ThrPi1 = mPics.at(f);
    ThrPi2 = mPics.at(c);
    sfx(Sounds::WindUp);
    // The climb goes from the current row's y up 24 points, 2 per tick. That is 13 positions, from
    // rowY(NoCoup) down to rowY(NoCoup) - 24 inclusive.
    wm->ThrPn1 = qint16(Rules::rowY(wm->NoCoup));
    wm->ThrPn2 = qint16(wm->ThrPn1 - 24);
    wm->ThrNo = 9;
    wm->ArmTimerDoEv(10);
}

void DragCanvas::DeplacerDropZoneB() {
    WinMain* wm = stepWindow("DeplacerDropZoneB");
    if (!wm || itemLost(ThrPi1, "DeplacerDropZoneB") || itemLost(ThrPi2, "DeplacerDropZoneB")) return;
    // Both items get the same y on each tick, so the marks stay on the frame.
    ThrPi1->y = wm->ThrPn1;
    ThrPi2->y = wm->ThrPn1;
    RafraichBuffer(true);
    if (wm->ThrPn2 < wm->ThrPn1) {
        wm->ThrNo = 9;
        wm->ThrPn1 = qint16(wm->ThrPn1 - 2);
    } else {
        wm->ThrNo = 10;
    }
    wm->ArmTimerDoEv();
}

void DragCanvas::DeplacerDropZoneC() {
    WinMain* wm = stepWindow("DeplacerDropZoneC");
    if (!wm) return;
    // The bounds are checked again after the climb's ticks. They keep NoCoup at most kRows - 1
    // after the increment below.
    if (wm->NoCoup < 0 || wm->NoCoup >= kRows - 1) {
        devError(QStringLiteral("DeplacerDropZone, NoCoup = %1 !").arg(wm->NoCoup));
        Fncts::DrapMenu = true;
        return;
    }
    wm->NoCoup = qint16(wm->NoCoup + 1);
    // With a copy requested, CopieEssai(true) runs, the flag is cleared, and the board is not
    // marked idle here. Otherwise the answers are shown and the chain ends idle.
    if (wm->DrapCopyCheck) {
        wm->CopieEssai(true);
        wm->DrapCopyCheck = false;
    } else {
        wm->AffichageReponsA(false, true, false);
        Fncts::DrapMenu = true;
    }
}

void DragCanvas::EffacerDropZone() {
    const qint16 f = PicIDNo(IdDropZone);
    const qint16 c = PicIDNo(IdCheckLayer);
    if (f < 0 || c < 0) {
        devError(QStringLiteral("EffacerDropZone, ImgDragNoA ou ImgDragNoB = -1 !"));
        return;
    }
    if (f != 0) devError(QStringLiteral("EffacerDropZone, DropZone should be drawn first !"));
    // Removed by identity: with the frame above the layer, removing by the
    // indexes read before would take out the wrong item.
    const DragPicPtr frame = mPics.at(f);
    const DragPicPtr layer = mPics.at(c);
    mPics.removeOne(layer);
    mPics.removeOne(frame);
    RafraichBuffer(false);
}

// ---- check marks ------------------------------------------------------------------

void DragCanvas::DessDrZoneCheck(qint16 NoCase) {
    // A null window still draws the layer, with no marks, and a new layer is placed at row 0's
    // height.
    WinMain* wm = WinMain::current();
    qint16 c = -1;
    // NoCase 0 to 5 flips that hole's mark and repaints the existing layer. -10 builds the layer
    // anew and adds it. Any other value is reported and ignored.
    if (NoCase >= 0 && NoCase <= 5) {
        c = PicIDNo(IdCheckLayer);
        if (wm) wm->CasesChecked[NoCase] = !wm->CasesChecked[NoCase];
        if (c < 0) {
            devError(QStringLiteral("DropZoneCheck, ImgDragNo = -1 !"));
            return;
        }
    } else if (NoCase != -10) {
        devError(QStringLiteral("DropZoneCheck, NoCase = %1").arg(NoCase));
        return;
    }
    // Each call starts from the blank layer picture and draws one mark per checked hole at x = 24
    // + 22 × h, y = 22. Hole 0 lands at 24 and hole 3 at 90.
    Picture layer = Pictures::DropZoneCheck();
    const Picture& mark = Pictures::CheckMark();
    const qint16 w = qint16(mark.width());
    const qint16 t = qint16(mark.height());
    if (wm) {
        for (int h = 0; h < kHoles; ++h) {
            if (!wm->CasesChecked[h]) continue;
            layer = App::get().MyDrawSetPicts(layer, mark, qint16(24 + 22 * h), 22, w, t, 0, 0, w, t);
        }
    }
    if (NoCase == -10)
        AddPicture(layer, kDropZoneX, qint16(Rules::rowY(wm ? wm->NoCoup : 0)), IdCheckLayer);
    else
        mPics.at(c)->image = layer;
}

} // namespace brixolan
