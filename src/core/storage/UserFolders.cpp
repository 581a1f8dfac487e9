/*
 * Finds the user's home and XDG folders from the environment, taking a variable only when it holds
 * an absolute path and otherwise falling back to a default under home. Home itself falls back to
 * the account's entry. journalFolder joins the state folder with the app identifier and walks
 * there through TrustedLinkWalk, making missing folders 0700 on request. It accepts the result
 * only if it is a folder owned by the effective user, then opens it.
 */
#include "core/storage/UserFolders.h"

#include "core/storage/DataFolderNames.h"
#include "core/storage/RawPaths.h"
#include "core/storage/TrustedLinkWalk.h"

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace brixolan::UserFolders {

namespace {

// A relative or unset value counts as none: the result is empty.
QByteArray absolute(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.startsWith('/') ? value : QByteArray();
}

// With XDG_STATE_HOME unset and HOME=/home/u, stateHome gives /home/u/.local/state; it is empty
// when no home is known.
QByteArray xdgOrHome(const char* variable, const char* inHome) {
    const QByteArray xdg = absolute(variable);
    if (!xdg.isEmpty()) return xdg;
    const QByteArray base = home();
    return base.isEmpty() ? QByteArray() : base + inHome;
}

} // namespace

QByteArray home() {
    const QByteArray variable = absolute("HOME");
    if (!variable.isEmpty()) return variable;
    // Without one (a service's environment), the account's own.
    const passwd* account = ::getpwuid(::geteuid());
    if (!account || !account->pw_dir || account->pw_dir[0] != '/') return {};
    return account->pw_dir;
}

QByteArray dataHome() { return xdgOrHome("XDG_DATA_HOME", "/.local/share"); }

QByteArray configHome() { return xdgOrHome("XDG_CONFIG_HOME", "/.config"); }

QByteArray stateHome() { return xdgOrHome("XDG_STATE_HOME", "/.local/state"); }

QByteArray runtimeFolder() { return absolute("XDG_RUNTIME_DIR"); }

OpenFolder journalFolder(bool create, TrustedLinkWalk::MadeFolders* made) {
    OpenFolder found;
    const QByteArray base = stateHome();
    if (base.isEmpty()) {
        found.error = ENOENT;
        return found;
    }
    found.path = base + '/' + Fncts::AppIdentifier;
    const QString folder = RawPaths::text(found.path);
    const TrustedLinkWalk::Item item =
        create ? TrustedLinkWalk::makeFolders(folder, 0700, made) : TrustedLinkWalk::find(folder);
    // A name that is there but is no folder gives ENOTDIR. Missing or a link to nothing gives
    // ENOENT. An unusable walk passes on its own errno.
    if (!item.isFolder()) {
        found.error = item.state == TrustedLinkWalk::Item::Unusable ? item.error
                      : item.state == TrustedLinkWalk::Item::Found  ? ENOTDIR
                                                                      : ENOENT;
        return found;
    }
    // Another user's folder (root with that user's HOME) is not where our
    // journals go: that user could remove or replace them.
    if (item.info.st_uid != ::geteuid()) {
        found.error = EACCES;
        return found;
    }
    // The folder the walk found, whatever takes its name later.
    found.fd = TrustedLinkWalk::Descriptor(TrustedLinkWalk::open(item, O_RDONLY | O_DIRECTORY));
    if (!found.isOpen()) found.error = errno;
    // Replaces the joined path with the walk's path, every link resolved.
    found.path = RawPaths::bytes(item.path);
    return found;
}

} // namespace brixolan::UserFolders
