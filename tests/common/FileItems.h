#pragma once

// Small looks at files and folders for the tests of the game's files.

#include "RunningAsRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <fcntl.h>
#include <ftw.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::test {

// Removes `path` and everything under it by the names' bytes, links not
// followed: QTemporaryDir cannot remove a name that is not UTF-8.
inline bool removeTreeByBytes(const QByteArray& path) {
    const auto removeOne = [](const char* item, const struct stat*, int, struct FTW*) {
        return ::remove(item);
    };
    return ::nftw(path.constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS) == 0;
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The item at `path` as it stands, without following a link: kind and content.
inline QString describe(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) return QStringLiteral("link to ") + info.symLinkTarget();
    if (info.isDir()) return QStringLiteral("folder");
    if (info.isFile()) return QStringLiteral("file ") + QString::fromUtf8(readAll(path));
    return info.exists() ? QStringLiteral("special") : QStringLiteral("none");
}

// Every name in `folder`, hidden ones included.
inline QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// `path` and every item under it, hidden ones included, links not followed.
inline QStringList itemsUnder(const QString& path) {
    QStringList paths{path};
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    return paths;
}

enum class FolderDates { Ignored, Compared };

// All that is under `path` (itself included), as it stands: names, modes,
// owners, inodes and the bytes of files, and the folders' dates if asked.
inline QStringList snapshot(const QString& path, FolderDates dates = FolderDates::Ignored) {
    QStringList out;
    for (const QString& p : itemsUnder(path)) {
        struct stat st = {};
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0) continue;
        const bool dated = dates == FolderDates::Compared && S_ISDIR(st.st_mode);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(p)
                   .arg(st.st_mode, 0, 8)
                   .arg(st.st_uid)
                   .arg(st.st_ino)
                   .arg(dated ? st.st_mtim.tv_sec : 0)
                   .arg(S_ISREG(st.st_mode) ? QString::fromLatin1(readAll(p).toHex()) : QString());
    }
    out.sort();
    return out;
}

// chattr +i / -i; false where the file system or the user cannot.
inline bool setImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// While it lives, `folder` takes no new file, while the files in it may be
// written: immutable for root (whom a mode does not stop), mode 0555 for a user.
class FolderTakingNoNewFile {
public:
    explicit FolderTakingNoNewFile(const QString& folder) : m_folder(folder) {
        if (runningAsRoot()) {
            m_immutable = setImmutable(folder, true);
            m_ok = m_immutable;
        } else {
            m_ok = ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
        }
    }
    ~FolderTakingNoNewFile() {
        if (m_immutable) setImmutable(m_folder, false);
        else ::chmod(QFile::encodeName(m_folder).constData(), 0755);
    }
    FolderTakingNoNewFile(const FolderTakingNoNewFile&) = delete;
    FolderTakingNoNewFile& operator=(const FolderTakingNoNewFile&) = delete;
    bool active() const { return m_ok; }

private:
    QString m_folder;
    bool m_immutable = false;
    bool m_ok = false;
};

} // namespace brixolan::test
