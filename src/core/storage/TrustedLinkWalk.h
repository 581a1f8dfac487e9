#pragma once

// Finds the item a path leads to, one name at a time from the root, following
// a symbolic link only where the running user or root owns it, or where its
// owner also owns what it leads to. Root running with a user's HOME thus never
// reads or writes through that user's link to a file of root's; a user's own
// link to the user's own dotfiles, and an administrator's link to a user's
// home, work as before.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <utility>
#include <vector>

namespace brixolan::TrustedLinkWalk {

// An open descriptor, closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int get() const { return m_fd; }
    int release();

private:
    int m_fd = -1;
};

struct Item {
    enum State {
        Found,         // the item is there
        Missing,       // its folder is there, not the name
        LinkToNothing, // the name is a link that leads nowhere
        Unusable,      // a link not followed, a loop, a folder missing on the way...
    };
    State state = Unusable;
    // Found: the item's own path, every link resolved. Missing: where it
    // would be. LinkToNothing: the link's own path. Each as RawPaths::text:
    // names are walked by their bytes.
    QString path;
    struct stat info = {}; // Found: the item's; LinkToNothing: the link's
    int error = 0;         // Unusable: the system's reason (EACCES for a link not followed)
    Descriptor itself;     // Found: the item, opened with O_PATH
    // The folder that holds the item under `name` (never through a link), for
    // the *at() calls: "." or ".." for a path that ends there.
    Descriptor folder;
    QByteArray name;

    bool isFolder() const { return state == Found && S_ISDIR(info.st_mode); }
};

// The folders a makeFolders made, each as the folder it was made in and its
// name, to be removed again by a caller that ends up using none of them.
struct MadeFolders {
    std::vector<std::pair<Descriptor, QByteArray>> made;
    // Removes them, the deepest first, each from the folder it was made in,
    // where it is still an empty folder.
    void removeAll();
};

// The links a walk follows at most, as the kernel's own bound.
inline constexpr int kMaxLinks = 40;

// Paths are text as RawPaths keeps them: bytes that are not UTF-8 stay.
Item find(const QString& path);
// The name `name` (one name, or a relative path) in the open folder
// `folder`, whose path is `folderPath`, walked the same way from there: the
// folder is never looked up by its path again.
Item findIn(int folder, const QString& folderPath, const QByteArray& name);
// The same, creating each missing folder of the path on the way (those the
// path names itself, not those named by a link's text), as mkdir -p does,
// each by makeFolderIn. `made`, when given, gets those it made.
Item makeFolders(const QString& path, mode_t mode = 0777, MadeFolders* made = nullptr);
// Makes the folder `name` in the open folder `folder` (an O_PATH descriptor
// will do), then syncs that folder. Made by root in
// another user's folder, it is that user's. 0, or -1 with errno set.
int makeFolderIn(int folder, const QByteArray& name, mode_t mode);
// Opens the item found with `flags`, without following a link: -1 (errno set)
// when it is not found or is no longer the item the walk found.
int open(const Item& item, int flags);

} // namespace brixolan::TrustedLinkWalk
