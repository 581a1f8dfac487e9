// The preferences written in place (their folder takes no new file): the old
// bytes stay or, through the journal the next start replays, the whole new
// ones come. The journal's folder, its syncs, its replay onto its own file
// only, and whatever stands in its way.

#include "CoreTestMain.h"
#include "FileItems.h"
#include "FileSizeLimit.h"
#include "InPlaceWrite.h"
#include "RunTool.h"
#include "SmallDisk.h"
#include "StderrCapture.h"
#include "WriteFaults.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/FileOpen.h"
#include "core/storage/QuitRoom.h"
#include "core/storage/RawPaths.h"
#include "core/storage/RedoJournal.h"
#include "core/storage/WholeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

// A journal's record in its parts, to be spoilt one at a time: its first
// line, the six fields of its header, its file's path and the new bytes.
struct Record {
    QByteArray magic;
    QList<QByteArray> fields; // device, inode, birth, generation, path size, body size
    QByteArray target, body;
    static Record of(const QByteArray& whole) {
        Record r;
        const qsizetype first = whole.indexOf('\n') + 1, second = whole.indexOf('\n', first) + 1;
        r.magic = whole.left(first);
        r.fields = whole.mid(first, second - first - 1).split(' ');
        const qsizetype pathSize = r.fields.value(4).toLongLong();
        r.target = whole.mid(second, pathSize);
        r.body = whole.mid(second + pathSize);
        return r;
    }
    QByteArray whole() const { return magic + fields.join(' ') + '\n' + target + body; }
};

// A write in place of aGame() over `at`'s preferences, on the journal's
// unnamed road or on its named one, with `atTheJournalsSync` run once, as
// the journal is synced before it has its name.
WholeFile::WriteResult writeInPlaceOf(const InPlace& at, bool named,
                                      const std::function<void()>& atTheJournalsSync) {
    struct stat prefs = {};
    if (::stat(RawPaths::bytes(at.prefs).constData(), &prefs) != 0) return WholeFile::WriteResult::Failed;
    bool seen = false;
    g_atEverySync = [&](int fd) {
        struct stat item = {};
        if (seen || ::fstat(fd, &item) != 0 || !S_ISREG(item.st_mode) || item.st_ino == prefs.st_ino) return;
        seen = true;
        atTheJournalsSync();
    };
    FileOpen::SetNamedTemporariesForTests(named);
    WholeFile::WriteResult result = WholeFile::WriteResult::Failed;
    {
        test::FolderTakingNoNewFile refusing(at.data);
        if (refusing.active())
            result = WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget);
    }
    FileOpen::SetNamedTemporariesForTests(false);
    g_atEverySync = {};
    return result;
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT

private slots:
    // The preferences where their folder takes no new file: written over in
    // place, the journal whole before the file is touched. A failure in the
    // write, the sync or under a file-size limit leaves the old bytes, and
    // no journal, where the state folder can be had and where it cannot
    // (the old bytes then come back from memory). An old file longer than
    // the new one ends where the new one does.
    void writeInPlace_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("sizeLimit"); // 0: none
        QTest::addColumn<bool>("stateFolder");
        QTest::addColumn<int>("error"); // 0: written
        QTest::newRow("old file longer than the new") << 9000 << "" << 0 << true << 0;
        QTest::newRow("old file shorter than the new") << 100 << "" << 0 << true << 0;
        // No journal, no write in place: a file is where the state folder
        // would be made.
        QTest::newRow("no state folder") << 9000 << "" << 0 << false << ENOTDIR;
        QTest::newRow("full disk in the write") << 9000 << "write" << 0 << true << ENOSPC;
        QTest::newRow("the sync fails") << 9000 << "sync" << 0 << true << EIO;
        QTest::newRow("file-size limit cuts the journal") << 100 << "" << 4150 << true << EFBIG;
        QTest::newRow("no state folder, file-size limit") << 9000 << "" << 5000 << false << EFBIG;
        // A limit the file reaches, not passes, cuts nothing; the journal,
        // longer than the new bytes, is cut by it.
        QTest::newRow("the new size exactly the limit") << 100 << "" << 4096 << true << EFBIG;
        QTest::newRow("the old size exactly the limit") << 5000 << "" << 5000 << true << 0;
    }
    void writeInPlace() {
        QFETCH(int, oldSize);
        QFETCH(QString, fault);
        QFETCH(int, sizeLimit);
        QFETCH(bool, stateFolder);
        QFETCH(int, error);
        catchFileSizeLimitSignal(); // as the program's start-up does
        QTemporaryDir dir;
        const QDir where(dir.path());
        QVERIFY(where.mkpath(QStringLiteral("data")));
        const QString data = where.filePath(QStringLiteral("data"));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        const QByteArray old(oldSize, 'o');
        writeAll(prefs, old);
        // A state folder to be made, or none to be had (a file is in its way).
        writeAll(where.filePath(QStringLiteral("a file")), "");
        const QString state =
            where.filePath(stateFolder ? QStringLiteral("state") : QStringLiteral("a file/state"));
        Environment env;
        env.set("XDG_STATE_HOME", RawPaths::bytes(state));
        struct stat before = {};
        QCOMPARE(::stat(RawPaths::bytes(prefs).constData(), &before), 0);
        test::FolderTakingNoNewFile refusing(data);
        QVERIFY(refusing.active());

        // Looked at as the file is first written: the journal is whole then.
        QStringList journalsAtTheWrite{QStringLiteral("not looked at")};
        QByteArray journalAtTheWrite;
        g_atTheWriteInPlace = [&](int) {
            journalsAtTheWrite = entriesOf(journalsIn(state));
            if (journalsAtTheWrite.size() == 1)
                journalAtTheWrite = readAll(QDir(journalsIn(state)).filePath(journalsAtTheWrite.first()));
        };
        FailingCalls& failing = fault == QLatin1String("write") ? g_failingWrite : g_failingFileSync;
        if (!fault.isEmpty()) failing = {before.st_ino, 1, error};
        int said = -1;
        WholeFile::WriteResult result;
        {
            std::optional<test::FileSizeLimit> limit;
            if (sizeLimit) limit.emplace(rlim_t(sizeLimit));
            result = WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said);
        }
        g_atTheWriteInPlace = {};
        g_failingWrite = g_failingFileSync = {};

        QCOMPARE(int(result), int(error ? WholeFile::WriteResult::Failed : WholeFile::WriteResult::Written));
        QCOMPARE(said, error);
        QCOMPARE(readAll(prefs), error ? old : aGame());
        struct stat after = {};
        QCOMPARE(::stat(RawPaths::bytes(prefs).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(entriesOf(data), QStringList{QLatin1String(kPrefsFileName)});
        if (sizeLimit && error) return; // the file was never written
        if (!stateFolder) {
            QVERIFY(!QFileInfo::exists(state));
            QCOMPARE(journalsAtTheWrite, QStringList{QStringLiteral("not looked at")});
            return;
        }
        QCOMPARE(journalsAtTheWrite.size(), 1);
        QVERIFY(journalAtTheWrite.endsWith(aGame()));
        QCOMPARE(entriesOf(journalsIn(state)), QStringList());
        // Made for the player alone.
        QCOMPARE(QFileInfo(state).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
        QCOMPARE(QFileInfo(journalsIn(state)).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
    }

    // Where the journals go: $XDG_STATE_HOME when it is absolute, else
    // ~/.local/state, made (mode 0700) when missing.
    void journalFolder_data() {
        QTest::addColumn<QByteArray>("stateHome"); // null: unset
        QTest::addColumn<QString>("expected");     // below the test's folder
        QTest::newRow("absolute") << QByteArray("@/state") << QStringLiteral("state");
        QTest::newRow("relative, ignored") << QByteArray("state") << QStringLiteral("home/.local/state");
        QTest::newRow("unset") << QByteArray() << QStringLiteral("home/.local/state");
    }
    void journalFolder() {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QDir where(dir.path());
        QVERIFY(where.mkpath(QStringLiteral("data")) && where.mkpath(QStringLiteral("home")));
        const QString data = where.filePath(QStringLiteral("data"));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game");
        Environment env;
        env.set("HOME", RawPaths::bytes(where.filePath(QStringLiteral("home"))));
        env.set("XDG_STATE_HOME", stateHome.replace('@', RawPaths::bytes(dir.path())));
        const QString state = where.filePath(expected);
        QStringList journals;
        g_atTheWriteInPlace = [&](int) { journals = entriesOf(journalsIn(state)); };
        {
            test::FolderTakingNoNewFile refusing(data);
            QVERIFY(refusing.active());
            QCOMPARE(int(WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget)),
                     int(WholeFile::WriteResult::Written));
        }
        g_atTheWriteInPlace = {};
        QCOMPARE(journals.size(), 1);
        QCOMPARE(QFileInfo(journalsIn(state)).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
    }

    // A write in place whose old bytes cannot be put back either keeps its
    // journal: a start writes the new bytes again, onto that same file only.
    // A journal whose file was replaced since is dropped, and so is one whose
    // file was saved since, or whose inode number a newer file took (ext4
    // gives a freed one out again at once); one for another data folder's
    // preferences waits for that folder's start. A replay that fails says so
    // on stderr and keeps the journal for the next start.
    void journalReplayedOntoItsOwnFileOnly_data() {
        QTest::addColumn<QString>("since");
        QTest::newRow("nothing") << "";
        QTest::newRow("the file replaced") << "replaced";
        QTest::newRow("another data folder starts") << "another folder";
        QTest::newRow("another data folder starts, the file born again") << "another folder, reborn";
        QTest::newRow("saved since by a new file") << "saved";
        QTest::newRow("its inode number taken by a newer file") << "inode taken";
        QTest::newRow("a start meets a full disk") << "full disk";
    }
    void journalReplayedOntoItsOwnFileOnly() {
        QFETCH(QString, since);
        QTemporaryDir dir;
        const QDir where(dir.path());
        QVERIFY(where.mkpath(QStringLiteral("data")) && where.mkpath(QStringLiteral("other data")));
        const QString data = where.filePath(QStringLiteral("data"));
        const QString prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        const QString otherPrefs =
            where.filePath(QStringLiteral("other data/") + QLatin1String(kPrefsFileName));
        writeAll(prefs, "the old game, longer than the new one......" + QByteArray(5000, 'o'));
        writeAll(otherPrefs, "another player's game");
        const QString state = where.filePath(QStringLiteral("state"));
        Environment env;
        env.set("XDG_STATE_HOME", RawPaths::bytes(state));
        struct stat before = {};
        QCOMPARE(::stat(RawPaths::bytes(prefs).constData(), &before), 0);
        {
            test::FolderTakingNoNewFile refusing(data);
            QVERIFY(refusing.active());
            g_failingWrite = {before.st_ino, -1, EIO};
            int said = 0;
            QCOMPARE(int(WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said)),
                     int(WholeFile::WriteResult::Failed));
            g_failingWrite = {};
            QCOMPARE(said, EIO);
        }
        QCOMPARE(entriesOf(journalsIn(state)).size(), 1);
        const QString journal = QDir(journalsIn(state)).filePath(journalNameOf(prefs));
        QVERIFY(QFileInfo::exists(journal));

        QByteArray expected = aGame();
        if (since == QLatin1String("saved")) {
            QCOMPARE(int(WholeFile::Write(prefs, "a game written since", WholeFile::AtALink::WriteItsTarget)),
                     int(WholeFile::WriteResult::Written));
            QCOMPARE(entriesOf(journalsIn(state)), QStringList());
            expected = "a game written since";
        } else if (since == QLatin1String("inode taken")) {
            // As if the newer file had the old one's inode number: its journal
            // names the newer file's device and inode.
            writeAll(data + QStringLiteral("/new"), "a game written since");
            QVERIFY(QFile::remove(prefs) && QFile::rename(data + QStringLiteral("/new"), prefs));
            struct stat newer = {};
            QCOMPARE(::stat(RawPaths::bytes(prefs).constData(), &newer), 0);
            QByteArray record = readAll(journal);
            const QByteArray was = '\n' + QByteArray::number(quint64(before.st_dev)) + ' ' +
                                   QByteArray::number(quint64(before.st_ino)) + ' ';
            QVERIFY(record.contains(was));
            record.replace(was, '\n' + QByteArray::number(quint64(newer.st_dev)) + ' ' +
                                    QByteArray::number(quint64(newer.st_ino)) + ' ');
            QVERIFY(QFile::remove(journal));
            const QString taken = QDir(journalsIn(state)).filePath(journalNameOf(prefs));
            writeAll(taken, record);
            QVERIFY(QFile::setPermissions(taken, QFile::ReadOwner | QFile::WriteOwner));
            expected = "a game written since";
        } else if (since == QLatin1String("full disk")) {
            const QByteArray untouched = readAll(prefs);
            g_failingWrite = {before.st_ino, -1, ENOSPC};
            StderrCapture stderrOf;
            WholeFile::ReplayInPlaceJournal(data);
            const QByteArray said = stderrOf.end();
            g_failingWrite = {};
            QCOMPARE(readAll(prefs), untouched);
            QVERIFY(QFileInfo::exists(journal));
            QVERIFY2(said.startsWith("brixolan: the journal \"" + RawPaths::bytes(journal) + '"') &&
                         said.endsWith(QByteArray(": ") + std::strerror(ENOSPC) + '\n') &&
                         said.count('\n') == 1,
                     said.constData());
        } else if (since == QLatin1String("replaced")) {
            writeAll(data + QStringLiteral("/new"), "a game written since");
            QVERIFY(QFile::remove(prefs) && QFile::rename(data + QStringLiteral("/new"), prefs));
            expected = "a game written since";
        } else if (since.startsWith(QLatin1String("another folder"))) {
            // Kept for its own copy's start, and said; dropped, and said,
            // where its file is a newer one at the same device and inode.
            const bool reborn = since.endsWith(QLatin1String("reborn"));
            const QByteArray untouched = readAll(prefs);
            if (reborn) {
                Record r = Record::of(readAll(journal));
                r.fields[2] = "1.0";
                writeAll(journal, r.whole());
                expected = untouched;
            }
            StderrCapture stderrOf;
            WholeFile::ReplayInPlaceJournal(where.filePath(QStringLiteral("other data")));
            const QByteArray said = stderrOf.end();
            const QByteArray named = "brixolan: the journal \"" + RawPaths::bytes(journal) + "\" ";
            QCOMPARE(said, named + (reborn ? "was dropped: \"" + RawPaths::bytes(prefs) +
                                                 "\" is a newer file (another birth time or generation)\n"
                                           : "is kept: \"" + RawPaths::bytes(prefs) +
                                                 "\" is another data folder's preferences, replayed by its "
                                                 "own start\n"));
            QCOMPARE(entriesOf(journalsIn(state)).size(), reborn ? 0 : 1);
            QCOMPARE(readAll(prefs), untouched);
            QCOMPARE(readAll(otherPrefs), QByteArray("another player's game"));
        }
        WholeFile::ReplayInPlaceJournal(data);
        QCOMPARE(readAll(prefs), expected);
        QCOMPARE(entriesOf(journalsIn(state)), QStringList());
        QCOMPARE(readAll(otherPrefs), QByteArray("another player's game"));
    }

    // The order of a write in place's syncs: a folder made on the way to
    // the journals lasts once its parent is synced; the journal (the file,
    // then its name) lasts before the file is touched; the journal's removal
    // is synced last, or after a power cut it could come back and be
    // replayed over a newer file.
    void syncsOfAWriteInPlace_data() {
        QTest::addColumn<bool>("journalFolderThere");
        QTest::addColumn<QStringList>("syncs"); // folders below the test's own folder
        const QString journals = QStringLiteral("state/") + QLatin1String(Fncts::AppIdentifier);
        QTest::newRow("its folders to be made")
            << false << QStringList{".", "state", "the journal", journals, "the file", journals};
        QTest::newRow("its folder there")
            << true << QStringList{"the journal", journals, "the file", journals};
    }
    void syncsOfAWriteInPlace() {
        QFETCH(bool, journalFolderThere);
        QFETCH(QStringList, syncs);
        InPlace at("the old game");
        if (journalFolderThere) QVERIFY(at.makeJournals());
        struct stat file = {};
        QCOMPARE(::stat(RawPaths::bytes(at.prefs).constData(), &file), 0);
        const QDir base(QFileInfo(at.dir.path()).canonicalFilePath());
        QStringList seen;
        g_atEverySync = [&](int fd) {
            struct stat item = {};
            if (::fstat(fd, &item) != 0) return;
            if (S_ISDIR(item.st_mode))
                seen << base.relativeFilePath(
                    QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd)));
            else
                seen << (item.st_ino == file.st_ino ? QStringLiteral("the file")
                                                    : QStringLiteral("the journal"));
        };
        WholeFile::WriteResult result;
        {
            test::FolderTakingNoNewFile refusing(at.data);
            QVERIFY(refusing.active());
            result = WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget);
        }
        g_atEverySync = {};
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(seen, syncs);
    }

    // A journal is replayed whole or not at all: cut at any length, it is
    // dropped and the file stays as it is.
    void aJournalCutShortIsNeverReplayed() {
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.leaveAJournal());
        const QString journal = at.journal();
        const QByteArray whole = readAll(journal);
        QVERIFY(whole.endsWith(aGame()));
        g_syncsSkipped = true;
        const auto syncAgain = qScopeGuard([] { g_syncsSkipped = false; });
        StderrCapture stderrOf;
        for (qsizetype length = 0; length < whole.size(); ++length) {
            writeAll(journal, whole.left(length));
            WholeFile::ReplayInPlaceJournal(at.data);
            if (readAll(at.prefs) != old || QFileInfo::exists(journal))
                QFAIL(qPrintable(QStringLiteral("a journal cut to %1 of its %2 bytes was replayed or kept")
                                     .arg(length)
                                     .arg(whole.size())));
        }
        // Each drop said.
        const QByteArray line =
            "brixolan: the journal \"" + RawPaths::bytes(journal) + "\" was dropped: cut short\n";
        QCOMPARE(stderrOf.end(), line.repeated(whole.size()));
        writeAll(journal, whole);
        WholeFile::ReplayInPlaceJournal(at.data);
        QCOMPARE(readAll(at.prefs), aGame());
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // A journal written into the room the start kept for it (the data
    // folder takes no new file) is cut to its record: a write in place cut
    // short by a kill leaves a journal the next start replays, never one it
    // drops as too long, with the game in it.
    void aJournalInTheRoomIsReplayed() {
        InPlace at("the old game");
        {
            test::FolderTakingNoNewFile refusing(at.data);
            QVERIFY(refusing.active());
            QuitRoom::keepForTheQuit(at.data);
        }
        const auto released = qScopeGuard([] { QuitRoom::release(); });
        QVERIFY(QuitRoom::kept());
        QVERIFY(at.leaveAJournal());
        QVERIFY(!QuitRoom::kept());
        StderrCapture stderrOf;
        WholeFile::ReplayInPlaceJournal(at.data);
        QCOMPARE(stderrOf.end(), QByteArray());
        QCOMPARE(readAll(at.prefs), aGame());
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // Whatever stands at a journal's name and is no journal of the player's
    // (a folder, a FIFO, a socket, a link, another user's file) blocks no
    // save: a write in place takes it out of the way, and so does a start.
    // A folder with something in it is moved aside, its content kept.
    void inTheWayAtTheJournalsName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("atStart"); // else at a save
        for (const char* kind : {"folder", "folder with a file", "FIFO", "socket", "link to a file",
                                 "link to nothing", "another user's file"})
            for (const bool atStart : {false, true})
                QTest::addRow("%s, %s", kind, atStart ? "a start" : "a save")
                    << QString::fromLatin1(kind) << atStart;
    }
    void inTheWayAtTheJournalsName() {
        QFETCH(QString, kind);
        QFETCH(bool, atStart);
        if (kind == QLatin1String("another user's file") && !runningAsRoot())
            QSKIP("only root can give a file to another user; the run as root covers it");
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.makeJournals());
        const QString name = journalNameOf(at.prefs);
        const QString journal = at.journal();
        const QByteArray path = RawPaths::bytes(journal);
        const QString elsewhere = QDir(at.dir.path()).filePath(QStringLiteral("elsewhere"));
        writeAll(elsewhere, "kept");
        if (kind.startsWith(QLatin1String("folder"))) {
            QVERIFY(QDir().mkdir(journal));
            if (kind.endsWith(QLatin1String("file")))
                writeAll(QDir(journal).filePath(QStringLiteral("f")), "kept");
        } else if (kind == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        } else if (kind == QLatin1String("link to a file")) {
            QVERIFY(QFile::link(elsewhere, journal));
        } else if (kind == QLatin1String("link to nothing")) {
            QVERIFY(QFile::link(elsewhere + QStringLiteral("-gone"), journal));
        } else {
            writeAll(journal, "theirs");
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::chown(path.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }

        if (atStart) {
            StderrCapture stderrOf;
            WholeFile::ReplayInPlaceJournal(at.data);
            const QByteArray said = stderrOf.end();
            QCOMPARE(readAll(at.prefs), old);
            // Said once, in one line, with what it was and where it went.
            const QByteArray what = kind.startsWith(QLatin1String("folder")) ? "a folder"
                                    : kind == QLatin1String("FIFO")          ? "a FIFO"
                                    : kind == QLatin1String("socket")        ? "a socket"
                                    : kind.startsWith(QLatin1String("link")) ? "a link"
                                                                             : "another user's file";
            const QByteArray done = kind == QLatin1String("folder with a file") ? " was moved aside to \""
                                                                                 : " was removed\n";
            QVERIFY2(said.startsWith("brixolan: at the journal's name \"" + path + "\", " + what + done) &&
                         said.count('\n') == 1,
                     said.constData());
        } else {
            test::FolderTakingNoNewFile refusing(at.data);
            QVERIFY(refusing.active());
            int said = -1;
            QCOMPARE(int(WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said)),
                     int(WholeFile::WriteResult::Written));
            QCOMPARE(said, 0);
            QCOMPARE(readAll(at.prefs), aGame());
        }
        const QStringList left = entriesOf(at.journals());
        if (kind == QLatin1String("folder with a file")) {
            QCOMPARE(left.size(), 1);
            QVERIFY2(left.first().startsWith(name + QStringLiteral(".in-the-way-")),
                     qPrintable(left.first()));
            QCOMPARE(readAll(QDir(at.journals()).filePath(left.first() + QStringLiteral("/f"))),
                     QByteArray("kept"));
        } else {
            QCOMPARE(left, QStringList());
        }
        QCOMPARE(readAll(elsewhere), QByteArray("kept"));
    }

    // A journal that cannot be written (its folder refuses a new file) fails
    // the save before the file is touched, and the failure names the
    // journal's folder, never a journal that is not there.
    void aJournalThatCannotBeWrittenNamesItsFolder() {
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.makeJournals());
        test::FolderTakingNoNewFile refusingData(at.data), refusingJournals(at.journals());
        QVERIFY(refusingData.active() && refusingJournals.active());
        int said = 0;
        QString failed;
        QCOMPARE(int(WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said, &failed)),
                 int(WholeFile::WriteResult::Failed));
        QVERIFY2(said == EPERM || said == EACCES, std::strerror(said));
        QCOMPARE(failed, at.journals());
        QCOMPARE(readAll(at.prefs), old);
    }

    // The file a write in place opens is the one its look-up found: another
    // swapped in at the name meanwhile is not written over (ESTALE), and the
    // old game stays where it went.
    void aFileSwappedInBeforeTheWriteInPlaceIsLeftAlone() {
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.makeJournals());
        const QString moved = at.prefs + QStringLiteral(".moved");
        std::optional<test::FolderTakingNoNewFile> refusing(std::in_place, at.data);
        QVERIFY(refusing->active());
        bool swapped = false;
        g_atEveryOpen = [&](const char* name, int flags) {
            if (swapped || (flags & O_ACCMODE) != O_WRONLY || QByteArray(name) != kPrefsFileName) return 0;
            refusing.reset();
            swapped = QFile::rename(at.prefs, moved);
            writeAll(at.prefs, "swapped in");
            refusing.emplace(at.data);
            return 0;
        };
        int said = 0;
        const WholeFile::WriteResult result =
            WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said);
        g_atEveryOpen = {};
        QVERIFY(swapped && refusing->active());
        QCOMPARE(int(result), int(WholeFile::WriteResult::Failed));
        QCOMPARE(said, ESTALE);
        QCOMPARE(readAll(at.prefs), QByteArray("swapped in"));
        QCOMPARE(readAll(moved), old);
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // Root with another user's HOME, in that user's data folder that takes
    // no new file: the user's state folder is no place for root's journal,
    // so the preferences are not written over in place either. The old game
    // stays byte for byte (never the new text over the old one's tail), and
    // the failure names the journal folder and why.
    void noJournalInAnotherUsersStateFolderNoWriteInPlace() {
        if (!runningAsRoot()) QSKIP("only root can write in another user's folders; the run as root covers it");
        const QByteArray old(9000, 'o');
        InPlace at(old);
        QVERIFY(at.makeJournals());
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        for (const QString& item : {at.dir.path(), at.data, at.prefs, at.state, at.journals()})
            QCOMPARE(::chown(RawPaths::bytes(item).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        test::FolderTakingNoNewFile refusing(at.data);
        QVERIFY(refusing.active());
        bool writtenInPlace = false;
        g_atTheWriteInPlace = [&](int) { writtenInPlace = true; };
        int said = 0;
        QString failed;
        const WholeFile::WriteResult result =
            WholeFile::Write(at.prefs, aGame(), WholeFile::AtALink::WriteItsTarget, &said, &failed);
        g_atTheWriteInPlace = {};
        QCOMPARE(int(result), int(WholeFile::WriteResult::Failed));
        QCOMPARE(said, EACCES);
        QCOMPARE(failed, at.journals());
        QVERIFY(!writtenInPlace);
        QCOMPARE(readAll(at.prefs), old);
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // Two copies of the program (two data folders) keep their journals in
    // one folder: the start of one never sweeps the folder while the other
    // writes its journal (on a file system without unnamed files, a named
    // temporary between its creation and its rename). A leftover is swept
    // by a start that meets no write.
    void twoDataFoldersShareTheJournalFolder_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("unnamed journal") << false;
        QTest::newRow("named temporary") << true;
    }
    void twoDataFoldersShareTheJournalFolder() {
        QFETCH(bool, named);
        InPlace at("the old game");
        QVERIFY(at.makeJournals());
        const QString leftover = QDir(at.journals()).filePath(QStringLiteral(".Brixolan-0123abcd.tmp"));
        writeAll(leftover, "cut short");
        const QString otherData = QDir(at.dir.path()).filePath(QStringLiteral("other data"));
        QVERIFY(QDir().mkpath(otherData));
        writeAll(QDir(otherData).filePath(QLatin1String(kPrefsFileName)), "another player's game");
        QStringList atTheJournalsSync{QStringLiteral("not seen")};
        // The other copy starts as the journal is synced, before its name.
        const WholeFile::WriteResult result = writeInPlaceOf(at, named, [&] {
            WholeFile::ReplayInPlaceJournal(otherData);
            atTheJournalsSync = entriesOf(at.journals());
        });
        QCOMPARE(atTheJournalsSync.size(), named ? 2 : 1);
        QVERIFY(atTheJournalsSync.contains(QStringLiteral(".Brixolan-0123abcd.tmp")));
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(readAll(at.prefs), aGame());
        QCOMPARE(entriesOf(at.journals()), QStringList{QStringLiteral(".Brixolan-0123abcd.tmp")});
        WholeFile::ReplayInPlaceJournal(otherData);
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // The journal folder is walked once: swapped for the player's link to
    // another folder after the walk, it still gets the journal, and the
    // folder the link leads to never sees it, on either road of its write.
    void theJournalStaysInTheFolderItsWalkFound_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("unnamed journal") << false;
        QTest::newRow("named temporary") << true;
    }
    void theJournalStaysInTheFolderItsWalkFound() {
        QFETCH(bool, named);
        InPlace at("the old game");
        QVERIFY(at.makeJournals());
        const QString walked = at.journals() + QStringLiteral(" as walked");
        const QString elsewhere = QDir(at.dir.path()).filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QStringList inWalked, inElsewhere;
        g_atTheWriteInPlace = [&](int) {
            inWalked = entriesOf(walked);
            inElsewhere = entriesOf(elsewhere);
        };
        bool swapped = false;
        const WholeFile::WriteResult result = writeInPlaceOf(at, named, [&] {
            swapped = QDir().rename(at.journals(), walked) && QFile::link(elsewhere, at.journals());
        });
        g_atTheWriteInPlace = {};
        QVERIFY(swapped);
        QCOMPARE(int(result), int(WholeFile::WriteResult::Written));
        QCOMPARE(readAll(at.prefs), aGame());
        QCOMPARE(inWalked, QStringList{journalNameOf(at.prefs)});
        QCOMPARE(inElsewhere, QStringList());
        QCOMPARE(entriesOf(walked), QStringList());
        QCOMPARE(entriesOf(elsewhere), QStringList());
    }

    // A journal dropped at a start says so on stderr, in one line naming
    // the journal and why; its file is left as it is. A journal is whole and
    // holds what the reader takes, or it is dropped: digits only for its
    // sizes, a path without NUL, a body of 1 byte to the reader's limit, and
    // sizes whose sum cannot wrap.
    void aJournalDroppedAtAStartSaysWhy_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("why"); // "@": the file's path
        QTest::newRow("its file gone") << "gone" << QByteArray("\"@\": No such file or directory");
        QTest::newRow("another file at its name")
            << "replaced" << QByteArray("\"@\": another file is at its name");
        QTest::newRow("a folder at its name") << "folder" << QByteArray("\"@\": Not a regular file");
        QTest::newRow("another birth time")
            << "birth" << QByteArray("\"@\" is a newer file (another birth time or generation)");
        QTest::newRow("another generation")
            << "generation" << QByteArray("\"@\" is a newer file (another birth time or generation)");
        QTest::newRow("cut short") << "cut" << QByteArray("cut short");
        QTest::newRow("longer than it says") << "longer" << QByteArray("too long");
        QTest::newRow("a body past the reader's limit") << "70000" << QByteArray("too long");
        QTest::newRow("an empty body") << "empty" << QByteArray("a bad journal");
        QTest::newRow("a size with a sign") << "+size" << QByteArray("a bad journal");
        QTest::newRow("an inode with a sign") << "+inode" << QByteArray("a bad journal");
        QTest::newRow("a NUL in its path") << "NUL" << QByteArray("a bad journal");
        QTest::newRow("a relative path") << "relative" << QByteArray("a bad journal");
        QTest::newRow("sizes whose sum passes 63 bits") << "sum" << QByteArray("cut short");
        QTest::newRow("a size past 64 bits") << "huge" << QByteArray("a bad journal");
        QTest::newRow("the older version") << "version 1" << QByteArray("not a journal of this version");
    }
    void aJournalDroppedAtAStartSaysWhy() {
        QFETCH(QString, change);
        QFETCH(QByteArray, why);
        const QByteArray old = "the old game";
        InPlace at(old);
        QVERIFY(at.leaveAJournal());
        const QString journal = at.journal();
        Record r = Record::of(readAll(journal));
        QCOMPARE(r.whole(), readAll(journal));
        QCOMPARE(r.body, aGame());
        QString expectedThere = QStringLiteral("file ") + QString::fromLatin1(old);
        if (change == QLatin1String("gone")) {
            QVERIFY(QFile::remove(at.prefs));
            expectedThere = QStringLiteral("none");
        } else if (change == QLatin1String("replaced")) {
            writeAll(at.data + QStringLiteral("/new"), "a game written since");
            QVERIFY(QFile::remove(at.prefs) && QFile::rename(at.data + QStringLiteral("/new"), at.prefs));
            expectedThere = QStringLiteral("file a game written since");
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QFile::remove(at.prefs) && QDir().mkdir(at.prefs));
            expectedThere = QStringLiteral("folder");
        } else if (change == QLatin1String("birth")) {
            r.fields[2] = "1.0";
        } else if (change == QLatin1String("generation")) {
            r.fields[3] = r.fields[3] == "7" ? "8" : "7";
        } else if (change == QLatin1String("cut")) {
            r.body.chop(1);
        } else if (change == QLatin1String("longer")) {
            r.body += 'x';
        } else if (change == QLatin1String("70000")) {
            r.body = QByteArray(70000, 'x');
            r.fields[5] = "70000";
        } else if (change == QLatin1String("empty")) {
            r.body.clear();
            r.fields[5] = "0";
        } else if (change == QLatin1String("+size")) {
            r.fields[5] = '+' + r.fields[5];
        } else if (change == QLatin1String("+inode")) {
            r.fields[1] = '+' + r.fields[1];
        } else if (change == QLatin1String("NUL")) {
            r.target.insert(1, '\0');
            r.fields[4] = QByteArray::number(r.target.size());
        } else if (change == QLatin1String("relative")) {
            r.target.remove(0, 1);
            r.fields[4] = QByteArray::number(r.target.size());
        } else if (change == QLatin1String("sum")) {
            r.fields[4] = "9223372036854775807";
        } else if (change == QLatin1String("huge")) {
            r.fields[4] = "18446744073709551616";
        } else if (change == QLatin1String("version 1")) {
            r.magic.replace(" 2\n", " 1\n");
        }
        writeAll(journal, r.whole());
        StderrCapture stderrOf;
        WholeFile::ReplayInPlaceJournal(at.data);
        const QByteArray said = stderrOf.end();
        QCOMPARE(describe(at.prefs), expectedThere);
        QCOMPARE(entriesOf(at.journals()), QStringList());
        QCOMPARE(said, "brixolan: the journal \"" + RawPaths::bytes(journal) +
                           "\" was dropped: " + why.replace('@', RawPaths::bytes(at.prefs)) + '\n');
    }

    // A journal whose file's disk is not mounted (its recorded device is
    // nowhere) is kept, said once a start, and replayed by the first start
    // that finds the disk back.
    void aJournalWhoseDiskIsNotMountedIsKept() {
        InPlace at("the old game");
        QVERIFY(at.leaveAJournal());
        const QString journal = at.journal();
        const QByteArray whole = readAll(journal);
        Record r = Record::of(whole);
        // No system gives out so high a device number.
        r.fields[0] = QByteArray::number(quint64(makedev(4095, 1048575)));
        writeAll(journal, r.whole());
        for (int start = 0; start < 2; ++start) {
            StderrCapture stderrOf;
            WholeFile::ReplayInPlaceJournal(at.data);
            QCOMPARE(stderrOf.end(), "brixolan: the journal \"" + RawPaths::bytes(journal) +
                                         "\" is kept: the disk of \"" + r.target + "\" is not mounted\n");
            QCOMPARE(readAll(at.prefs), QByteArray("the old game"));
            QCOMPARE(readAll(journal), r.whole());
        }
        writeAll(journal, whole); // the disk back
        WholeFile::ReplayInPlaceJournal(at.data);
        QCOMPARE(readAll(at.prefs), aGame());
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // The same on a real disk: the data folder on a file system of its own,
    // not mounted at the next start.
    void aJournalWhoseDataFolderIsNotMountedIsKept() {
        if (!runningAsRoot()) QSKIP("mounting a file system needs root; the run as root covers it");
        InPlace at("");
        SmallDisk disk(at.data, "size=1m");
        if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
        writeAll(at.prefs, "the old game");
        QVERIFY(at.leaveAJournal());
        const QString journal = at.journal();
        const QByteArray record = readAll(journal);
        QVERIFY(disk.unmount());
        StderrCapture stderrOf;
        WholeFile::ReplayInPlaceJournal(at.data);
        QCOMPARE(stderrOf.end(), "brixolan: the journal \"" + RawPaths::bytes(journal) +
                                     "\" is kept: the disk of \"" + RawPaths::bytes(at.prefs) +
                                     "\" is not mounted\n");
        QCOMPARE(readAll(journal), record);
    }

    // On a file system that keeps a generation but no birth time (ext2 with
    // 128-byte inodes), another data folder's start tells the file a journal
    // names from a newer one at its device and inode by the generation alone:
    // a journal whose generation is not the file's is dropped, and said.
    void anotherGenerationWithoutBirthTimes() {
        if (!runningAsRoot()) QSKIP("mounting a file system needs root; the run as root covers it");
        InPlace at("");
        const QString image = QDir(at.dir.path()).filePath(QStringLiteral("ext2.img"));
        {
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(4 * 1024 * 1024));
        }
        const auto [made, madeSaid] =
            runTool(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"),
                                               QStringLiteral("128"), image});
        if (!made) QSKIP(qPrintable(QStringLiteral("no ext2 file system can be made here: ") + madeSaid));
        const auto [mounted, mountSaid] =
            runTool(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, at.data});
        if (!mounted) QSKIP(qPrintable(QStringLiteral("no loop device can be mounted here: ") + mountSaid));
        const auto unmount = qScopeGuard([&] { ::umount2(RawPaths::bytes(at.data).constData(), MNT_DETACH); });
        writeAll(at.prefs, "the old game");
        QVERIFY(at.leaveAJournal());
        const QString journal = at.journal();
        Record r = Record::of(readAll(journal));
        QCOMPARE(r.fields[2], QByteArray("-")); // no birth time
        QVERIFY(r.fields[3] != "-");
        r.fields[3] = QByteArray::number(r.fields[3].toLongLong() + 1);
        writeAll(journal, r.whole());
        const QString otherData = QDir(at.dir.path()).filePath(QStringLiteral("other data"));
        QVERIFY(QDir().mkpath(otherData));
        StderrCapture stderrOf;
        WholeFile::ReplayInPlaceJournal(otherData);
        QCOMPARE(stderrOf.end(), "brixolan: the journal \"" + RawPaths::bytes(journal) + "\" was dropped: \"" +
                                     RawPaths::bytes(at.prefs) +
                                     "\" is a newer file (another birth time or generation)\n");
        QCOMPARE(readAll(at.prefs), QByteArray("the old game"));
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }

    // The replay reaches its file as every open does: through the player's
    // own link, made at the preferences' name after the crash.
    void theReplayFollowsThePlayersOwnLink() {
        InPlace at("the old game");
        QVERIFY(at.leaveAJournal());
        const QString dotfiles = QDir(at.dir.path()).filePath(QStringLiteral("dotfiles"));
        QVERIFY(QDir().mkpath(dotfiles));
        const QString moved = QDir(dotfiles).filePath(QLatin1String(kPrefsFileName));
        QVERIFY(QFile::rename(at.prefs, moved) && QFile::link(moved, at.prefs));
        StderrCapture stderrOf;
        WholeFile::ReplayInPlaceJournal(at.data);
        QCOMPARE(stderrOf.end(), QByteArray());
        QCOMPARE(readAll(moved), aGame());
        QVERIFY(QFileInfo(at.prefs).isSymLink());
        QCOMPARE(entriesOf(at.journals()), QStringList());
    }
};

BRIXOLAN_CORE_TEST_MAIN(TestJournal)
#include "tst_journal.moc"
