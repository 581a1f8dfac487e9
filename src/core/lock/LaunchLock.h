#pragma once

// The lock that makes one copy the running one for a data folder: a kernel
// flock on the data folder and on its lock file, held for the whole run and
// released by the process's end, whatever ends it. Plain POSIX: no window,
// no event loop.

#include "core/storage/DataFolderHandle.h"

#include <QByteArray>
#include <QString>

namespace brixolan {

class LaunchLock {
public:
    // The lock is taken on the lock file's folder and on the file; an empty
    // path means there is none. The folder is the data folder the start
    // holds (or, for another one, what a careful walk finds now): every
    // later step works on its descriptor.
    explicit LaunchLock(QString lockPath);
    ~LaunchLock(); // releases the lock
    LaunchLock(const LaunchLock&) = delete;
    LaunchLock& operator=(const LaunchLock&) = delete;

    enum class Result { Taken, Held, Unavailable };
    // Taken: it is this copy's (now or already). Held: another copy holds
    // it. Unavailable: a file system that refuses every lock, or no path.
    Result tryTake();
    bool held() const { return m_held; }
    QString path() const { return m_lockPath; }

    // The lock file's content, written by the holder only, in one step, into
    // a file of its own user's that it opened for writing; false otherwise.
    bool write(const QByteArray& content);
    // What the lock file holds, at most maxBytes + 1 bytes of it (more is
    // not a record); empty when it cannot be read.
    QByteArray read(qsizetype maxBytes) const;

private:
    QString m_lockPath;
    DataFolderHandle::Folder m_folder;
    QString m_folderPath;
    QByteArray m_lockName;
    bool m_folderLocked = false;
    int m_lockFd = -1;
    bool m_held = false;
};

} // namespace brixolan
