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
#include "core/session/RuntimeFolder.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

    // What a process killed outright left in the temporary folder (its own
    // folder, a dead socket and its mark in it) is removed with its folder;
    // anything else at such a name is left as it is: a folder a living
    // process holds (this process's own among them), another user's, a
    // link, one of another mode, one holding a link or an item still used,
    // a name of another shape.
    void foldersLeftBehindAndOnlyThose_data() {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a killed process's: a socket and its mark") << "killed" << true;
        QTest::newRow("a killed process's, empty") << "empty" << true;
        QTest::newRow("held by a living process") << "held" << false;
        QTest::newRow("this process's own") << "own" << false;
        QTest::newRow("another user's") << "nobody's" << false;
        QTest::newRow("a link to a folder of the user's") << "link" << false;
        QTest::newRow("the user's, 0755") << "0755" << false;
        QTest::newRow("holding a link") << "holds a link" << false;
        QTest::newRow("holding an item still used") << "used" << false;
        QTest::newRow("a name of another shape") << "shape" << false;
    }
    void foldersLeftBehindAndOnlyThose() {
        QFETCH(QString, planted);
        QFETCH(bool, removed);
        if (planted == QLatin1String("nobody's") && !runningAsRoot())
            QSKIP("another user's folder can be made by root only");
        QTemporaryDir base;
        const QByteArray temp = QFile::encodeName(base.filePath(QStringLiteral("tmp")));
        const QByteArray shared = QFile::encodeName(base.filePath(QStringLiteral("shared")));
        QCOMPARE(::mkdir(temp.constData(), 0700), 0);
        QCOMPARE(::mkdir(shared.constData(), 0700), 0);
        QCOMPARE(::chmod(shared.constData(), 01777), 0);
        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", shared);
        environment.set("TMPDIR", temp);
        const auto removeOwn = qScopeGuard([] { RuntimeFolder::removeOwn(); });

        // The name in the temporary folder, and the folder its items are in.
        QByteArray name =
            temp + "/runtime-" + userName() + (planted == QLatin1String("shape") ? ".abcdefg" : ".abcdef");
        QByteArray folder = name;
        const QByteArray target = QFile::encodeName(base.filePath(QStringLiteral("target")));
        int held = -1;
        const auto letGo = qScopeGuard([&held] {
            if (held >= 0) ::close(held);
        });
        if (planted == QLatin1String("own")) {
            name = folder = RuntimeFolder::path();
            QVERIFY(isOwnFolder(folder, temp));
        } else if (planted == QLatin1String("link")) {
            QCOMPARE(::mkdir(target.constData(), 0700), 0);
            QCOMPARE(::symlink(target.constData(), name.constData()), 0);
            folder = target;
        } else {
            QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        }
        const auto socketAt = [](const QByteArray& path) {
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            QVERIFY2(size_t(path.size()) < sizeof address.sun_path, path.constData());
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(fd >= 0);
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        };
        if (planted != QLatin1String("empty")) {
            socketAt(folder + "/s");
            writeAll(QFile::decodeName(folder + "/s.lock"), "");
        }
        if (planted == QLatin1String("held")) {
            held = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QCOMPARE(::flock(held, LOCK_SH), 0);
        } else if (planted == QLatin1String("nobody's")) {
            giveToNobody(QFile::decodeName(folder));
        } else if (planted == QLatin1String("0755")) {
            QCOMPARE(::chmod(folder.constData(), 0755), 0);
        } else if (planted == QLatin1String("holds a link")) {
            QCOMPARE(::symlink(target.constData(), (folder + "/game.link").constData()), 0);
        } else if (planted == QLatin1String("used")) {
            writeAll(QFile::decodeName(folder + "/used"), "");
        }
        QStringList asked;
        RuntimeFolder::removeLeftBehind([&asked](const QByteArray& item) {
            asked << QFile::decodeName(item);
            return !item.endsWith("/used");
        });
        const QFileInfo left(QFile::decodeName(name));
        QCOMPARE(!left.exists() && !left.isSymLink(), removed);
        if (planted == QLatin1String("link")) {
            QVERIFY(QFileInfo::exists(QFile::decodeName(target + "/s.lock")));
            QVERIFY(asked.isEmpty());
        }
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestRuntimeFolder)
#include "tst_runtimefolder.moc"
