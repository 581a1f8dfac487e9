#pragma once

// The game written when the connection to the display breaks (the X server
// ends, an ssh -X session drops, the window is killed, the Wayland
// compositor dies), before the program ends.

namespace brixolan::DisplayLoss {

// Once the application object exists, so after the display connections are
// open (Qt's, and GTK's under the GTK platform theme): an exit handler for
// Qt's road out (exit(1)) and a process-wide Xlib I/O error handler for
// GTK's (_exit(1)), which writes and then calls the handler it replaced;
// and a message handler that knows the warning Qt's Wayland plugin prints
// before its _exit(1), from whichever thread, whatever the logging rules
// say of warnings, and passes it on once however many threads say it.
void install();

// What both run: the game written once, quietly (PrefsEcrireWithoutDisplay),
// when start-up has finished and the closing has not written it already.
void writeGame();

} // namespace brixolan::DisplayLoss
