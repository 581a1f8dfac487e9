#pragma once

// What this build says of itself: the system and the date of its sources.

#include <QString>

namespace brixolan::Fncts {

// Build description of this build in the player's language, e.g.
// "Linux 64 bits (Qt 6.4.2)" in French, "Linux 64-bit (Qt 6.4.2)" in English.
QString TypeCompil();
// The same in English whatever the language, for the command line.
QString TypeCompilInEnglish();
// Build stamp: date, time and zone joined by no-break spaces,
// e.g. "2026-12-12\u00A018:21\u00A0UTC". The same text everywhere.
QString BuildStamp();

} // namespace brixolan::Fncts
