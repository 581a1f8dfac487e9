// The failure box of a launch, one per data folder, closed once the copy answers.

#include "launch/LaunchFailureBox.h"

#include "launch/SingleInstance.h"
#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <condition_variable>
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

} // namespace

Outcome show(const SingleInstance& instance, const QStringList& documents) {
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
    bool handed = false;
    std::thread tries([&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stop) {
            lock.unlock();
            const bool answered = instance.handOver(documents, kTryMs);
            lock.lock();
            if (answered) {
                handed = true;
                QMetaObject::invokeMethod(
                    &closer,
                    [] {
                        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                            dialog->done(0);
                    },
                    Qt::QueuedConnection);
                return;
            }
            wake.wait_for(lock, std::chrono::milliseconds(kPauseMs), [&] { return stop; });
        }
    });
    // Its text is true on both roads: the other copy is hung, or this launch
    // cannot reach it (no runtime folder).
    Fncts::MyDialogBox(Localisation::Txt_LancementImposs(), QString(), Localisation::Btn_Quit(), QString(),
                       QString(), Fncts::DiagStop);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    wake.notify_all();
    tries.join();
    return handed ? Outcome::HandedOff : Outcome::Closed;
}

} // namespace brixolan::LaunchFailureBox
