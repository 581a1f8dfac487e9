// The reader of the version text: what each text means, which dialog each
// outcome shows (quiet at start-up, reported from the menu), and the timer's
// hand-off that waits for the board to be idle.

#include "TestMain.h"
#include "app/App.h"
#include "util/WebSite.h"
#include "mainwindow/UpdateCheck.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"
#include "DialogFailsafe.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

using namespace brixolan;
using brixolan::test::FakePlatform;
using Outcome = UpdateCheck::Outcome;

// Registers Outcome with Qt's meta-type system so the data rows can hold it as a column and QFETCH
// and QTEST can compare it.
Q_DECLARE_METATYPE(brixolan::UpdateCheck::Outcome)

namespace {

// Every accepted reading in decision() must give a release page on this host, the one the endpoint
// is set to in initTestCase.
const QString kHost = QStringLiteral("updates.test");
const QString kRequest = QStringLiteral("https://updates.test/Zuno/NtVers/Brixolan_V.txt");
// What the history button opens in the outcomes rows, both when the version is up to date and when
// it is newer.
const QString kHistory = QStringLiteral("https://updates.test/Zuno/NtVers/Brixolan_AffV.html");
const QString kRelease = QStringLiteral("https://updates.test/brixolan/");

// What the content event stores: the requested address, a line end, the body.
QString stored(const QString& body) {
    // For example, stored("") is the address plus a single line end, and decision() reads that as
    // Unreadable.
    return kRequest + QLatin1Char('\n') + body;
}

// The running version the reader is given: the rows' texts are written
// against it, and the reader takes it as an argument, so these rows hold
// whatever the program's own version becomes.
const QString kRowsVersion = QStringLiteral("1.6.9");

// Builds the accented French captions from UTF-16 literals so they compare character for character
// with what the reader puts in the box.
QString fr(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The captions go in this order: the up-to-date, new-version and failure messages, then Ok,
// Historique, Site Web and Fermer. The outcomes rows show where each one lands: Ok alone for
// failures, Ok and Historique when up to date, and Site Web, Fermer and Historique for a newer
// version. Every test here expects false back.
bool readNow() {
    return Fncts::VrfVerMaJ(kRowsVersion, fr(u"Cette version est à jour."),
                            fr(u"Une nouvelle mise à jour est disponible."), fr(u"Impossible de vérifier"),
                            QStringLiteral("Ok"), QStringLiteral("Historique"), QStringLiteral("Site Web"),
                            QStringLiteral("Fermer"));
}

// What the single-shot timer does when it fires: it stops, then runs its action.
void fire(WinMain* win) {
    // Stopping first means isActive() afterwards shows only whether the action itself armed the
    // timer again.
    win->TimerVerMaJ()->stop();
    win->TimerVerMaJ_Action();
}

} // namespace

// Each test drives the reader through fp. Boxes asked for are recorded in fp.boxes, beeps in
// fp.beeper and opened addresses in fp.urls.
class TestReader : public QObject {
    Q_OBJECT
    FakePlatform& fp = FakePlatform::instance();

private slots:
    // A 1000 ms timeout on the test host. requestAddress() switches to the program's own endpoint
    // and then calls this again.
    void initTestCase() {
        UpdateCheck::SetEndpointForTests(QUrl(QStringLiteral("https://updates.test")), 1000);
    }

    // Tests create windows with new and never delete them, so the window left by the last test
    // goes here. OpEnCours is cleared so no carried piece survives from one test to the next.
    void init() {
        delete WinMain::current();
        fp.reset();
        Fncts::resetModuleState();
        App::get().OpEnCours = false;
    }

    void cleanupTestCase() { delete WinMain::current(); }

    // The request is the endpoint's base followed by the fixed path of the version text.
    void requestAddress() {
        QCOMPARE(UpdateCheck::RequestUrl().toString(), kRequest);
        QCOMPARE(UpdateCheck::TimeoutMs(), 1000);
        // The program's own: the version text on the web site's origin, 10 s.
        UpdateCheck::SetEndpointForTests(QUrl(), 0);
        const QUrl own = UpdateCheck::RequestUrl();
        QCOMPARE(own.toString(), WebSite::Origin() + QStringLiteral("/Zuno/NtVers/Brixolan_V.txt"));
        QCOMPARE(own.scheme(), QStringLiteral("https"));
        QVERIFY(!own.host().isEmpty());
        QCOMPARE(UpdateCheck::TimeoutMs(), 10000);
        // Puts the test endpoint back so later tests still read against kRequest with a 1000 ms
        // timeout.
        initTestCase();
    }

    // ---- the decision, a pure function of the stored text -------------------

    // clang-format off
    void decision_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("versionLine");
        QTest::addColumn<QString>("notes");
        const QString head = QStringLiteral("Release Notes Brixolan\n") + kRelease + QLatin1Char('\n');

        QTest::newRow("error text, no line end") << "6 SSL handshake failed" << Outcome::ServerError << "" << "";
        QTest::newRow("empty body") << stored("") << Outcome::Unreadable << "" << "";
        QTest::newRow("a 404 page") << stored("<html><body><h1>Not Found</h1></body></html>\n")
                                    << Outcome::Unreadable << "" << "";
        // Up to date only when the version line is exactly "v." followed by the running version.
        QTest::newRow("up to date") << stored(head + "v.1.6.9\n") << Outcome::UpToDate << "v.1.6.9" << "";
        // Letter case is ignored in the heading, the scheme and the "v." prefix.
        QTest::newRow("letter case ignored")
            << stored("RELEASE NOTES\nHTTPS://updates.test/brixolan/\nV.1.6.9") << Outcome::UpToDate << "V.1.6.9" << "";
        // A lone CR and a CR LF both end a line, and a leading "-- " becomes a bullet.
        QTest::newRow("CR and CR LF line ends")
            << stored("Release Notes\r\n" + kRelease + "\rv.1.6.9\r\n-- one\r\n") << Outcome::UpToDate << "v.1.6.9"
            << fr(u"• one");
        // The version line is compared whole, so one trailing space makes it differ.
        QTest::newRow("trailing space is another version")
            << stored(head + "v.1.6.9 \n") << Outcome::NewerVersion << "v.1.6.9 " << "";
        // Any difference counts as newer: the versions are not put in order.
        QTest::newRow("an older version counts as newer")
            << stored(head + "v.1.5.0\n") << Outcome::NewerVersion << "v.1.5.0" << "";
        QTest::newRow("NextVers pair skipped")
            << stored(head + "nextvers: 1.8\nv.9.9.9 and anything\nv.1.7.0\nFixes\n") << Outcome::NewerVersion
            << "v.1.7.0" << "Fixes";
        // The skipped pair can be an empty line, and the version line still follows it.
        QTest::newRow("NextVers with an empty line 4")
            << stored(head + "NextVers:\n\nv.1.6.9") << Outcome::UpToDate << "v.1.6.9" << "";
        // Each " -- " starts a new bullet line, the space before it dropped, and empty lines at
        // the end are removed.
        QTest::newRow("note bullets, trailing empty lines dropped")
            << stored(head + "v.1.7.0\n-- Faster board -- New skin\n\n\n") << Outcome::NewerVersion << "v.1.7.0"
            << fr(u"• Faster board\n• New skin");
        // The expected notes keep "A--B then-- C" as written: only "-- first" turns into a bullet.
        QTest::newRow("only the first remaining dash pair becomes a bullet")
            << stored(head + "v.1.7.0\n-- first\nA--B then-- C\n") << Outcome::NewerVersion << "v.1.7.0"
            << fr(u"• first\nA--B then-- C");
        // "older versions", in any case, cuts the notes where it starts, even inside a line, and
        // keeps the space before it. Everything after it is dropped.
        QTest::newRow("Older versions cuts inside a line")
            << stored(head + "v.1.7.0\nNew skin. older Versions: v.1.6.9\n-- hidden\n") << Outcome::NewerVersion
            << "v.1.7.0" << "New skin. ";
        // Meeting the marker before any version line leaves the text without one: Unreadable, with
        // an empty version line.
        QTest::newRow("Older versions before the version line")
            << stored(head + "Older versions\nv.1.6.9\n") << Outcome::Unreadable << "" << "";
        // Markup is kept as plain characters in the notes.
        QTest::newRow("markup in the notes stays text")
            << stored(head + "v.1.7.0\n<b>Bold</b> <a href=\"https://evil.test\">x</a>") << Outcome::NewerVersion
            << "v.1.7.0" << "<b>Bold</b> <a href=\"https://evil.test\">x</a>";
        // The version line is still filled in even when the heading check fails. The notes are
        // not.
        QTest::newRow("missing Release Notes")
            << stored("Notes\n" + kRelease + "\nv.1.6.9") << Outcome::Unreadable << "v.1.6.9" << "";
        // A version line without "v." makes the text unreadable.
        QTest::newRow("version line without v.")
            << stored(head + "1.6.9\n") << Outcome::Unreadable << "1.6.9" << "";
        QTest::newRow("release page over http")
            << stored("Release Notes\nhttp://updates.test/\nv.1.6.9") << Outcome::Unreadable << "v.1.6.9" << "";
        QTest::newRow("release page off the host")
            << stored("Release Notes\nhttps://elsewhere.test/brixolan/\nv.1.7.0") << Outcome::Unreadable << "v.1.7.0"
            << "";
        QTest::newRow("release page on a look-alike host")
            << stored("Release Notes\nhttps://updates.test.evil.test/\nv.1.7.0") << Outcome::Unreadable << "v.1.7.0"
            << "";
        QTest::newRow("release page not a strict address")
            << stored("Release Notes\nhttps://updates.test/a b\nv.1.7.0") << Outcome::Unreadable << "v.1.7.0" << "";
        QTest::newRow("release page without a host")
            << stored("Release Notes\nhttps:///brixolan\nv.1.7.0") << Outcome::Unreadable << "v.1.7.0" << "";
        // Line 2 stays on the origin of line 0, the address we asked.
        QTest::newRow("release page on another port")
            << stored("Release Notes\nhttps://updates.test:4444/x\nv.1.7.0") << Outcome::Unreadable << "v.1.7.0" << "";
        QTest::newRow("release page behind a user name")
            << stored("Release Notes\nhttps://evil.example@updates.test/x\nv.1.7.0") << Outcome::Unreadable
            << "v.1.7.0" << "";
        QTest::newRow("release page behind a user and password")
            << stored("Release Notes\nhttps://a:b@updates.test/x\nv.1.7.0") << Outcome::Unreadable << "v.1.7.0"
            << "";
        QTest::newRow("release page behind an empty user name")
            << stored("Release Notes\nhttps://@updates.test/x\nv.1.7.0") << Outcome::Unreadable << "v.1.7.0" << "";
        // Writing 443 is the same as the default https port of the request, so it is accepted.
        QTest::newRow("release page with port 443 written")
            << stored("Release Notes\nhttps://updates.test:443/x\nv.1.6.9") << Outcome::UpToDate << "v.1.6.9" << "";
        // Host names compare without regard to case.
        QTest::newRow("release page with the host in capitals")
            << stored("Release Notes\nhttps://UPDATES.test/x\nv.1.6.9") << Outcome::UpToDate << "v.1.6.9" << "";
        // The port rule follows the request: on 8443 the release page must be on 8443 too, and the
        // default port is refused.
        QTest::newRow("request on a port, release page on it")
            << "https://updates.test:8443/Zuno/NtVers/Brixolan_V.txt\nRelease Notes\nhttps://updates.test:8443/x\n"
               "v.1.6.9"
            << Outcome::UpToDate << "v.1.6.9" << "";
        QTest::newRow("request on a port, release page on 443")
            << "https://updates.test:8443/Zuno/NtVers/Brixolan_V.txt\nRelease Notes\nhttps://updates.test/x\nv.1.6.9"
            << Outcome::Unreadable << "v.1.6.9" << "";
        // What the box shows of the notes: 20 lines, 1,500 characters.
        QString twentyLines, longLine(1600, QLatin1Char('x')), bothLimits;
        for (int i = 1; i <= 25; ++i)
            twentyLines += QStringLiteral("note %1\n").arg(i);
        // 19 lines of 74 characters plus one of 75 make 1481, and the 19 line ends bring the total
        // to exactly 1500. chop(1) drops the last line end, so the text sits on both caps, 20
        // lines and 1500 characters.
        for (int i = 0; i < 20; ++i)
            bothLimits += QString(i == 19 ? 75 : 74, QLatin1Char('y')) + QLatin1Char('\n');
        bothLimits.chop(1);
        QStringList twenty = twentyLines.split(QLatin1Char('\n')).mid(0, 20);
        // "-- a" followed by 24 " -- b" makes 25 bullets, five over the line cap.
        QString bullets = QStringLiteral("-- a");
        for (int i = 0; i < 24; ++i)
            bullets += QStringLiteral(" -- b");
        QTest::newRow("notes cut after 20 lines")
            << stored(head + "v.1.7.0\n" + twentyLines) << Outcome::NewerVersion << "v.1.7.0"
            << twenty.join(QLatin1Char('\n')) + QChar(0x2026);
        QTest::newRow("notes cut after 1500 characters")
            << stored(head + "v.1.7.0\n" + longLine) << Outcome::NewerVersion << "v.1.7.0"
            << QString(1500, QLatin1Char('x')) + QChar(0x2026);
        QTest::newRow("notes of 20 lines and 1500 characters shown whole")
            << stored(head + "v.1.7.0\n" + bothLimits + "\n") << Outcome::NewerVersion << "v.1.7.0" << bothLimits;
        // The version line likewise: 100 characters; the outcome reads it whole.
        const QString longVersion = "v." + QString(64998, QLatin1Char('9'));
        QTest::newRow("version line cut after 100 characters")
            << stored(head + longVersion + "\n-- note") << Outcome::NewerVersion << longVersion.left(100) + QChar(0x2026)
            << fr(u"• note");
        QTest::newRow("version line of 100 characters shown whole")
            << stored(head + longVersion.left(100)) << Outcome::NewerVersion << longVersion.left(100) << "";
        // Bullets are counted after the conversion: "• a" plus 19 "• b" lines, then the ellipsis.
        QTest::newRow("bullets count as lines")
            << stored(head + "v.1.7.0\n" + bullets) << Outcome::NewerVersion << "v.1.7.0"
            << fr(u"• a") + QString(fr(u"\n• b")).repeated(19) + QChar(0x2026);
    }
    // clang-format on
    void decision() {
        QFETCH(QString, text);
        // Reading depends only on the stored text and the running version: no dialog, timer or
        // network is involved.
        const UpdateCheck::Reading r = UpdateCheck::ReadVersionText(text, kRowsVersion);
        QTEST(r.outcome, "outcome");
        QTEST(r.versionLine, "versionLine");
        QTEST(r.notes, "notes");
        if (r.outcome == Outcome::UpToDate || r.outcome == Outcome::NewerVersion) {
            QCOMPARE(r.releasePage.host(), kHost);
            const QString line0 = text.section(QLatin1Char('\n'), 0, 0);
            QCOMPARE(r.historyPage.toString(), line0.chopped(6) + QStringLiteral("_AffV.html"));
        } else {
            // Any rejected reading leaves the release page empty.
            QVERIFY(r.releasePage.isEmpty());
        }
    }

    // ---- outcomes and their dialogs --------------------------------------------

    // clang-format off
    void outcomes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reportAll");
        // The index the box answers with: 1 is the action button, 2 the cancel button and 3 the
        // alternate button, in the order of the buttons column.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");     // empty: no dialog
        QTest::addColumn<QStringList>("buttons"); // action, cancel, alternate
        // 1 for both failure boxes and 0 for the others.
        QTest::addColumn<int>("icon");
        // A reported failure beeps once, and so does a newer version found by a quiet check.
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("opened"); // empty: nothing opened
        const QString upToDate = stored("Release Notes\n" + kRelease + "\nv.1.6.9\n");
        const QString newer = stored("Release Notes\n" + kRelease + "\nv.1.7.0\n-- Faster -- Safer\n");
        const QString newVersionText = fr(u"Une nouvelle mise à jour est disponible.\n \nv.1.7.0\n• Faster\n• Safer");
        const QStringList okOnly{"Ok", "", ""};
        const QStringList newButtons{"Site Web", "Fermer", "Historique"};

        // The message is the failure caption, a line holding one space, then "Server Error "
        // followed by the stored text.
        QTest::newRow("server error, reported") << "5 Operation canceled" << true << 1
                                                << fr(u"Impossible de vérifier\n \nServer Error 5 Operation canceled")
                                                << okOnly << 1 << 1 << "";
        QTest::newRow("server error, quiet") << "5 Operation canceled" << false << 1 << "" << QStringList() << 0 << 0
                                             << "";
        // An unreadable reply shows the failure caption alone, with no detail.
        QTest::newRow("unreadable, reported") << stored("oops") << true << 1 << fr(u"Impossible de vérifier") << okOnly
                                              << 1 << 1 << "";
        QTest::newRow("unreadable, quiet") << stored("oops") << false << 1 << "" << QStringList() << 0 << 0 << "";
        // Up-to-date message, the spacer line, then the version line. Answer 2 picks Historique.
        QTest::newRow("up to date, Ok") << upToDate << true << 1 << fr(u"Cette version est à jour.\n \nv.1.6.9")
                                        << QStringList{"Ok", "Historique", ""} << 0 << 0 << "";
        QTest::newRow("up to date, history") << upToDate << true << 2 << fr(u"Cette version est à jour.\n \nv.1.6.9")
                                             << QStringList{"Ok", "Historique", ""} << 0 << 0 << kHistory;
        QTest::newRow("up to date, quiet") << upToDate << false << 1 << "" << QStringList() << 0 << 0 << "";
        // A newer version is shown even when the check is quiet, with one beep. Answer 1 picks
        // Site Web, which opens the release page.
        QTest::newRow("newer, quiet check beeps, web site")
            << newer << false << 1 << newVersionText << newButtons << 0 << 1 << kRelease;
        QTest::newRow("newer, reported, history") << newer << true << 3 << newVersionText << newButtons << 0 << 0
                                                  << kHistory;
        // Fermer closes the box and opens nothing.
        QTest::newRow("newer, close") << newer << true << 2 << newVersionText << newButtons << 0 << 0 << "";
    }
    // clang-format on
    void outcomes() {
        QFETCH(QString, text);
        QFETCH(bool, reportAll);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(QStringList, buttons);
        QFETCH(QString, opened);
        // The module state the timer would find: the stored reply, the report flag and an idle
        // board.
        Fncts::TexteVerMaJ = text;
        Fncts::AlertVerAjour = reportAll;
        Fncts::DrapMenu = true;
        fp.boxes.answers = {answer};
        bool busyWhileShown = false;
        // Records whether the board is marked busy while the box is up, so nothing on the board
        // can act behind the dialog.
        fp.boxes.whileShown = [&](const DialogBoxRequest&) {
            busyWhileShown = !Fncts::DrapMenu;
            return std::nullopt;
        };

        // Every row expects false back.
        QCOMPARE(readNow(), false);

        if (shown.isEmpty()) {
            QVERIFY(fp.boxes.requests.isEmpty());
        } else {
            QCOMPARE(fp.boxes.requests.size(), 1);
            const DialogBoxRequest& box = fp.boxes.requests.first();
            QCOMPARE(box.message, shown);
            QCOMPARE((QStringList{box.actionCaption, box.cancelCaption, box.alternateCaption}), buttons);
            QTEST(box.icon, "icon");
            QVERIFY(busyWhileShown);
        }
        QTEST(fp.beeper.count, "beeps");
        QCOMPARE(fp.urls.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty()) QCOMPARE(fp.urls.opened.first().toString(), opened);
        // Handled: the next check reports everything, the board is idle again.
        QVERIFY(Fncts::AlertVerAjour);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(Fncts::TexteVerMaJ.isEmpty());
    }

    // The real box, on the screen the test runs on (also run on a screen of
    // 326 x 516, the smallest the game accepts): however long the text, the
    // box and its buttons stay within the screen's work area.
    void newVersionBoxFitsTheScreen_data() {
        QTest::addColumn<QString>("text");
        QString notes; // 20 lines of 72 characters: within both caps
        for (int i = 0; i < 20; ++i)
            notes += (QStringLiteral("-- %1 ").arg(i, 2, 10, QLatin1Char('0')) +
                      QStringLiteral("faster board, ").repeated(5) + QStringLiteral("skin"))
                         .left(72) +
                     '\n';
        QTest::newRow("long notes") << stored("Release Notes\n" + kRelease + "\nv.1.7.0\n" + notes);
        QTest::newRow("long version line")
            << stored("Release Notes\n" + kRelease + "\nv." + QString(64998, QLatin1Char('7')) + "\n-- note\n");
    }
    void newVersionBoxFitsTheScreen() {
        QFETCH(QString, text);
        // With this in place the real QMessageBox is built, so its geometry can be measured.
        Platform::install(static_cast<IMessageBoxes*>(nullptr)); // the Qt box
        Fncts::TexteVerMaJ = text;
        Fncts::AlertVerAjour = true;
        Fncts::DrapMenu = true;
        QRect box, work;
        QList<QRect> buttons;
        QString shown;
        // A zero-delay timer fires inside the box's modal loop. If no modal widget is found, box
        // stays empty and the check below fails. reject() ends the loop once the measurements are
        // taken.
        QTimer::singleShot(0, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b) return;
            box = b->frameGeometry();
            work = b->screen()->availableGeometry();
            shown = b->text();
            for (QAbstractButton* button : b->buttons())
                buttons.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
            b->reject();
        });
        const auto failsafe = test::dialogFailsafe();
        QCOMPARE(readNow(), false);
        // The recording boxes are put back before any check, so a failing check cannot leave the
        // real box in place for later tests.
        fp.install();
        QVERIFY(!box.isEmpty());
        // Its width is Qt's: up to the screen's, and the frame's besides.
        QVERIFY2(box.top() >= work.top() && box.bottom() <= work.bottom(),
                 qPrintable(QStringLiteral("%1 px tall at %2 on a work area of %3 px")
                                .arg(box.height())
                                .arg(box.top())
                                .arg(work.height())));
        // The newer-version box has three buttons: Site Web, Fermer and Historique.
        QCOMPARE(buttons.size(), 3);
        // Each button's rectangle is in screen coordinates, like the frame, so it must lie inside
        // it.
        for (const QRect& r : std::as_const(buttons))
            QVERIFY(box.contains(r));
        // Whatever was cut, the box starts with the caption, the spacer line and the "v." of the
        // version line.
        QVERIFY(shown.startsWith(fr(u"Une nouvelle mise à jour est disponible.\n \nv.")));
    }

    // ---- what the connection's events store ------------------------------------

    void contentIsStoredAsCleanText() {
        auto* win = new WinMain();
        QByteArray body = "Release Notes\nhttps://updates.test/\nv.1.7.0\n-- Caf\xC3\xA9 \xFF\xFE ok";
        // Status 404 is stored like any other body. Only the reader decides what the content
        // means.
        win->URLCnctVerMaJ_ContentReceived(kRequest, 404, body);
        // The bytes are decoded as UTF-8 and the invalid pair \xFF\xFE is dropped, which leaves
        // two spaces before "ok".
        QCOMPARE(Fncts::TexteVerMaJ,
                 kRequest + fr(u"\nRelease Notes\nhttps://updates.test/\nv.1.7.0\n-- Café  ok"));
        QVERIFY(win->TimerVerMaJ()->isActive());
        // A 1 ms single shot hands the reading to the timer's action.
        QCOMPARE(win->TimerVerMaJ()->interval(), 1);
        // Nothing is read inside the network event.
        QVERIFY(fp.boxes.requests.isEmpty());
    }

    void errorTextHoldsNoLineEnd() {
        auto* win = new WinMain();
        // The stored error is the code, a space and the message with every CR and LF removed, so
        // the reader sees no line end and takes it as a server error.
        win->URLCnctVerMaJ_Error(99, QStringLiteral("Unknown\r\nerror\rtext\n"));
        QCOMPARE(Fncts::TexteVerMaJ, QStringLiteral("99 Unknownerrortext"));
        QVERIFY(win->TimerVerMaJ()->isActive());
    }

    // ---- the timer's hand-off ----------------------------------------------------

    // Busy: an animation runs, or a piece is carried on the board (a dialog
    // would take the release from the player's hand).
    void defersEverySecondWhileBusy_data() {
        // false sets an animation (DrapMenu false). true sets a carried piece (OpEnCours true on
        // an idle board).
        QTest::addColumn<bool>("carried");
        QTest::newRow("animation") << false;
        QTest::newRow("piece carried") << true;
    }
    void defersEverySecondWhileBusy() {
        QFETCH(bool, carried);
        auto* win = new WinMain();
        QTimer* timer = win->TimerVerMaJ();
        Fncts::AlertVerAjour = true;
        win->URLCnctVerMaJ_Error(3, QStringLiteral("Host updates.test not found"));
        const QString text = Fncts::TexteVerMaJ;

        // In the carried row the board flag reads idle, and only OpEnCours holds the reading back.
        Fncts::DrapMenu = carried;
        App::get().OpEnCours = carried;
        // Each deferral keeps the text, shows nothing and arms the single shot again at 1000 ms.
        for (int i = 0; i < 3; ++i) {
            fire(win);
            QVERIFY(fp.boxes.requests.isEmpty());
            QCOMPARE(Fncts::TexteVerMaJ, text);
            QVERIFY(timer->isActive());
            QVERIFY(timer->isSingleShot());
            QCOMPARE(timer->interval(), 1000);
        }
        // Deferring leaves the board flag as it found it.
        QCOMPARE(Fncts::DrapMenu, carried);

        Fncts::DrapMenu = true; // the animation or the gesture ended
        App::get().OpEnCours = false;
        // Once idle, one firing reads the text. It ends with the timer stopped, its period back at
        // 1 ms and the text cleared.
        fire(win);
        QCOMPARE(fp.boxes.requests.size(), 1);
        QVERIFY(fp.boxes.requests.first().message.endsWith(QStringLiteral("Server Error ") + text));
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 1);
        QVERIFY(Fncts::TexteVerMaJ.isEmpty());
    }

    // Two menu checks in a row: the second reply lands while the first
    // dialog is up. It is kept and read after that dialog, not dropped.
    void replyDuringDialogIsReadAfterIt() {
        auto* win = new WinMain();
        QTimer* timer = win->TimerVerMaJ();
        Fncts::AlertVerAjour = true;
        // An up-to-date reply. AlertVerAjour is true, so it is shown in a box.
        win->URLCnctVerMaJ_ContentReceived(kRequest, 200, "Release Notes\nhttps://updates.test/\nv.1.6.9\n");
        Fncts::DrapMenu = false;
        // The first firing meets a busy board and waits 1000 ms.
        fire(win); // deferred: period 1000
        Fncts::DrapMenu = true;
        // Only while the first box is up does a second reply, an error, arrive.
        fp.boxes.whileShown = [&](const DialogBoxRequest&) -> std::optional<int> {
            if (fp.boxes.requests.size() == 1)
                win->URLCnctVerMaJ_Error(5, QStringLiteral("Operation canceled"));
            return std::nullopt;
        };
        // After the first box the second reply is still stored, and the timer is armed again at 1
        // ms to read it.
        fire(win);
        QCOMPARE(fp.boxes.requests.size(), 1);
        QCOMPARE(Fncts::TexteVerMaJ, QStringLiteral("5 Operation canceled"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1);

        // This firing shows the second box, then clears the text and leaves the timer stopped.
        fire(win);
        QCOMPARE(fp.boxes.requests.size(), 2);
        QVERIFY(
            fp.boxes.requests.last().message.endsWith(QStringLiteral("Server Error 5 Operation canceled")));
        QVERIFY(Fncts::TexteVerMaJ.isEmpty());
        QVERIFY(!timer->isActive());
    }
};

BRIXOLAN_TEST_MAIN(TestReader)
#include "tst_updatereader.moc"
