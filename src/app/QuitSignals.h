#pragma once

// The signals that end the program: SIGTERM, SIGINT and SIGHUP caught and
// passed to the user-interface thread, the desktop's logout request and the
// session's end connected, and SIGXFSZ kept from ending a write.

namespace brixolan {

class App;

namespace QuitSignals {

// First thing at start-up, before anything writes a file or starts the
// sound library: a write past the file-size limit (RLIMIT_FSIZE) then fails
// with EFBIG and is reported as any write error, instead of ending the
// program with SIGXFSZ.
void catchFileSizeLimit();

// Connects the logout request and the session's end, and turns SIGTERM,
// SIGINT and SIGHUP (the terminal closed) into a quit on the user-interface
// thread: the game is written at once, as the logout writes it, then the
// boxes are closed and the program quits; a second signal ends it at once,
// and so does the quit deadline. The session's end takes the same road.
// SIGINT and SIGHUP stay ignored when they were at launch (nohup, a job
// started with &). Once per process; false when the signals could not be
// caught (the logout request and the session's end are connected all the
// same). The signals caught are unblocked, should the launcher have passed
// them on blocked.
bool catchQuitRequests(App& app);

} // namespace QuitSignals
} // namespace brixolan
