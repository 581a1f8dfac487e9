#pragma once

// Quiet alerts for the fuzz targets: no box, no beep, no log line, ever.

#include "core/report/Alerts.h"

namespace brixolan::fuzz {

inline void silenceAlerts() {
    Alerts::route({[](const QString&) {}, [](int) {}});
}

} // namespace brixolan::fuzz
