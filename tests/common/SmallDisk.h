#pragma once

// A disk of the test's own: a small tmpfs (root only) mounted on a folder
// for the test's lifetime, and filled up on demand.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace brixolan::test {

class SmallDisk {
public:
    // `options` as mount(8) takes them: "size=64k", "size=4k,mode=0700".
    SmallDisk(const QString& folder, const QByteArray& options) : m_folder(QFile::encodeName(folder)) {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                            options.constData()) == 0;
        if (!m_mounted) m_why = QStringLiteral("no tmpfs can be mounted here: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk() { unmount(); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    // Lazily: a program still running there keeps its files.
    bool unmount() {
        if (!m_mounted) return false;
        m_mounted = false;
        return ::umount2(m_folder.constData(), MNT_DETACH) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_why;
};

// Writes the file `path` until not one more byte fits on its disk. False
// when it cannot be made.
inline bool fillUp(const QString& path) {
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    while (filler.write(QByteArray(512, 'f')) > 0) {
    }
    return true;
}

} // namespace brixolan::test
