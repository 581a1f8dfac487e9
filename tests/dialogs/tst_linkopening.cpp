// A link that no program could open: a box in the player's language says so
// and shows the address, to copy, whichever link it was; a failure told
// while a piece is carried waits for its release. The desktop's opener runs
// as Qt would run it, xdg-open (here the test's own, first on PATH), its
// output kept off the game's stderr and its status read; without one, Qt's
// own road, which says nothing either.

#include "CommandFixture.h"
#include "FileItems.h"
#include "GameLanguage.h"
#include "ScopedEnvironment.h"
#include "StderrCapture.h"
#include "TestMain.h"
#include "dialogs/LinkOpening.h"
#include "dialogs/WinInfos.h"
#include "util/Localisation.h"
#include "util/MessageBox.h"
#include "util/WebSite.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace brixolan;
using brixolan::test::FakePlatform;
using brixolan::test::readAll;
using brixolan::test::writeAll;

class TestLinkOpening : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();

private slots:
    void init() {
        fp.reset();
        Fncts::DrapMenu = true;
        App::get().OpEnCours = false;
    }

    // Each kind of link of the game, in the player's language: the help
    // box's FAQ, the about box's web and e-mail addresses (the address alone).
    void linkNotOpenedIsSaid_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("language");
        QTest::newRow("help box's FAQ, French") << "FAQ"
                                                << "fr";
        QTest::newRow("help box's FAQ, German") << "FAQ"
                                                << "de";
        QTest::newRow("about box's web address, Polish") << "web"
                                                         << "pl";
        QTest::newRow("about box's e-mail address, Russian") << "e-mail"
                                                             << "ru";
    }
    void linkNotOpenedIsSaid() {
        QFETCH(QString, link);
        QFETCH(QString, language);
        QCOMPARE(test::speak(language), language);
        const auto french = qScopeGuard([] { test::speak(QStringLiteral("fr")); });
        fp.urls.result = false;
        QString address;
        if (link == QLatin1String("FAQ")) {
            fp.boxes.answers = {Fncts::RepAlternate};
            App::get()._AideAide_Action();
            address = WebSite::Origin() + QStringLiteral("/Zuno/PgAide/Brixolan_FAQ.html");
        } else {
            WinInfos& about = WinInfos::get();
            about.show();
            LinkControl* control = link == QLatin1String("web") ? about.Web2() : about.Email2();
            address = control->text();
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
            about.BoutonOk_Pressed();
        }
        QCOMPARE(fp.urls.opened.size(), 1);
        QVERIFY(!fp.boxes.requests.isEmpty());
        const DialogBoxRequest& box = fp.boxes.requests.last();
        QCOMPARE(box.message, Localisation::Txt_LienNonOuvert() + QStringLiteral("\n \n") + address);
        QVERIFY(box.textSelectable);
        QCOMPARE(box.actionCaption, Localisation::Btn_Ok());
        QCOMPARE(box.cancelCaption, QString());
        QCOMPARE(box.icon, int(Fncts::DiagCaution));
        QCOMPARE(fp.beeper.count, 1);
    }

    // A box now would take a carried piece's release from the player's
    // hand: the failure is said once the piece is down, by the retry
    // timer's action.
    void waitsForACarriedPiece() {
        App::get().OpEnCours = true;
        fp.urls.result = false;
        LinkOpening::open(QUrl(QStringLiteral("https://example.org/")));
        QVERIFY(fp.boxes.requests.isEmpty());
        QTimer* retry = LinkOpening::RetryTimer();
        QVERIFY(retry->isActive());
        retry->stop();
        LinkOpening::RetryTimer_Action();
        QVERIFY(fp.boxes.requests.isEmpty());
        QVERIFY(retry->isActive());
        App::get().OpEnCours = false;
        retry->stop();
        LinkOpening::RetryTimer_Action();
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(fp.boxes.requests.first().message,
                 Localisation::Txt_LienNonOuvert() + QStringLiteral("\n \nhttps://example.org/"));
        QVERIFY(!retry->isActive());
    }

    // The desktop's own opener, with no browser (xdg-open lists on stderr
    // every browser it tried, then ends with 3), with one, and missing
    // (Qt's road then, which finds no browser either).
    void desktopsOpener_data() {
        QTest::addColumn<QString>(
            "xdgOpen"); // its script after the line that notes its call; none: no xdg-open
        QTest::addColumn<bool>("said");
        QTest::newRow("xdg-open finds no browser")
            << "echo '/usr/bin/xdg-open: 882: x-www-browser: not found' >&2\necho noise\nexit 3" << true;
        QTest::newRow("xdg-open opens it") << "exit 0" << false;
        QTest::newRow("no xdg-open, no browser") << QString() << true;
    }
    void desktopsOpener() {
        QFETCH(QString, xdgOpen);
        QFETCH(bool, said);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString called = bin.filePath(QStringLiteral("called"));
        if (!xdgOpen.isEmpty()) {
            const QString script = bin.filePath(QStringLiteral("xdg-open"));
            writeAll(script,
                     "#!/bin/sh\necho \"$$ $*\" > '" + called.toUtf8() + "'\n" + xdgOpen.toUtf8() + '\n');
            QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        }
        test::ScopedEnvironment env;
        env.set("PATH", QFile::encodeName(bin.path()));
        for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
            env.set(name, {});
        Platform::install(static_cast<IUrlOpener*>(nullptr));
        const auto fakeBack = qScopeGuard([this] { Platform::install(&fp.urls); });
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QUrl url(QStringLiteral("https://example.org/a page?b=\u00E9"));
        test::StderrCapture stderrOf;
        LinkOpening::open(url);
        if (!xdgOpen.isEmpty()) {
            // Given the address as Qt gives it; its status read once it has
            // ended and been reaped.
            QTRY_VERIFY_WITH_TIMEOUT(readAll(called).endsWith('\n'), 30000);
            const QList<QByteArray> words = readAll(called).trimmed().split(' ');
            QCOMPARE(words.value(1), url.toEncoded());
            const QString process = QStringLiteral("/proc/") + QString::fromLatin1(words.value(0));
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(process), 30000);
            QCoreApplication::processEvents();
        }
        QCOMPARE(fp.boxes.requests.size(), said ? 1 : 0);
        if (said)
            QCOMPARE(fp.boxes.requests.first().message,
                     Localisation::Txt_LienNonOuvert() + QStringLiteral("\n \n") + url.toDisplayString());
        QCOMPARE(stderrOf.end(), QByteArray());
    }
};

BRIXOLAN_TEST_MAIN(TestLinkOpening)
#include "tst_linkopening.moc"
