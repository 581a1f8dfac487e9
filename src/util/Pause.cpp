#include "util/Pause.h"

#include "core/report/Alerts.h"
#include "util/Platform.h"

#include <QCoreApplication>

namespace brixolan::Fncts {

void Pause(int ticks, bool doEvents) {
    IClock& clock = Platform::clock();
    const qint64 end = clock.ticks() + qBound(0, ticks, 0xFFFF);
    for (qint64 now = clock.ticks(); now < end; now = clock.ticks()) {
        if (doEvents) {
            ShowPlainMessage(QStringLiteral(
                "Error ! Please contact the authors, Fncts - Pause should no longer use App.DoEvents !"));
            QCoreApplication::processEvents();
        }
        // Asleep to the end, or a tick at a time between the events.
        clock.sleepUntil(doEvents ? now + 1 : end);
    }
}

} // namespace brixolan::Fncts
