// The redo journal of a write in place: where the preferences' folder takes
// no new file, or a new file could not carry what the old one carries.
//
// At every instant the next start finds the old bytes or the whole new ones:
// until the journal is whole under its name (synced, its folder synced) the
// file is untouched; from then on until the file is synced, the journal
// holds the whole new bytes and the start writes them again. A journal names
// its file by path, device, inode and birth, and is replayed only onto that
// file; any later save of the file drops it, and so does a start that finds
// its name gone from its own disk (a disk not mounted keeps it). Every step
// works on the journal folder as its walk found it, never by its name again.
// The journal goes into the room the start kept for it, so a disk that
// fills during the game still takes it. Where no journal can be kept (no
// state folder of this user's, no room there) the file is not touched and
// the caller is told why; the old bytes, when the caller gives them, are
// written back when the write itself fails.

#include "core/storage/RedoJournal.h"

#include "core/storage/DataFolderHandle.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/QuitRoom.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <optional>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace brixolan::WholeFile {

namespace {

using UserFolders::OpenFolder;

constexpr char kMagic[] = "Brixolan redo journal 2\n";

// The bytes, then their length, then the sync: a file longer than the new
// bytes must end with them.
bool overwrite(int fd, const QByteArray& bytes) {
    return FileOpen::writeWhole(fd, bytes, true) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// One journal per file: named by its device and inode.
QByteArray journalName(const struct stat& item) {
    return QByteArray::number(quint64(item.st_dev)) + '-' + QByteArray::number(quint64(item.st_ino)) +
           ".redo";
}

bool isJournalName(const QByteArray& name) {
    static const QRegularExpression ours(QStringLiteral("^[0-9]+-[0-9]+\\.redo$"));
    return ours.match(QString::fromLatin1(name)).hasMatch();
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

// The identity of a file the walk found: from a descriptor open for reading
// where it can be had, else from its O_PATH one (its birth alone: the
// generation needs a readable descriptor).
QByteArray identityOfFound(const TrustedLinkWalk::Item& item) {
    const int fd = TrustedLinkWalk::open(item, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return identityOf(item.itself.get());
    const QByteArray identity = identityOf(fd);
    ::close(fd);
    return identity;
}

// The same file: the same birth, and the same generation where both tell one.
bool sameIdentity(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> x = a.split(' '), y = b.split(' ');
    if (x.size() != 2 || y.size() != 2 || x[0] != y[0]) return false;
    return x[1] == y[1] || x[1] == "-" || y[1] == "-";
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

// A number as the journal writes it: decimal digits only (no sign, no
// space), within 64 bits.
std::optional<quint64> digits(const QByteArray& field) {
    if (field.isEmpty()) return std::nullopt;
    quint64 value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        const quint64 digit = quint64(c - '0');
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// The journal, or why it is none (`why`): never replayed unless whole, and
// never with a body the reader would refuse.
std::optional<Journal> parse(const QByteArray& record, QByteArray* why) {
    const QByteArray magic(kMagic);
    if (!record.startsWith(magic)) {
        *why = magic.startsWith(record) ? "cut short" : "not a journal of this version";
        return std::nullopt;
    }
    const qsizetype end = record.indexOf('\n', magic.size());
    if (end < 0) {
        *why = "cut short";
        return std::nullopt;
    }
    *why = "a bad journal";
    const QList<QByteArray> fields = record.mid(magic.size(), end - magic.size()).split(' ');
    if (fields.size() != 6) return std::nullopt;
    const std::optional<quint64> device = digits(fields[0]), inode = digits(fields[1]);
    const std::optional<quint64> pathSize = digits(fields[4]), size = digits(fields[5]);
    if (!device || !inode || !pathSize || !size || *pathSize == 0 || *size == 0 || fields[2].isEmpty() ||
        fields[3].isEmpty())
        return std::nullopt;
    if (*size > quint64(kMaxPrefsFileBytes)) {
        *why = "too long";
        return std::nullopt;
    }
    // Both within the record's own length first: their sum cannot wrap.
    const quint64 rest = quint64(record.size() - end - 1);
    if (*pathSize > rest || *size > rest || *pathSize + *size > rest) {
        *why = "cut short";
        return std::nullopt;
    }
    if (*pathSize + *size < rest) {
        *why = "too long";
        return std::nullopt;
    }
    Journal j;
    j.device = *device;
    j.inode = *inode;
    j.identity = fields[2] + ' ' + fields[3];
    j.target = record.mid(end + 1, qsizetype(*pathSize));
    j.bytes = record.mid(end + 1 + qsizetype(*pathSize));
    if (!j.target.startsWith('/') || j.target.contains('\0')) return std::nullopt;
    why->clear();
    return j;
}

using FileOpen::say;

QByteArray pathOf(const OpenFolder& folder, const QByteArray& name) {
    return folder.path + '/' + name;
}

// What an item is, in a line about it.
QByteArray kindOf(const struct stat& item) {
    if (S_ISDIR(item.st_mode)) return "a folder";
    if (S_ISLNK(item.st_mode)) return "a link";
    if (S_ISFIFO(item.st_mode)) return "a FIFO";
    if (S_ISSOCK(item.st_mode)) return "a socket";
    if (!S_ISREG(item.st_mode)) return "a device";
    return item.st_uid == ::geteuid() ? "a journal of this user's" : "another user's file";
}

// Anything at a journal's name: an older journal of the same file is out of
// date once the file is saved again, and what is not a regular file of this
// user's (a folder, a FIFO, a socket, a link, another owner's file) is no
// journal of ours and must not block a save. Removed, or moved aside where it
// is a folder with something in it; its folder synced, so that an old
// journal never comes back after a power cut to be replayed over a newer file.
// What was done, for a line about it: empty when nothing was there or it
// was left alone.
QByteArray clearJournalName(const OpenFolder& folder, const QByteArray& name, bool evenOurs) {
    const int at = folder.fd.get();
    struct stat item = {};
    if (name.isEmpty() || ::fstatat(at, name.constData(), &item, AT_SYMLINK_NOFOLLOW) != 0) return {};
    if (!evenOurs && S_ISREG(item.st_mode) && item.st_uid == ::geteuid()) return {};
    const QByteArray what = kindOf(item);
    const bool isFolder = S_ISDIR(item.st_mode);
    QByteArray done = what + " was removed";
    if (::unlinkat(at, name.constData(), isFolder ? AT_REMOVEDIR : 0) != 0) {
        const int error = errno;
        if (!isFolder || (error != ENOTEMPTY && error != EEXIST))
            return what + " could not be removed: " + FileOpen::errorText(error);
        // Under a name that no sweep takes.
        const QByteArray aside =
            name + ".in-the-way-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        int moved = ::renameat2(at, name.constData(), at, aside.constData(), RENAME_NOREPLACE);
        // A file system that cannot tell (some network ones): the name is random.
        if (moved != 0 && errno == EINVAL) moved = ::renameat(at, name.constData(), at, aside.constData());
        if (moved != 0) return what + " could not be moved aside: " + FileOpen::errorText(errno);
        done = what + " was moved aside to \"" + pathOf(folder, aside) + '"';
    }
    if (::fsync(at) != 0) done += " (its folder's sync failed: " + FileOpen::errorText(errno) + ')';
    return done;
}

// Gone for good: a journal back after a power cut could be replayed, much
// later, onto another file that took its file's inode number.
void dropJournal(const OpenFolder& folder, const QByteArray& name) {
    clearJournalName(folder, name, true);
}

// At a start, what was at a journal's name and is no journal of ours, said.
// True when something was there and is said.
bool clearSaying(const OpenFolder& folder, const QByteArray& name) {
    const QByteArray done = clearJournalName(folder, name, false);
    if (!done.isEmpty()) say("brixolan: at the journal's name \"" + pathOf(folder, name) + "\", " + done + '\n');
    return !done.isEmpty();
}

// Dropped at a start, and why, on stderr.
void dropSaying(const OpenFolder& folder, const QByteArray& name, const QByteArray& why) {
    dropJournal(folder, name);
    say("brixolan: the journal \"" + pathOf(folder, name) + "\" was dropped: " + why + '\n');
}

bool sameFile(const struct stat& item, quint64 device, quint64 inode) {
    return quint64(item.st_dev) == device && quint64(item.st_ino) == inode;
}

// Whether a file system of that device is mounted where this process sees.
// Where that cannot be told, it is taken as not there: a journal is kept.
bool isMounted(quint64 device) {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return false;
    const QByteArray wanted =
        QByteArray::number(major(dev_t(device))) + ':' + QByteArray::number(minor(dev_t(device)));
    // "36 35 98:0 /mnt1 /mnt2 ...": the third field.
    for (const QByteArray& line : table.readAll().split('\n'))
        if (line.split(' ').value(2) == wanted) return true;
    return false;
}

// A lock on the journal folder itself, shared by the writes of every copy of
// the program (one per data folder) that keep their journals there: the
// start-up sweep of temporaries takes it alone, and never while another
// copy's journal is a named temporary between its link and its rename. On
// the folder's own open descriptor: each copy's journalFolder() opens its own.
class FolderLock {
public:
    FolderLock(int folder, int how) : m_fd(folder) {
        int r;
        do
            r = ::flock(m_fd, how);
        while (r != 0 && errno == EINTR);
        m_held = r == 0;
    }
    ~FolderLock() {
        if (m_held) ::flock(m_fd, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

// Puts `record` whole under `name` in the journal folder: a new file (the
// room the start kept for it, where it kept one there), unnamed until it is
// whole and synced, renamed at its name (over an older journal of the same
// file), the folder synced. 0, or the errno that failed it.
int writeJournal(const OpenFolder& folder, const QByteArray& name, const QByteArray& record) {
    const int at = folder.fd.get();
    const FolderLock shared(at, LOCK_SH);
    FileOpen::NewFile made = QuitRoom::spend(at, 0600);
    const bool fromRoom = made.fd >= 0;
    if (!fromRoom) made = FileOpen::makeNewFile(at, 0600);
    if (made.fd < 0) return made.error;
    int error = 0;
    if (!FileOpen::writeWhole(made.fd, record) ||
        (fromRoom && ::ftruncate(made.fd, off_t(record.size())) != 0) || ::fsync(made.fd) != 0)
        error = errno;
    if (!error) error = FileOpen::nameNewFile(made, at);
    if (!error && ::renameat(at, made.temporary.constData(), at, name.constData()) != 0) error = errno;
    // Synced already: a failed close loses nothing.
    ::close(made.fd);
    if (error && !made.temporary.isEmpty()) ::unlinkat(at, made.temporary.constData(), 0);
    if (!error) error = FileOpen::syncFolderAt(at);
    return error;
}

// A journal met at a start that names this data folder's preferences, found
// through the walk: the new bytes written again, onto that same file only.
void replayOnto(const TrustedLinkWalk::Item& prefs, const OpenFolder& folder, const QByteArray& name,
                const Journal& j) {
    errno = 0;
    const int fd = TrustedLinkWalk::open(prefs, O_WRONLY | O_NONBLOCK);
    // A newer file that took the old one's inode number is no longer its file.
    if (fd >= 0 && identityOf(fd) != j.identity) {
        ::close(fd);
        dropSaying(folder, name, '"' + j.target + "\" is a newer file (another birth time or generation)");
        return;
    }
    const bool redone = fd >= 0 && overwrite(fd, j.bytes);
    const int reason = errno ? errno : EIO;
    if (fd >= 0) ::close(fd);
    if (redone) {
        dropJournal(folder, name);
        return;
    }
    // Kept for the next start; this one reads the file as it is.
    say("brixolan: the journal \"" + pathOf(folder, name) + "\" could not be written to \"" + j.target +
        "\": " + FileOpen::errorText(reason) + '\n');
}

// A journal met at a start: replayed when its file is this data folder's
// preferences (`prefs`), left to its own copy's start when its file is
// another data folder's, kept while its file's disk is not mounted, and
// dropped, said on stderr, when its own disk shows its file's name gone or
// holding another item, or when it is no whole journal.
void replayOrDrop(const OpenFolder& folder, const QByteArray& name, const TrustedLinkWalk::Item& prefs) {
    const int in = FileOpen::retryingAt(folder.fd.get(), name.constData(),
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        // Gone since, or kept for a later start, said.
        if (errno != ENOENT)
            say("brixolan: the journal \"" + pathOf(folder, name) + "\" could not be read: " +
                FileOpen::errorText(errno) + '\n');
        return;
    }
    struct stat item = {};
    const bool mine = ::fstat(in, &item) == 0 && S_ISREG(item.st_mode) && item.st_uid == ::geteuid();
    errno = 0;
    const std::optional<QByteArray> record =
        mine && item.st_size <= kMaxJournalBytes ? FileOpen::readWhole(in, kMaxJournalBytes) : std::nullopt;
    const int readError = errno ? errno : EIO;
    ::close(in);
    if (!mine) return;
    if (!record && item.st_size <= kMaxJournalBytes) {
        say("brixolan: the journal \"" + pathOf(folder, name) +
            "\" could not be read: " + FileOpen::errorText(readError) + '\n');
        return;
    }
    QByteArray why = "too long";
    const std::optional<Journal> j = record ? parse(*record, &why) : std::nullopt;
    if (!j) return dropSaying(folder, name, why);
    // A folder at the name may have taken the file's inode number: it is
    // no longer the file.
    const QByteArray notAFile = '"' + j->target + "\": " + FileOpen::errorText(FileOpen::kNotRegularFile);
    if (prefs.state == TrustedLinkWalk::Item::Found && sameFile(prefs.info, j->device, j->inode))
        return S_ISREG(prefs.info.st_mode) ? replayOnto(prefs, folder, name, *j)
                                           : dropSaying(folder, name, notAFile);

    // Where its path leads now, through the links the user may trust only.
    const TrustedLinkWalk::Item there = TrustedLinkWalk::find(RawPaths::text(j->target));
    const bool atTheName =
        there.state == TrustedLinkWalk::Item::Found || there.state == TrustedLinkWalk::Item::LinkToNothing;
    // Another data folder's preferences: that copy's own start replays it.
    // A newer file that took their inode number is no longer its file.
    if (there.state == TrustedLinkWalk::Item::Found && sameFile(there.info, j->device, j->inode) &&
        S_ISREG(there.info.st_mode)) {
        if (!sameIdentity(identityOfFound(there), j->identity))
            return dropSaying(folder, name,
                              '"' + j->target + "\" is a newer file (another birth time or generation)");
        say("brixolan: the journal \"" + pathOf(folder, name) + "\" is kept: \"" + j->target +
            "\" is another data folder's preferences, replayed by its own start\n");
        return;
    }
    struct stat holder = {};
    const bool missing =
        there.state == TrustedLinkWalk::Item::Missing ||
        (there.state == TrustedLinkWalk::Item::Unusable && (there.error == ENOENT || there.error == ENOTDIR));
    const bool onItsDisk = (atTheName && quint64(there.info.st_dev) == j->device) ||
                           (there.state == TrustedLinkWalk::Item::Missing &&
                            ::fstat(there.folder.get(), &holder) == 0 && quint64(holder.st_dev) == j->device);
    if (!onItsDisk && !isMounted(j->device)) {
        say("brixolan: the journal \"" + pathOf(folder, name) + "\" is kept: the disk of \"" + j->target +
            "\" is not mounted\n");
        return;
    }
    if (atTheName && onItsDisk) {
        const bool file = S_ISREG(there.info.st_mode) || S_ISLNK(there.info.st_mode);
        return dropSaying(folder, name,
                          file ? '"' + j->target + "\": another file is at its name" : notAFile);
    }
    if (missing || atTheName)
        return dropSaying(folder, name, '"' + j->target + "\": " + FileOpen::errorText(ENOENT));
    // A link not followed, a loop, a folder that cannot be read: the file may
    // be there still. Kept for a later start.
    say("brixolan: the journal \"" + pathOf(folder, name) + "\" could not reach \"" + j->target +
        "\": " + FileOpen::errorText(there.error) + '\n');
}

} // namespace

void DropJournalOf(const struct stat& target) {
    if (!S_ISREG(target.st_mode)) return;
    const OpenFolder folder = UserFolders::journalFolder(false);
    if (folder.isOpen()) dropJournal(folder, journalName(target));
}

WriteResult WriteInPlace(int fd, const QByteArray& target, int oldSource, const QByteArray& bytes, int* error,
                         QString* noJournalIn) {
    struct stat item = {};
    if (::fstat(fd, &item) != 0) {
        *error = errno;
        return WriteResult::Failed;
    }
    if (!S_ISREG(item.st_mode)) {
        *error = FileOpen::kNotRegularFile;
        return WriteResult::Failed;
    }
    std::optional<QByteArray> old;
    struct stat source = {};
    if (oldSource >= 0 && ::fstat(oldSource, &source) == 0 && source.st_dev == item.st_dev &&
        source.st_ino == item.st_ino)
        old = FileOpen::readWhole(oldSource, kMaxPrefsFileBytes);
    rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        (rlim_t(bytes.size()) > limit.rlim_cur || rlim_t(item.st_size) > limit.rlim_cur)) {
        *error = EFBIG;
        return WriteResult::Failed;
    }

    // The journal whole first: where it cannot be kept (no state folder of
    // this user's, as for root with another user's HOME, no room, an I/O
    // error) the file is not touched either, and the old game stays.
    // A write that leaves nothing makes nothing: the folders made on the way
    // go again when no journal is kept in them.
    TrustedLinkWalk::MadeFolders made;
    const OpenFolder folder = UserFolders::journalFolder(true, &made);
    const auto noJournal = [&](int why, const QByteArray& where) {
        *error = why;
        if (noJournalIn) *noJournalIn = RawPaths::text(where);
        made.removeAll();
        return WriteResult::Failed;
    };
    if (!folder.isOpen()) return noJournal(folder.error ? folder.error : ENOENT, folder.path);
    const QByteArray name = journalName(item);
    clearJournalName(folder, name, true);
    const int journalError = writeJournal(
        folder, name, recordOf({target, quint64(item.st_dev), quint64(item.st_ino), identityOf(fd), bytes}));
    if (journalError != 0) {
        // Not whole for sure: never replayed.
        dropJournal(folder, name);
        return noJournal(journalError, folder.path);
    }
    errno = 0;
    if (overwrite(fd, bytes)) {
        dropJournal(folder, name);
        return WriteResult::Written;
    }
    *error = errno ? errno : EIO;
    // The old bytes back, which mostly fit where they were. When they do not,
    // the journal stays and the next start writes the new ones.
    if (old && overwrite(fd, *old)) dropJournal(folder, name);
    return WriteResult::Failed;
}

void ReplayInPlaceJournal(const TrustedLinkWalk::Item& prefs) {
    const OpenFolder folder = UserFolders::journalFolder(false);
    if (!folder.isOpen()) return;
    {
        // Not while another copy writes its journal: its temporary is not
        // left over. The next start sweeps.
        const FolderLock alone(folder.fd.get(), LOCK_EX | LOCK_NB);
        if (alone.held()) FileOpen::removeTemporariesAt(folder.fd.get(), false);
    }
    // Every kind of item: what is not a journal of ours at a journal's name
    // would block the next write in place.
    for (const QByteArray& name : RawPaths::namesIn(folder.fd.get())) {
        if (!isJournalName(name)) continue;
        if (!clearSaying(folder, name)) replayOrDrop(folder, name, prefs);
    }
}

void ReplayInPlaceJournal(const QString& dataFolder) {
    // The preferences' file, at the end of a link as the writer finds it:
    // through the links the user may trust only, from the folder's descriptor.
    const DataFolderHandle::Folder data = DataFolderHandle::open(dataFolder);
    ReplayInPlaceJournal(data.isOpen() ? TrustedLinkWalk::findIn(data.fd.get(), data.path, kPrefsFileName)
                                       : TrustedLinkWalk::Item());
}

} // namespace brixolan::WholeFile
