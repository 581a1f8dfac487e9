#pragma once

// The rules' and the files' alerts (core/report/Alerts.h) shown on the
// platform's plain box and beeper, the board held while the box is up.

namespace brixolan {

// Once, when the application object is made.
void routeAlertsToScreen();

} // namespace brixolan
