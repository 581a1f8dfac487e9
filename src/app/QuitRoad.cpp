// The quit a signal takes, from the write of the game to the program's end.

#include "app/QuitRoad.h"

#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/QuitRoom.h"
#include "core/storage/RawPaths.h"
#include "dialogs/DialogFrame.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace brixolan::QuitRoad {

namespace {

constexpr int kQuitPollMs = 10;
// A quit taken on a signal that has not ended by then never will (a box of
// the desktop's own, in a loop of its own, that ignores our close): the game
// is on disk, and the program ends.
constexpr int kQuitDeadlineMs = 5000;

// Armed by the first quitting signal; it lives with the main window whose
// quit it guards.
QPointer<QTimer> g_quitDeadline;

// Set by the first quitting signal or the session's end: from then on no one
// sees a box, and a failed write is told on stderr.
bool g_quitTaken = false;
// Read by Qt's event thread too, as the compositor goes away.
std::atomic<int> g_exitStatus = 0;
// The preferences the quit's write put on disk.
QByteArray g_writtenAtQuit;
std::atomic<bool> g_quitWritten = false;
// While the game is written for a logout request.
bool g_writingUnattended = false;
// Set by a failure said on stderr, cleared by a later write of the game.
bool g_unsaved = false;
std::atomic<bool> g_loopEnded = false;

QTimer* quitPoller() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(App::current());
        timer->setInterval(kQuitPollMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            App* app = App::current();
            WinMain* wm = WinMain::current();
            // Quitting was decided (the quit timer takes it to its end), or
            // there is no window left to save.
            if (!app || !wm || app->DrapOkQuit) {
                timer->stop();
                if (app && !wm) app->quit();
                return;
            }
            if (QWidget* modal = QApplication::activeModalWidget()) {
                cancelDialog(modal);
                return;
            }
            // Wait while the close would be refused with a beep.
            if (wm->ClosingRefused()) return;
            if (!wm->TimerQuit()->isActive()) app->RequestQuit();
        });
    }
    return timer;
}

[[noreturn]] void endNow() { std::_Exit(g_exitStatus); }

} // namespace

// From here on, a later launch is not answered (it waits for the lock, which
// goes with this program, and starts as the next copy). The game is written
// first, as it stands, before any box is closed: a box that never closes
// cannot keep it from the disk. A later signal can only come once that
// write is over, as the write runs no loop.
void takeOnSignal(qsizetype count) {
    if (App* app = App::current()) emit app->quitTaken();
    if (g_quitDeadline) endNow();
    g_quitTaken = true;
    QObject* owner = WinMain::current();
    if (!owner) owner = App::current();
    g_quitDeadline = new QTimer(owner);
    g_quitDeadline->setSingleShot(true);
    QObject::connect(g_quitDeadline, &QTimer::timeout, [] { endNow(); });
    g_quitDeadline->start(kQuitDeadlineMs);
    // Its first look comes after the write, and closes the report of a
    // failed one at once.
    quitWhenIdle();
    // A failed write has been reported: the closing does not try again.
    if (!writeGameNow()) Fncts::AinitProg = false;
    markQuitWritten();
    if (count > 1) endNow();
}

QTimer* quitDeadline() { return g_quitDeadline; }

bool quitTaken() { return g_quitTaken; }

bool nobodyAnswers() { return g_quitTaken || g_writingUnattended; }

void reportUnsavedAtQuit(const QString& file, int error, const QString& noJournalIn) {
    const QByteArray reason = error != 0 ? FileOpen::errorText(error) : QByteArrayLiteral("unknown reason");
    // The game's file first, the one the player knows; a journal's folder only
    // as the place that kept the write from being made.
    QByteArray line = "brixolan: the game could not be written to \"" + RawPaths::bytes(file) + "\": ";
    if (!noJournalIn.isNull())
        line += noJournalIn.isEmpty() ? QByteArray("no journal could be kept: ")
                                      : "no journal could be kept in \"" + RawPaths::bytes(noJournalIn) + "\": ";
    line += reason + '\n';
    // One write, unbuffered: the program may end the next moment by _Exit.
    FileOpen::say(line);
    g_exitStatus = 1;
    g_unsaved = true;
}

void reportUnreadAtStart(const QString& file, int error) {
    FileOpen::say("brixolan: the game in \"" + RawPaths::bytes(file) + "\" could not be read (" +
                  FileOpen::errorText(error) + "): it is left as it is, and Brixolan stops\n");
    g_exitStatus = 1;
}

void noteGameWritten() {
    if (!g_unsaved) return;
    g_unsaved = false;
    g_exitStatus = 0;
}

int exitStatus() { return g_exitStatus; }

QString gameFileToWriteClosingGesture() {
    App* app = App::current();
    WinMain* wm = WinMain::current();
    if (!app || !wm || !Fncts::AinitProg || app->DrapOkQuit) return QString();
    DragCanvas* canvas = wm->CanvPlateau();
    if (canvas && !canvas->mInRelease) canvas->CloseGestureUnderWay();
    return QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName));
}

bool writeGameNow() {
    const QString file = gameFileToWriteClosingGesture();
    const QScopedValueRollback<bool> unattended(g_writingUnattended, true);
    const bool written = !file.isEmpty() && App::get().PrefsEcrire(file, true);
    // A logout can be cancelled: the program goes on, and its next write
    // gets the room this one spent.
    if (written && !g_quitTaken) QuitRoom::keepForTheQuit(Fncts::DossierPref);
    return written;
}

void quitWhenIdle() {
    QTimer* timer = quitPoller();
    if (!timer->isActive()) timer->start();
}

void cancelDialog(QWidget* modal) {
    if (auto* frame = qobject_cast<DialogFrame*>(modal)) {
        // Our dialogs close only through their buttons.
        if (QPushButton* cancel = frame->cancelButton())
            cancel->click();
        else if (QPushButton* fallback = frame->defaultButton())
            fallback->click();
        return;
    }
    // A message box presses none of its buttons: whatever a button would
    // do (open a page, give up a game) is not what quitting asked for; the
    // box answers 0, as when its close control closes it.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void noteWrittenAtQuit(const QByteArray& text) { g_writtenAtQuit = text; }

bool writtenAtQuit(const QByteArray& text) {
    return g_quitTaken && !g_writtenAtQuit.isNull() && text == g_writtenAtQuit;
}

void markQuitWritten() { g_quitWritten = true; }

bool quitWritten() { return g_quitWritten; }

int endOfTheLoop(int code) {
    if (code != 0) g_exitStatus = code;
    g_loopEnded = true;
    return g_exitStatus;
}

bool nothingLeftToWrite() { return g_quitWritten || g_loopEnded; }

} // namespace brixolan::QuitRoad
