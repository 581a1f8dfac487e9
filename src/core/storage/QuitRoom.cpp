// The room the quit's write will need, allocated at the start.

#include "core/storage/QuitRoom.h"

#include "core/storage/DataFolderHandle.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/RawPaths.h"
#include "core/storage/RedoJournal.h"
#include "core/storage/TrustedLinkWalk.h"
#include "core/storage/UserFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::QuitRoom {

namespace {

struct Room {
    FileOpen::NewFile file;
    // On the named road, its folder: its name goes with it.
    int folder = -1;
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    mode_t mode = 0;
};
Room g_room;

bool sameItem(const struct stat& a, dev_t device, ino_t inode) { return a.st_dev == device && a.st_ino == inode; }

// The room's file, closed, and its name gone where it has one.
void drop(Room& room) {
    const int folder = room.folder;
    if (room.file.fd >= 0 && !room.file.temporary.isEmpty() && folder >= 0) {
        struct stat there = {}, itself = {};
        // Only while the name is still the room's own file.
        if (::fstatat(folder, room.file.temporary.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstat(room.file.fd, &itself) == 0 && sameItem(there, itself.st_dev, itself.st_ino))
            ::unlinkat(folder, room.file.temporary.constData(), 0);
    }
    if (room.file.fd >= 0) ::close(room.file.fd);
    if (folder >= 0) ::close(folder);
    room = Room();
}

} // namespace

int take(int folder, qint64 size, mode_t mode) {
    release();
    struct stat where = {};
    if (::fstat(folder, &where) != 0) return errno;
    Room room;
    room.file = FileOpen::makeNewFile(folder, mode);
    if (room.file.fd < 0) return room.file.error;
    room.folderDevice = where.st_dev;
    room.folderInode = where.st_ino;
    room.mode = mode;
    if (!room.file.temporary.isEmpty()) room.folder = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    // The blocks themselves, not a size alone: where the file system cannot
    // allocate (ext2, vfat), the C library writes them.
    int error;
    do
        error = ::posix_fallocate(room.file.fd, 0, off_t(size));
    while (error == EINTR);
    if (error != 0) {
        drop(room);
        return error;
    }
    g_room = room;
    return 0;
}

bool kept() { return g_room.file.fd >= 0; }

FileOpen::NewFile spend(int folder, mode_t mode) {
    FileOpen::NewFile none;
    none.error = ENOENT;
    struct stat where = {}, itself = {}, there = {};
    if (!kept() || mode != g_room.mode || ::fstat(folder, &where) != 0 ||
        !sameItem(where, g_room.folderDevice, g_room.folderInode))
        return none;
    Room room = g_room;
    g_room = Room();
    if (room.folder >= 0) ::close(room.folder);
    room.folder = -1;
    // Swept or replaced by another copy of the program since (a folder of
    // dotfiles that two data folders share): no room any more.
    if (!room.file.temporary.isEmpty() &&
        (::fstat(room.file.fd, &itself) != 0 ||
         ::fstatat(folder, room.file.temporary.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
         !sameItem(there, itself.st_dev, itself.st_ino))) {
        ::close(room.file.fd);
        return none;
    }
    // Written from its start (an allocation moves no offset).
    ::lseek(room.file.fd, 0, SEEK_SET);
    return room.file;
}

void release() { drop(g_room); }

namespace {

// The room of the quit's new file where the preferences are (behind a link,
// beside its target) or will be; where that folder takes no new file, the
// journal's room and room for the file to grow. 0, or why none is kept,
// and `where` the folder that has no room for it.
int keepRoom(const QString& dataFolder, QByteArray* where) {
    *where = RawPaths::bytes(dataFolder);
    const DataFolderHandle::Folder data = DataFolderHandle::open(dataFolder);
    if (!data.isOpen()) {
        release();
        return data.error ? data.error : ENOENT;
    }
    const TrustedLinkWalk::Item prefs = TrustedLinkWalk::findIn(data.fd.get(), data.path, kPrefsFileName);
    const bool replacing = prefs.state == TrustedLinkWalk::Item::Found && S_ISREG(prefs.info.st_mode);
    if (!replacing && prefs.state != TrustedLinkWalk::Item::Missing &&
        prefs.state != TrustedLinkWalk::Item::LinkToNothing) {
        // Nothing a save would replace (a folder, a link not followed): the
        // quit's write fails whatever the room, and says so then.
        release();
        return prefs.state == TrustedLinkWalk::Item::Unusable && FileOpen::isPassing(prefs.error)
                   ? prefs.error
                   : 0;
    }
    const int error = take(prefs.folder.get(), kMaxPrefsFileBytes, replacing ? 0600 : 0666);
    *where = RawPaths::folderOf(RawPaths::bytes(prefs.path));
    if (!FileOpen::refuses(error) || !replacing) return error;
    // A folder that takes no new file: the quit writes in place, through its
    // journal, which gets the room; and the file gets room to grow.
    TrustedLinkWalk::MadeFolders made;
    const UserFolders::OpenFolder journals = UserFolders::journalFolder(true, &made);
    const int journalError =
        journals.isOpen() ? take(journals.fd.get(), WholeFile::kMaxJournalBytes, 0600) : journals.error;
    if (journalError != 0) made.removeAll();
    *where = journals.path;
    if (const int fd = TrustedLinkWalk::open(prefs, O_WRONLY | O_NONBLOCK); fd >= 0) {
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(kMaxPrefsFileBytes));
        ::close(fd);
    }
    return journalError;
}

} // namespace

void keepForTheQuit(const QString& dataFolder) {
    // The room first: it holds one descriptor for the run, which the reserve
    // would otherwise take at a low limit.
    QByteArray where;
    const int error = keepRoom(dataFolder, &where);
    // The quit's write must never fail for want of a descriptor.
    FileOpen::keepReserve();
    // Said once a run: later tries (after a write the program outlives) find
    // the same disk.
    static bool said = false;
    if (error == 0 || said) return;
    said = true;
    FileOpen::say("brixolan: no room could be kept in \"" + where + "\" for the game's write at the quit (" +
                  FileOpen::errorText(error) +
                  "): a disk that fills up meanwhile will keep the game from being written\n");
}

} // namespace brixolan::QuitRoom
