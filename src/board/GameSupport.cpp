#include "board/GameSupport.h"

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/report/Alerts.h"
#include "util/Platform.h"
#include "audio/SoundPlay.h"

namespace brixolan::GameSupport {

namespace {
// The pointer's current position in board points, each coordinate cut to 16 bits.
QPoint mouseOnBoard(const DragCanvas* canvas) {
    const QPoint global = Platform::inputState().mousePosition();
    const QPoint local = canvas ? canvas->mapFromGlobal(global) : global;
    return {qint16(local.x()), qint16(local.y())};
}
} // namespace

void sfx(SoundPtr (*accessor)()) {
    App* app = App::current();
    if (app && app->Sfx) Fncts::PlayT(accessor(), false);
}

void startNewGameWithShake(WinMain& wm) {
    wm.Initialisation(true, TireNouvelle);
    // Counted as saved, busy until the cover has shaken: as after an open
    // that found no game.
    wm.OuvrPartieFin(false);
}

void devError(const QString& detail, bool beep) {
    if (beep) Fncts::BeepNbT(1);
    Fncts::ShowDevError(detail);
}

void refreshCursor(DragCanvas* canvas) {
    if (!canvas) return;
    const QPoint p = mouseOnBoard(canvas);
    canvas->EvMouseMove(qint16(p.x()), qint16(p.y()));
}

} // namespace brixolan::GameSupport
