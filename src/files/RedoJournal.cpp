// The redo journal of a write in place: where the preferences' folder takes
// no new file, or a new file could not carry what the old one carries.
//
// At every instant the next start finds the old bytes or the whole new ones:
// until the journal is whole under its name (synced, its folder synced) the
// file is untouched; from then on until the file is synced, the journal
// holds the whole new bytes and the start writes them again. A journal names
// its file by path, device and inode, and is replayed only onto that file.
// Where no state folder can be had, the old bytes are kept in memory and
// written back when the write fails: that covers a write error, not a crash.

#include "files/RedoJournal.h"

#include "files/FileOpen.h"
#include "files/FnctsFiles.h"
#include "files/OwnedPath.h"
#include "files/UserFolders.h"
#include "util/Fncts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::WholeFile {

namespace {

constexpr char kMagic[] = "Brixolan redo journal 1\n";

bool pwriteAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, at, size_t(left), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        at += n;
        left -= n;
        offset += n;
    }
    return true;
}

// The whole content of a regular file of at most `limit` bytes.
std::optional<QByteArray> preadAll(int fd, qint64 limit) {
    struct stat item = {};
    if (::fstat(fd, &item) != 0 || !S_ISREG(item.st_mode) || item.st_size > limit) return std::nullopt;
    QByteArray bytes(qsizetype(item.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        done += n;
    }
    return bytes;
}

// The bytes, then their length, then the sync: a file longer than the new
// bytes must end with them.
bool overwrite(int fd, const QByteArray& bytes) {
    return pwriteAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// One journal per file: named by its device and inode.
QByteArray journalName(const struct stat& item) {
    return QByteArray::number(quint64(item.st_dev)) + '-' + QByteArray::number(quint64(item.st_ino)) +
           ".redo";
}

struct Journal {
    QByteArray target;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray bytes;
};

QByteArray recordOf(const Journal& j) {
    return QByteArray(kMagic) + QByteArray::number(j.device) + ' ' + QByteArray::number(j.inode) + ' ' +
           QByteArray::number(j.target.size()) + ' ' + QByteArray::number(j.bytes.size()) + '\n' + j.target +
           j.bytes;
}

std::optional<Journal> parse(const QByteArray& record) {
    if (!record.startsWith(kMagic)) return std::nullopt;
    const qsizetype start = qsizetype(sizeof kMagic - 1);
    const qsizetype end = record.indexOf('\n', start);
    if (end < 0) return std::nullopt;
    const QList<QByteArray> fields = record.mid(start, end - start).split(' ');
    if (fields.size() != 4) return std::nullopt;
    bool ok[4] = {};
    Journal j;
    j.device = fields[0].toULongLong(&ok[0]);
    j.inode = fields[1].toULongLong(&ok[1]);
    const qint64 pathSize = fields[2].toLongLong(&ok[2]);
    const qint64 size = fields[3].toLongLong(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || pathSize <= 0 || size < 0 ||
        record.size() - end - 1 != pathSize + size)
        return std::nullopt;
    j.target = record.mid(end + 1, pathSize);
    j.bytes = record.mid(end + 1 + pathSize);
    if (!j.target.startsWith('/')) return std::nullopt;
    return j;
}

// Gone for good: a journal back after a power cut could be replayed, much
// later, onto another file that took its file's inode number.
void dropJournal(const QByteArray& journal) {
    if (journal.isEmpty() || ::unlink(journal.constData()) != 0) return;
    FileOpen::syncFolder(journal.left(journal.lastIndexOf('/')));
}

bool sameFile(const struct stat& item, quint64 device, quint64 inode) {
    return quint64(item.st_dev) == device && quint64(item.st_ino) == inode;
}

} // namespace

WriteResult WriteInPlace(int fd, const QByteArray& target, int oldSource, const QByteArray& bytes,
                         int* error) {
    struct stat item = {};
    if (::fstat(fd, &item) != 0 || !S_ISREG(item.st_mode)) {
        *error = errno ? errno : EISDIR;
        return WriteResult::Failed;
    }
    std::optional<QByteArray> old;
    struct stat source = {};
    if (oldSource >= 0 && ::fstat(oldSource, &source) == 0 && source.st_dev == item.st_dev &&
        source.st_ino == item.st_ino)
        old = preadAll(oldSource, kMaxPrefsFileBytes);
    rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        (rlim_t(bytes.size()) > limit.rlim_cur || rlim_t(item.st_size) > limit.rlim_cur)) {
        *error = EFBIG;
        return WriteResult::Failed;
    }

    // The journal whole first: where it cannot be written (a full disk, a
    // file-size limit) the file is not touched either.
    QByteArray journal;
    const QByteArray folder = UserFolders::journalFolder(true);
    if (!folder.isEmpty()) {
        journal = folder + '/' + journalName(item);
        int journalError = 0;
        if (Write(QFile::decodeName(journal),
                  recordOf({target, quint64(item.st_dev), quint64(item.st_ino), bytes}),
                  AtALink::ReplaceIt, &journalError) != WriteResult::Written) {
            *error = journalError ? journalError : EIO;
            return WriteResult::Failed;
        }
    }
    errno = 0;
    if (overwrite(fd, bytes)) {
        dropJournal(journal);
        return WriteResult::Written;
    }
    *error = errno ? errno : EIO;
    // The old bytes back, which mostly fit where they were. When they do not,
    // the journal stays and the next start writes the new ones.
    if (old && overwrite(fd, *old)) dropJournal(journal);
    return WriteResult::Failed;
}

void ReplayInPlaceJournal(const QString& dataFolder) {
    const QByteArray folder = UserFolders::journalFolder(false);
    if (folder.isEmpty()) return;
    RemoveLeftoverTemporaries(QFile::decodeName(folder));
    // The preferences' file, at the end of a link as the writer finds it.
    // Found through the links the user may trust only, as the writer finds it.
    const OwnedPath::Item found =
        dataFolder.isEmpty() ? OwnedPath::Item() : OwnedPath::find(QDir(dataFolder).filePath(QLatin1String(kPrefsFileName)));
    const bool havePrefs = found.state == OwnedPath::Item::Found;
    const struct stat& prefs = found.info;
    static const QRegularExpression ours(QStringLiteral("^[0-9]+-[0-9]+\\.redo$"));
    const QDir dir(QFile::decodeName(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.redo")}, QDir::Files | QDir::Hidden)) {
        if (!ours.match(name).hasMatch()) continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int in = FileOpen::retrying(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (in < 0) continue;
        struct stat item = {};
        const bool mine = ::fstat(in, &item) == 0 && item.st_uid == ::geteuid();
        const std::optional<QByteArray> record = mine ? preadAll(in, 2 * kMaxPrefsFileBytes) : std::nullopt;
        ::close(in);
        if (!mine) continue;
        const std::optional<Journal> j = record ? parse(*record) : std::nullopt;
        struct stat now = {};
        // Its file gone or replaced since (a new inode at that name): nothing to redo.
        if (!j || ::stat(j->target.constData(), &now) != 0 || !sameFile(now, j->device, j->inode)) {
            ::unlink(path.constData());
            continue;
        }
        // Another data folder's preferences: that copy's own start replays it.
        if (!havePrefs || !sameFile(prefs, j->device, j->inode)) continue;
        const int fd = FileOpen::regular(j->target, O_WRONLY, 0, &now);
        if (fd < 0) continue;
        const bool redone = sameFile(now, j->device, j->inode) && overwrite(fd, j->bytes);
        ::close(fd);
        if (redone) dropJournal(path);
    }
}

} // namespace brixolan::WholeFile
