#pragma once

// Playing a sound of the catalogue, in bursts of at most 50, and waiting for
// its end.

#include "audio/Sound.h"

namespace brixolan::Fncts {

// Plays a sound (a copy when it is already playing), at most 50 in a burst.
// Callers test App.Sfx first. A null sound is ignored.
void PlayT(const SoundPtr& sound, bool wait = false);
// Clears PlayT's private burst state (tests).
void resetPlayTState();

} // namespace brixolan::Fncts
