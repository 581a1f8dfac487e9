// Writes the game when the display goes away. Qt's X11 plugin ends the
// program with exit(1) when its connection breaks; under the GTK platform
// theme, GTK's own Xlib connection often notices first and its I/O error
// handler calls _exit(1). Qt's Wayland plugin gives no hook at all: it
// prints a warning and calls _exit(1), from its event-reading thread or from
// the interface thread. Every road writes the game first, the quiet way: the
// display is gone, and a box would re-enter the event loop, where exit would
// run again and the write never end.
//
// The game belongs to the interface thread, and only that thread writes it:
// a warning from another thread hands it the write (it takes it between two
// events, where the game is whole) and waits for it before Qt goes on to
// _exit; a warning on the interface thread itself writes at once.

#include "app/DisplayLoss.h"

#include "app/App.h"
#include "app/QuitRoad.h"
#include "core/files/PrefsText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdlib>

// Last: Xlib's macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/Xlib.h>

namespace brixolan::DisplayLoss {

namespace {

std::atomic<bool> g_tried = false;
XIOErrorHandler g_replaced = nullptr;
QtMessageHandler g_nextMessageHandler = nullptr;
// Released once the interface thread has done with a write another thread
// asked for.
QSemaphore g_written;
// How long Qt's thread waits for the interface thread: it may be held in a
// call of its own that the broken connection never ends.
constexpr int kWriteWaitMs = 5000;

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

// The warnings of Qt's Wayland plugin just before its _exit(1): a broken
// connection ("The Wayland connection broke...") or any other fatal error
// of it ("The Wayland connection experienced a fatal error: ...").
bool connectionLost(const QString& message) {
    return message.startsWith(QLatin1String("The Wayland connection "));
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_nextMessageHandler(type, context, message);
    if (type != QtWarningMsg || !connectionLost(message)) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    if (QThread::currentThread() == app->thread()) {
        writeGame();
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [] {
            writeGame();
            g_written.release();
        },
        Qt::QueuedConnection);
    g_written.tryAcquire(1, kWriteWaitMs);
}

} // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    makeTheWritersStatics();
    std::atexit(atExit);
    g_replaced = ::XSetIOErrorHandler(onIOError);
    g_nextMessageHandler = qInstallMessageHandler(onMessage);
}

void writeGame() {
    // Once: Qt's road may follow GTK's, or the other way round.
    if (g_tried) return;
    // Before start-up has finished nothing is written at a quit; once the
    // closing has written, the game is on disk (and a failed write has
    // been reported there). As at a logout, the carried piece goes back to
    // where it was.
    const QString file = QuitRoad::gameFileToWriteClosingGesture();
    if (file.isEmpty()) return;
    g_tried = true;
    App::get().PrefsEcrireWithoutDisplay(file);
}

} // namespace brixolan::DisplayLoss
