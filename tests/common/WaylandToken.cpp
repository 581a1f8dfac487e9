/*
 * Asks a Wayland compositor for an xdg-activation token by writing and reading the wire protocol
 * by hand over a Unix socket. ask() connects, then gets the registry and a sync, and reads global
 * events until the sync's done event to find the xdg_activation_v1 global. It then binds that
 * global, creates a token object, commits it and waits for the token's done event or a display
 * error. send() writes whole requests, and next() splits the buffered input into events; both use
 * the socket that ask() opened and the destructor closes.
 */
#include "WaylandToken.h"

#include <QFile>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace brixolan::test {

namespace {

// How long next() waits for each read; ten seconds without a byte ends the exchange as a failure.
constexpr int kAnswerMs = 10000;
// Object ids this client gives, in order.
enum : quint32 { Display = 1, Registry = 2, Sync = 3, Activation = 4, Token = 5 };

// Written in host byte order, as the Wayland wire format expects.
void putUint(QByteArray& to, quint32 value) {
    to.append(reinterpret_cast<const char*>(&value), 4);
}

// A wire string is its length with the terminating NUL, its bytes, the NUL, then zero padding to a
// multiple of four: "ab" gives length 3, three bytes and one pad byte, so eight bytes in all.
void putString(QByteArray& to, const QByteArray& text) {
    putUint(to, quint32(text.size() + 1));
    to += text;
    to += '\0';
    while (to.size() % 4)
        to += '\0';
}

// A request: its object, its opcode, its arguments.
QByteArray request(quint32 object, quint16 opcode, const QByteArray& arguments = {}) {
    QByteArray message;
    putUint(message, object);
    // The header's second word holds the message's full size in its high 16 bits (8 header bytes
    // plus the arguments) and the opcode in its low 16.
    putUint(message, quint32(8 + arguments.size()) << 16 | opcode);
    return message + arguments;
}

quint32 uintAt(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    // A read past the end gives 0 rather than touching memory beyond the buffer.
    if (at + 4 <= bytes.size()) std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

// A string argument at `at`; `at` moves past it.
QByteArray stringAt(const QByteArray& bytes, qsizetype& at) {
    const quint32 length = uintAt(bytes, at);
    at += 4;
    // The length counts the NUL, so the text keeps length - 1 bytes, and the position moves by the
    // length rounded up to four: a length of 3 advances 4.
    const QByteArray text = length ? bytes.mid(at, length - 1) : QByteArray();
    at += (length + 3) / 4 * 4;
    return text;
}

} // namespace

WaylandToken::~WaylandToken() {
    if (m_fd >= 0) ::close(m_fd);
}

bool WaylandToken::send(const QByteArray& message) {
    // MSG_NOSIGNAL turns a closed peer into an error rather than SIGPIPE; a partial send counts as
    // a failure.
    return ::send(m_fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL) == message.size();
}

bool WaylandToken::next(quint32& object, quint16& opcode, QByteArray& arguments) {
    for (;;) {
        // An event is taken only once all of its declared size has arrived; otherwise more bytes
        // are read and the check is made again.
        if (m_input.size() >= 8) {
            const quint32 size = uintAt(m_input, 4) >> 16;
            if (size >= 8 && m_input.size() >= qsizetype(size)) {
                object = uintAt(m_input, 0);
                opcode = quint16(uintAt(m_input, 4) & 0xffff);
                arguments = m_input.mid(8, size - 8);
                m_input.remove(0, size);
                return true;
            }
        }
        pollfd p = {m_fd, POLLIN, 0};
        // A timeout or poll error ends the read, as does recv returning 0 when the compositor
        // closes the socket.
        if (::poll(&p, 1, kAnswerMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        m_input.append(buffer, n);
    }
}

QByteArray WaylandToken::ask(const QString& socket, QString& why) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socket);
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The path must leave room for the terminating NUL in sun_path; the comma expression copies it
    // and connects only after the size and socket checks pass.
    if (size_t(path.size()) >= sizeof address.sun_path || m_fd < 0 ||
        (std::memcpy(address.sun_path, path.constData(), size_t(path.size())),
         ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)) {
        why = QStringLiteral("cannot connect to ") + socket;
        return {};
    }
    // The globals, up to the answer of a sync.
    QByteArray id;
    putUint(id, Registry);
    QByteArray syncId;
    putUint(syncId, Sync);
    // wl_display.get_registry (opcode 1) with new id 2, then wl_display.sync (opcode 0) with id 3.
    // The callback's done event marks the point by which all globals have been announced.
    if (!send(request(Display, 1, id) + request(Display, 0, syncId))) {
        why = QStringLiteral("the compositor closed the connection");
        return {};
    }
    quint32 object = 0, activationName = 0;
    quint16 opcode = 0;
    QByteArray arguments;
    while (next(object, opcode, arguments) && !(object == Sync && opcode == 0)) {
        if (object != Registry || opcode != 0) continue;
        // A global event carries its name, its interface string and its version; position 4 skips
        // the name.
        qsizetype at = 4;
        if (stringAt(arguments, at) == "xdg_activation_v1") activationName = uintAt(arguments, 0);
    }
    // Stays 0 if the connection ends before the sync's done event or no global matches.
    if (!activationName) {
        why = QStringLiteral("the compositor has no xdg_activation_v1");
        return {};
    }
    // wl_registry.bind takes an untyped new id, so the interface name and version come before the
    // id.
    QByteArray bind;
    putUint(bind, activationName);
    putString(bind, "xdg_activation_v1");
    putUint(bind, 1);
    putUint(bind, Activation);
    QByteArray tokenId;
    putUint(tokenId, Token);
    // Bind, xdg_activation_v1.get_activation_token (opcode 1) with new id 5, then the token's
    // commit (opcode 3), all in one send.
    if (!send(request(Registry, 0, bind) + request(Activation, 1, tokenId) + request(Token, 3))) {
        why = QStringLiteral("the compositor closed the connection");
        return {};
    }
    while (next(object, opcode, arguments)) {
        qsizetype at = 0;
        if (object == Token && opcode == 0) return stringAt(arguments, at);
        if (object == Display && opcode == 0) {
            // wl_display.error carries the object id and an error code before the message;
            // position 8 skips both.
            at = 8;
            why = QStringLiteral("protocol error: ") + QString::fromUtf8(stringAt(arguments, at));
            return {};
        }
    }
    // Reached when the connection closes or times out before the token arrives.
    why = QStringLiteral("the compositor gave no token");
    return {};
}

} // namespace brixolan::test
