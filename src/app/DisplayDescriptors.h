#pragma once

// No descriptor from the X server: Qt's X11 plugin gets each window's
// shared memory from the server as a descriptor (MIT-SHM 1.2), and waits
// for it for ever, in the interface thread, where the process cannot take
// one more (a descriptor limit lowered during the game, a library's leak):
// no paint, no quit, not even TERM would end it then. The windows' pixels
// go through the X connection itself instead.

namespace brixolan::DisplayDescriptors {

// Before the application object: its X connection is made without the
// shared memory. Programs the game starts (the browser) are not affected.
void declinePassedOnes();

} // namespace brixolan::DisplayDescriptors
