// Reading a whole preferences file or saved game, and setting unreadable
// preferences aside.

#include "core/storage/PrefsFileRead.h"

#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/PrefsText.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"

#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace Prefs {

namespace {

// Set-aside names tried at most: a start that meets an unreadable file
// every time is broken in a way more names would not mend.
constexpr int kMaxSetAside = 1000;

// The whole regular file the walk found, at most the reader's limit; `error`
// gets why it could not be read.
ReadFileResult readFound(const TrustedLinkWalk::Item& item, int* error = nullptr) {
    ReadFileResult r;
    int ignored = 0;
    if (!error) error = &ignored;
    *error = item.state == TrustedLinkWalk::Item::Unusable ? item.error : 0;
    // Only a regular file: opening a pipe or a device could block or never end.
    if (item.state != TrustedLinkWalk::Item::Found) return r;
    if (!S_ISREG(item.info.st_mode)) {
        *error = FileOpen::kNotRegularFile;
        return r;
    }
    const int fd = TrustedLinkWalk::open(item, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        *error = errno;
        return r;
    }
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    const std::optional<QByteArray> bytes = FileOpen::readWhole(fd, kMaxPrefsFileBytes);
    if (!bytes) {
        *error = errno;
        return r;
    }
    r.bytes = *bytes;
    r.ok = true;
    return r;
}

} // namespace

ReadFileResult ReadWhole(const QString& file) {
    // Never through a link the user cannot trust (another user's, to what
    // that user does not own): root with a user's HOME would read a file of
    // root's.
    int error = 0;
    ReadFileResult r = readFound(TrustedLinkWalk::find(file), &error);
    r.error = r.ok ? 0 : error;
    return r;
}

PrefsRead ReadPreferences(const QString& file) {
    PrefsRead r;
    const QByteArray bytes = RawPaths::bytes(file);
    const qsizetype slash = bytes.lastIndexOf('/');
    r.name = bytes.mid(slash + 1);
    r.folder = DataFolderHandle::open(RawPaths::text(slash < 0    ? QByteArray(".")
                                                     : slash == 0 ? QByteArray("/")
                                                                  : bytes.left(slash)));
    if (!r.folder.isOpen() || r.name.isEmpty()) {
        r.error = r.name.isEmpty() ? EISDIR : r.folder.error;
        r.state = FileOpen::isPassing(r.error) ? PrefsRead::Unavailable : PrefsRead::Unreadable;
        return r;
    }
    const TrustedLinkWalk::Item item = TrustedLinkWalk::findIn(r.folder.fd.get(), r.folder.path, r.name);
    if (item.state == TrustedLinkWalk::Item::Missing || item.state == TrustedLinkWalk::Item::LinkToNothing)
        return r;
    if (item.state == TrustedLinkWalk::Item::Unusable && item.error == EACCES) {
        r.state = PrefsRead::Refused;
        return r;
    }
    const ReadFileResult read = readFound(item, &r.error);
    r.bytes = read.bytes;
    r.state = read.ok                         ? PrefsRead::Read
              : FileOpen::isPassing(r.error) ? PrefsRead::Unavailable
                                              : PrefsRead::Unreadable;
    // Read whole, and not one line of the format in it: whatever it is, it
    // is kept aside before a game is written over it. An empty file holds
    // nothing to keep.
    if (r.state == PrefsRead::Read && !r.bytes.trimmed().isEmpty() && !HoldsAKnownLine(SplitLines(r.bytes))) {
        r.state = PrefsRead::Unreadable;
        r.noKnownLine = true;
    }
    return r;
}

QByteArray SetAsideUnreadable(const PrefsRead& read, int* error) {
    int ignored = 0;
    if (!error) error = &ignored;
    *error = !read.folder.isOpen() ? (read.folder.error ? read.folder.error : EBADF) : EINVAL;
    if (read.state != PrefsRead::Unreadable || !read.folder.isOpen() || read.name.isEmpty()) return {};
    const int folder = read.folder.fd.get();
    const QByteArray first(kPrefsUnreadableName);
    const qsizetype dot = first.lastIndexOf('.');
    // Never over an earlier one: each is a game a passing fault hid.
    for (int n = 1; n <= kMaxSetAside; ++n) {
        const QByteArray aside = n == 1 ? first : first.left(dot) + ' ' + QByteArray::number(n) + first.mid(dot);
        int moved = ::renameat2(folder, read.name.constData(), folder, aside.constData(), RENAME_NOREPLACE);
        // A file system that cannot tell (some network ones): looked at first.
        if (moved != 0 && errno == EINVAL) {
            struct stat there = {};
            if (::fstatat(folder, aside.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
                errno = EEXIST;
            } else {
                moved = ::renameat(folder, read.name.constData(), folder, aside.constData());
            }
        }
        if (moved == 0) {
            *error = 0;
            return aside;
        }
        if (errno != EEXIST) break;
    }
    *error = errno;
    return {};
}

} // namespace Prefs

} // namespace brixolan
