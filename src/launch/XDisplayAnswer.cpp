#include "launch/XDisplayAnswer.h"

#include "launch/TimedSocket.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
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

// The cookie libxcb would send (its get_authptr): the best MIT-MAGIC-COOKIE-1
// entry of the Xauthority file for the server's address and display number,
// a local connection taken by this machine's name.
struct Cookie {
    QByteArray name, data;
};
Cookie cookieFor(int fd, int number) {
    sockaddr_storage peer = {};
    socklen_t size = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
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
    char kind[] = "MIT-MAGIC-COOKIE-1";
    char* kinds[] = {kind};
    int kindLengths[] = {int(sizeof kind - 1)};
    Xauth* entry = ::XauGetBestAuthByAddr(family, (unsigned short)address.size(), address.constData(),
                                          (unsigned short)displayNumber.size(), displayNumber.constData(), 1,
                                          kinds, kindLengths);
    if (!entry) return {};
    Cookie cookie{QByteArray(entry->name, entry->name_length), QByteArray(entry->data, entry->data_length)};
    ::XauDisposeAuth(entry);
    return cookie;
}

void put16(QByteArray& bytes, int value) {
    bytes += char(value & 0xff);
    bytes += char((value >> 8) & 0xff);
}

QByteArray padded(const QByteArray& bytes) {
    return bytes + QByteArray((4 - bytes.size() % 4) % 4, '\0');
}

// A server's words, shown on a terminal: printable ASCII only.
QByteArray printable(QByteArray words) {
    while (words.endsWith('\n') || words.endsWith('\0') || words.endsWith(' '))
        words.chop(1);
    for (char& c : words)
        if (c < 0x20 || c > 0x7e) c = '?';
    return words;
}

} // namespace

Answer ask(const QByteArray& display, int withinMs) {
    const QByteArray named = "the X display \"" + display + '"';
    const std::optional<Place> place = parse(display);
    if (!place) return {Is::NotAnswering, -1, "DISPLAY=\"" + display + "\" names no X display"};
    const QDeadlineTimer deadline(withinMs);
    const auto failed = [&](int error) -> Answer {
        if (error == ETIMEDOUT)
            return {Is::Stops, -1,
                    named + " does not answer within " + QByteArray::number(withinMs / 1000) + " s"};
        if (error == EMFILE || error == ENFILE)
            return {Is::NotAnswering, -1, named + " could not be tried: " + std::strerror(error)};
        return {Is::NotAnswering, -1, named + " does not answer"};
    };
    const int fd = open(*place, deadline);
    if (fd < 0) return failed(errno);
    auto closeIt = qScopeGuard([fd] { ::close(fd); });
    // The connection's setup, in this machine's byte order as libxcb sends
    // it: the little-endian one is taken here on any machine.
    const Cookie cookie = cookieFor(fd, place->number);
    QByteArray setup("l\0", 2);
    put16(setup, 11);
    put16(setup, 0);
    put16(setup, int(cookie.name.size()));
    put16(setup, int(cookie.data.size()));
    put16(setup, 0);
    setup += padded(cookie.name) + padded(cookie.data);
    QByteArray reply;
    if (!TimedSocket::sendAll(fd, setup, deadline) || !TimedSocket::receive(fd, 8, reply, deadline))
        return failed(errno);
    const auto byteAt = [&reply](int at) { return uchar(reply[at]); };
    const qsizetype more = 4 * (byteAt(6) | byteAt(7) << 8);
    if (!TimedSocket::receive(fd, more, reply, deadline)) return failed(errno);
    switch (byteAt(0)) {
    case 0: // Failed: the reason's length in byte 1
        return {Is::NotAnswering, -1, named + " refuses this program: " + printable(reply.mid(8, byteAt(1)))};
    case 2: // Authenticate
        return {Is::NotAnswering, -1, named + " refuses this program: " + printable(reply.mid(8))};
    case 1: {
        // The number of screens, after 20 bytes of the setup.
        if (reply.size() < 40) break;
        const int screens = byteAt(28);
        if (place->screen >= screens)
            return {Is::NotAnswering, -1, named + " has no screen " + QByteArray::number(place->screen)};
        closeIt.dismiss();
        return {Is::Answering, fd, {}};
    }
    default:
        break;
    }
    return {Is::NotAnswering, -1, named + " does not answer as an X server does"};
}

} // namespace brixolan::XDisplayAnswer
