// Reading a whole preferences file or saved game, and setting an unreadable
// one aside.

#include "core/storage/DataFolderNames.h"
#include "core/storage/PrefsText.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan {

namespace Prefs {

ReadFileResult ReadWhole(const QString& file) {
    ReadFileResult r;
    // Only a regular file: opening a pipe or a device could block or never
    // end. Never through a link the user cannot trust (another user's, to
    // what that user does not own): root with a user's HOME would read a
    // file of root's.
    const TrustedLinkWalk::Item item = TrustedLinkWalk::find(file);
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

void SetAsideUnreadable(const QString& file) {
    // By the names' bytes: a folder named in Latin-1 is still found. One
    // rename, which replaces what was set aside before.
    const QString aside = QFileInfo(file).dir().filePath(QLatin1String(kPrefsUnreadableName));
    ::rename(RawPaths::bytes(file).constData(), RawPaths::bytes(aside).constData());
}

} // namespace Prefs

} // namespace brixolan
