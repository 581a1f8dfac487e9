// A launch whose display is set but does not answer (an X display nobody
// serves, an ssh forwarding that is gone, a Wayland socket nobody serves)
// takes the road of a launch without a display, where Qt would abort: its
// documents go to the copy running, or one line names the display and the
// launch ends with status 1. What counts is what Qt's platform would connect
// to, in Qt's own order of platforms, not which variables are set: a Wayland
// session's compositor at wayland-0 is found without WAYLAND_DISPLAY.

#include "FileItems.h"
#include "HeadlessCompositor.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "LaunchBesideACopy.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "launch/DisplayProbe.h"
#include "launch/SingleInstance.h"

#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

const QByteArray kHandedOver = "Brixolan is already running for this data folder: handed over to it.\n";
// What Qt prints when it aborts for want of a platform.
const QByteArray kQtAborts = "Reinstalling the application may fix this problem";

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

// An X display number that no server serves here: no socket of that number,
// by path or in the abstract namespace, and nothing at its TCP port.
int unservedDisplayNumber() {
    const QByteArray sockets = readAll(QStringLiteral("/proc/net/unix"));
    for (int n = 9999; n > 1000; --n) {
        const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(n);
        if (QFileInfo::exists(QString::fromLatin1(name)) || sockets.contains(name + '\n') || tcpAnswers(6000 + n))
            continue;
        return n;
    }
    return -1;
}

// The variables that choose the platform and its display, all unset but
// those given.
void displayEnvironment(QMap<QByteArray, QByteArray>& raw, const QMap<QByteArray, QByteArray>& given) {
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        raw.insert(name, given.value(name));
}

} // namespace

class TestUnreachableDisplay : public QObject {
    Q_OBJECT

    int m_unserved = -1;
    PrivateXServer m_x;
    QString m_xWhy;
    bool m_xUp = false;
    HeadlessCompositor m_compositor{HeadlessCompositor::Weston};
    QString m_compositorWhy;
    bool m_compositorUp = false;
    // A runtime folder whose wayland-0 is the compositor's socket, and one
    // where nobody serves.
    QTemporaryDir m_session;
    QTemporaryDir m_empty;

    // `text` with the displays of this run put in: @N the number nobody
    // serves, @X the X server, @W the compositor's socket, @R the runtime
    // folder of its wayland-0, @E the empty runtime folder.
    QByteArray fill(QByteArray text) const {
        return text.replace("@N", QByteArray::number(m_unserved))
            .replace("@X", m_x.display().toLatin1())
            .replace("@W", QFile::encodeName(m_compositor.socket()))
            .replace("@R", QFile::encodeName(m_session.path()))
            .replace("@E", QFile::encodeName(m_empty.path()));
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
        m_compositorUp = m_compositor.start(m_compositorWhy);
        QVERIFY(m_session.isValid() && m_empty.isValid());
        if (m_compositorUp) QVERIFY(linkWaylandZero(m_session.path()));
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
        row("an X display nobody serves", {"DISPLAY=:@N"}, false, "the X display \":@N\" does not answer");
        row("an ssh forwarding that is gone", {"DISPLAY=localhost:@N.0"}, false,
            "the X display \"localhost:@N.0\" does not answer");
        row("an X server", {"DISPLAY=@X"}, true);
        row("an X server without the screen asked for", {"DISPLAY=@X.3"}, false,
            "the X display \"@X.3\" does not answer");
        row("a Wayland name nobody serves", {"WAYLAND_DISPLAY=wayland-99", "XDG_RUNTIME_DIR=@E"}, false,
            "the Wayland display \"@E/wayland-99\" does not answer; DISPLAY is not set");
        row("a compositor by its path, no DISPLAY", {"WAYLAND_DISPLAY=@W"}, true);
        row("a Wayland session's wayland-0", {"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=@R"}, true);
        row("wayland asked for, wayland-0", {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=@R"}, true);
        row("a relative runtime folder", {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=relative"}, false,
            "the Wayland display \"wayland-0\" has no runtime folder (XDG_RUNTIME_DIR)");
        // Qt goes on to X after a Wayland that does not answer, unless
        // Wayland alone is asked for.
        row("wayland alone asked for, an X server", {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=@E", "DISPLAY=@X"},
            false, "the Wayland display \"@E/wayland-0\" does not answer");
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
        const QByteArray all = environment.join(' ');
        if (all.contains("@X") && !m_xUp) QSKIP(qPrintable(m_xWhy));
        if ((all.contains("@W") || all.contains("@R")) && !m_compositorUp) QSKIP(qPrintable(m_compositorWhy));
        ScopedEnvironment env;
        for (const char* name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"})
            env.set(name, {});
        for (const QByteArray& variable : environment) {
            const qsizetype equals = variable.indexOf('=');
            env.set(variable.left(equals).constData(), fill(variable.mid(equals + 1)));
        }
        const DisplayProbe::Finding found = DisplayProbe::look();
        QCOMPARE(found.answers, answers);
        if (!answers) QCOMPARE(found.unanswered, fill(unanswered));
    }

    // A socket the compositor's launcher handed down (WAYLAND_SOCKET) is
    // the connection itself, open or not.
    void aSocketHandedDown() {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
        ScopedEnvironment env;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"})
            env.set(name, {});
        env.set("QT_QPA_PLATFORM", "wayland");
        env.set("WAYLAND_SOCKET", QByteArray::number(pair[0]));
        QVERIFY(DisplayProbe::look().answers);
        ::close(pair[0]);
        ::close(pair[1]);
        QVERIFY(!DisplayProbe::look().answers);
    }

    // The program itself with a display that does not answer: its saved
    // game goes to the copy running (status 0); with no copy, the display
    // is named and the launch ends with status 1. Never Qt's abort.
    void aDisplayThatDoesNotAnswer_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<bool>("copyRuns");
        for (const bool copy : {true, false}) {
            const char* const with = copy ? "a copy runs" : "no copy";
            QTest::addRow("an X display nobody serves, %s", with)
                << QByteArray("DISPLAY") << QByteArray(":@N") << QByteArray("the X display \":@N\"") << copy;
            QTest::addRow("a Wayland name nobody serves, %s", with)
                << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-99")
                << QByteArray("the Wayland display \"") << copy;
        }
    }
    void aDisplayThatDoesNotAnswer() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, named);
        QFETCH(bool, copyRuns);
        LaunchBesideACopy launch;
        RealProgram& program = launch.program;
        QVERIFY(copyRuns ? launch.makeCopy() : program.makeFolders());
        const QString game = program.path(QStringLiteral("Documents/g.brixolan"));
        writeAll(game, "Nb Trous :@: 4\r\n");
        displayEnvironment(program.rawEnvironment, {{variable, fill(value)}});
        QVERIFY(launch.run({QFile::encodeName(game)}));
        QProcess& process = program.process;
        const QByteArray said = process.readAllStandardError();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, said.constData());
        QVERIFY2(!said.contains(kQtAborts), said.constData());
        if (copyRuns) {
            QVERIFY2(process.exitCode() == 0, said.constData());
            QCOMPARE(process.readAllStandardOutput(), kHandedOver);
            QCOMPARE(launch.received, QList<QStringList>{QStringList{game}});
        } else {
            QCOMPARE(process.exitCode(), 1);
            QVERIFY(process.readAllStandardOutput().isEmpty());
            QVERIFY2(said.startsWith("brixolan: ") && said.contains(fill(named)), said.constData());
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
        displayEnvironment(program.rawEnvironment, {{variable, fill(value)}});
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
        displayEnvironment(program.rawEnvironment, {{"DISPLAY", ':' + number}});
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
