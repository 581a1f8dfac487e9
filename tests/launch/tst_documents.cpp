// A launch never gives a document up without a word: a name relative to a
// working folder of any depth reaches the running copy whole, and opens; a
// name that cannot be opened (none of that name, a folder, an empty one, a
// working folder with no name) is named on stderr, with why, the game stays,
// and the launch ends with status 1. Of several, the last is opened on
// either road, and the others are named. Without a display, a launch still
// hands its documents over, or says in one line that it cannot start.

#include "CommandFixture.h"
#include "GameOfPrefs.h"
#include "RealProgram.h"
#include "LaunchBesideACopy.h"
#include "TestMain.h"

#include "core/storage/RawPaths.h"
#include "launch/HandOverMessage.h"
#include "launch/SingleInstance.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace brixolan;
using namespace brixolan::test;

namespace {

const QByteArray kHandedOver = "Brixolan is already running for this data folder: handed over to it.\n";
// A launch whose documents were all refused: the copy comes forward, and
// nothing is said to be handed over.
const QByteArray kCameForward = "Brixolan is already running for this data folder.\n";

// The program run once in its home, and ended: its preferences then hold
// the game it started, which serves as a saved game too.
bool playOnce(RealProgram& program) {
    return program.makeFolders() && program.startAndWait() && program.terminate() &&
           !readAll(program.prefs()).isEmpty();
}

// The game the program plays, in the preferences' own form of its path.
QByteArray gameFileLine(const QByteArray& path) {
    return "Fichier Partie :@: /" + QByteArray(path).replace('/', '\\');
}

// A folder deeper than the system's 4,096 bytes, made and left one level at
// a time (no path to it fits a system call), holding `file` when given.
class DeepFolder {
public:
    explicit DeepFolder(const QByteArray& base, const QByteArray& file = {}, const QByteArray& content = {},
                        int depthLevels = 24)
        : m_file(file) {
        levels.push_back(::open(base.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        path = base;
        for (int depth = 0; depth < depthLevels && levels.back() >= 0; ++depth) {
            if (::mkdirat(levels.back(), kStep.constData(), 0700) != 0) return;
            levels.push_back(::openat(levels.back(), kStep.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            path += '/' + kStep;
        }
        if (file.isEmpty()) return;
        const int fd = ::openat(levels.back(), file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size())
            made = true;
        if (fd >= 0) ::close(fd);
    }
    ~DeepFolder() {
        if (!m_file.isEmpty()) ::unlinkat(levels.back(), m_file.constData(), 0);
        for (size_t i = levels.size() - 1; i > 0; --i) {
            ::close(levels[i]);
            ::unlinkat(levels[i - 1], kStep.constData(), AT_REMOVEDIR);
        }
        ::close(levels.front());
    }
    bool ok() const { return levels.back() >= 0 && path.size() > 4096 && (m_file.isEmpty() || made); }
    int deepest() const { return levels.back(); }

    QByteArray path;
    std::vector<int> levels;

private:
    inline static const QByteArray kStep = QByteArray(200, 'd');
    QByteArray m_file;
    bool made = false;
};

} // namespace

class TestLaunchDocuments : public QObject {
    Q_OBJECT
private slots:
    // The games are read into this process's own window, opened as a
    // relaunch's (no about box in the way).
    void initTestCase() { openWindowAsRelaunch(); }

    // A working folder deeper than the system's 4,096 bytes has a name all
    // the same: the relative name reaches the copy joined to it. A removed
    // one has none: the name cannot be handed over, and the launch says so.
    void relativeNameFromAnyWorkingFolder_data() {
        QTest::addColumn<bool>("removed");
        QTest::newRow("deeper than 4,096 bytes") << false;
        QTest::newRow("removed") << true;
    }
    void relativeNameFromAnyWorkingFolder() {
        QFETCH(bool, removed);
        LaunchBesideACopy launch;
        QVERIFY(launch.makeCopy());
        const QByteArray home = QFile::encodeName(launch.program.home.path());
        const QByteArray step(200, 'd');
        // Made and left one level at a time: no path to it fits a system call.
        std::vector<int> levels{::open(home.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        const auto removeLevels = qScopeGuard([&] {
            ::unlinkat(levels.back(), "g.brixolan", 0);
            for (size_t i = levels.size() - 1; i > 0; --i) {
                ::unlinkat(levels[i - 1], step.constData(), AT_REMOVEDIR);
                ::close(levels[i]);
            }
            ::close(levels.front());
        });
        QByteArray folder = home;
        for (int depth = 0; depth < (removed ? 1 : 24); ++depth) {
            QCOMPARE(::mkdirat(levels.back(), step.constData(), 0700), 0);
            levels.push_back(::openat(levels.back(), step.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            QVERIFY(levels.back() >= 0);
            folder += '/' + step;
        }
        QVERIFY(removed || folder.size() > 4096);
        const int deepest = levels.back();
        if (!removed) ::close(::openat(deepest, "g.brixolan", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        const int parent = levels[levels.size() - 2];
        QVERIFY(launch.run({"g.brixolan"}, [&] {
            if (::fchdir(deepest) != 0) ::_exit(125);
            if (removed && ::unlinkat(parent, step.constData(), AT_REMOVEDIR) != 0) ::_exit(124);
        }));
        QProcess& process = launch.program.process;
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardOutput(), removed ? kCameForward : kHandedOver);
        QCOMPARE(launch.received.size(), 1);
        const QByteArray said = process.readAllStandardError();
        if (removed) {
            QCOMPARE(process.exitCode(), 1);
            QVERIFY(launch.received.first().isEmpty());
            QVERIFY2(
                said.contains("brixolan: \"g.brixolan\" not opened: the working folder has no name to hand "
                              "over to the running copy\n"),
                said.constData());
        } else {
            QVERIFY2(process.exitCode() == 0, said.constData());
            QCOMPARE(launch.received.first().size(), 1);
            QCOMPARE(RawPaths::bytes(launch.received.first().first()), folder + "/g.brixolan");
        }
    }

    // A name that leads to no saved game, on either road: named on stderr
    // with why, never handed over (nor said to be), the game in progress
    // kept, status 1. A file that is there but is no saved game by its name
    // is one too.
    void documentThatCannotBeOpened_data() {
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QByteArray>("argument"); // @: the home
        QTest::addColumn<QByteArray>("why");
        for (const bool handed : {true, false}) {
            const char* road = handed ? "handed over" : "first launch";
            QTest::addRow("%s: none of that name", road) << handed << QByteArray("@/Documents/none.brixolan")
                                                         << QByteArray("No such file or directory");
            QTest::addRow("%s: a folder on the way is a file", road)
                << handed << QByteArray("@/data/x/none.brixolan") << QByteArray("Not a directory");
            QTest::addRow("%s: a folder", road)
                << handed << QByteArray("@/Documents") << QByteArray("it is a folder, not a saved game");
            QTest::addRow("%s: an empty name", road)
                << handed << QByteArray() << QByteArray("an empty name names no saved game");
            QTest::addRow("%s: not a saved game", road)
                << handed << QByteArray("@/Documents/notes.txt") << QByteArray("not a Brixolan game");
        }
    }
    void documentThatCannotBeOpened() {
        QFETCH(bool, handedOver);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, why);
        LaunchBesideACopy launch;
        RealProgram& program = launch.program;
        const QByteArray home = QFile::encodeName(program.home.path());
        argument.replace('@', home);
        QProcess& process = program.process;
        QString before;
        // A saved game's text, under another name.
        const auto writeNotes = [&] {
            if (argument.endsWith(".txt")) writeAll(QFile::decodeName(argument), "Nb Trous :@: 4\r\n");
        };
        if (handedOver) {
            QVERIFY(launch.makeCopy());
            writeNotes();
            writeAll(program.path(QStringLiteral("data/x")), "a file");
            QVERIFY(launch.run({argument}));
            QCOMPARE(process.readAllStandardOutput(), kCameForward);
            // Reached, with nothing to open.
            QCOMPARE(launch.received, QList<QStringList>{QStringList()});
        } else {
            QVERIFY(playOnce(program));
            writeNotes();
            writeAll(program.path(QStringLiteral("data/x")), "a file");
            before = gameOf(program.prefs());
            process.setProcessChannelMode(QProcess::SeparateChannels);
            program.start({argument});
            QVERIFY(program.waitUntilAnswering());
            QVERIFY(program.terminate());
            QCOMPARE(gameOf(program.prefs()), before);
        }
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QByteArray said = process.readAllStandardError();
        QVERIFY2(said.contains("brixolan: \"" + argument + "\" not opened: " + why + '\n'), said.constData());
        QCOMPARE(process.exitCode(), 1);
    }

    // Several saved games, on either road: the last is opened, each other
    // one is named, and nothing went wrong (status 0).
    void ofSeveralTheLastIsOpened_data() {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("handed over") << true;
        QTest::newRow("first launch") << false;
    }
    void ofSeveralTheLastIsOpened() {
        QFETCH(bool, handedOver);
        LaunchBesideACopy launch;
        RealProgram& program = launch.program;
        QProcess& process = program.process;
        QList<QByteArray> games;
        for (const char* name : {"a", "b", "c"})
            games << QFile::encodeName(program.path(QStringLiteral("Documents/%1.brixolan").arg(name)));
        if (handedOver) {
            QVERIFY(launch.makeCopy());
            for (const QByteArray& game : games)
                writeAll(QFile::decodeName(game), "Nb Trous :@: 4\r\n");
            QVERIFY(launch.run(games));
            QCOMPARE(process.readAllStandardOutput(), kHandedOver);
            QCOMPARE(launch.received, QList<QStringList>{QStringList{QFile::decodeName(games.last())}});
        } else {
            QVERIFY(playOnce(program));
            for (const QByteArray& game : games)
                writeAll(QFile::decodeName(game), readAll(program.prefs()));
            process.setProcessChannelMode(QProcess::SeparateChannels);
            program.start(games);
            QVERIFY(program.waitUntilAnswering());
            QVERIFY(program.terminate());
            QVERIFY(readAll(program.prefs()).contains(gameFileLine(games.last())));
        }
        const QByteArray said = process.readAllStandardError();
        for (const QByteArray& game : games.mid(0, 2))
            QVERIFY2(said.contains("brixolan: \"" + game +
                                   "\" not opened: of several saved games, only the last is opened\n"),
                     said.constData());
        QVERIFY2(!said.contains(games.last()), said.constData());
        QCOMPARE(process.exitCode(), 0);
    }

    // A saved game whose name is longer than the system takes at once (from
    // a working folder deeper than 4,096 bytes) is opened on either road:
    // the game it holds is the one played, never a new one.
    void nameLongerThanTheSystemTakes_data() {
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("handed over") << true;
        QTest::newRow("first launch") << false;
    }
    void nameLongerThanTheSystemTakes() {
        QFETCH(bool, handedOver);
        RealProgram program;
        QVERIFY(playOnce(program));
        const QString saved = program.path(QStringLiteral("Documents/saved.brixolan"));
        writeAll(saved, readAll(program.prefs()));
        const QString game = gameOf(saved);
        QVERIFY(game != QLatin1String("incomplete"));
        // No game in progress: anything but the saved game would be a new one.
        QVERIFY(QFile::remove(program.prefs()));
        const DeepFolder deep(QFile::encodeName(program.home.path()), "g.brixolan", readAll(saved));
        QVERIFY(deep.ok());
        const int deepest = deep.deepest();
        if (handedOver) {
            QVERIFY(program.startAndWait());
            RealProgram later;
            later.rawEnvironment.insert("HOME", QFile::encodeName(program.home.path()));
            later.rawEnvironment.insert("XDG_DATA_HOME",
                                        QFile::encodeName(program.path(QStringLiteral("data"))));
            later.rawEnvironment.insert("XDG_CONFIG_HOME",
                                        QFile::encodeName(program.path(QStringLiteral("config"))));
            later.rawEnvironment.insert("XDG_RUNTIME_DIR", QFile::encodeName(program.runtime()));
            later.process.setProcessChannelMode(QProcess::SeparateChannels);
            later.start({"g.brixolan"}, {}, [deepest] {
                if (::fchdir(deepest) != 0) ::_exit(125);
            });
            QVERIFY(later.process.waitForFinished(RealProgram::kWaitMs));
            QVERIFY2(later.process.exitCode() == 0, later.process.readAllStandardError().constData());
            QCOMPARE(later.process.readAllStandardOutput(), kHandedOver);
        } else {
            program.start({"g.brixolan"}, {}, [deepest] {
                if (::fchdir(deepest) != 0) ::_exit(125);
            });
        }
        QVERIFY(program.waitUntilAnswering());
        QVERIFY(program.terminate());
        const QByteArray prefs = readAll(program.prefs());
        QVERIFY2(prefs.contains(gameFileLine(deep.path + "/g.brixolan")),
                 prefs.mid(prefs.indexOf("Fichier Partie"), 120).constData());
        QCOMPARE(gameOf(program.prefs()), game);
    }

    // A saved game named in Latin-1, opened at the launch, is still the
    // current saved game after a restart: each quit writes its name's own
    // bytes, and the next run reads them back.
    void savedGameNotUtf8ThroughARestart() {
        RealProgram program;
        QVERIFY(playOnce(program));
        const QByteArray game = QFile::encodeName(program.path(QStringLiteral("Documents"))) + "/caf\xe9.brixolan";
        const auto removed = qScopeGuard([&game] { ::unlink(game.constData()); });
        const QByteArray saved = readAll(program.prefs());
        const int fd = ::open(game.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const bool written = ::write(fd, saved.constData(), size_t(saved.size())) == saved.size();
        ::close(fd);
        QVERIFY(written);
        // The preferences' line of the saved game, as the last quit wrote it.
        const auto gameLine = [&program] {
            const QByteArray prefs = readAll(program.prefs());
            const qsizetype at = prefs.indexOf("Fichier Partie");
            return at < 0 ? QByteArray() : prefs.mid(at, prefs.indexOf("\r\n", at) - at);
        };
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        program.start({game});
        QVERIFY(program.waitUntilAnswering());
        QVERIFY(program.terminate());
        QCOMPARE(gameLine(), gameFileLine(game));
        // The next run reads the name back, and its quit writes it again.
        QVERIFY(program.startAndWait());
        QVERIFY(program.terminate());
        QCOMPARE(gameLine(), gameFileLine(game));
    }

    // Without a display (no DISPLAY, no WAYLAND_DISPLAY, Qt's default
    // platform), a launch hands its saved game to the copy running on the
    // desktop; with no copy it says so at once, in one line, and ends with
    // status 1, where Qt would abort.
    void launchWithoutADisplay_data() {
        QTest::addColumn<bool>("copyRuns");
        QTest::newRow("a copy runs") << true;
        QTest::newRow("no copy") << false;
    }
    void launchWithoutADisplay() {
        QFETCH(bool, copyRuns);
        LaunchBesideACopy launch;
        RealProgram& program = launch.program;
        QVERIFY(copyRuns ? launch.makeCopy() : program.makeFolders());
        const QString game = program.path(QStringLiteral("Documents/g.brixolan"));
        writeAll(game, "Nb Trous :@: 4\r\n");
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            program.rawEnvironment.insert(name, QByteArray());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(launch.run({QFile::encodeName(game)}));
        // Where no copy runs, none is waited for: the launch ends long before
        // the wait it gives a copy that runs.
        if (!copyRuns)
            QVERIFY2(clock.elapsed() < SingleInstance::kLaunchWaitMs,
                     "a copy that does not run was waited for");
        QProcess& process = program.process;
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        const QByteArray said = process.readAllStandardError();
        if (copyRuns) {
            QVERIFY2(process.exitCode() == 0, said.constData());
            QCOMPARE(process.readAllStandardOutput(), kHandedOver);
            QCOMPARE(launch.received, QList<QStringList>{QStringList{game}});
        } else {
            QCOMPARE(process.exitCode(), 1);
            QVERIFY(process.readAllStandardOutput().isEmpty());
            QCOMPARE(said, "brixolan: \"" + QFile::encodeName(game) +
                               "\" not opened: no display to show the game on (neither DISPLAY nor "
                               "WAYLAND_DISPLAY is set), and no copy running to hand over to\n");
        }
    }

    // A name beyond what one hand-over carries is named, not dropped, and
    // makes the status 1, without a display as with one.
    void launchWithoutADisplayNamesWhatTheHandOverLeavesOut() {
        LaunchBesideACopy launch;
        RealProgram& program = launch.program;
        QVERIFY(launch.makeCopy());
        const DeepFolder deep(QFile::encodeName(program.home.path()), "g.brixolan", "Nb Trous :@: 4\r\n", 330);
        QVERIFY(deep.ok());
        QVERIFY(deep.path.size() > HandOverMessage::kMaxBytes);
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            program.rawEnvironment.insert(name, QByteArray());
        const int deepest = deep.deepest();
        QVERIFY(launch.run({"g.brixolan"}, [deepest] {
            if (::fchdir(deepest) != 0) ::_exit(125);
        }));
        QProcess& process = program.process;
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), kCameForward);
        QCOMPARE(process.readAllStandardError(),
                 "brixolan: \"" + deep.path + "/g.brixolan\" not opened: more than one hand-over to the running "
                                               "copy carries\n");
    }
};

BRIXOLAN_TEST_MAIN(TestLaunchDocuments)
#include "tst_documents.moc"
