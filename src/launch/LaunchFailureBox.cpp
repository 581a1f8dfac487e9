// The failure box of a launch, one per data folder, closed once the copy answers.

#include "launch/LaunchFailureBox.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"
#include "launch/SingleInstance.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace brixolan::LaunchFailureBox {

namespace {

// Each try waits this long for the copy's answer; the player who closes the
// box waits for the try under way at most.
constexpr int kTryMs = 500;
constexpr int kPauseMs = 100;

// The box's lock, held until the box closes. -1 where another launch holds
// it (`another` set), or where no lock can be had: the box is shown then, as
// no launch can tell.
int lockTheBox(const QString& launchLockPath, bool& another) {
    another = false;
    if (launchLockPath.isEmpty()) return -1;
    const QString path = QFileInfo(launchLockPath).dir().filePath(QLatin1String(kLockFileName));
    const int fd = FileOpen::regular(RawPaths::bytes(path), O_RDWR | O_CREAT, 0600);
    if (fd < 0) return -1;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        if (errno != EINTR) break;
    }
    another = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
}

// A quitting signal while the box is up: the box closes, and the launch
// says what it did not open, as when the player closes it.
std::atomic<bool> g_askedToEnd = false;

void askToEnd(int) {
    g_askedToEnd = true;
}

class QuittingSignalsCaught {
public:
    QuittingSignalsCaught() {
        g_askedToEnd = false;
        struct sigaction caught = {};
        caught.sa_handler = askToEnd;
        sigemptyset(&caught.sa_mask);
        for (size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &caught, &m_before[i]);
    }
    ~QuittingSignalsCaught() {
        for (size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &m_before[i], nullptr);
    }

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction m_before[std::size(kSignals)] = {};
};

// The box closed, once it is up: a try may end before it shows.
void closeTheBox(QObject* closer) {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->done(0);
    else
        QTimer::singleShot(kPauseMs, closer, [closer] { closeTheBox(closer); });
}

} // namespace

Outcome show(const SingleInstance& instance, const QStringList& documents,
             const std::function<void()>& showBox) {
    bool another = false;
    const int box = lockTheBox(instance.lockPath(), another);
    if (another) return Outcome::AnotherUp;
    const auto unlock = qScopeGuard([box] {
        if (box >= 0) ::close(box);
    });
    // The box is closed from here once the copy answers; a call still
    // posted when the box has gone is dropped with this object.
    QObject closer;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    Outcome outcome = Outcome::Closed;
    const QuittingSignalsCaught signalsCaught;
    std::thread tries([&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stop) {
            lock.unlock();
            const SingleInstance::Try tried =
                g_askedToEnd ? SingleInstance::Try::NoAnswer : instance.handOver(documents, kTryMs);
            lock.lock();
            if (tried != SingleInstance::Try::NoAnswer || g_askedToEnd) {
                if (tried == SingleInstance::Try::Answered) outcome = Outcome::HandedOff;
                if (tried == SingleInstance::Try::CopyEnded) outcome = Outcome::CopyEnded;
                QMetaObject::invokeMethod(
                    &closer, [&closer] { closeTheBox(&closer); }, Qt::QueuedConnection);
                return;
            }
            wake.wait_for(lock, std::chrono::milliseconds(kPauseMs), [&] { return stop; });
        }
    });
    showBox();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    wake.notify_all();
    tries.join();
    return outcome;
}

} // namespace brixolan::LaunchFailureBox
