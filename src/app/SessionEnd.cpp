#include "app/SessionEnd.h"

#include "app/App.h"
#include "app/SingleInstance.h"
#include "board/DragCanvas.h"
#include "dialogs/DialogFrame.h"
#include "files/FnctsFiles.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brixolan::SessionEnd {

namespace {

constexpr int kQuitPollMs = 10;
// A quit taken on a signal that has not ended by then never will (a box of
// the desktop's own, in a loop of its own, that ignores our close): the game
// is on disk, and the program ends.
constexpr int kQuitDeadlineMs = 5000;

// Armed by the first quitting signal; it lives with the main window whose
// quit it guards.
QPointer<QTimer> g_quitDeadline;

// The signal handler writes one byte into [0]; the notifier reads [1] on the
// user-interface thread, where the quit may run.
int g_signalFds[2] = {-1, -1};

// Set by the first quitting signal or the session's end: from then on no one
// sees a box, and a failed write is told on stderr.
bool g_quitTaken = false;
int g_exitStatus = 0;

void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: a flood of signals with a full socket only loses bytes,
    // and one byte is enough.
    [[maybe_unused]] const ssize_t n = ::write(g_signalFds[0], &byte, 1);
    errno = saved;
}

// The write that raised it fails with EFBIG; that failure is the report.
void onFileSizeLimit(int) {}

// A signal ignored at launch stays ignored: whoever started the program
// asked for that (nohup, a job a script started with &).
bool catchUnlessIgnored(int signal, const struct sigaction& action) {
    struct sigaction atLaunch = {};
    if (::sigaction(signal, nullptr, &atLaunch) != 0) return false;
    if (atLaunch.sa_handler == SIG_IGN) return true;
    return ::sigaction(signal, &action, nullptr) == 0;
}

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

// The one road of every quitting signal. The quit is taken and will not be
// cancelled: from here on, a later launch is not answered (it waits for the
// lock, which goes with this program, and starts as the next copy). The game
// is written first, as it stands, before any box is closed: a box that never
// closes cannot keep it from the disk. A later signal ends the program at
// once; it can only come once that write is over, as the write runs no loop.
void quitBySignal(qsizetype count) {
    if (SingleInstance* running = SingleInstance::running()) running->stopListening();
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
    if (!saveForLogout()) Fncts::AinitProg = false;
    if (count > 1) endNow();
}

} // namespace

void joinDesktop(App& app) {
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brixolan.Brixolan"));
    QIcon icon;
    const QDir dir(Catalogue::resourceDir());
    // The 128-pixel picture alone: the window manager scales it to the
    // panel's size, and each size given is decoded and sent to it at start-up.
    const QString one = dir.filePath(QStringLiteral("IconApp_128.png"));
    if (QFileInfo::exists(one)) icon.addFile(one, QSize(128, 128));
    if (!icon.isNull()) app.setWindowIcon(icon);
}

void catchFileSizeLimit() {
    // A handler, not SIG_IGN: the programs we start (the browser) get the
    // default action back, as a caught signal is reset by exec.
    struct sigaction action = {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    catchUnlessIgnored(SIGXFSZ, action);
}

bool install(App& app) {
    static QPointer<App> connected;
    if (connected != &app) {
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager&) { saveForLogout(); });
        // The session's end after a logout is a quitting signal too.
        QObject::connect(&app, &App::sessionEnding, &app, [] { quitBySignal(1); });
        connected = &app;
    }
    if (g_signalFds[0] >= 0) return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFds) != 0) return false;
    for (int fd : g_signalFds) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char buffer[64];
        qsizetype count = 0;
        for (ssize_t n; (n = ::read(g_signalFds[1], buffer, sizeof buffer)) > 0;) count += n;
        if (count > 0) quitBySignal(count);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // SIGTERM always: it is how the session ends the program.
    const bool term = ::sigaction(SIGTERM, &action, nullptr) == 0;
    const bool interrupt = catchUnlessIgnored(SIGINT, action);
    const bool hangUp = catchUnlessIgnored(SIGHUP, action);
    // A launcher may pass them on blocked (systemd-run, some desktops): a
    // signal caught but blocked would stay pending until the session's
    // SIGKILL. Threads started before now keep them blocked, so the kernel
    // hands them to this one.
    sigset_t caught;
    sigemptyset(&caught);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now = {};
        if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == onSignal) sigaddset(&caught, signal);
    }
    const bool unblocked = ::pthread_sigmask(SIG_UNBLOCK, &caught, nullptr) == 0;
    return term && interrupt && hangUp && unblocked;
}

bool saveForLogout() {
    App* app = App::current();
    WinMain* wm = WinMain::current();
    if (!app || !wm || !Fncts::AinitProg || app->DrapOkQuit) return false;
    // The player is not carrying a piece through a logout: a gesture still
    // open lost its release, and the game is written as it was before it.
    DragCanvas* canvas = wm->CanvPlateau();
    if (canvas && !canvas->mInRelease) canvas->CloseGestureUnderWay();
    return app->PrefsEcrire(QDir(Fncts::DossierPref).filePath(QLatin1String(kPrefsFileName)), true);
}

QTimer* quitDeadline() { return g_quitDeadline; }

bool quitTaken() { return g_quitTaken; }

void reportUnsavedAtQuit(const QString& file, int error) {
    const QByteArray reason = error != 0 ? QByteArray(std::strerror(error)) : QByteArrayLiteral("unknown reason");
    const QByteArray line = "brixolan: the game could not be written to \"" + QFile::encodeName(file) + "\": " + reason + '\n';
    // One write, unbuffered: the program may end the next moment by _Exit.
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    g_exitStatus = 1;
}

int exitStatus() { return g_exitStatus; }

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

} // namespace brixolan::SessionEnd
