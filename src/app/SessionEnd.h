#pragma once

// How the game leaves the desktop session: the logout request, the
// termination signals, and the names the desktop knows it by.

class QString;
class QTimer;
class QWidget;

namespace brixolan {

class App;

namespace SessionEnd {

// The desktop's name for the program (its .desktop file) and the window icon.
void joinDesktop(App& app);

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
bool install(App& app);

// Armed by the first quitting signal: when it runs out the program ends,
// status 0 (1 once the game could not be written). Null before any signal.
QTimer* quitDeadline();

// True once a quitting signal or the session's end has taken the quit.
bool quitTaken();

// The game could not be written at the quit: one line on stderr, which the
// session's journal keeps, naming the file and the system's reason (the
// errno of the write that failed), and the program's status becomes 1.
void reportUnsavedAtQuit(const QString& file, int error);

// The program's status at its end: 0, or 1 once the game could not be
// written at the quit.
int exitStatus();

// The logout request: writes the preferences with the game in progress (once
// start-up has finished) and leaves the program open, since a logout can be
// cancelled. True when the file was written.
bool saveForLogout();

// A termination signal arrived: quit through the main window's closing once
// the board allows it. An open dialog is closed (cancelDialog), an
// animation runs to its end; a refused close is never tried again while the
// board is busy.
void quitWhenIdle();

// Closes a modal dialog for the quit: our own dialogs through their cancel
// button, a message box or any other dialog without pressing a button.
void cancelDialog(QWidget* modal);

} // namespace SessionEnd
} // namespace brixolan
