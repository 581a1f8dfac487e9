// The user's folders on the core alone: root with another user's HOME never
// writes or removes its own items through that user's links, and leaves in
// that HOME only what that user could use.

#include "CoreTestMain.h"
#include "FileItems.h"
#include "NobodysItems.h"
#include "ScopedEnvironment.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/RedoJournal.h"
#include "core/storage/WholeFileWriter.h"

#include <QTemporaryDir>

#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

const QString kJournals = QStringLiteral(".local/state/") + QLatin1String(Fncts::AppIdentifier);

// New preferences, for a write that needs no real game.
QByteArray newBytes() {
    return QByteArray(4096, 'x');
}

using Environment = test::ScopedEnvironment;

} // namespace

class TestUserFolders : public QObject {
    Q_OBJECT
private slots:
    // Root with nobody's HOME (sudo -E) would write its preferences in place
    // (their folder takes no new file): the journal's folder on the way is
    // nobody's, or nobody's link to root's. Nothing of root's is written or
    // removed, no journal goes into a folder of nobody's, all that root made
    // in nobody's HOME is nobody's, and without a journal the preferences
    // are not written over: the old game stays byte for byte.
    void journalAsRootInNobodysHome_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("nobodysFolder"); // as it was, when not empty
        QTest::newRow("nobody's ~/.local/state to root's folder")
            << QStringList{"dir root-state", "link home/.local/state -> @/root-state @nobody"} << "";
        QTest::newRow("nobody's ~/.local/state to root's state folder")
            << QStringList{"dir root-state", "dir root-state/org.brixolan.Brixolan",
                           "file root-state/org.brixolan.Brixolan/1-2.redo",
                           "file root-state/org.brixolan.Brixolan/.Brixolan-0123abcd.tmp",
                           "link home/.local/state -> @/root-state @nobody"}
            << "";
        QTest::newRow("nobody's journal folder")
            << QStringList{"dir home/.local/state @nobody", "dir home/" + kJournals + " @nobody"}
            << "home/" + kJournals;
        QTest::newRow("nobody's ~/.local/state, no journal folder")
            << QStringList{"dir home/.local/state @nobody"} << "";
        QTest::newRow("no ~/.local/state") << QStringList{} << "";
    }
    void journalAsRootInNobodysHome() {
        QFETCH(QStringList, items);
        QFETCH(QString, nobodysFolder);
        if (!runningAsRoot()) QSKIP("only root can give folders to nobody; the run as root covers it");
        QTemporaryDir place;
        build(place.path(), QStringList{"dir home @nobody", "dir home/.local @nobody", "dir data"} + items);
        const QString prefs = place.filePath(QStringLiteral("data/") + QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game");
        const QString root = place.filePath(QStringLiteral("root-state"));
        const QString watched = nobodysFolder.isEmpty() ? QString() : place.filePath(nobodysFolder);
        if (QFileInfo::exists(root)) dateFoldersLongAgo(root);
        if (!watched.isEmpty()) dateFoldersLongAgo(watched);
        const QStringList rootBefore = snapshot(root, FolderDates::Compared);
        const QStringList nobodysBefore =
            watched.isEmpty() ? QStringList() : snapshot(watched, FolderDates::Compared);
        Environment env;
        env.home(QFile::encodeName(place.filePath(QStringLiteral("home"))));

        {
            FolderTakingNoNewFile refusing(place.filePath(QStringLiteral("data")));
            QVERIFY(refusing.active());
            QCOMPARE(int(WholeFile::Write(prefs, newBytes(), WholeFile::AtALink::WriteItsTarget)),
                     int(WholeFile::WriteResult::Failed));
        }
        WholeFile::ReplayInPlaceJournal(place.filePath(QStringLiteral("data")));
        QCOMPARE(readAll(prefs), QByteArray("the old game"));
        QCOMPARE(snapshot(root, FolderDates::Compared), rootBefore);
        if (!watched.isEmpty()) QCOMPARE(snapshot(watched, FolderDates::Compared), nobodysBefore);
        QCOMPARE(notNobodys(place.filePath(QStringLiteral("home"))), QStringList());
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestUserFolders)
#include "tst_userfolders.moc"
