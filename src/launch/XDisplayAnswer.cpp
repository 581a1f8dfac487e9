#include "launch/XDisplayAnswer.h"

#include "launch/PeerWords.h"
#include "launch/TimedSocket.h"
#include "launch/XSetupReply.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

// Last: Xauth.h's macros.
#include <X11/Xauth.h>

namespace brixolan::XDisplayAnswer {

namespace {

using Is = Answer::Is;

// Where DISPLAY leads, as libxcb 1.15 parses it: [protocol/][host]:number[.screen].
struct Place {
    std::optional<QByteArray> protocol;
    QByteArray host;
    int number = 0;
    int screen = 0;
};

std::optional<Place> parse(const QByteArray& display) {
    char* host = nullptr;
    Place place;
    if (!xcb_parse_display(display.constData(), &host, &place.number, &place.screen)) return std::nullopt;
    place.host = host;
    std::free(host);
    if (const qsizetype slash = display.lastIndexOf('/'); slash >= 0) place.protocol = display.left(slash);
    return place;
}

int connectUnix(const QByteArray& file, bool abstract, const QDeadlineTimer& deadline) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const size_t at = abstract ? 1 : 0;
    if (at + size_t(file.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path + at, file.constData(), size_t(file.size()));
    const socklen_t size = abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + at + size_t(file.size()))
                                    : socklen_t(sizeof address);
    return TimedSocket::connectTo(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), size, deadline);
}

int connectTcp(QByteArray host, const std::optional<QByteArray>& protocol, int port,
               const QDeadlineTimer& deadline) {
    if (protocol && *protocol != "tcp" && *protocol != "inet" && *protocol != "inet6") {
        errno = ECONNREFUSED;
        return -1;
    }
    if (host.isEmpty()) host = "localhost";
    addrinfo hints = {};
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // An IPv6 address between brackets.
    if (host.startsWith('[') && host.endsWith(']')) {
        host = host.mid(1, host.size() - 2);
        hints.ai_flags |= AI_NUMERICHOST;
        hints.ai_family = AF_INET6;
    }
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0) {
        errno = EHOSTUNREACH;
        return -1;
    }
    const auto free = qScopeGuard([found] { ::freeaddrinfo(found); });
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = TimedSocket::connectTo(a->ai_family, a->ai_addr, a->ai_addrlen, deadline);
        if (fd < 0 && errno == ETIMEDOUT) break;
    }
    return fd;
}

// libxcb's _xcb_open: TCP for a host (other than "unix"), else the local
// socket, abstract first, then its file; then TCP to this machine where
// neither a protocol nor a host was named.
int open(const Place& place, const QDeadlineTimer& deadline) {
    const int port = 6000 + place.number;
    if ((!place.protocol || *place.protocol != "unix") && !place.host.isEmpty() && place.host != "unix")
        return connectTcp(place.host, place.protocol, port, deadline);
    int fd = -1;
    errno = ECONNREFUSED;
    if (!place.protocol || *place.protocol == "unix") {
        const QByteArray file = "/tmp/.X11-unix/X" + QByteArray::number(place.number);
        fd = connectUnix(file, true, deadline);
        if (fd < 0 && (errno == ENOENT || errno == ECONNREFUSED)) fd = connectUnix(file, false, deadline);
    }
    if (fd < 0 && errno != ETIMEDOUT && !place.protocol && place.host.isEmpty())
        fd = connectTcp({}, place.protocol, port, deadline);
    return fd;
}

// The Xauthority file libXau would read (XauFileName), read here instead:
// libXau opens and reads whatever is named, and waits for ever on a FIFO
// no one writes, or reads /dev/zero without end; so would libxcb under Qt.
// A regular file is read, its first kMaxAuthorityBytes (where libXau finds
// the first entry that fits first too); none there gives no cookie, as for
// libXau; anything else is said.
constexpr qsizetype kMaxAuthorityBytes = 4 * 1024 * 1024;
struct Authority {
    QByteArray bytes;
    // Set when the file is there and no regular file.
    QByteArray refused;
};
Authority authority() {
    const char* const name = ::XauFileName();
    if (!name) return {};
    struct stat st = {};
    if (::stat(name, &st) != 0) return {};
    const QByteArray said = "the X authority file \"" + PeerWords::said(name) + "\" (XAUTHORITY)";
    if (!S_ISREG(st.st_mode)) return {{}, said + " is not a regular file"};
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    // The item opened, not one swapped in since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {{}, said + " is not a regular file"};
    QByteArray bytes(qMin<qsizetype>(qsizetype(st.st_size), kMaxAuthorityBytes), '\0');
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += n;
    }
    bytes.resize(at);
    return {bytes, {}};
}

// The cookie libxcb would send (its get_authptr): the first
// MIT-MAGIC-COOKIE-1 entry of the authority file for the server's address
// and display number, matched as XauGetBestAuthByAddr matches, a local
// connection taken by this machine's name.
struct Cookie {
    QByteArray name, data;
};
Cookie cookieFor(int fd, int number, const QByteArray& authorityBytes) {
    sockaddr_storage peer = {};
    socklen_t size = sizeof peer;
    if (authorityBytes.isEmpty() || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return {};
    unsigned short family = FamilyLocal;
    QByteArray address;
    if (peer.ss_family == AF_INET6) {
        const in6_addr& a = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&a)) {
            address = QByteArray(reinterpret_cast<const char*>(&a) + 12, 4);
            if (address != QByteArray("\x7f\0\0\1", 4)) family = XCB_FAMILY_INTERNET;
        } else if (!IN6_IS_ADDR_LOOPBACK(&a)) {
            address = QByteArray(reinterpret_cast<const char*>(&a), 16);
            family = XCB_FAMILY_INTERNET_6;
        }
    } else if (peer.ss_family == AF_INET) {
        address = QByteArray(
            reinterpret_cast<const char*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr), 4);
        if (address != QByteArray("\x7f\0\0\1", 4)) family = XCB_FAMILY_INTERNET;
    } else if (peer.ss_family != AF_UNIX) {
        return {};
    }
    if (family == FamilyLocal) {
        char host[256] = {};
        if (::gethostname(host, sizeof host - 1) != 0) return {};
        address = host;
    }
    const QByteArray displayNumber = QByteArray::number(number);
    const QByteArray kind = "MIT-MAGIC-COOKIE-1";
    // The entries read by libXau's own reader, from the bytes read above.
    FILE* file =
        ::fmemopen(const_cast<char*>(authorityBytes.constData()), size_t(authorityBytes.size()), "r");
    if (!file) return {};
    const auto closeFile = qScopeGuard([file] { std::fclose(file); });
    const auto field = [](const char* bytes, unsigned short length) { return QByteArray(bytes, length); };
    while (Xauth* entry = ::XauReadAuth(file)) {
        const auto dispose = qScopeGuard([entry] { ::XauDisposeAuth(entry); });
        const bool place =
            entry->family == FamilyWild ||
            (entry->family == family && field(entry->address, entry->address_length) == address);
        const bool display =
            entry->number_length == 0 || field(entry->number, entry->number_length) == displayNumber;
        if (place && display && field(entry->name, entry->name_length) == kind)
            return {field(entry->name, entry->name_length), field(entry->data, entry->data_length)};
    }
    return {};
}

void put16(QByteArray& bytes, int value) {
    bytes += char(value & 0xff);
    bytes += char((value >> 8) & 0xff);
}

QByteArray padded(const QByteArray& bytes) {
    return bytes + QByteArray((4 - bytes.size() % 4) % 4, '\0');
}

} // namespace

Answer ask(const QByteArray& display, int withinMs) {
    const QByteArray named = "the X display \"" + PeerWords::said(display) + '"';
    const std::optional<Place> place = parse(display);
    if (!place)
        return {Is::NotAnswering, -1, "DISPLAY=\"" + PeerWords::said(display) + "\" names no X display"};
    const Authority authorityFile = authority();
    if (!authorityFile.refused.isEmpty()) return {Is::Stops, -1, authorityFile.refused};
    const QDeadlineTimer deadline(withinMs);
    // Past the deadline libxcb would still wait; after any other failure it
    // gives up, and Qt goes on to its next platform.
    const auto failed = [&](int error) -> Answer {
        return {error == ETIMEDOUT ? Is::Stops : Is::NotAnswering, -1,
                named + TimedSocket::failure(error, withinMs)};
    };
    const auto malformed = [&](const QByteArray& what) -> Answer {
        return {Is::Stops, -1, named + " answers as no X server does (" + what + ')'};
    };
    const int fd = open(*place, deadline);
    if (fd < 0) return failed(errno);
    auto closeIt = qScopeGuard([fd] { ::close(fd); });
    // The connection's setup, in this machine's byte order as libxcb sends
    // it: the little-endian one is taken here on any machine. The first
    // request goes with it, so that both are answered in one round trip.
    const Cookie cookie = cookieFor(fd, place->number, authorityFile.bytes);
    QByteArray setup("l\0", 2);
    put16(setup, 11);
    put16(setup, 0);
    put16(setup, int(cookie.name.size()));
    put16(setup, int(cookie.data.size()));
    put16(setup, 0);
    setup += padded(cookie.name) + padded(cookie.data);
    QByteArray reply;
    if (!TimedSocket::sendAll(fd, setup + XSetupReply::firstRequest(), deadline) ||
        !TimedSocket::receive(fd, XSetupReply::kPrefixBytes, reply, deadline) ||
        !TimedSocket::receive(fd, XSetupReply::followingBytes(reply), reply, deadline))
        return failed(errno);
    using Read = XSetupReply::Read;
    const Read read = XSetupReply::read(reply, place->screen);
    switch (read.is) {
    case Read::Is::Refused:
        return {Is::NotAnswering, -1, named + " refuses this program: " + PeerWords::said(read.words)};
    case Read::Is::NoScreen:
        return {Is::NotAnswering, -1, named + " has no screen " + QByteArray::number(place->screen)};
    case Read::Is::Malformed:
        return malformed(read.words);
    case Read::Is::Accepted:
        break;
    }
    // Set up: the first request answered, events read past.
    for (;;) {
        QByteArray block;
        if (!TimedSocket::receive(fd, XSetupReply::kRequestReplyBytes, block, deadline)) {
            // Qt's own first request would wait for ever, or fail.
            const int error = errno;
            return {Is::Stops, -1, named + TimedSocket::failure(error, withinMs)};
        }
        const XSetupReply::Answer answer = XSetupReply::requestAnswer(block);
        if (answer == XSetupReply::Answer::Malformed) return malformed("its first reply");
        if (answer == XSetupReply::Answer::Answered) break;
    }
    closeIt.dismiss();
    return {Is::Answering, fd, {}};
}

} // namespace brixolan::XDisplayAnswer
