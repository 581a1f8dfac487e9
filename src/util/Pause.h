#pragma once

// The module's pause, on the platform's clock.

namespace brixolan::Fncts {

// Returns once `ticks` ticks (1/60 s) have passed; the thread sleeps
// meanwhile and handles no event.
void Pause(int ticks, bool doEvents = false);

} // namespace brixolan::Fncts
