// Catches the quitting signals through a socket pair: the handler writes a
// byte, and a notifier on the user-interface thread takes the quit's road.

#include "app/QuitSignals.h"

#include "app/App.h"
#include "app/QuitRoad.h"

#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brixolan::QuitSignals {

namespace {

// The signal handler writes one byte into [0]; the notifier reads [1] on the
// user-interface thread, where the quit may run.
int g_signalFds[2] = {-1, -1};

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

} // namespace

void catchFileSizeLimit() {
    // A handler, not SIG_IGN: the programs we start (the browser) get the
    // default action back, as a caught signal is reset by exec.
    struct sigaction action = {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    catchUnlessIgnored(SIGXFSZ, action);
}

bool catchQuitRequests(App& app) {
    static QPointer<App> connected;
    if (connected != &app) {
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager&) { QuitRoad::writeGameNow(); });
        // The session's end after a logout is a quitting signal too.
        QObject::connect(&app, &App::sessionEnding, &app, [] { QuitRoad::takeOnSignal(1); });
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
        if (count > 0) QuitRoad::takeOnSignal(count);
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

} // namespace brixolan::QuitSignals
