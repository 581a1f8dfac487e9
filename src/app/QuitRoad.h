#pragma once

// The quit that a signal, the session's end or a logout takes: the game
// written as it stands, the boxes closed, the main window's quit awaited,
// and the deadline that ends a program a foreign box keeps up.

#include <QString>
#include <QtGlobal>

class QByteArray;
class QTimer;
class QWidget;

namespace brixolan::QuitRoad {

// The one road of every quitting signal (count: the signals read at once).
// The quit is taken and will not be cancelled: later launches are not
// answered any more, the deadline is armed, the game is written at once,
// then the boxes are closed and the program quits; a later signal, or more
// than one at once, ends the program at once.
void takeOnSignal(qsizetype count);

// Armed by the first quitting signal: when it runs out the program ends,
// status 0 (1 once the game could not be written). Null before any signal.
QTimer* quitDeadline();

// True once a quitting signal or the session's end has taken the quit.
bool quitTaken();

// True once a quitting signal or the session's end has taken the quit, and
// while the game is written for a logout request: no one answers a box
// then, and a failed write is told on stderr.
bool nobodyAnswers();

// The game could not be written where no one answers: one line on stderr,
// which the session's journal keeps, naming the game's file and the
// system's reason (the errno of the write that failed), or the folder where
// no journal of a write in place could be kept (`noJournalIn`) and why; the
// program's status becomes 1, until a later write of the game succeeds.
void reportUnsavedAtQuit(const QString& file, int error, const QString& noJournalIn = QString());
// The game was written: a failure said before no longer sets the status.
void noteGameWritten();
// The start could not read the game for a passing reason (the errno: no
// descriptor or memory left) and stops, the game's file left as it is: one
// line on stderr, and the program's status becomes 1.
void reportUnreadAtStart(const QString& file, int error);

// The program's status at its end: 0, or 1 once the game could not be
// written at the quit.
int exitStatus();

// The game's file when the game is to be written outside the main window's
// closing: start-up has finished and the closing has not written it. A
// gesture still open lost its release: it is closed first, and the game is
// written as it was before it. Empty when nothing is to be written.
QString gameFileToWriteClosingGesture();

// The game written as it stands, outside the closing (the logout request, a
// quitting signal), where no one answers a box: the preferences with the
// game in progress, once start-up has finished; the program stays open,
// since a logout can be cancelled. True when the file was written.
bool writeGameNow();

// A termination signal arrived: quit through the main window's closing once
// the board allows it. An open dialog is closed (cancelDialog), an
// animation runs to its end; a refused close is never tried again while the
// board is busy.
void quitWhenIdle();

// Closes a modal dialog for the quit: our own dialogs through their cancel
// button, a message box or any other dialog without pressing a button.
void cancelDialog(QWidget* modal);

// The whole preferences that a write under a quitting signal or the
// session's end put on disk (PrefsEcrire tells them).
void noteWrittenAtQuit(const QByteArray& text);
// True when `text` is what the quit wrote: the closing that follows has
// nothing new to write.
bool writtenAtQuit(const QByteArray& text);

// The quit's write has run, the signal's or the closing's, written or
// reported: from then on the game is on disk or said lost.
void markQuitWritten();
// From any thread.
bool quitWritten();

// The event loop has ended with `code`: the program's status from here on
// (`code`, or exitStatus() when it is 0).
int endOfTheLoop(int code);

// From any thread: the quit's write has run or the event loop has ended, so
// a display that goes away leaves nothing to write, and the program may end
// at once with exitStatus().
bool nothingLeftToWrite();

} // namespace brixolan::QuitRoad
