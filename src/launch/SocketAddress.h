#pragma once

// A local socket's address for any path. sockaddr_un holds 107 bytes, and a
// runtime folder may be deeper than that leaves room for: such a path is
// reached through a descriptor of its folder (/proc/self/fd/N/name), which
// works for bind() and connect() alike without changing the working folder.

#include <QByteArray>

#include <sys/socket.h>
#include <sys/un.h>

namespace brixolan {

class SocketAddress {
public:
    explicit SocketAddress(const QByteArray& path);
    ~SocketAddress();
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    // False when the path cannot be named at all (empty, or its folder
    // cannot be opened while the path is too long).
    bool valid() const { return m_valid; }
    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    socklen_t size() const { return sizeof m_address; }

private:
    sockaddr_un m_address = {};
    int m_folderFd = -1; // kept open while the address is used
    bool m_valid = false;
};

} // namespace brixolan
