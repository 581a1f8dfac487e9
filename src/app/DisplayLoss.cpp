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
// _exit; a warning on the interface thread itself writes at once. Once the
// quit has written the game, or the event loop has ended, nothing is left to
// write: the program ends at once with the quit's status.

#include "app/DisplayLoss.h"

#include "app/App.h"
#include "app/QuitRoad.h"
#include "core/storage/PrefsText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <cstring>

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
constexpr int kWriteLookMs = 10;
QLoggingCategory::CategoryFilter g_nextFilter = nullptr;
// Whether the logging rules want the default category's warnings.
std::atomic<bool> g_defaultWarningsWanted = true;
// The loss is said once: Qt's thread and the interface thread may both meet
// the broken connection, and each says so, the first while it waits here
// for the write.
std::atomic<bool> g_lossSaid = false;

bool isDefaultCategory(const QMessageLogContext& context) {
    return !context.category || std::strcmp(context.category, "default") == 0;
}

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

// Ends the program with the quit's status: the quit has written the game
// or the event loop has ended. Qt's road would wait on an interface thread
// that runs no loop any more, then end it with status 1.
void endWithTheQuit() {
    if (QuitRoad::nothingLeftToWrite()) std::_Exit(QuitRoad::exitStatus());
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool lost = type == QtWarningMsg && connectionLost(message);
    const bool saidAgain = lost && g_lossSaid.exchange(true);
    // Warnings the logging rules switched off are heard here, not printed.
    if (!saidAgain && (type != QtWarningMsg || !isDefaultCategory(context) || g_defaultWarningsWanted))
        g_nextMessageHandler(type, context, message);
    if (!lost) return;
    endWithTheQuit();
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
    // Looked at again and again: the quit may write, or the loop end,
    // meanwhile.
    for (int waited = 0; waited < kWriteWaitMs; waited += kWriteLookMs) {
        if (g_written.tryAcquire(1, kWriteLookMs)) break;
        endWithTheQuit();
    }
    endWithTheQuit();
}

// The logging rules (QT_LOGGING_RULES, a desktop's qtlogging.ini) may switch
// the default category's warnings off, Qt's Wayland plugin's among them:
// they are kept on for the handler above, which prints only what the rules
// wanted.
void keepDefaultWarnings(QLoggingCategory* category) {
    // Null while the filter is being installed: each category still holds
    // what the rules gave it.
    if (g_nextFilter) g_nextFilter(category);
    if (std::strcmp(category->categoryName(), "default") != 0) return;
    g_defaultWarningsWanted = category->isWarningEnabled();
    category->setEnabled(QtWarningMsg, true);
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
    g_nextFilter = QLoggingCategory::installFilter(keepDefaultWarnings);
}

void writeGame() {
    // Once: Qt's road may follow GTK's, or the other way round.
    if (g_tried || QuitRoad::quitWritten()) return;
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
