// The runtime folder where the copy's socket goes: one the environment names
// is used only when it is this user's and 0700 already, or missing and made
// now; anything else is left exactly as it is (its mode too) and the folder
// in the temporary folder is used instead.

#include "CoreTestMain.h"
#include "NobodysItems.h"
#include "RunningAsRoot.h"
#include "ScopedEnvironment.h"
#include "core/storage/RuntimeFolder.h"

#include <QDir>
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
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user);
        const QByteArray fallback = temp + "/runtime-" + user->pw_name;

        QCOMPARE(RuntimeFolder::path(), used ? folder : fallback);
        // Left as it was: its mode, and nothing made in it.
        QCOMPARE(modeOf(folder), mode_t(mode >= 0 ? mode : 0700));
        QVERIFY(QDir(QFile::decodeName(folder))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        if (!used) QCOMPARE(modeOf(fallback), mode_t(0700));
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestRuntimeFolder)
#include "tst_runtimefolder.moc"
