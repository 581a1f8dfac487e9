/*
 * Puts the path itself into the address when it fits; otherwise it opens the path's folder and
 * names the socket as /proc/self/fd/N/name, keeping that descriptor until destruction.
 */
#include "launch/SocketAddress.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace brixolan {

namespace {

bool fill(sockaddr_un& address, const QByteArray& path) {
    // The size test is at most sun_path's size less one, so the zeroed address always keeps its
    // terminating zero.
    if (path.isEmpty() || path.contains('\0') || size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

} // namespace

SocketAddress::SocketAddress(const QByteArray& path) {
    m_address.sun_family = AF_UNIX;
    if (fill(m_address, path)) {
        m_valid = true;
        return;
    }
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0 || slash + 1 == path.size()) return;
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
    m_folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0) return;
    // mid() keeps the slash, so a folder open as descriptor 7 gives /proc/self/fd/7/name; a result
    // still too long leaves the address invalid.
    m_valid = fill(m_address, "/proc/self/fd/" + QByteArray::number(m_folderFd) + path.mid(slash));
}

SocketAddress::~SocketAddress() {
    if (m_folderFd >= 0) ::close(m_folderFd);
}

} // namespace brixolan
