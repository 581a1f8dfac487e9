// The redo journal of a write in place: where the preferences' folder takes
// no new file, or a new file could not carry what the old one carries.
//
// At every instant the next start finds the old bytes or the whole new ones:
// until the journal is whole under its name (synced, its folder synced) the
// file is untouched; from then on until the file is synced, the journal
// holds the whole new bytes and the start writes them again. A journal names
// its file by path, device, inode and birth, and is replayed only onto that
// file; any later save of the file drops it. Where no state folder can be
// had, or it has no room for the journal, the old bytes are kept in memory
// and written back when the write fails: that covers a write error, not a
// crash.

#include "core/files/RedoJournal.h"

#include "core/files/DataFolderNames.h"
#include "core/files/FileOpen.h"
#include "core/files/RawPaths.h"
#include "core/files/TrustedLinkWalk.h"
#include "core/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::WholeFile {

namespace {

constexpr char kMagic[] = "Brixolan redo journal 2\n";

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

// What tells a file from a later one that took its device and inode numbers
// (ext4 gives a freed inode number out again at once), and what a write over
// the file leaves alone: its birth time, and the inode's generation where the
// file system keeps one ("-" where it gives none: dropping the journal at
// every save is then the only guard).
QByteArray identityOf(int fd) {
    QByteArray birth = "-";
    struct statx x = {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &x) == 0 && (x.stx_mask & STATX_BTIME))
        birth =
            QByteArray::number(qint64(x.stx_btime.tv_sec)) + '.' + QByteArray::number(x.stx_btime.tv_nsec);
    int generation = 0;
    const bool kept = ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0;
    return birth + ' ' + (kept ? QByteArray::number(generation) : QByteArray("-"));
}

struct Journal {
    QByteArray target;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray identity; // birth and generation, as identityOf() gives them
    QByteArray bytes;
};

QByteArray recordOf(const Journal& j) {
    return QByteArray(kMagic) + QByteArray::number(j.device) + ' ' + QByteArray::number(j.inode) + ' ' +
           j.identity + ' ' + QByteArray::number(j.target.size()) + ' ' + QByteArray::number(j.bytes.size()) +
           '\n' + j.target + j.bytes;
}

std::optional<Journal> parse(const QByteArray& record) {
    if (!record.startsWith(kMagic)) return std::nullopt;
    const qsizetype start = qsizetype(sizeof kMagic - 1);
    const qsizetype end = record.indexOf('\n', start);
    if (end < 0) return std::nullopt;
    const QList<QByteArray> fields = record.mid(start, end - start).split(' ');
    if (fields.size() != 6) return std::nullopt;
    bool ok[4] = {};
    Journal j;
    j.device = fields[0].toULongLong(&ok[0]);
    j.inode = fields[1].toULongLong(&ok[1]);
    j.identity = fields[2] + ' ' + fields[3];
    const qint64 pathSize = fields[4].toLongLong(&ok[2]);
    const qint64 size = fields[5].toLongLong(&ok[3]);
    // Whole, or not at all: a journal cut short is never replayed.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || pathSize <= 0 || size < 0 ||
        record.size() - end - 1 != pathSize + size)
        return std::nullopt;
    j.target = record.mid(end + 1, pathSize);
    j.bytes = record.mid(end + 1 + pathSize);
    if (!j.target.startsWith('/')) return std::nullopt;
    return j;
}

// One line on stderr, in one write: the session's journal keeps it, and the
// program may end the next moment.
void say(const QByteArray& line) {
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
}

// Anything at a journal's name: an older journal of the same file is out of
// date once the file is saved again, and what is not a regular file of this
// user's (a folder, a FIFO, a socket, a link, another owner's file) is no
// journal of ours and must not block a save. Removed, or moved aside where it
// is a folder with something in it; its folder synced, so that an old
// journal never comes back after a power cut to be replayed over a newer file.
void clearJournalName(const QByteArray& journal, bool evenOurs) {
    struct stat item = {};
    if (journal.isEmpty() || ::lstat(journal.constData(), &item) != 0) return;
    if (!evenOurs && S_ISREG(item.st_mode) && item.st_uid == ::geteuid()) return;
    if ((S_ISDIR(item.st_mode) ? ::rmdir(journal.constData()) : ::unlink(journal.constData())) != 0) {
        if (!S_ISDIR(item.st_mode) || (errno != ENOTEMPTY && errno != EEXIST)) return;
        // Under a name that no sweep takes.
        const QByteArray aside =
            journal + ".in-the-way-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        if (::rename(journal.constData(), aside.constData()) != 0) return;
    }
    FileOpen::syncFolder(journal.left(journal.lastIndexOf('/')));
}

// Gone for good: a journal back after a power cut could be replayed, much
// later, onto another file that took its file's inode number.
void dropJournal(const QByteArray& journal) {
    clearJournalName(journal, true);
}

bool sameFile(const struct stat& item, quint64 device, quint64 inode) {
    return quint64(item.st_dev) == device && quint64(item.st_ino) == inode;
}

// A lock on the journal folder itself, shared by the writes of every copy of
// the program (one per data folder) that keep their journals there: the
// start-up sweep of temporaries takes it alone, and never while another
// copy's journal is a named temporary between its link and its rename.
class FolderLock {
public:
    FolderLock(const QByteArray& folder, int how) {
        m_fd = FileOpen::retrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int r;
        do r = m_fd >= 0 ? ::flock(m_fd, how) : -1;
        while (r != 0 && errno == EINTR);
        m_held = r == 0;
    }
    ~FolderLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

} // namespace

void DropJournalOf(const struct stat& target) {
    if (!S_ISREG(target.st_mode)) return;
    const QByteArray folder = UserFolders::journalFolder(false);
    if (!folder.isEmpty()) dropJournal(folder + '/' + journalName(target));
}

WriteResult WriteInPlace(int fd, const QByteArray& target, int oldSource, const QByteArray& bytes, int* error,
                         QString* failedFile) {
    struct stat item = {};
    if (::fstat(fd, &item) != 0 || !S_ISREG(item.st_mode)) {
        *error = errno ? errno : FileOpen::kNotRegularFile;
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

    // The journal whole first: where it cannot be written (an I/O error, a
    // folder that refuses it) the file is not touched either.
    QByteArray journal;
    const QByteArray folder = UserFolders::journalFolder(true);
    if (!folder.isEmpty()) {
        journal = folder + '/' + journalName(item);
        clearJournalName(journal, true);
        int journalError = 0;
        WriteResult written;
        {
            const FolderLock shared(folder, LOCK_SH);
            written =
                Write(RawPaths::text(journal),
                      recordOf({target, quint64(item.st_dev), quint64(item.st_ino), identityOf(fd), bytes}),
                      AtALink::ReplaceIt, &journalError);
        }
        if (written != WriteResult::Written) {
            if (journalError != ENOSPC && journalError != EDQUOT) {
                *error = journalError ? journalError : EIO;
                if (failedFile) *failedFile = RawPaths::text(journal);
                return WriteResult::Failed;
            }
            // No room for the journal, where the same-size write over the
            // file may well fit: the old bytes kept in memory cover a write
            // error (not a crash).
            say("brixolan: no room for the journal \"" + journal + "\" (" + FileOpen::errorText(journalError) +
                "): \"" + target + "\" is written over without it\n");
            journal.clear();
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
    {
        // Not while another copy writes its journal: its temporary is not
        // left over. The next start sweeps.
        const FolderLock alone(folder, LOCK_EX | LOCK_NB);
        if (alone.held()) RemoveLeftoverTemporaries(RawPaths::text(folder));
    }
    // The preferences' file, at the end of a link as the writer finds it.
    // Found through the links the user may trust only, as the writer finds it.
    const QString prefsFile = QDir(dataFolder).filePath(QLatin1String(kPrefsFileName));
    const TrustedLinkWalk::Item found =
        dataFolder.isEmpty() ? TrustedLinkWalk::Item() : TrustedLinkWalk::find(prefsFile);
    const bool havePrefs = found.state == TrustedLinkWalk::Item::Found;
    const struct stat& prefs = found.info;
    static const QRegularExpression ours(QStringLiteral("^[0-9]+-[0-9]+\\.redo$"));
    // Every kind of item: what is not a journal of ours at a journal's name
    // would block the next write in place. By the folder's bytes.
    for (const QByteArray& name : RawPaths::namesIn(folder)) {
        if (!ours.match(QString::fromLatin1(name)).hasMatch()) continue;
        const QByteArray path = folder + '/' + name;
        clearJournalName(path, false);
        const int in = FileOpen::regular(path, O_RDONLY);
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
            dropJournal(path);
            continue;
        }
        // Another data folder's preferences: that copy's own start replays it.
        if (!havePrefs || !sameFile(prefs, j->device, j->inode)) continue;
        errno = 0;
        const int fd = FileOpen::regular(j->target, O_WRONLY, 0, &now);
        // A newer file that took the old one's inode number is no longer its file.
        if (fd >= 0 && (!sameFile(now, j->device, j->inode) || identityOf(fd) != j->identity)) {
            ::close(fd);
            dropJournal(path);
            continue;
        }
        const bool redone = fd >= 0 && overwrite(fd, j->bytes);
        const int reason = errno ? errno : EIO;
        if (fd >= 0) ::close(fd);
        if (redone) {
            dropJournal(path);
            continue;
        }
        // Kept for the next start; this one reads the file as it is.
        say("brixolan: the journal \"" + path + "\" could not be written to \"" + j->target +
            "\": " + FileOpen::errorText(reason) + '\n');
    }
}

} // namespace brixolan::WholeFile
