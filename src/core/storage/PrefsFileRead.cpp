// Reading a whole preferences file or saved game, and setting unreadable
// preferences aside.

#include "core/storage/PrefsFileRead.h"

#include "core/storage/DataFolderNames.h"
#include "core/storage/PrefsText.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace Prefs {

namespace {

// The whole regular file the walk found, at most the reader's limit.
ReadFileResult readFound(const TrustedLinkWalk::Item& item) {
    ReadFileResult r;
    // Only a regular file: opening a pipe or a device could block or never end.
    if (item.state != TrustedLinkWalk::Item::Found || !S_ISREG(item.info.st_mode)) return r;
    const int fd = TrustedLinkWalk::open(item, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return r;
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return r;
    if (in.size() > kMaxPrefsFileBytes) return r;
    r.bytes = in.read(kMaxPrefsFileBytes + 1);
    r.ok = in.error() == QFileDevice::NoError && r.bytes.size() <= kMaxPrefsFileBytes;
    if (r.bytes.size() > kMaxPrefsFileBytes) r.bytes.clear();
    return r;
}

} // namespace

ReadFileResult ReadWhole(const QString& file) {
    // Never through a link the user cannot trust (another user's, to what
    // that user does not own): root with a user's HOME would read a file of
    // root's.
    return readFound(TrustedLinkWalk::find(file));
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
        r.state = PrefsRead::Unreadable;
        return r;
    }
    const TrustedLinkWalk::Item item = TrustedLinkWalk::findIn(r.folder.fd.get(), r.folder.path, r.name);
    if (item.state == TrustedLinkWalk::Item::Missing || item.state == TrustedLinkWalk::Item::LinkToNothing)
        return r;
    if (item.state == TrustedLinkWalk::Item::Unusable && item.error == EACCES) {
        r.state = PrefsRead::Refused;
        return r;
    }
    const ReadFileResult read = readFound(item);
    r.bytes = read.bytes;
    r.state = read.ok ? PrefsRead::Read : PrefsRead::Unreadable;
    return r;
}

void SetAsideUnreadable(const PrefsRead& read) {
    if (read.state != PrefsRead::Unreadable || !read.folder.isOpen() || read.name.isEmpty()) return;
    const int folder = read.folder.fd.get();
    ::renameat(folder, read.name.constData(), folder, kPrefsUnreadableName);
}

} // namespace Prefs

} // namespace brixolan
