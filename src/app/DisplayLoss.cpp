// Writes the game when the display goes away. Qt's X11 plugin ends the
// program with exit(1) when its connection breaks; under the GTK platform
// theme, GTK's own Xlib connection often notices first and its I/O error
// handler calls _exit(1). Both roads write the game first, the quiet way:
// the display is gone, and a box would re-enter the event loop, where exit
// would run again and the write never end.

#include "app/DisplayLoss.h"

#include "app/App.h"
#include "app/QuitRoad.h"
#include "files/PrefsText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdlib>

// Last: Xlib's macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/Xlib.h>

namespace brixolan::DisplayLoss {

namespace {

bool g_tried = false;
XIOErrorHandler g_replaced = nullptr;

void atExit() { writeGame(); }

// Qt builds some of its statics on first use (the calendars a date is
// written with) and exit destroys them in the reverse order of their making:
// those the writer needs are made before the exit handler is registered, so
// that they outlive it.
void makeTheWritersStatics() {
    Prefs::WriteInput in;
    in.app.DateDuJour = QDateTime::currentDateTime();
    [[maybe_unused]] const QByteArray text = Prefs::BuildText(in, GameState{});
    [[maybe_unused]] const QString here = QFileInfo(QDir::currentPath()).canonicalFilePath();
    [[maybe_unused]] const QRandomGenerator* random = QRandomGenerator::global();
}

int onIOError(Display* display) {
    writeGame();
    // GTK's handler, Qt's, or Xlib's own: each ends the program.
    return g_replaced(display);
}

} // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    makeTheWritersStatics();
    std::atexit(atExit);
    g_replaced = ::XSetIOErrorHandler(onIOError);
}

void writeGame() {
    // Once: Qt's road may follow GTK's, or the other way round.
    if (g_tried) return;
    // Before start-up has finished nothing is written at a quit; once the
    // closing has written, the game is on disk (and a failed write has
    // been reported there). As at a logout, the carried piece goes back to
    // where it was.
    const QString file = QuitRoad::gameFileToWrite();
    if (file.isEmpty()) return;
    g_tried = true;
    App::get().PrefsEcrireWithoutDisplay(file);
}

} // namespace brixolan::DisplayLoss
