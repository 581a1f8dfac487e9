// The runtime folder where the copy's socket goes: one the environment names
// is used only when it is this user's and 0700 already, or missing and made
// now; anything else is left exactly as it is (its mode too), and the
// process makes a folder of its own in the temporary folder, fresh, under a
// name nobody can guess: whatever another user, or a link, holds at a name
// known in advance there is never used.

#include "CoreTestMain.h"
#include "NobodysItems.h"
#include "RunningAsRoot.h"
#include "ScopedEnvironment.h"
#include "core/storage/RuntimeFolder.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

mode_t modeOf(const QByteArray& path) {
    struct stat st = {};
    return ::stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QByteArray userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QByteArray(user->pw_name) : QByteArray();
}

// Whether the folder is one this process made for itself in `temp`: the
// name itself a folder of this user's, 0700, fresh under its random part.
bool isOwnFolder(const QByteArray& folder, const QByteArray& temp) {
    struct stat st = {};
    return folder.startsWith(temp + "/runtime-" + userName() + '.') &&
           folder.size() == temp.size() + 16 + userName().size() && ::lstat(folder.constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

} // namespace

class TestRuntimeFolder : public QObject {
    Q_OBJECT
private slots:
    void onlyAFolderOfThisUsersThatIsPrivate_data() {
        QTest::addColumn<int>("mode"); // -1: missing
        QTest::addColumn<bool>("nobodys");
        QTest::addColumn<bool>("used");
        QTest::newRow("missing: made") << -1 << false << true;
        QTest::newRow("the user's, 0700") << 0700 << false << true;
        QTest::newRow("the user's, 1777 as /tmp") << 01777 << false << false;
        QTest::newRow("the user's, 2770 for a group") << 02770 << false << false;
        QTest::newRow("the user's, 0755") << 0755 << false << false;
        QTest::newRow("nobody's, 0700") << 0700 << true << false;
    }
    void onlyAFolderOfThisUsersThatIsPrivate() {
        QFETCH(int, mode);
        QFETCH(bool, nobodys);
        QFETCH(bool, used);
        if (nobodys && !runningAsRoot()) QSKIP("another user's folder can be made by root only");
        QTemporaryDir base;
        const QByteArray folder = QFile::encodeName(base.filePath(QStringLiteral("run")));
        const QByteArray temp = QFile::encodeName(base.filePath(QStringLiteral("tmp")));
        QCOMPARE(::mkdir(temp.constData(), 0700), 0);
        if (mode >= 0) {
            QCOMPARE(::mkdir(folder.constData(), 0700), 0);
            if (nobodys) giveToNobody(QFile::decodeName(folder));
            QCOMPARE(::chmod(folder.constData(), mode_t(mode)), 0);
        }
        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", folder);
        environment.set("TMPDIR", temp);

        const QByteArray got = RuntimeFolder::path();
        const auto removeOwn = qScopeGuard([] { RuntimeFolder::removeOwn(); });
        if (used)
            QCOMPARE(got, folder);
        else
            QVERIFY2(isOwnFolder(got, temp), got.constData());
        QCOMPARE(RuntimeFolder::fromEnvironment(), used ? folder : QByteArray());
        // Left as it was: its mode, and nothing made in it.
        QCOMPARE(modeOf(folder), mode_t(mode >= 0 ? mode : 0700));
        QVERIFY(QDir(QFile::decodeName(folder))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }

    // The environment's folder refused, what stands at the name Qt would
    // use in the temporary folder (another user's private folder, made
    // first; a link to a private folder of the user's; a file) is left as it
    // is and never used: the process's own folder is made fresh, found again
    // by the process until it removes it, and made anew once it has gone.
    void ownFolderNobodyCanHaveMadeFirst_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("another user's private folder") << "nobody's";
        QTest::newRow("a link to a private folder of the user's") << "link";
        QTest::newRow("a file") << "file";
    }
    void ownFolderNobodyCanHaveMadeFirst() {
        QFETCH(QString, planted);
        if (planted == QLatin1String("nobody's") && !runningAsRoot())
            QSKIP("another user's folder can be made by root only");
        QTemporaryDir base;
        const QByteArray temp = QFile::encodeName(base.filePath(QStringLiteral("tmp")));
        const QByteArray shared = QFile::encodeName(base.filePath(QStringLiteral("shared")));
        const QByteArray mine = QFile::encodeName(base.filePath(QStringLiteral("mine")));
        QCOMPARE(::mkdir(temp.constData(), 01777), 0);
        QCOMPARE(::chmod(temp.constData(), 01777), 0);
        QCOMPARE(::mkdir(shared.constData(), 0700), 0);
        QCOMPARE(::chmod(shared.constData(), 01777), 0);
        QCOMPARE(::mkdir(mine.constData(), 0700), 0);
        const QByteArray known = temp + "/runtime-" + userName();
        if (planted == QLatin1String("nobody's")) {
            QCOMPARE(::mkdir(known.constData(), 0700), 0);
            giveToNobody(QFile::decodeName(known));
        } else if (planted == QLatin1String("link")) {
            QCOMPARE(::symlink(mine.constData(), known.constData()), 0);
        } else {
            writeAll(QFile::decodeName(known), "planted");
        }
        struct stat before = {};
        QCOMPARE(::lstat(known.constData(), &before), 0);
        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", shared);
        environment.set("TMPDIR", temp);

        const QByteArray own = RuntimeFolder::path();
        QVERIFY2(isOwnFolder(own, temp), own.constData());
        QCOMPARE(RuntimeFolder::path(), own);
        struct stat after = {};
        QCOMPARE(::lstat(known.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QVERIFY(QDir(QFile::decodeName(mine))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        RuntimeFolder::removeOwn();
        QVERIFY(!QFileInfo::exists(QFile::decodeName(own)));
        // Gone: the next is made anew.
        const QByteArray next = RuntimeFolder::path();
        QVERIFY2(isOwnFolder(next, temp), next.constData());
        RuntimeFolder::removeOwn();
        QCOMPARE(modeOf(shared), mode_t(01777));
    }

    // A temporary folder others may write without the sticky bit: another
    // user can move the process's own folder away and put a private folder
    // of theirs at its name. Found again, that folder is not the process's
    // (its owner is another), and a fresh one is made.
    void ownFolderTakenByAnotherUserIsNotUsed() {
        if (!runningAsRoot()) QSKIP("another user's folder can be made by root only");
        QTemporaryDir base;
        const QByteArray temp = QFile::encodeName(base.filePath(QStringLiteral("tmp")));
        QCOMPARE(::mkdir(temp.constData(), 0777), 0);
        QCOMPARE(::chmod(temp.constData(), 0777), 0);
        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", {});
        environment.set("TMPDIR", temp);
        const QByteArray own = RuntimeFolder::path();
        const auto removeOwn = qScopeGuard([] { RuntimeFolder::removeOwn(); });
        QVERIFY2(isOwnFolder(own, temp), own.constData());
        // As nobody would: the name moved away, a folder of theirs in its place.
        QCOMPARE(::rename(own.constData(), (own + ".gone").constData()), 0);
        QCOMPARE(::mkdir(own.constData(), 0700), 0);
        giveToNobody(QFile::decodeName(own));
        QCOMPARE(modeOf(own), mode_t(0700));
        const QByteArray next = RuntimeFolder::path();
        QVERIFY2(next != own && isOwnFolder(next, temp), next.constData());
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestRuntimeFolder)
#include "tst_runtimefolder.moc"
