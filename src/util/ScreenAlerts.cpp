/*
 * Sends alerts to the screen. A message becomes a plain box, shown while the board is held. A
 * count becomes that many beeps, with short pauses between them.
 */
#include "util/ScreenAlerts.h"

#include "core/report/Alerts.h"
#include "util/BoardIdle.h"
#include "util/Pause.h"
#include "util/Platform.h"

namespace brixolan {

namespace {

void plainMessageOnScreen(const QString& wholeText) {
    const ModalHoldsBoard hold;
    Platform::messageBoxes().plainMessage(wholeText);
}

void beepsOnBeeper(int n) {
    if (n <= 0) return;
    Platform::beeper().beep();
    // Starts at 2 because the first beep came before the loop: n = 3 gives beep, pause, beep,
    // pause, beep.
    for (int i = 2; i <= n; ++i) {
        Fncts::Pause(10, false);
        Platform::beeper().beep();
    }
}

} // namespace

void routeAlertsToScreen() { Alerts::route({&plainMessageOnScreen, &beepsOnBeeper}); }

} // namespace brixolan
