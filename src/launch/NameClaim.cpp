#include "launch/NameClaim.h"

#include "launch/HandOverClient.h"
#include "launch/ProcNetUnix.h"
#include "launch/SocketAddress.h"

#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::NameClaim {

namespace {

flock byteOf(short type, int index) {
    flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = index;
    range.l_len = 1;
    return range;
}

constexpr int kClaimsByte = 0;
constexpr int kMarkByte = 1;

// The name a claim sets what is in the way aside under, before its pid.
constexpr char kAsidePrefix[] = ".brixolan-";

} // namespace

QByteArray markFileOf(const QString& name) {
    return RawPaths::bytes(name) + ".lock";
}

bool markedAsOurs(const QString& name) {
    const int fd = FileOpen::regular(markFileOf(name), O_RDONLY);
    if (fd < 0) return false;
    flock probe = byteOf(F_WRLCK, kMarkByte);
    const int got = ::fcntl(fd, F_OFD_GETLK, &probe);
    ::close(fd);
    return got == 0 && probe.l_type != F_UNLCK;
}

bool leftBehind(const QByteArray& item) {
    const QByteArray name = item.mid(item.lastIndexOf('/') + 1);
    if (!name.startsWith(QByteArray(Fncts::AppIdentifier) + '-') && !name.startsWith(kAsidePrefix))
        return false;
    struct stat st = {};
    if (::lstat(item.constData(), &st) != 0) return false;
    if (S_ISSOCK(st.st_mode)) return !ProcNetUnix::listenedAt(item);
    const int fd = FileOpen::regular(item, O_RDONLY);
    if (fd < 0) return false;
    flock any = {};
    any.l_type = F_WRLCK;
    any.l_whence = SEEK_SET;
    const int got = ::fcntl(fd, F_OFD_GETLK, &any);
    ::close(fd);
    return got == 0 && any.l_type == F_UNLCK;
}

int lockClaims(const QString& firstName) {
    const int fd = FileOpen::regular(markFileOf(firstName), O_RDWR | O_CREAT, 0600);
    if (fd < 0) return -1;
    const flock claims = byteOf(F_WRLCK, kClaimsByte);
    // A claim takes microseconds; a copy stopped in the middle of one is
    // waited for a second at most.
    for (int turn = 0; turn < 100; ++turn) {
        if (::fcntl(fd, F_OFD_SETLK, &claims) == 0) return fd;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) break;
        QThread::msleep(10);
    }
    ::close(fd);
    return -1;
}

Claimed claim(const QString& name, int backlog) {
    using Result = Claimed::Result;
    const QByteArray path = RawPaths::bytes(name);
    const QByteArray folder = path.left(std::max<qsizetype>(path.lastIndexOf('/'), 1));
    static std::atomic<int> serial = 0;
    const QByteArray aside =
        folder + '/' + kAsidePrefix + QByteArray::number(::getpid()) + '-' + QByteArray::number(++serial);
    // A live socket there is a copy of ours when it bears our mark, and
    // that copy is handed the documents; another program's keeps its name,
    // and this copy takes the next. Only a copy of ours is connected to:
    // whether another program listens is asked of the kernel's list, where
    // its socket is listed under the name it was bound to, this one.
    const auto living = [&](const QByteArray& at) -> std::optional<Result> {
        if (markedAsOurs(name)) {
            if (HandOverClient::aliveAt(at)) return Result::Alive;
            return std::nullopt;
        }
        if (ProcNetUnix::listenedAt(path)) return Result::Blocked;
        return std::nullopt;
    };
    Claimed claimed;
    // What is in the way goes, unless it cannot: a folder that is not this
    // user's or not empty, or what this user may not remove. What is removed
    // is first set aside and looked at there, so that a socket another
    // launch has just put at the name (where no lock decides) is given back.
    struct stat st = {};
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            if (st.st_uid != ::geteuid() || ::rmdir(path.constData()) != 0) return claimed;
        } else {
            if (S_ISSOCK(st.st_mode))
                if (const std::optional<Result> alive = living(path)) {
                    claimed.result = *alive;
                    return claimed;
                }
            if (::rename(path.constData(), aside.constData()) == 0) {
                struct stat moved = {};
                if (::lstat(aside.constData(), &moved) == 0 && S_ISSOCK(moved.st_mode)) {
                    if (const std::optional<Result> alive = living(aside)) {
                        // Given back only where the name is still free: what
                        // took it meanwhile keeps it, and says so.
                        if (::link(aside.constData(), path.constData()) != 0)
                            qWarning("brixolan: a running copy's socket could not be given back its name: %s",
                                     std::strerror(errno));
                        ::unlink(aside.constData());
                        claimed.result = *alive;
                        return claimed;
                    }
                }
                ::unlink(aside.constData());
            } else if (errno != ENOENT) {
                return claimed;
            }
        }
    }
    // Where the name cannot be marked, no launch would connect to it: the
    // next name is taken.
    const int mark = FileOpen::regular(markFileOf(name), O_RDWR | O_CREAT, 0600);
    if (mark < 0) return claimed;
    auto closeMark = qScopeGuard([mark] { ::close(mark); });
    // Listening first under a name of its own, reachable by this user only,
    // then given the name in one step that fails if the name is taken
    // meanwhile: a launch never meets a socket that does not answer yet, and
    // two launches never both take the name.
    const SocketAddress address(aside);
    if (!address.valid()) return claimed;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return claimed;
    auto closeIt = qScopeGuard([fd] { ::close(fd); });
    if (::bind(fd, address.address(), address.size()) != 0) return claimed;
    const auto removeAside = qScopeGuard([&aside] { ::unlink(aside.constData()); });
    if (::chmod(aside.constData(), 0600) != 0 || ::listen(fd, backlog) != 0) return claimed;
    if (::link(aside.constData(), path.constData()) != 0) {
        if (errno == EEXIST) claimed.result = living(path).value_or(Result::Blocked);
        return claimed;
    }
    struct stat named = {};
    ::lstat(path.constData(), &named);
    // Marked as ours while the claims are still this launch's: no other
    // launch meets it unmarked.
    const flock marked = byteOf(F_RDLCK, kMarkByte);
    if (::fcntl(mark, F_OFD_SETLK, &marked) != 0) {
        struct stat now = {};
        if (::lstat(path.constData(), &now) == 0 && now.st_dev == named.st_dev && now.st_ino == named.st_ino)
            ::unlink(path.constData());
        return claimed;
    }
    closeIt.dismiss();
    closeMark.dismiss();
    claimed.result = Result::Listening;
    claimed.listeningFd = fd;
    claimed.markFd = mark;
    claimed.device = named.st_dev;
    claimed.inode = named.st_ino;
    return claimed;
}

} // namespace brixolan::NameClaim
