#pragma once

// A launch where no display can be opened (a terminal over ssh, cron, a
// session's environment without DISPLAY or WAYLAND_DISPLAY, a platform named
// wrong, one that shows nothing): Qt would abort creating its application,
// or wait for ever. Such a launch has found no copy to hand its documents
// to (HandOverFirst), or none that answered, and says so in one line.

#include "launch/HandOverFirst.h"

namespace brixolan::LaunchWithoutDisplay {

// Whether no platform Qt would try would start on a screen a player sees
// (DisplayProbe): no display answers, and offscreen is not asked for.
bool noDisplay();
// The launch's end, after its first step found no copy that answered: one
// line, the document not opened and why, or why alone; status 1.
int run(const HandOverFirst::Settled& settled);

} // namespace brixolan::LaunchWithoutDisplay
