// The deferred-step dispatcher: every animation and delayed action of the
// game runs as a chain of steps of the single-shot timer TimerDoEv.

#include "mainwindow/WinMain.h"

#include "board/DragCanvas.h"
#include "core/report/Alerts.h"
#include "board/GameSupport.h"
#include "util/BoardIdle.h"

namespace brixolan {

void WinMain::ArmTimerDoEv(int periodMs) {
    if (!m_timerDoEv) return;
    m_timerDoEv->setInterval(periodMs);
    m_timerDoEv->start();
}

void WinMain::ArmTimerDoEv() {
    if (!m_timerDoEv) return;
    m_timerDoEv->start();
}

void WinMain::SetTimerDoEvPeriod(int periodMs) {
    if (!m_timerDoEv) return;
    m_timerDoEv->setInterval(periodMs);
}

void WinMain::TimerDoEv_Action() {
    if (Fncts::DrapMenu) GameSupport::devError(QStringLiteral("TimerDoEv, DrapMenu should be False !"), true);
    DragCanvas* canvas = m_canvas;
    auto board = [&](void (DragCanvas::*step)()) {
        if (canvas)
            (canvas->*step)();
        else
            Fncts::DrapMenu = true; // no board to animate: do not stay busy
    };
    switch (ThrNo) {
    case 1:
        AffichageReponsB(ThrPd1, ThrPd2, ThrPd3, ThrPn1);
        break;
    case 2:
        AffichageReponsC(ThrPd1, ThrPd2, ThrPd3, ThrPn1);
        break;
    case 3:
        TestFinDePartiB();
        break;
    case 4:
        board(&DragCanvas::DeplacerCapotB);
        break;
    case 5:
        board(&DragCanvas::DeplacerCapotC);
        break;
    case 6:
        board(&DragCanvas::DeplacerCapotD);
        break;
    case 7:
        board(&DragCanvas::VibrerCapotB);
        break;
    case 8:
        board(&DragCanvas::VibrerCapotC);
        break;
    case 9:
        board(&DragCanvas::DeplacerDropZoneB);
        break;
    case 10:
        board(&DragCanvas::DeplacerDropZoneC);
        break;
    case 11:
        EffEssEnCoursB();
        break;
    case 12:
        EffEssEnCoursC();
        break;
    case 13:
        Fncts::DrapMenu = true;
        GameSupport::refreshCursor(canvas);
        break;
    case 15:
        FinWMopen();
        break;
    default:
        Fncts::ShowPlainMessage(
            QStringLiteral("Error ! Please contact the authors, TimerDoEv\nThrNo %1 , Which Case ?")
                .arg(ThrNo));
        // Left busy, the board, the menus and the close box would stay locked.
        Fncts::DrapMenu = true;
        break;
    }
}

} // namespace brixolan
