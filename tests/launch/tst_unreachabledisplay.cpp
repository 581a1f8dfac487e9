// A launch whose platform would not start (an X display nobody serves, an
// ssh forwarding that is gone, a Wayland socket nobody serves, an X server
// that refuses it, a platform Qt has no plugin for) takes the road of a
// launch without a display, where Qt would abort, and so does one whose
// display takes the connection and never answers, where Qt would wait for
// ever: its documents go to the copy running, or one line names what did
// not answer and the launch ends with status 1. What counts is what Qt
// would start on, the platforms taken as Qt takes them, not which variables
// are set: a Wayland session's compositor at wayland-0 is found without
// WAYLAND_DISPLAY.

#include "FileItems.h"
#include "HeadlessCompositor.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "LaunchBesideACopy.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "launch/DisplayProbe.h"
#include "launch/PlatformPlugins.h"
#include "launch/SingleInstance.h"

#include <QDataStream>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

const QByteArray kHandedOver = "Brixolan is already running for this data folder: handed over to it.\n";
// What Qt prints when it aborts for want of a platform.

// Something on this machine takes connections at TCP `port`.
bool tcpAnswers(int port) {
    addrinfo hints = {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo("localhost", QByteArray::number(port).constData(), &hints, &found) != 0) return false;
    bool answers = false;
    for (addrinfo* a = found; a && !answers; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        answers = fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (fd >= 0) ::close(fd);
    }
    ::freeaddrinfo(found);
    return answers;
}

// Whether an X display number is taken here: a socket of that number, by
// path or in the abstract namespace, or something at its TCP port.
bool displayNumberTaken(int n) {
    const QByteArray sockets = readAll(QStringLiteral("/proc/net/unix"));
    const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(n);
    return QFileInfo::exists(QString::fromLatin1(name)) || sockets.contains(name + '\n') ||
           tcpAnswers(6000 + n);
}

// An X display number that no server serves here.
int unservedDisplayNumber() {
    for (int n = 9999; n > 9000; --n)
        if (!displayNumberTaken(n)) return n;
    return -1;
}

// The variables that choose the platform and its display, all unset but
// those given.
const char* const kDisplayVariables[] = {"QT_QPA_PLATFORM", "DISPLAY",          "WAYLAND_DISPLAY",
                                         "WAYLAND_SOCKET",  "XDG_SESSION_TYPE", "XAUTHORITY"};

// A socket that takes connections and never answers them, as one anybody
// may put at a dead session's X display (its folder is any user's to write
// in), or at its TCP port.
class SilentListener {
public:
    SilentListener() = default;
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    ~SilentListener() {
        for (const int fd : m_fds)
            ::close(fd);
        if (!m_path.isEmpty()) ::unlink(m_path.constData());
    }
    // At the path (the abstract name when `abstract`).
    bool listenAt(const QByteArray& path, bool abstract = false) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const size_t at = abstract ? 1 : 0;
        if (at + size_t(path.size()) >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path + at, path.constData(), size_t(path.size()));
        const socklen_t size = abstract
                                   ? socklen_t(offsetof(sockaddr_un, sun_path) + at + size_t(path.size()))
                                   : socklen_t(sizeof address);
        if (!take(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), size)) return false;
        if (!abstract) m_path = path;
        return true;
    }
    bool listenAtPort(int port) {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return take(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // An X display number whose socket and TCP port this listens at, or -1.
    int listenAtAnXDisplay() {
        for (int n = 8999; n > 8000; --n) {
            if (displayNumberTaken(n) || !listenAtPort(6000 + n)) continue;
            const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(n);
            // Where the folder is not there, libxcb's first try, the
            // abstract name, alone.
            if (listenAt(name) || listenAt(name, true)) return n;
            return -1;
        }
        return -1;
    }

private:
    bool take(int family, const sockaddr* address, socklen_t size) {
        const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::bind(fd, address, size) != 0 || ::listen(fd, 8) != 0) {
            ::close(fd);
            return false;
        }
        m_fds << fd;
        return true;
    }
    QList<int> m_fds;
    QByteArray m_path;
};

// A display of the test's own that takes each connection and answers it as
// told, on a thread of its own, until it goes: what a display's name may
// lead to when anybody may listen there.
class MisbehavingDisplay {
public:
    // What it does with a connection: the descriptor stays open until the
    // display goes.
    using Answer = std::function<void(int connection)>;
    MisbehavingDisplay() = default;
    MisbehavingDisplay(const MisbehavingDisplay&) = delete;
    MisbehavingDisplay& operator=(const MisbehavingDisplay&) = delete;
    ~MisbehavingDisplay() {
        if (m_thread.joinable()) {
            ::shutdown(m_fd, SHUT_RDWR);
            m_thread.join();
        }
        for (const int fd : std::as_const(m_open))
            ::close(fd);
        if (m_fd >= 0) ::close(m_fd);
        if (!m_path.isEmpty()) ::unlink(m_path.constData());
    }
    // At the path, or the abstract name; `answer` empty: never accepted, the
    // queue of `backlog` filled.
    bool listenAt(const QByteArray& path, bool abstract, Answer answer, int backlog = 8) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const size_t at = abstract ? 1 : 0;
        std::memcpy(address.sun_path + at, path.constData(), size_t(path.size()));
        const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + at + size_t(path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
            ::listen(m_fd, backlog) != 0)
            return false;
        if (!abstract) m_path = path;
        if (!answer) return fillQueue(address, size);
        m_thread = std::thread([this, answer] {
            for (int connection; (connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                m_open << connection;
                answer(connection);
            }
        });
        return true;
    }

private:
    bool fillQueue(const sockaddr_un& address, socklen_t size) {
        for (int i = 0; i < 1024; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0) return false;
            m_open << fd;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) return errno == EAGAIN;
        }
        return false;
    }
    int m_fd = -1;
    QByteArray m_path;
    std::thread m_thread;
    QList<int> m_open;
};

// The client's first bytes, read before an answer: at most what has come
// within a second.
void readSome(int fd) {
    pollfd p = {fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) > 0) {
        char bytes[4096];
        (void)!::recv(fd, bytes, sizeof bytes, 0);
    }
}
void sendAll(int fd, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
        if (n <= 0) return;
        at += n;
    }
}

// An X server's setup reply, as Xvfb's: one pixmap format, one screen of one
// depth with one visual. `vendorLength` as said, the vendor's bytes kept.
QByteArray xSetupReply(quint16 vendorLength) {
    const QByteArray vendor = "Fake X";
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(12000000) << quint32(0x200000) << quint32(0x1fffff) << quint32(256) << vendorLength
        << quint16(65535) << quint8(1) << quint8(1) << quint8(0) << quint8(0) << quint8(32) << quint8(32)
        << quint8(8) << quint8(255) << quint32(0);
    out.writeRawData(vendor.constData(), int(vendor.size()));
    out.writeRawData("\0\0", 2);
    out << quint8(24) << quint8(32) << quint8(32) << quint8(0) << quint32(0);
    out << quint32(0x1e7) << quint32(0x20) << quint32(0xffffff) << quint32(0) << quint32(0) << quint16(1024)
        << quint16(768) << quint16(270) << quint16(203) << quint16(1) << quint16(1) << quint32(0x21)
        << quint8(0) << quint8(0) << quint8(24) << quint8(1);
    out << quint8(24) << quint8(0) << quint16(1) << quint32(0);
    out << quint32(0x21) << quint8(4) << quint8(8) << quint16(256) << quint32(0xff0000) << quint32(0xff00)
        << quint32(0xff) << quint32(0);
    QByteArray reply;
    QDataStream prefix(&reply, QIODevice::WriteOnly);
    prefix.setByteOrder(QDataStream::LittleEndian);
    prefix << quint8(1) << quint8(0) << quint16(11) << quint16(0) << quint16(body.size() / 4);
    return reply + body;
}

// An X server that takes only the clients that send its cookie, the
// MIT-MAGIC-COOKIE-1 of a file of the test's own: for any display of any
// host there (FamilyWild, no number), as the server's file and the clients'.
class CookieXServer {
public:
    ~CookieXServer() {
        m_server.kill();
        m_server.waitForFinished();
    }
    bool start(QString& why) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            why = QStringLiteral("Xvfb is not installed (scripts/setup.sh --with-tests installs it)");
            return false;
        }
        QByteArray cookie(16, '\0');
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(cookie.data()), 4);
        QByteArray entry("\xff\xff", 2);
        for (const QByteArray& field :
             {QByteArray(), QByteArray(), QByteArray("MIT-MAGIC-COOKIE-1"), cookie}) {
            entry += char(field.size() >> 8);
            entry += char(field.size() & 0xff);
            entry += field;
        }
        writeAll(cookieFile(), entry);
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-auth"), cookieFile()});
        while (!m_server.canReadLine() && m_server.waitForReadyRead(RealProgram::kWaitMs)) {
        }
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty()) {
            why = QStringLiteral("Xvfb did not start: ") +
                  QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        m_display = ':' + number;
        return true;
    }
    QByteArray display() const { return m_display; }
    QString cookieFile() const { return m_dir.filePath(QStringLiteral("cookie")); }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QByteArray m_display;
};

} // namespace

class TestUnreachableDisplay : public QObject {
    Q_OBJECT

    int m_unserved = -1;
    PrivateXServer m_x;
    QString m_xWhy;
    bool m_xUp = false;
    CookieXServer m_cookieX;
    QString m_cookieXWhy;
    bool m_cookieXUp = false;
    // An X display, and a Wayland socket, that never answer.
    SilentListener m_silentX;
    int m_silentXNumber = -1;
    SilentListener m_silentWayland;
    // A descriptor that is not a socket.
    int m_notASocket = -1;
    // Displays that misbehave, each at a name of its own, and descriptors to
    // hand down; each stands for `{name}` in a row (fill()).
    std::vector<std::unique_ptr<MisbehavingDisplay>> m_fakes;
    QMap<QByteArray, QByteArray> m_names;
    QList<int> m_handedDown;
    HeadlessCompositor m_compositor{HeadlessCompositor::Weston};
    QString m_compositorWhy;
    bool m_compositorUp = false;
    // A runtime folder whose wayland-0 is the compositor's socket, and one
    // where nobody serves.
    QTemporaryDir m_session;
    QTemporaryDir m_empty;

    // `text` with the displays of this run put in: @N the number nobody
    // serves, @X the X server, @W the compositor's socket, @R the runtime
    // folder of its wayland-0, @E the empty runtime folder, @A the X server
    // that wants its cookie, @C the cookie's file, @L the X display number
    // that never answers, @S the Wayland socket that never answers, @F a
    // descriptor that is not a socket.
    QByteArray fill(QByteArray text) const {
        text.replace("@N", QByteArray::number(m_unserved))
            .replace("@X", m_x.display().toLatin1())
            .replace("@W", QFile::encodeName(m_compositor.socket()))
            .replace("@R", QFile::encodeName(m_session.path()))
            .replace("@E", QFile::encodeName(m_empty.path()))
            .replace("@A", m_cookieX.display())
            .replace("@C", QFile::encodeName(m_cookieX.cookieFile()))
            .replace("@L", QByteArray::number(m_silentXNumber))
            .replace("@S", QFile::encodeName(m_empty.filePath(QStringLiteral("silent"))))
            .replace("@F", QByteArray::number(m_notASocket));
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
            text.replace('{' + it.key() + '}', it.value());
        return text;
    }

    // A fake X display at a number nobody serves, by its abstract name.
    bool fakeX(const QByteArray& name, MisbehavingDisplay::Answer answer, int backlog = 8) {
        for (int n = 7999; n > 7000; --n) {
            if (displayNumberTaken(n)) continue;
            auto display = std::make_unique<MisbehavingDisplay>();
            if (!display->listenAt("/tmp/.X11-unix/X" + QByteArray::number(n), true, std::move(answer),
                                   backlog))
                return false;
            m_fakes.push_back(std::move(display));
            m_names[name] = QByteArray::number(n);
            return true;
        }
        return false;
    }
    // A fake compositor's socket in the empty runtime folder.
    bool fakeWayland(const QByteArray& name, MisbehavingDisplay::Answer answer) {
        const QByteArray path = QFile::encodeName(m_empty.filePath(QString::fromLatin1(name)));
        auto display = std::make_unique<MisbehavingDisplay>();
        if (!display->listenAt(path, false, std::move(answer))) return false;
        m_fakes.push_back(std::move(display));
        m_names[name] = path;
        return true;
    }
    // A descriptor this process's children inherit.
    void handDown(const QByteArray& name, int fd) {
        m_handedDown << fd;
        m_names[name] = QByteArray::number(fd);
    }

    // The reason a row cannot be run here, if any: a fixture it names that
    // did not start.
    QString unavailable(const QByteArray& text) const {
        if (text.contains("@X") && !m_xUp) return m_xWhy;
        if ((text.contains("@W") || text.contains("@R")) && !m_compositorUp) return m_compositorWhy;
        if ((text.contains("@A") || text.contains("@C")) && !m_cookieXUp) return m_cookieXWhy;
        return {};
    }

    // The compositor's socket as wayland-0 in `folder`.
    bool linkWaylandZero(const QString& folder) {
        return QFile::link(m_compositor.socket(), QDir(folder).filePath(QStringLiteral("wayland-0")));
    }

private slots:
    void initTestCase() {
        m_unserved = unservedDisplayNumber();
        QVERIFY(m_unserved > 0);
        m_xUp = m_x.start(m_xWhy);
        m_cookieXUp = m_cookieX.start(m_cookieXWhy);
        m_compositorUp = m_compositor.start(m_compositorWhy);
        QVERIFY(m_session.isValid() && m_empty.isValid());
        if (m_compositorUp) QVERIFY(linkWaylandZero(m_session.path()));
        m_silentXNumber = m_silentX.listenAtAnXDisplay();
        QVERIFY(m_silentXNumber > 0);
        QVERIFY(m_silentWayland.listenAt(fill("@S")));
        m_notASocket = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QVERIFY(m_notASocket >= 0);
        // X displays that greet wrong, or not at all.
        QVERIFY(fakeX("vendor0", [](int fd) {
            readSome(fd);
            sendAll(fd, xSetupReply(0));
        }));
        QVERIFY(fakeX("silence", [](int fd) {
            readSome(fd);
            sendAll(fd, xSetupReply(6));
        }));
        QVERIFY(fakeX("random", [](int fd) {
            readSome(fd);
            QByteArray bytes(4096, '\0');
            QRandomGenerator(76).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            sendAll(fd, bytes);
        }));
        QVERIFY(fakeX("long", [](int fd) {
            readSome(fd);
            sendAll(fd, QByteArray("\2\0\x0b\0\0\0\xff\xff", 8) + QByteArray(4 * 0xffff, 'A'));
        }));
        QVERIFY(fakeX("backlog", {}, 0));
        // Compositors that answer wrong.
        QVERIFY(fakeWayland("werror", [](int fd) {
            readSome(fd);
            const QByteArray words("the test compositor refuses this client\0", 40);
            QByteArray error;
            QDataStream out(&error, QIODevice::WriteOnly);
            out.setByteOrder(QDataStream::ByteOrder(QSysInfo::ByteOrder));
            out << quint32(1) << quint32((20 + words.size()) << 16) << quint32(1) << quint32(0)
                << quint32(words.size());
            sendAll(fd, error + words);
        }));
        QVERIFY(fakeWayland("wgarbage", [](int fd) { sendAll(fd, QByteArray(64, '\xff')); }));
        // Sockets no compositor hands down.
        handDown("udp", ::socket(AF_INET, SOCK_DGRAM, 0));
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sa_family_t unnamed = AF_UNIX;
        QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr*>(&unnamed), sizeof unnamed), 0);
        QCOMPARE(::listen(listening, 1), 0);
        handDown("listening", listening);
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        handDown("pair", pair[0]);
        m_handedDown << pair[1];
        // An authority file no one writes.
        m_names["fifo"] = QFile::encodeName(m_empty.filePath(QStringLiteral("fifo")));
        QCOMPARE(::mkfifo(m_names["fifo"].constData(), 0600), 0);
    }
    void cleanupTestCase() {
        ::close(m_notASocket);
        for (const int fd : std::as_const(m_handedDown))
            ::close(fd);
    }

    // What the launch finds for the environments a player meets; the
    // platforms in Qt's order, each display where its client library looks.
    void whatTheLaunchFinds_data() {
        QTest::addColumn<QByteArrayList>("environment");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QByteArray>("unanswered");
        const auto row = [](const char* name, QByteArrayList environment, bool answers,
                            const QByteArray& unanswered = {}) {
            QTest::newRow(name) << environment << answers << unanswered;
        };
        row("nothing set", {}, false, "neither DISPLAY nor WAYLAND_DISPLAY is set");
        row("a platform without a display", {"QT_QPA_PLATFORM=offscreen"}, true);
        row("an X display nobody serves", {"DISPLAY=:@N"}, false,
            "the X display \":@N\" cannot be reached: Connection refused");
        row("an ssh forwarding that is gone", {"DISPLAY=localhost:@N.0"}, false,
            "the X display \"localhost:@N.0\" cannot be reached: Connection refused");
        row("an X server", {"DISPLAY=@X"}, true);
        row("an X server without the screen asked for", {"DISPLAY=@X.3"}, false,
            "the X display \"@X.3\" has no screen 3");
        row("an X server of one screen, the second asked for", {"DISPLAY=@X.1"}, false,
            "the X display \"@X.1\" has no screen 1");
        row("DISPLAY set, empty", {"DISPLAY="}, false, "DISPLAY is empty, and WAYLAND_DISPLAY is not set");
        row("a DISPLAY that names no display", {"DISPLAY=garbage"}, false,
            "DISPLAY=\"garbage\" names no X display");
        // The server's own words, and nothing of libxcb's.
        row("an X server refusing this program", {"DISPLAY=@A", "XAUTHORITY=@E/none"}, false,
            "the X display \"@A\" refuses this program: Authorization required, but no authorization "
            "protocol "
            "specified");
        row("an X server and its cookie", {"DISPLAY=@A", "XAUTHORITY=@C"}, true);
        // Qt would wait for ever on either: it goes no further.
        row("an X display that never answers, then offscreen",
            {"QT_QPA_PLATFORM=xcb;offscreen", "DISPLAY=127.0.0.1:@L"}, false,
            "the X display \"127.0.0.1:@L\" does not answer within 5 s");
        row("a Wayland socket that never answers, then X",
            {"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=@S", "DISPLAY=@X"}, false,
            "the Wayland display \"@S\" does not answer within 5 s");
        // QT_QPA_PLATFORM as Qt takes it.
        row("a platform Qt has no plugin for", {"QT_QPA_PLATFORM=bogus"}, false,
            "no Qt platform plugin \"bogus\" is installed");
        row("a platform Qt has no plugin for, then X nobody serves",
            {"QT_QPA_PLATFORM=bogus;xcb", "DISPLAY=:@N"}, false,
            "no Qt platform plugin \"bogus\" is installed; the X display \":@N\" cannot be reached: "
            "Connection refused");
        row("a platform Qt has no plugin for, then one without a display",
            {"QT_QPA_PLATFORM=bogus;offscreen"}, true);
        row("a blank before a name", {"QT_QPA_PLATFORM= xcb", "DISPLAY=@X"}, false,
            "no Qt platform plugin \" xcb\" is installed");
        row("an empty name, then X nobody serves", {"QT_QPA_PLATFORM=;xcb", "DISPLAY=:@N"}, false,
            "the X display \":@N\" cannot be reached: Connection refused");
        row("empty names alone", {"QT_QPA_PLATFORM=;"}, false, "QT_QPA_PLATFORM names no platform");
        row("a name in capitals", {"QT_QPA_PLATFORM=OFFSCREEN"}, true);
        // One that starts and shows the game on no screen a player sees.
        row("the minimal platform", {"QT_QPA_PLATFORM=MINIMAL;offscreen"}, false,
            "the Qt platform \"minimal\" shows the game on no screen");
        row("a name after an empty argument list", {"QT_QPA_PLATFORM=:offscreen"}, true);
        row("a name with its arguments", {"QT_QPA_PLATFORM=xcb:nograb", "DISPLAY=@X"}, true);
        // One whose start cannot be told (a DRM device...), even before one that would start.
        row("a platform Brixolan does not run on, then X", {"QT_QPA_PLATFORM=eglfs;xcb", "DISPLAY=@X"}, false,
            "the Qt platform \"eglfs\" is not one Brixolan runs on");
        row("a Wayland name nobody serves", {"WAYLAND_DISPLAY=wayland-99", "XDG_RUNTIME_DIR=@E"}, false,
            "the Wayland display \"@E/wayland-99\" cannot be reached: No such file or directory; DISPLAY is "
            "not set");
        row("a compositor by its path, no DISPLAY", {"WAYLAND_DISPLAY=@W"}, true);
        row("a Wayland session's wayland-0", {"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=@R"}, true);
        row("wayland asked for, wayland-0", {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=@R"}, true);
        row("a relative runtime folder", {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=relative"}, false,
            "the Wayland display \"wayland-0\" has no runtime folder (XDG_RUNTIME_DIR)");
        // Qt goes on to X after a Wayland that does not answer, unless
        // Wayland alone is asked for.
        row("wayland alone asked for, an X server",
            {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=@E", "DISPLAY=@X"}, false,
            "the Wayland display \"@E/wayland-0\" cannot be reached: No such file or directory");
        row("wayland then X asked for, an X server",
            {"QT_QPA_PLATFORM=wayland;xcb", "XDG_RUNTIME_DIR=@E", "DISPLAY=@X"}, true);
        row("a Wayland session without its compositor, an X server",
            {"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=@E", "DISPLAY=@X"}, true);
        row("a dead compositor's name, an X server", {"WAYLAND_DISPLAY=wayland-99", "XDG_RUNTIME_DIR=@E",
                                                     "DISPLAY=@X"}, true);
    }
    void whatTheLaunchFinds() {
        QFETCH(QByteArrayList, environment);
        QFETCH(bool, answers);
        QFETCH(QByteArray, unanswered);
        if (const QString why = unavailable(environment.join(' ')); !why.isEmpty()) QSKIP(qPrintable(why));
        ScopedEnvironment env;
        for (const char* name : kDisplayVariables)
            env.set(name, {});
        env.set("XDG_RUNTIME_DIR", {});
        for (const QByteArray& variable : environment) {
            const qsizetype equals = variable.indexOf('=');
            QByteArray value = fill(variable.mid(equals + 1));
            // Set, if empty.
            if (value.isNull()) value = QByteArray("", 0);
            env.set(variable.left(equals).constData(), value);
        }
        const DisplayProbe::Finding found = DisplayProbe::look();
        QCOMPARE(found.answers, answers);
        if (!answers) QCOMPARE(found.unanswered, fill(unanswered));
    }

    // A socket the compositor's launcher handed down (WAYLAND_SOCKET) is
    // the connection itself, open or not; Qt goes on to X after one that is
    // not open, and ends on one that is open and no socket. The look's round
    // trip on it is answered, and read whole: the callback's done and its
    // id given back, nothing left for Qt's connection to read.
    void aSocketHandedDown() {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        ScopedEnvironment env;
        for (const char* name : kDisplayVariables)
            env.set(name, {});
        env.set("XDG_RUNTIME_DIR", {});
        env.set("QT_QPA_PLATFORM", "wayland");
        env.set("WAYLAND_SOCKET", QByteArray::number(pair[0]));
        const quint32 answer[] = {2, 12u << 16, 7, 1, (12u << 16) | 1u, 2};
        sendAll(pair[1], QByteArray(reinterpret_cast<const char*>(answer), sizeof answer));
        QVERIFY(DisplayProbe::look(1000).answers);
        char left = 0;
        QCOMPARE(::recv(pair[0], &left, 1, MSG_DONTWAIT), ssize_t(-1));
        // Its round trip, only the callback's done back: a compositor does
        // not answer so.
        sendAll(pair[1], QByteArray(reinterpret_cast<const char*>(answer), 12));
        QCOMPARE(DisplayProbe::look(1000).unanswered,
                 "the Wayland socket handed down (WAYLAND_SOCKET=" + QByteArray::number(pair[0]) +
                     ") does not answer within 1 s");
        ::close(pair[0]);
        ::close(pair[1]);
        QVERIFY(!DisplayProbe::look().answers);
        if (!m_xUp) QSKIP(qPrintable(m_xWhy));
        env.set("QT_QPA_PLATFORM", "wayland;xcb");
        env.set("DISPLAY", m_x.display().toLatin1());
        QVERIFY(DisplayProbe::look().answers);
        env.set("WAYLAND_SOCKET", QByteArray::number(m_notASocket));
        const DisplayProbe::Finding found = DisplayProbe::look();
        QVERIFY(!found.answers);
        QCOMPARE(found.unanswered, "the Wayland socket handed down (WAYLAND_SOCKET=" +
                                       QByteArray::number(m_notASocket) + ") is not a socket");
    }

    // A launch out of descriptors cannot look for a display: it says so,
    // not that a display that answers does not.
    void outOfDescriptors() {
        if (!m_xUp) QSKIP(qPrintable(m_xWhy));
        ScopedEnvironment env;
        for (const char* name : kDisplayVariables)
            env.set(name, {});
        env.set("DISPLAY", m_x.display().toLatin1());
        QVERIFY(DisplayProbe::look().answers);
        rlimit before = {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        QList<int> taken;
        const auto giveBack = qScopeGuard([&] {
            for (const int fd : std::as_const(taken))
                ::close(fd);
            ::setrlimit(RLIMIT_NOFILE, &before);
        });
        // Every descriptor under a limit a little above those open now.
        rlimit low = before;
        low.rlim_cur = rlim_t(QDir(QStringLiteral("/proc/self/fd")).count() + 16);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        for (int fd; (fd = ::open("/", O_PATH | O_CLOEXEC)) >= 0;)
            taken << fd;
        const DisplayProbe::Finding found = DisplayProbe::look();
        QVERIFY(!found.answers);
        QCOMPARE(found.unanswered, QByteArray("no display could be tried: ") + std::strerror(EMFILE));
    }

    // Qt's platform plugins are found where Qt looks for them, by the keys
    // their metadata holds, compared ignoring case: a plugin's file may
    // have any name, and a file of another kind of plugin is none.
    void platformPluginsWhereQtLooks() {
        const QString qtOwn = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
        const QString offscreen = QDir(qtOwn).filePath(QStringLiteral("libqoffscreen.so"));
        if (!QFileInfo::exists(offscreen)) QSKIP("Qt's offscreen plugin is not installed (qt6-qpa-plugins)");
        QTemporaryDir dir;
        const QDir d(dir.path());
        for (const char* folder : {"path/platforms", "direct", "other"})
            QVERIFY(d.mkpath(QLatin1String(folder)));
        QVERIFY(QFile::copy(offscreen, d.filePath(QStringLiteral("direct/renamed.so"))));
        QVERIFY(QFile::copy(offscreen, d.filePath(QStringLiteral("other/libqoffscreen.so.debug"))));
        const QString imageFormat =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/libqgif.so");
        if (QFileInfo::exists(imageFormat))
            QVERIFY(QFile::copy(imageFormat, d.filePath(QStringLiteral("other/libqgif.so"))));

        ScopedEnvironment env;
        env.set("QT_PLUGIN_PATH", QFile::encodeName(d.filePath(QStringLiteral("path")) + ":" +
                                                    d.filePath(QStringLiteral("none"))));
        env.set("QT_QPA_PLATFORM_PLUGIN_PATH", QFile::encodeName(d.filePath(QStringLiteral("direct"))));
        const QStringList folders = PlatformPlugins::folders();
        const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
        QStringList expected{d.filePath(QStringLiteral("path/platforms")), QDir(qtOwn).canonicalPath()};
        if (QFileInfo::exists(program + QStringLiteral("/platforms")))
            expected << program + QStringLiteral("/platforms");
        expected << d.filePath(QStringLiteral("direct"));
        QCOMPARE(folders, expected);

        const QString direct = d.filePath(QStringLiteral("direct"));
        QCOMPARE(PlatformPlugins::find(QStringLiteral("offscreen"), {direct}),
                 d.filePath(QStringLiteral("direct/renamed.so")));
        QCOMPARE(PlatformPlugins::find(QStringLiteral("OffScreen"), {direct}),
                 d.filePath(QStringLiteral("direct/renamed.so")));
        QVERIFY(PlatformPlugins::find(QStringLiteral("xcb"), {direct}).isEmpty());
        QVERIFY(PlatformPlugins::find(QStringLiteral("offscreen"), {d.filePath(QStringLiteral("other"))})
                    .isEmpty());
        QVERIFY(
            PlatformPlugins::find(QStringLiteral("gif"), {d.filePath(QStringLiteral("other"))}).isEmpty());
        QVERIFY(PlatformPlugins::load(d.filePath(QStringLiteral("direct/renamed.so"))).isEmpty());
    }

    // A plugin Qt finds and cannot load (here the offscreen platform's key,
    // in a plugin that needs a library its loader does not find) starts no
    // platform: Qt would go on to the next, or abort.
    void aPluginThatDoesNotLoad() {
        ScopedEnvironment env;
        for (const char* name : kDisplayVariables)
            env.set(name, {});
        env.set("QT_PLUGIN_PATH", BRIXOLAN_BROKEN_PLUGIN_PATH);
        env.set("QT_QPA_PLATFORM", "offscreen");
        const DisplayProbe::Finding found = DisplayProbe::look();
        QVERIFY(!found.answers);
        QVERIFY2(found.unanswered.startsWith("the Qt platform plugin \"offscreen\" cannot be loaded: ") &&
                     found.unanswered.contains("vanishing"),
                 found.unanswered.constData());
    }

    // Where the abstract name of an X display is refused (a network
    // namespace of its own, as a sandbox gives), libxcb goes on to the
    // display's socket file, and so does the look: the game starts there,
    // with no TCP listener beside it.
    void theSocketFileWhereTheAbstractNameIsRefused() {
        if (!m_xUp) QSKIP(qPrintable(m_xWhy));
        const QString number = m_x.display().mid(1).section(QLatin1Char('.'), 0, 0);
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number))
            QSKIP("the X server has no socket file in /tmp/.X11-unix (that folder is not this user's to "
                  "write in)");
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty()) QSKIP("unshare (util-linux) is not installed");
        // Root makes the namespace itself; any other user in a user
        // namespace of its own, where the system allows it.
        QStringList options{QStringLiteral("--fork"), QStringLiteral("--net")};
        if (::geteuid() != 0) options << QStringLiteral("--map-root-user");
        QProcess probe;
        probe.start(unshare, options + QStringList{QStringLiteral("true")});
        if (!probe.waitForFinished(RealProgram::kWaitMs) || probe.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("no network namespace can be made here: ") +
                             QString::fromLocal8Bit(probe.readAllStandardError())));
        RealProgram program;
        QVERIFY(program.makeFolders());
        program.launcher = QStringList{unshare} + options;
        for (const char* name : kDisplayVariables)
            program.rawEnvironment.insert(name, {});
        program.rawEnvironment.insert("DISPLAY", m_x.display().toLatin1());
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
    }

    // The program itself where its platform would not start: its saved
    // game goes to the copy running (status 0, and nothing on stderr);
    // with no copy, one line names what did not answer, and the launch ends
    // with status 1. Never Qt's abort, nor its wait for ever, nor a word of
    // a display's client library.
    void aDisplayThatDoesNotAnswer_data() {
        QTest::addColumn<QByteArrayList>("environment");
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<bool>("copyRuns");
        const auto row = [](const char* name, const QByteArrayList& environment, const QByteArray& named) {
            for (const bool copy : {true, false})
                QTest::addRow("%s, %s", name, copy ? "a copy runs" : "no copy")
                    << environment << named << copy;
        };
        row("an X display nobody serves", {"DISPLAY=:@N"},
            "(the X display \":@N\" cannot be reached: Connection refused)");
        row("a Wayland name nobody serves", {"WAYLAND_DISPLAY=wayland-99"}, "(the Wayland display \"");
        row("a platform Qt has no plugin for", {"QT_QPA_PLATFORM=bogus"},
            "(no Qt platform plugin \"bogus\" is installed)");
        row("a Wayland socket handed down that is no socket", {"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET=0"},
            "(the Wayland socket handed down (WAYLAND_SOCKET=0) is not a socket)");
        row("an X display that never answers", {"DISPLAY=:@L"},
            "(the X display \":@L\" does not answer within 5 s)");
        row("an X server refusing this program", {"DISPLAY=@A", "XAUTHORITY=@E/none"},
            "(the X display \"@A\" refuses this program: Authorization required, but no authorization "
            "protocol "
            "specified)");
        // What Xlib, libxcb, libwayland or Qt would refuse after the look:
        // Qt would abort, hang or crash there.
        row("an X setup reply whose vendor length is 0", {"DISPLAY=:{vendor0}"},
            "(the X display \":{vendor0}\" answers as no X server does (a setup longer than its parts))");
        row("an X greeting, then silence", {"DISPLAY=:{silence}"},
            "(the X display \":{silence}\" does not answer within 5 s)");
        row("an X display sending random bytes", {"DISPLAY=:{random}"}, "(the X display \":{random}\" ");
        // What the display says is said in one line, and no longer.
        row("an X authentication reply of 0xFFFF words", {"DISPLAY=:{long}"},
            "(the X display \":{long}\" refuses this program: " + QByteArray(197, 'A') + "...)");
        row("an X display whose queue is full", {"DISPLAY=:{backlog}"},
            "(the X display \":{backlog}\" does not answer within 5 s)");
        row("a Wayland error", {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY={werror}"},
            "(the Wayland display \"{werror}\" refuses this program: the test compositor refuses this "
            "client)");
        row("garbage after a Wayland accept", {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY={wgarbage}"},
            "(the Wayland display \"{wgarbage}\" answers as no Wayland compositor does)");
        row("a UDP socket handed down", {"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET={udp}"},
            "(the Wayland socket handed down (WAYLAND_SOCKET={udp}) is not a stream socket of the Unix "
            "family)");
        row("a listening socket handed down", {"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET={listening}"},
            "(the Wayland socket handed down (WAYLAND_SOCKET={listening}) is a listening socket)");
        row("a silent socket pair handed down", {"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET={pair}"},
            "(the Wayland socket handed down (WAYLAND_SOCKET={pair}) does not answer within 5 s)");
        row("an authority file of /dev/zero", {"DISPLAY=@X", "XAUTHORITY=/dev/zero"},
            "(the X authority file \"/dev/zero\" (XAUTHORITY) is not a regular file)");
        row("an authority file no one writes", {"DISPLAY=@X", "XAUTHORITY={fifo}"},
            "(the X authority file \"{fifo}\" (XAUTHORITY) is not a regular file)");
        row("the minimal platform", {"QT_QPA_PLATFORM=minimal"},
            "(the Qt platform \"minimal\" shows the game on no screen)");
    }
    void aDisplayThatDoesNotAnswer() {
        QFETCH(QByteArrayList, environment);
        QFETCH(QByteArray, named);
        QFETCH(bool, copyRuns);
        if (const QString why = unavailable(environment.join(' ')); !why.isEmpty()) QSKIP(qPrintable(why));
        LaunchBesideACopy launch;
        RealProgram& program = launch.program;
        QVERIFY(copyRuns ? launch.makeCopy() : program.makeFolders());
        const QString game = program.path(QStringLiteral("Documents/g.brixolan"));
        writeAll(game, "Nb Trous :@: 4\r\n");
        for (const char* name : kDisplayVariables)
            program.rawEnvironment.insert(name, {});
        for (const QByteArray& variable : environment) {
            const qsizetype equals = variable.indexOf('=');
            program.rawEnvironment.insert(variable.left(equals), fill(variable.mid(equals + 1)));
        }
        QVERIFY(launch.run({QFile::encodeName(game)}));
        QProcess& process = program.process;
        const QByteArray said = process.readAllStandardError();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, said.constData());
        if (copyRuns) {
            QVERIFY2(process.exitCode() == 0, said.constData());
            QCOMPARE(process.readAllStandardOutput(), kHandedOver);
            QCOMPARE(said, QByteArray());
            QCOMPARE(launch.received, QList<QStringList>{QStringList{game}});
        } else {
            QCOMPARE(process.exitCode(), 1);
            QVERIFY(process.readAllStandardOutput().isEmpty());
            QVERIFY2(said.startsWith("brixolan: \"" + QFile::encodeName(game) +
                                     "\" not opened: no display to show the game on " + fill(named)) &&
                         said.endsWith(", and no copy running to hand over to\n") && said.count('\n') == 1,
                     said.constData());
        }
    }

    // A display that answers starts the game: a compositor named by
    // WAYLAND_DISPLAY with DISPLAY unset, and a Wayland session's wayland-0
    // in the runtime folder, asked for or the session's.
    void aDisplayThatAnswers_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("WAYLAND_DISPLAY alone") << QByteArray("WAYLAND_DISPLAY") << QByteArray("@W");
        QTest::newRow("wayland asked for, wayland-0") << QByteArray("QT_QPA_PLATFORM") << QByteArray("wayland");
        QTest::newRow("a Wayland session, wayland-0") << QByteArray("XDG_SESSION_TYPE") << QByteArray("wayland");
    }
    void aDisplayThatAnswers() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        if (!m_compositorUp) QSKIP(qPrintable(m_compositorWhy));
        RealProgram program;
        QVERIFY(program.makeFolders());
        QVERIFY(linkWaylandZero(program.runtime()));
        for (const char* name : kDisplayVariables)
            program.rawEnvironment.insert(name, {});
        program.rawEnvironment.insert(variable, fill(value));
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
    }

    // An X server that ends with its last client (Xwayland started on
    // demand, Xvfb -terminate): the launch's look at it must not be that
    // last client, or Qt finds no server. A server with no other client
    // resets the same way, under the connection Qt makes.
    void anXServerThatEndsWithItsLastClient() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) QSKIP("Xvfb is not installed (scripts/setup.sh --with-tests installs it)");
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-terminate")});
        while (!server.canReadLine() && server.waitForReadyRead(RealProgram::kWaitMs)) {
        }
        const QByteArray number = server.readLine().trimmed();
        QVERIFY2(!number.isEmpty(), server.readAllStandardError().constData());
        RealProgram program;
        QVERIFY(program.makeFolders());
        for (const char* name : kDisplayVariables)
            program.rawEnvironment.insert(name, {});
        program.rawEnvironment.insert("DISPLAY", ':' + number);
        QVERIFY2(program.startAndWait(), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        // It ends with the program, its last client.
        QVERIFY(server.waitForFinished(RealProgram::kWaitMs));
    }
};

BRIXOLAN_TEST_MAIN(TestUnreachableDisplay)
#include "tst_unreachabledisplay.moc"
