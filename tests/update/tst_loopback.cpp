// The update check end to end against servers this test starts on 127.0.0.1:
// plain HTTP answers, an HTTPS server whose certificate does not verify, a
// redirect to another origin, a server that never answers, and the menu
// command while the quiet check of start-up is still pending.

#include "../commands/CommandFixture.h"
#include "TestMain.h"
#include "app/Menubar.h"
#include "mainwindow/UpdateCheck.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// Upper bound for every QTRY wait below; it is far above the 5000 ms and 300 ms request timeouts
// the tests set, so the update check's own timeout or error always arrives before the wait gives
// up.
constexpr int kWaitMs = 15000;

// Builds a whole HTTP/1.1 answer whose reason phrase is always "Status", whatever the code. Each
// header in `extraHeaders` must end in "\r\n", since it goes between the status line and
// Content-Type. For example, (302, "", "Location: /x\r\n") yields the status line, the Location
// header, Content-Length: 0 and a blank line. "Connection: close" matches the server hanging up
// after each write.
QByteArray httpResponse(int status, const QByteArray& body, const QByteArray& extraHeaders = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + extraHeaders +
           "Content-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A small HTTP server on 127.0.0.1 (over TLS when given a configuration).
// `respond` answers a request path with the whole response; an empty answer
// keeps the connection open without a word.
class LocalServer : public QObject {
public:
    // With a TLS configuration the server counts each encryption handshake it starts. QSslServer
    // hands a socket to nextPendingConnection only once that handshake completes, so `handshakes`
    // can rise while `paths` stays empty. Listening on port 0 picks a free port; a failure shows
    // in listening() rather than here.
    explicit LocalServer(const QSslConfiguration* tls = nullptr) {
        if (tls) {
            auto* ssl = new QSslServer(this);
            ssl->setSslConfiguration(*tls);
            connect(ssl, &QSslServer::startedEncryptionHandshake, this, [this] { ++handshakes; });
            m_server = ssl;
        } else {
            m_server = new QTcpServer(this);
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &LocalServer::take);
        m_server->listen(QHostAddress::LocalHost);
    }

    // Gives scheme, host and port only, with no path; tests resolve or append their own paths onto
    // it.
    QUrl base(const QString& scheme = QStringLiteral("http")) const {
        return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_server->serverPort()));
    }
    bool listening() const { return m_server->isListening(); }

    // An unset function is treated like an empty answer: the request is recorded and the
    // connection stays open with nothing written.
    std::function<QByteArray(const QByteArray& path)> respond;
    // Request paths in the order their header blocks arrived, one entry per request, whether
    // answered or not.
    QList<QByteArray> paths;
    int handshakes = 0;

private:
    // Drains every pending connection in one call. Each socket is parented to the server so it
    // dies with it, and gets its own heap buffer, freed when that socket is destroyed.
    void take() {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            auto* buffer = new QByteArray;
            connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // Waits for the blank line ending the headers; any request body is never read.
                if (!buffer->contains("\r\n\r\n")) return;
                // Takes the second space-separated token of the request line, e.g. "GET /moved.txt
                // HTTP/1.1" gives "/moved.txt"; value(1) yields an empty path when there is none.
                const QByteArray path = buffer->left(buffer->indexOf("\r\n")).split(' ').value(1);
                // Cleared before answering, so a further request on the same connection is parsed
                // from its own first line.
                buffer->clear();
                paths.append(path);
                const QByteArray answer = respond ? respond(path) : QByteArray();
                if (answer.isEmpty()) return;
                socket->write(answer);
                // Closes after the write is flushed, matching the "Connection: close" header of
                // httpResponse.
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer* m_server = nullptr;
};

// A four-line version text: a title, an address, "v." followed by the version, and notes split by
// "--"; the newer-version row expects those notes shown as bullet lines.
QByteArray versionText(const QString& version) {
    return "Release Notes\nhttps://127.0.0.1/brixolan/\nv." + version.toUtf8() + "\n-- Faster -- Safer\n";
}

} // namespace

class TestLoopback : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();

    // A window that is open and idle, reporting every outcome.
    WinMain* idleWindow() {
        // The three flags are set after the window is built, so they hold whatever its constructor
        // left them as.
        auto* win = new WinMain();
        Fncts::DrapMenu = true;
        Fncts::AinitProg = true;
        Fncts::AlertVerAjour = true;
        return win;
    }

    // Counts the QNetworkReply objects still alive under the update connection object, which is
    // how the tests see how many requests were sent and not yet cleaned up.
    int pendingReplies(WinMain* win) { return win->URLCnctVerMaJ()->findChildren<QNetworkReply*>().size(); }

private slots:
    void initTestCase() {
        // Straight to 127.0.0.1, whatever proxy the machine names.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Wired once for the whole case, so the menu commands used by the last two tests reach
        // their handlers.
        App::get()._ApplicationAddMenuHandlers();
    }

    void init() {
        // Each test starts from a fresh launch state, including the fake platform's recorded
        // boxes, URLs and beeps.
        test::resetForNewLaunch();
        // Never the real host, even in a test that forgets to set its own.
        UpdateCheck::SetEndpointForTests(QUrl(QStringLiteral("http://127.0.0.1:9")), 5000);
    }

    void cleanupTestCase() {
        // The window left from the last test is deleted, and an empty endpoint with a zero timeout
        // is set back.
        delete WinMain::current();
        UpdateCheck::SetEndpointForTests(QUrl(), 0);
    }

    // clang-format off
    void plainHttpAnswers_data() {
        // `icon` is the index the box is asked to show: 0 for both readable answers, 1 for the
        // failure message.
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("icon");
        QTest::newRow("up to date") << httpResponse(200, versionText("1.6.9"))
                                    << QString::fromUtf16(u"Cette version est à jour.\n \nv.1.6.9") << 0;
        QTest::newRow("newer version")
            << httpResponse(200, versionText("1.7.0"))
            << QString::fromUtf16(u"Une nouvelle mise à jour est disponible.\n \nv.1.7.0\n• Faster\n• Safer") << 0;
        // A 404 page is text like any other, and not a version text.
        QTest::newRow("404 page is unreadable")
            << httpResponse(404, "<html><body>Not Found</body></html>")
            << QString::fromUtf16(u"Impossible de vérifier les mises à jour pour le moment, veuillez vérifier "
                                  u"votre connexion internet ou réessayer plus tard.")
            << 1;
    }
    // clang-format on
    void plainHttpAnswers() {
        QFETCH(QByteArray, response);
        LocalServer server;
        QVERIFY(server.listening());
        // Captures the fetched row by reference; `response` is declared before `server`, so it
        // outlives every call the server makes.
        server.respond = [&](const QByteArray&) { return response; };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        WinMain* win = idleWindow();
        // Scripts button 2 as the first box's answer; in the up-to-date row that is what opens the
        // history page checked below.
        fp.boxes.answers = {2}; // "Historique" / "Fermer" where there is one

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        // Exactly one path proves the check neither retried nor asked anything else.
        QCOMPARE(server.paths, (QList<QByteArray>{"/Zuno/NtVers/Brixolan_V.txt"}));
        QTEST(fp.boxes.requests.first().message, "shown");
        QTEST(fp.boxes.requests.first().icon, "icon");
        if (QByteArray(QTest::currentDataTag()) == "up to date") {
            // The history page lies beside our own request's address.
            QCOMPARE(fp.urls.opened,
                     (QList<QUrl>{server.base().resolved(QUrl("/Zuno/NtVers/Brixolan_AffV.html"))}));
        }
        // After the box closes the board is idle again and the update timer is stopped.
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!win->TimerVerMaJ()->isActive());
    }

    void selfSignedHttpsIsAServerError() {
        // The certificate is made fresh each run, so openssl must be on the PATH; without it the
        // test is skipped rather than failed.
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            QSKIP("openssl is needed to make the throwaway certificate (scripts/setup.sh)");
        QVERIFY2(QSslSocket::supportsSsl(), "Qt's TLS backend is missing");
        QTemporaryDir dir;
        QProcess make;
        make.start(openssl,
                   {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem"), "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        QVERIFY(make.waitForFinished(30000));
        QCOMPARE(make.exitCode(), 0);
        QFile certFile(dir.filePath("cert.pem")), keyFile(dir.filePath("key.pem"));
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(certFile.readAll()));
        // The algorithm given to QSslKey must match the EC key made above; the null checks below
        // catch a file that failed to parse.
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        QVERIFY(!tls.localCertificate().isNull() && !tls.privateKey().isNull());

        // The name matches and the certificate is well formed: only trust is missing.
        LocalServer server(&tls);
        QVERIFY(server.listening());
        server.respond = [](const QByteArray&) { return httpResponse(200, versionText("1.7.0")); };
        UpdateCheck::SetEndpointForTests(server.base(QStringLiteral("https")), 5000);
        WinMain* win = idleWindow();

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        // The message is expected to carry "Server Error " followed by the numeric QNetworkReply
        // error code.
        const QString explanation =
            QStringLiteral("Server Error ") + QString::number(QNetworkReply::SslHandshakeFailedError);
        QVERIFY2(fp.boxes.requests.first().message.contains(explanation),
                 qPrintable(fp.boxes.requests.first().message));
        QCOMPARE(fp.boxes.requests.first().icon, 1);
        // At least one started handshake shows the client really reached the TLS server before
        // refusing it.
        QVERIFY(server.handshakes >= 1);
        QVERIFY(server.paths.isEmpty()); // nothing was asked over the unverified channel
    }

    void redirectToAnotherOriginIsRefused() {
        LocalServer other;
        other.respond = [](const QByteArray&) { return httpResponse(200, versionText("1.6.9")); };
        LocalServer server;
        // The Location is absolute and points at the other server's port: same host, different
        // port, so a different origin.
        server.respond = [&](const QByteArray&) {
            return httpResponse(302, "",
                                "Location: " + other.base().toEncoded() + "/Zuno/NtVers/Brixolan_V.txt\r\n");
        };
        QVERIFY(server.listening() && other.listening());
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        WinMain* win = idleWindow();

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        const QString explanation =
            QStringLiteral("Server Error ") + QString::number(QNetworkReply::InsecureRedirectError);
        QVERIFY2(fp.boxes.requests.first().message.contains(explanation),
                 qPrintable(fp.boxes.requests.first().message));
        // The other server never being asked shows the redirect was refused before any request was
        // sent to it.
        QVERIFY(other.paths.isEmpty());
    }

    void redirectOnTheSameOriginIsFollowed() {
        LocalServer server;
        // Every path except "/moved.txt" gets a 301 with a relative Location, which resolves back
        // onto the same server.
        server.respond = [](const QByteArray& path) {
            if (path == "/moved.txt") return httpResponse(200, versionText("1.6.9"));
            return httpResponse(301, "", "Location: /moved.txt\r\n");
        };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        WinMain* win = idleWindow();
        fp.boxes.answers = {2};

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        // Both paths in order: the first request, then the followed redirect on the same origin.
        QCOMPARE(server.paths, (QList<QByteArray>{"/Zuno/NtVers/Brixolan_V.txt", "/moved.txt"}));
        QVERIFY(fp.boxes.requests.first().message.endsWith(QStringLiteral("v.1.6.9")));
        // The history page comes from our request, not from where it was moved.
        QCOMPARE(fp.urls.opened,
                 (QList<QUrl>{server.base().resolved(QUrl("/Zuno/NtVers/Brixolan_AffV.html"))}));
    }

    void silentServerTimesOut() {
        LocalServer server; // accepts, reads, never answers
        // With `respond` unset, take() records the path and writes nothing; the 300 ms timeout
        // then cancels the reply, hence OperationCanceledError below.
        UpdateCheck::SetEndpointForTests(server.base(), 300);
        WinMain* win = idleWindow();

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        QCOMPARE(server.paths.size(), 1);
        const QString explanation =
            QStringLiteral("Server Error ") + QString::number(QNetworkReply::OperationCanceledError);
        QVERIFY2(fp.boxes.requests.first().message.contains(explanation),
                 qPrintable(fp.boxes.requests.first().message));
        // The timed-out check sounds the beeper exactly once.
        QCOMPARE(fp.beeper.count, 1);
    }

    void noServerAtAllIsAServerError() {
        // The probe takes a free port and gives it back when it leaves the scope, so the request
        // meets a closed port.
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        UpdateCheck::SetEndpointForTests(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)), 5000);
        WinMain* win = idleWindow();
        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        // Only the "Server Error " prefix is checked here, not any particular error code.
        QVERIFY(fp.boxes.requests.first().message.contains(QStringLiteral("Server Error ")));
    }

    // Start-up sends the quiet check and goes on; the player then asks from
    // the menu before the server has answered the first request.
    void menuCheckDuringPendingAutomaticOne() {
        LocalServer server;
        int asked = 0;
        // The first request, the quiet start-up one, gets silence and stays pending; every later
        // one gets a current version text.
        server.respond = [&](const QByteArray&) {
            return ++asked == 1 ? QByteArray() : httpResponse(200, versionText("1.6.9"));
        };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        App& app = App::get();
        WinMain& win = WinMain::get();
        QCOMPARE(win.ThrNo, qint16(15));
        // Automatic checking is on and the last launch is set to the day before, so the start-up
        // step sends the quiet check; the test checks for one request path right after.
        app.AutoCheckUpdt = true;
        app.DateDerLaunch = app.DateDuJour.addDays(-1);
        win.ThrPd1 = true; // a complete game was read: no about box
        win.TimerDoEv_Action();
        QVERIFY(Fncts::AinitProg); // start-up did not wait for the answer
        QVERIFY(!Fncts::AlertVerAjour);
        // The quiet request must have reached the server before the menu is used, so both requests
        // overlap.
        QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, kWaitMs);

        // The menu bar is refreshed before the item is chosen, as a real menu opening would do.
        app.Event_MenuBarSelected();
        QVERIFY(app.MenuItemChosen(AppleVMaJ()));
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        // A second request was sent while the first was still unanswered, and the single box shown
        // comes from that second answer.
        QCOMPARE(server.paths.size(), 2);
        QCOMPARE(fp.boxes.requests.first().message,
                 QString::fromUtf16(u"Cette version est à jour.\n \nv.1.6.9"));
        // Once the menu check has reported, AlertVerAjour is true again.
        QVERIFY(Fncts::AlertVerAjour);
    }

    void menuCommandFollowsItsItem() {
        LocalServer server;
        server.respond = [](const QByteArray&) { return httpResponse(200, versionText("1.6.9")); };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        App& app = App::get();
        WinMain* win = idleWindow();

        Fncts::DrapMenu = false; // busy: the item opens disabled
        app.Event_MenuBarSelected();
        // With the board busy the action still reports handled, but no reply is created.
        QVERIFY(app._AppleVMaJ_Action());
        QCOMPARE(pendingReplies(win), 0);

        Fncts::DrapMenu = true;
        app.Event_MenuBarSelected();
        QVERIFY(app._AppleVMaJ_Action());
        QVERIFY(app._AppleVMaJ_Action());
        QCOMPARE(pendingReplies(win), 2); // twice chosen, twice sent
        QVERIFY(Fncts::DrapMenu);         // sending leaves the board alone
        QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 2, kWaitMs);
        // Waits for at least one box and, after it, an empty TexteVerMaJ and a stopped update
        // timer.
        QTRY_VERIFY_WITH_TIMEOUT(fp.boxes.requests.size() >= 1 && Fncts::TexteVerMaJ.isEmpty() &&
                                     !win->TimerVerMaJ()->isActive(),
                                 kWaitMs);
    }
};

BRIXOLAN_TEST_MAIN(TestLoopback)
#include "tst_loopback.moc"
