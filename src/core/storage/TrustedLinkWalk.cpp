// Walks a path from the root, one name at a time, following a link only where
// the running user may trust where it leads.

#include "core/storage/TrustedLinkWalk.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <QList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace brixolan::TrustedLinkWalk {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
}

int Descriptor::release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

namespace {

Item unusable(int error) {
    Item item;
    item.error = error;
    return item;
}

QByteArray childPath(const QByteArray& folder, const QByteArray& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray parentPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Walks `text` (relative to the folder `start`, whose path is `startPath`),
// spending one of `linksLeft` at each link. `makeMode`: the mode of each
// missing folder made on the way (told to `made`), none when 0.
Item walk(const QByteArray& text, int start, const QByteArray& startPath, int& linksLeft, mode_t makeMode,
          MadeFolders* made = nullptr) {
    if (text.isEmpty()) return unusable(ENOENT);
    const bool fromRoot = text.startsWith('/');
    Descriptor folder(fromRoot ? FileOpen::retryingAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                               : ::fcntl(start, F_DUPFD_CLOEXEC, 0));
    if (folder.get() < 0) return unusable(errno);
    QByteArray folderPath = fromRoot ? QByteArray("/") : startPath;

    QList<QByteArray> names;
    for (const QByteArray& name : text.split('/'))
        if (!name.isEmpty() && name != ".") names << name;
    if (names.isEmpty()) names << "."; // the starting folder itself

    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray& name = names.at(i);
        const bool last = i == names.size() - 1;
        // ".." is never a link: it leads to the folder's real parent.
        const QByteArray herePath = name == "."    ? folderPath
                                    : name == ".." ? parentPath(folderPath)
                                                   : childPath(folderPath, name);
        Descriptor here(
            FileOpen::retryingAt(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (here.get() < 0 && errno == ENOENT && makeMode != 0) {
            if (makeFolderIn(folder.get(), name, makeMode) == 0) {
                if (made) made->made.emplace_back(Descriptor(::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0)), name);
            } else if (errno != EEXIST) {
                return unusable(errno);
            }
            here = Descriptor(
                FileOpen::retryingAt(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        if (here.get() < 0) {
            if (errno != ENOENT || !last) return unusable(errno);
            Item missing;
            missing.state = Item::Missing;
            missing.path = RawPaths::text(herePath);
            missing.folder = std::move(folder);
            missing.name = name;
            return missing;
        }
        struct stat info = {};
        if (::fstat(here.get(), &info) != 0) return unusable(errno);

        if (!S_ISLNK(info.st_mode)) {
            if (last) {
                Item found;
                found.state = Item::Found;
                found.path = RawPaths::text(herePath);
                found.info = info;
                found.itself = std::move(here);
                found.folder = std::move(folder);
                found.name = name;
                return found;
            }
            if (!S_ISDIR(info.st_mode)) return unusable(ENOTDIR);
            folder = std::move(here);
            folderPath = herePath;
            continue;
        }

        if (--linksLeft < 0) return unusable(ELOOP);
        char linkText[PATH_MAX];
        const ssize_t length = ::readlinkat(here.get(), "", linkText, sizeof linkText);
        if (length < 0) return unusable(errno);
        if (size_t(length) == sizeof linkText) return unusable(ENAMETOOLONG);
        // The link's text is walked the same way, from the link's folder.
        Item target = walk(QByteArray(linkText, length), folder.get(), folderPath, linksLeft, 0);
        const bool leadsNowhere = target.state == Item::Missing || target.state == Item::LinkToNothing ||
                                  (target.state == Item::Unusable && target.error == ENOENT);
        if (target.state == Item::Unusable && !leadsNowhere) return target;
        if (leadsNowhere) {
            if (!last) return unusable(ENOENT);
            Item nothing;
            nothing.state = Item::LinkToNothing;
            nothing.path = RawPaths::text(herePath);
            nothing.info = info;
            nothing.folder = std::move(folder);
            nothing.name = name;
            return nothing;
        }
        // Another user's link leads only to what that user owns: otherwise it
        // could lead the program, as root say, to a file of root's. Root's
        // own links are followed: root can change all a user has anyway (an
        // administrator's /home/alice -> /data/alice).
        if (info.st_uid != 0 && info.st_uid != ::geteuid() && info.st_uid != target.info.st_uid)
            return unusable(EACCES);
        if (last) return target;
        if (!target.isFolder()) return unusable(ENOTDIR);
        folder = std::move(target.itself);
        folderPath = RawPaths::bytes(target.path);
    }
    return unusable(ENOENT); // not reached: the last name returns
}

Item walkFromHere(const QString& path, mode_t makeMode, MadeFolders* made = nullptr) {
    if (path.isEmpty()) return unusable(ENOENT);
    // Not QFileInfo's absolute path: it drops each ".." with the name before
    // it, which is not where ".." after a link leads. By the name's bytes,
    // which need not be UTF-8.
    QByteArray text = RawPaths::bytes(path);
    if (!text.startsWith('/')) {
        const QByteArray here = RawPaths::workingFolder();
        if (here.isEmpty()) return unusable(errno ? errno : ENOENT);
        text = here + '/' + text;
    }
    int linksLeft = kMaxLinks;
    return walk(text, AT_FDCWD, QByteArray("/"), linksLeft, makeMode, made);
}

} // namespace

Item find(const QString& path) { return walkFromHere(path, 0); }

Item findIn(int folder, const QString& folderPath, const QByteArray& name) {
    if (folder < 0) return unusable(EBADF);
    if (name.startsWith('/')) return unusable(EINVAL);
    int linksLeft = kMaxLinks;
    return walk(name, folder, RawPaths::bytes(folderPath), linksLeft, 0);
}

Item makeFolders(const QString& path, mode_t mode, MadeFolders* made) { return walkFromHere(path, mode, made); }

void MadeFolders::removeAll() {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        struct stat item = {};
        const int in = it->first.get();
        if (in >= 0 && ::fstatat(in, it->second.constData(), &item, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(item.st_mode) && ::unlinkat(in, it->second.constData(), AT_REMOVEDIR) == 0)
            FileOpen::syncFolderAt(in);
    }
    made.clear();
}

int makeFolderIn(int folder, const QByteArray& name, mode_t mode) {
    struct stat parent = {};
    if (::fstat(folder, &parent) != 0) return -1;
    if (::mkdirat(folder, name.constData(), mode) != 0) return -1;
    // Root making a folder in another user's (a HOME under sudo) gives it
    // to that user, who could not use a folder of root's there.
    if (::geteuid() == 0 && parent.st_uid != 0) {
        const Descriptor made(
            FileOpen::retryingAt(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat item = {};
        if (made.get() < 0 || ::fstat(made.get(), &item) != 0 || item.st_uid != 0 ||
            ::fchown(made.get(), parent.st_uid, parent.st_gid) != 0) {
            const int error = errno ? errno : EACCES;
            if (made.get() >= 0 && item.st_uid == 0) ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
            errno = error;
            return -1;
        }
    }
    // A new folder lasts through a power cut once its parent is synced.
    FileOpen::syncFolderAt(folder);
    return 0;
}

int open(const Item& item, int flags) {
    if (item.state != Item::Found) {
        errno = ENOENT;
        return -1;
    }
    const int fd =
        FileOpen::retryingAt(item.folder.get(), item.name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat now = {};
    if (::fstat(fd, &now) != 0 || now.st_dev != item.info.st_dev || now.st_ino != item.info.st_ino) {
        ::close(fd);
        errno = ESTALE;
        return -1;
    }
    return fd;
}

} // namespace brixolan::TrustedLinkWalk
