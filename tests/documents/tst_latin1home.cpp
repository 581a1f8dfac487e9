// A HOME whose name is not UTF-8 (an old system's Latin-1 "café") is still
// the user's: the program finds its lock's record, the failure box's lock
// and its preferences there by their bytes, on the program itself.

#include "FileItems.h"
#include "RealProgram.h"
#include "TestMain.h"

#include "launch/CopyRecord.h"
#include "core/storage/DataFolderNames.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace brixolan;
using namespace brixolan::test;

namespace {

const QByteArray kHandedOver = "Brixolan is already running for this data folder: handed over to it.\n";

// The copy's home, named in Latin-1, inside a RealProgram's home; every
// launch of the test is pointed at it.
class Latin1Home {
public:
    explicit Latin1Home(const RealProgram& first)
        : m_home(QFile::encodeName(first.home.path()) + "/caf\xe9"),
          m_runtime(QFile::encodeName(first.runtime())) {}
    // Removed by its bytes, which the temporary folder's own removal loses.
    ~Latin1Home() { removeTreeByBytes(m_home); }

    bool make() const {
        return ::mkdir(m_home.constData(), 0700) == 0 && ::mkdir((m_home + "/data").constData(), 0700) == 0 &&
               ::mkdir(data().constData(), 0700) == 0;
    }
    QByteArray home() const { return m_home; }
    QByteArray data() const { return m_home + "/data/" + DataFolderName().toUtf8(); }
    // Its environment, with the runtime folder given (the first program's by default).
    void apply(RealProgram& program, const QByteArray& runtime = {}) const {
        program.rawEnvironment.insert("HOME", m_home);
        program.rawEnvironment.insert("XDG_DATA_HOME", m_home + "/data");
        program.rawEnvironment.insert("XDG_CONFIG_HOME", m_home + "/config");
        program.rawEnvironment.insert("XDG_RUNTIME_DIR", runtime.isEmpty() ? m_runtime : runtime);
    }
    // What a file there holds, read by its bytes.
    QByteArray read(const QByteArray& name) const {
        QByteArray content;
        const int fd = ::open((data() + '/' + name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return content;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            content.append(buffer, n);
        ::close(fd);
        return content;
    }
    bool copyIsUp() const {
        const std::optional<CopyRecord> record = CopyRecord::parse(read(".running.lock"));
        return record && record->state == CopyRecord::State::Up;
    }
    // Starts the program, pointed here, and waits until its record says it
    // is up: false when it ended first.
    bool startUp(RealProgram& program) const {
        apply(program);
        program.process.setProcessChannelMode(QProcess::MergedChannels);
        program.start();
        return QTest::qWaitFor([&] { return copyIsUp() || program.process.state() == QProcess::NotRunning; },
                               RealProgram::kWaitMs) &&
               copyIsUp();
    }

private:
    QByteArray m_home;
    QByteArray m_runtime;
};

// A saved game in the home, for the launches to name.
QByteArray documentIn(const Latin1Home& home) {
    const QByteArray path = home.home() + "/partie.brixolan";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return path;
}

} // namespace

class TestLatin1Home : public QObject {
    Q_OBJECT
private slots:
    // Launches at a copy stopped for good: one keeps its box up, the others
    // end with status 1 (each finds the box's lock by its bytes). Once the
    // copy runs again, the box's launch hands its document over.
    void oneBoxForAStoppedCopy() {
        RealProgram copy;
        QVERIFY(copy.makeFolders());
        const Latin1Home home(copy);
        QVERIFY(home.make());
        QVERIFY2(home.startUp(copy), copy.process.readAll().constData());
        const pid_t copyPid = copy.programPid();
        QCOMPARE(::kill(copyPid, SIGSTOP), 0);
        const auto goOn = qScopeGuard([copyPid] { ::kill(copyPid, SIGCONT); });

        const QByteArray document = documentIn(home);
        constexpr int kLaunches = 4;
        std::vector<std::unique_ptr<RealProgram>> launches;
        QEventLoop loop;
        int ended = 0;
        for (int i = 0; i < kLaunches; ++i) {
            auto launch = std::make_unique<RealProgram>();
            home.apply(*launch);
            QObject::connect(&launch->process, &QProcess::finished, &loop, [&] {
                if (++ended >= kLaunches - 1) loop.quit();
            });
            launch->start({document});
            launches.push_back(std::move(launch));
        }
        QTimer::singleShot(RealProgram::kWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(ended, kLaunches - 1);
        RealProgram* boxed = nullptr;
        for (auto& launch : launches) {
            if (launch->process.state() != QProcess::NotRunning) {
                boxed = launch.get();
                continue;
            }
            QCOMPARE(launch->process.exitCode(), 1);
        }
        QVERIFY(boxed);
        QCOMPARE(::kill(copyPid, SIGCONT), 0);
        QVERIFY(boxed->process.waitForFinished(RealProgram::kWaitMs));
        QCOMPARE(boxed->process.exitCode(), 0);
        QCOMPARE(boxed->process.readAllStandardOutput(), kHandedOver);
        QVERIFY(copy.terminate());
    }

    // A launch from a terminal without the session's runtime folder finds
    // where the copy listens in the copy's record, read by its bytes.
    void handOverFromAnotherRuntimeFolder() {
        RealProgram copy;
        QVERIFY(copy.makeFolders());
        const Latin1Home home(copy);
        QVERIFY(home.make());
        QVERIFY2(home.startUp(copy), copy.process.readAll().constData());

        RealProgram launch;
        const QByteArray elsewhere = QFile::encodeName(launch.path(QStringLiteral("elsewhere")));
        QCOMPARE(::mkdir(elsewhere.constData(), 0700), 0);
        home.apply(launch, elsewhere);
        launch.start({documentIn(home)});
        QVERIFY(launch.process.waitForFinished(RealProgram::kWaitMs));
        const QByteArray said = launch.process.readAllStandardError();
        QVERIFY2(launch.process.exitCode() == 0, said.constData());
        QCOMPARE(launch.process.readAllStandardOutput(), kHandedOver);
        QVERIFY(copy.terminate());
    }

    // Preferences the reader refuses (past 64 KiB) are set aside, so that
    // the quit's write cannot take the place of the game they hold.
    void unreadablePreferencesSetAside() {
        RealProgram program;
        QVERIFY(program.makeFolders());
        const Latin1Home home(program);
        QVERIFY(home.make());
        const QByteArray big = QByteArray("Nb Trous :@: 6\r\n").repeated(5000);
        const int fd =
            ::open((home.data() + '/' + kPrefsFileName).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, big.constData(), size_t(big.size())), big.size());
        ::close(fd);
        // Up under the read error's box; the quit closes it.
        QVERIFY2(home.startUp(program), program.process.readAll().constData());
        QVERIFY(program.terminate());
        QCOMPARE(home.read(kPrefsUnreadableName), big);
        QVERIFY(home.read(kPrefsFileName) != big);
    }
};

BRIXOLAN_TEST_MAIN(TestLatin1Home)
#include "tst_latin1home.moc"
