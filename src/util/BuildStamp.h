#pragma once

// What this build says of itself: the system and the date of its sources.

#include <QString>

namespace brixolan::Fncts {

// Build description of this build, e.g. "Linux 64-bit (Qt6.4.2)".
QString TypeCompil();
// Build stamp: date, time and zone joined by no-break spaces,
// e.g. "2026-12-12\u00A018:21\u00A0UTC". The same text everywhere.
QString BuildStamp();

} // namespace brixolan::Fncts
