// The update check end to end against servers this test starts on 127.0.0.1:
// plain HTTP answers, an HTTPS server whose certificate does not verify, a
// redirect to another origin, a server that never answers or answers too
// slowly or too much, and the menu command while the quiet check of start-up
// is still pending.

#include "CommandFixture.h"
#include "TestMain.h"
#include "app/Menubar.h"
#include "mainwindow/UpdateCheck.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "util/ModuleLoader.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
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

constexpr int kWaitMs = 15000;
// Our time limit, said as a time-out (4), not as a cancel.
const QString kTimedOut = QStringLiteral("\n \nServer Error 4 Socket operation timed out");

QByteArray httpResponse(int status, const QByteArray& body, const QByteArray& extraHeaders = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + extraHeaders +
           "Content-Type: text/plain; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A small HTTP server on 127.0.0.1 (over TLS when given a configuration).
// `respond` answers a request path with the whole response; an empty answer
// keeps the connection open without a word (the socket goes to `held`).
// `serve`, when set, takes the socket instead, to answer at its own pace.
class LocalServer : public QObject {
public:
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

    QUrl base(const QString& scheme = QStringLiteral("http")) const {
        return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(m_server->serverPort()));
    }
    bool listening() const { return m_server->isListening(); }

    quint16 port() const { return m_server->serverPort(); }

    // Answers the requests kept waiting, on the connections still open.
    void answerHeld(const QByteArray& answer) {
        for (QTcpSocket* socket : std::as_const(held)) {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) continue;
            socket->write(answer);
            socket->disconnectFromHost();
        }
    }

    std::function<QByteArray(const QByteArray& path)> respond;
    std::function<void(QTcpSocket* socket)> serve;
    QList<QByteArray> paths;
    QList<QByteArray> heads; // each request's line and headers
    QList<QPointer<QTcpSocket>> held;
    int handshakes = 0;

private:
    void take() {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            auto* buffer = new QByteArray;
            connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                if (!buffer->contains("\r\n\r\n")) return;
                const QByteArray path = buffer->left(buffer->indexOf("\r\n")).split(' ').value(1);
                heads.append(buffer->left(buffer->indexOf("\r\n\r\n")));
                buffer->clear();
                paths.append(path);
                if (serve) return serve(socket);
                const QByteArray answer = respond ? respond(path) : QByteArray();
                if (answer.isEmpty()) {
                    held.append(socket);
                    return;
                }
                socket->write(answer);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer* m_server = nullptr;
};

// The program's own version, as the build gives it, and the box that says
// a version text naming it is up to date.
const QString kThisVersion = QStringLiteral(BRIXOLAN_VERSION);
const QString kUpToDate = QString::fromUtf16(u"Cette version est à jour.\n \nv.") + kThisVersion;

// Line 2, the release page, lies on the server's own host and port.
QByteArray versionText(const LocalServer& server, const QString& version) {
    return "Release Notes\nhttps://127.0.0.1:" + QByteArray::number(server.port()) + "/brixolan/\nv." +
           version.toUtf8() + "\n-- Faster -- Safer\n";
}

constexpr int kMaxReplyBytes = 64 * 1024;

// A version text naming a newer version, filled up with note lines to
// exactly `size` bytes.
QByteArray versionTextOfSize(const LocalServer& server, int size) {
    QByteArray text = versionText(server, QStringLiteral("9.9.9"));
    const QByteArray line = QByteArray(79, 'n') + '\n';
    while (text.size() + line.size() <= size)
        text += line;
    text += QByteArray(size - text.size(), 'n');
    return text;
}

// Response headers without a length: the body ends when the server closes.
const QByteArray kOpenEndedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";

} // namespace

class TestLoopback : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();

    // A window that is open and idle, reporting every outcome.
    WinMain* idleWindow() {
        auto* win = new WinMain();
        Fncts::DrapMenu = true;
        Fncts::AinitProg = true;
        Fncts::AlertVerAjour = true;
        return win;
    }

    int pendingReplies(WinMain* win) { return win->URLCnctVerMaJ()->findChildren<QNetworkReply*>().size(); }

private slots:
    void initTestCase() {
        // Straight to 127.0.0.1, whatever proxy the machine names.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        App::get()._ApplicationAddMenuHandlers();
    }

    void init() {
        test::resetForNewLaunch();
        // Never the real host, even in a test that forgets to set its own.
        UpdateCheck::SetEndpointForTests(QUrl(QStringLiteral("http://127.0.0.1:9")), 5000);
    }

    void cleanupTestCase() {
        delete WinMain::current();
        UpdateCheck::SetEndpointForTests(QUrl(), 0);
    }

    // clang-format off
    void plainHttpAnswers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("version"); // empty: a 404 page
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("icon");
        QTest::newRow("up to date") << 200 << kThisVersion
                                    << kUpToDate << 0;
        QTest::newRow("newer version")
            << 200 << "1.7.0"
            << QString::fromUtf16(u"Une nouvelle mise à jour est disponible.\n \nv.1.7.0\n• Faster\n• Safer") << 0;
        // A 404 page is text like any other, and not a version text.
        QTest::newRow("404 page is unreadable")
            << 404 << ""
            << QString::fromUtf16(u"Impossible de vérifier les mises à jour pour le moment, veuillez vérifier "
                                  u"votre connexion internet ou réessayer plus tard.")
            << 1;
    }
    // clang-format on
    void plainHttpAnswers() {
        QFETCH(int, status);
        QFETCH(QString, version);
        LocalServer server;
        QVERIFY(server.listening());
        const QByteArray response =
            httpResponse(status, version.isEmpty() ? QByteArray("<html><body>Not Found</body></html>")
                                                   : versionText(server, version));
        server.respond = [&](const QByteArray&) { return response; };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        WinMain* win = idleWindow();
        fp.boxes.answers = {2}; // "Historique" / "Fermer" where there is one

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        QCOMPARE(server.paths, (QList<QByteArray>{"/Zuno/NtVers/Brixolan_V.txt"}));
        QTEST(fp.boxes.requests.first().message, "shown");
        QTEST(fp.boxes.requests.first().icon, "icon");
        if (QByteArray(QTest::currentDataTag()) == "up to date") {
            // The history page lies beside our own request's address.
            QCOMPARE(fp.urls.opened,
                     (QList<QUrl>{server.base().resolved(QUrl("/Zuno/NtVers/Brixolan_AffV.html"))}));
        }
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!win->TimerVerMaJ()->isActive());
    }

    void selfSignedHttpsIsAServerError() {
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
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        QVERIFY(!tls.localCertificate().isNull() && !tls.privateKey().isNull());

        // The name matches and the certificate is well formed: only trust is missing.
        LocalServer server(&tls);
        QVERIFY(server.listening());
        server.respond = [&server](const QByteArray&) {
            return httpResponse(200, versionText(server, "1.7.0"));
        };
        UpdateCheck::SetEndpointForTests(server.base(QStringLiteral("https")), 5000);
        WinMain* win = idleWindow();

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        const QString explanation =
            QStringLiteral("Server Error ") + QString::number(QNetworkReply::SslHandshakeFailedError);
        QVERIFY2(fp.boxes.requests.first().message.contains(explanation),
                 qPrintable(fp.boxes.requests.first().message));
        QCOMPARE(fp.boxes.requests.first().icon, 1);
        QVERIFY(server.handshakes >= 1);
        QVERIFY(server.paths.isEmpty()); // nothing was asked over the unverified channel
    }

    void redirectToAnotherOriginIsRefused() {
        LocalServer other;
        other.respond = [&other](const QByteArray&) {
            return httpResponse(200, versionText(other, kThisVersion));
        };
        LocalServer server;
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
        QVERIFY(other.paths.isEmpty());
    }

    void redirectOnTheSameOriginIsFollowed() {
        LocalServer server;
        server.respond = [&server](const QByteArray& path) {
            if (path == "/moved.txt") return httpResponse(200, versionText(server, kThisVersion));
            return httpResponse(301, "", "Location: /moved.txt\r\n");
        };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        WinMain* win = idleWindow();
        fp.boxes.answers = {2};

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        QCOMPARE(server.paths, (QList<QByteArray>{"/Zuno/NtVers/Brixolan_V.txt", "/moved.txt"}));
        QVERIFY(fp.boxes.requests.first().message.endsWith(QStringLiteral("v." BRIXOLAN_VERSION)));
        // The history page comes from our request, not from where it was moved.
        QCOMPARE(fp.urls.opened,
                 (QList<QUrl>{server.base().resolved(QUrl("/Zuno/NtVers/Brixolan_AffV.html"))}));
    }

    void silentServerTimesOut() {
        LocalServer server; // accepts, reads, never answers
        UpdateCheck::SetEndpointForTests(server.base(), 300);
        WinMain* win = idleWindow();

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        QCOMPARE(server.paths.size(), 1);
        QVERIFY2(fp.boxes.requests.first().message.endsWith(kTimedOut), qPrintable(fp.boxes.requests.first().message));
        QCOMPARE(fp.beeper.count, 1);
    }

    void noServerAtAllIsAServerError() {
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
        QVERIFY(fp.boxes.requests.first().message.contains(QStringLiteral("Server Error ")));
    }

    // The time limit runs from sending to the last byte: a server that drips
    // its answer, one byte at a time and never silent for long, is cut there.
    void drippingServerIsCutAtTheTimeLimit() {
        LocalServer server;
        const QByteArray body = versionText(server, kThisVersion);
        server.serve = [&body](QTcpSocket* socket) {
            socket->write(httpResponse(200, body).chopped(body.size()));
            auto* drip = new QTimer(socket);
            QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, &body, sent = 0]() mutable {
                socket->write(body.mid(sent++, 1));
                if (sent < body.size()) return;
                drip->stop();
                socket->disconnectFromHost();
            });
            drip->start(30);
        };
        UpdateCheck::SetEndpointForTests(server.base(), 300);
        WinMain* win = idleWindow();

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        QVERIFY2(fp.boxes.requests.first().message.endsWith(kTimedOut), qPrintable(fp.boxes.requests.first().message));
    }

    // More than 64 KiB is cut as soon as it is read, however the server
    // frames it. The request asks for the text as it is, so a server cannot
    // slip a small compressed reply past the limit.
    void oversizedReplyIsAServerError_data() {
        QTest::addColumn<QString>("framing");
        QTest::newRow("with its length") << "length";
        QTest::newRow("without a length") << "close";
        QTest::newRow("kept open after the excess") << "open";
        QTest::newRow("deflated against the request") << "deflate";
    }
    void oversizedReplyIsAServerError() {
        QFETCH(QString, framing);
        LocalServer server;
        QByteArray response;
        if (framing == "length") {
            response = httpResponse(200, versionTextOfSize(server, kMaxReplyBytes + 1));
        } else if (framing == "close") {
            response = kOpenEndedHead + versionTextOfSize(server, kMaxReplyBytes + 1);
        } else if (framing == "deflate") {
            // 2 MB of text in a few KB.
            const QByteArray zlib = qCompress(versionTextOfSize(server, 2 * 1024 * 1024)).mid(4);
            response = httpResponse(200, zlib, "Content-Encoding: deflate\r\n");
        }
        if (framing == "open") {
            server.serve = [&server](QTcpSocket* socket) {
                socket->write(kOpenEndedHead + versionTextOfSize(server, kMaxReplyBytes + 1));
            };
        } else {
            server.respond = [&response](const QByteArray&) { return response; };
        }
        // Far beyond the test's patience: only the size may end the transfer.
        UpdateCheck::SetEndpointForTests(server.base(), 60000);
        WinMain* win = idleWindow();

        win->SendUpdateRequest();
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        QVERIFY2(server.heads.first().toLower().contains("\r\naccept-encoding: identity"),
                 server.heads.first().constData());
        const DialogBoxRequest& box = fp.boxes.requests.first();
        QCOMPARE(box.icon, 1);
        QVERIFY2(box.message.startsWith(QString::fromUtf16(u"Impossible de vérifier")),
                 qPrintable(box.message));
        if (framing != "deflate") {
            const QString explanation =
                QStringLiteral("Server Error %1 ").arg(QNetworkReply::OperationCanceledError);
            QVERIFY2(box.message.contains(explanation), qPrintable(box.message));
        }
        QTRY_VERIFY_WITH_TIMEOUT(pendingReplies(win) == 0 && Fncts::DrapMenu, kWaitMs);
    }

    // Exactly 64 KiB is still a reply; its notes are shown cut to 20 lines.
    void replyAtTheLimitShowsItsNotesCut() {
        LocalServer server;
        const QByteArray body = versionTextOfSize(server, kMaxReplyBytes);
        QCOMPARE(body.size(), kMaxReplyBytes);
        server.respond = [&body](const QByteArray&) { return httpResponse(200, body); };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        idleWindow();
        fp.boxes.answers = {2}; // "Fermer"

        App::get().Event_MenuBarSelected();
        QVERIFY(App::get()._AppleVMaJ_Action());
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        const QString message = fp.boxes.requests.first().message;
        QVERIFY2(message.startsWith(QString::fromUtf16(
                     u"Une nouvelle mise à jour est disponible.\n \nv.9.9.9\n• Faster\n• Safer\nnnnn")),
                 qPrintable(message.left(200)));
        // The message, a blank line, the version line, then 20 lines of notes.
        QCOMPARE(message.split(QLatin1Char('\n')).size(), 3 + 20);
        QVERIFY(message.endsWith(QChar(0x2026)));
    }

    // Start-up sends the quiet check and goes on; the player then asks from
    // the menu. The menu's own reply is reported, and the quiet one, whether
    // it comes after the menu's or had come and was not read yet, adds no box.
    void menuCheckDropsPendingQuietOne_data() {
        QTest::addColumn<bool>("quietStored");
        QTest::newRow("quiet reply comes after the menu's") << false;
        QTest::newRow("quiet reply stored, not yet read") << true;
    }
    void menuCheckDropsPendingQuietOne() {
        QFETCH(bool, quietStored);
        LocalServer server;
        const QByteArray upToDate = httpResponse(200, versionText(server, kThisVersion));
        server.respond = [&](const QByteArray&) {
            // The quiet request waits, or, when its reply is to be stored at
            // once, the menu's does, so that it cannot replace that text.
            return server.paths.size() == (quietStored ? 2 : 1) ? QByteArray() : upToDate;
        };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        App& app = App::get();
        WinMain& win = WinMain::get();
        QCOMPARE(win.ThrNo, qint16(15));
        app.AutoCheckUpdt = true;
        app.DateDerLaunch = app.DateDuJour.addDays(-1);
        win.ThrPd1 = true; // a complete game was read: no about box
        // A piece carried on the board keeps the reader waiting.
        app.OpEnCours = quietStored;
        win.TimerDoEv_Action();
        QVERIFY(Fncts::AinitProg); // start-up did not wait for the answer
        QVERIFY(!Fncts::AlertVerAjour);
        QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 1, kWaitMs);
        if (quietStored) {
            QTRY_VERIFY_WITH_TIMEOUT(!Fncts::TexteVerMaJ.isEmpty() && pendingReplies(&win) == 0, kWaitMs);
            app.OpEnCours = false;
        }

        app.Event_MenuBarSelected();
        QVERIFY(app.MenuItemChosen(AppleVMaJ()));
        if (quietStored)
            QTRY_VERIFY_WITH_TIMEOUT(!win.TimerVerMaJ()->isActive(), kWaitMs); // the stored text is settled
        else
            QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs); // the menu's reply came first
        QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 2, kWaitMs);
        server.answerHeld(upToDate);
        QTRY_VERIFY_WITH_TIMEOUT(pendingReplies(&win) == 0 && Fncts::TexteVerMaJ.isEmpty() &&
                                     !win.TimerVerMaJ()->isActive() && Fncts::DrapMenu,
                                 kWaitMs);
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.requests.first().message,
                 kUpToDate);
        QVERIFY(Fncts::AlertVerAjour);
    }

    void menuCommandFollowsItsItem() {
        LocalServer server;
        server.respond = [&server](const QByteArray&) {
            return httpResponse(200, versionText(server, kThisVersion));
        };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        App& app = App::get();
        WinMain* win = idleWindow();

        Fncts::DrapMenu = false; // busy: the item opens disabled
        app.Event_MenuBarSelected();
        QVERIFY(app._AppleVMaJ_Action());
        QCOMPARE(pendingReplies(win), 0);

        Fncts::DrapMenu = true;
        app.Event_MenuBarSelected();
        QVERIFY(app._AppleVMaJ_Action());
        QVERIFY(app._AppleVMaJ_Action());
        QCOMPARE(pendingReplies(win), 2); // twice chosen, twice sent
        QVERIFY(Fncts::DrapMenu);         // sending leaves the board alone
        QTRY_COMPARE_WITH_TIMEOUT(server.paths.size(), 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(fp.boxes.requests.size() >= 1 && Fncts::TexteVerMaJ.isEmpty() &&
                                     !win->TimerVerMaJ()->isActive(),
                                 kWaitMs);
    }

    // The check goes through the network module, loaded at the first one;
    // without it, or with a file there that is no library, the check the
    // player asked for says it could not check, as after a network error.
    void explicitCheckGoesThroughItsModule_data() {
        QTest::addColumn<QString>("module"); // "": the program's own
        QTest::addColumn<bool>("answered");
        QTest::newRow("the module beside the program") << "" << true;
        QTest::newRow("no module") << "none" << false;
        QTest::newRow("not a library") << "garbage" << false;
    }
    void explicitCheckGoesThroughItsModule() {
        QFETCH(QString, module);
        QFETCH(bool, answered);
        QTemporaryDir folder;
        if (module == "garbage") {
            QFile file(folder.filePath("brixolan-network.so"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a library") > 0);
        }
        if (!module.isEmpty()) ModuleLoader::setFoldersForTests({folder.path()});
        const auto restore = qScopeGuard([] { ModuleLoader::setFoldersForTests({}); });
        LocalServer server;
        server.respond = [&server](const QByteArray&) {
            return httpResponse(200, versionText(server, kThisVersion));
        };
        UpdateCheck::SetEndpointForTests(server.base(), 5000);
        idleWindow();
        fp.boxes.answers = {1};

        App::get().Event_MenuBarSelected();
        QVERIFY(App::get()._AppleVMaJ_Action());
        QTRY_COMPARE_WITH_TIMEOUT(fp.boxes.requests.size(), 1, kWaitMs);
        const DialogBoxRequest& box = fp.boxes.requests.first();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const bool mapped = maps.readAll().contains("/brixolan-network.so");
        if (answered) {
            QCOMPARE(box.message, kUpToDate);
            QCOMPARE(server.paths.size(), 1);
            QVERIFY(mapped);
        } else {
            QVERIFY2(box.message.startsWith(QString::fromUtf16(u"Impossible de vérifier")) &&
                         box.message.contains(QStringLiteral("\n \nServer Error %1 ")
                                                  .arg(UpdateConnection::kNoModuleError)),
                     qPrintable(box.message));
            QCOMPARE(box.icon, 1);
            QCOMPARE(fp.beeper.count, 1);
            QVERIFY(server.paths.isEmpty());
        }
        QVERIFY(Fncts::DrapMenu);
    }
};

BRIXOLAN_TEST_MAIN(TestLoopback)
#include "tst_updateloopback.moc"
