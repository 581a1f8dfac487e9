// A launch never gives a document up without a word: a name relative to a
// working folder of any depth reaches the running copy whole; what a
// hand-over cannot carry (a working folder with no name, more saved games
// than one message holds) is named on stderr, with why, and the launch ends
// with status 1.

#include "RealProgram.h"
#include "TestMain.h"

#include "app/SingleInstance.h"
#include "core/files/RawPaths.h"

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

// The program's launch, while this process stands for the running copy of
// its data folder and answers it.
class LaunchBesideACopy {
public:
    RealProgram program;
    QList<QStringList> received;

    bool makeCopy() {
        if (!program.makeFolders()) return false;
        m_copy = std::make_unique<SingleInstance>(program.socket(),
                                                  program.data() + QStringLiteral("/.running.lock"));
        if (m_copy->settle({}, 200) != SingleInstance::Outcome::Primary) return false;
        QObject::connect(m_copy.get(), &SingleInstance::documentsReceived,
                         [this](const QStringList& documents) { received << documents; });
        return true;
    }

    // Runs this process's loop, the copy's, until the launch has ended.
    bool run(const QList<QByteArray>& arguments, const std::function<void()>& beforeExec = {}) {
        program.process.setProcessChannelMode(QProcess::SeparateChannels);
        QEventLoop loop;
        QObject::connect(&program.process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(RealProgram::kWaitMs, &loop, &QEventLoop::quit);
        program.start(arguments, {}, beforeExec);
        loop.exec();
        return program.process.state() == QProcess::NotRunning;
    }

private:
    std::unique_ptr<SingleInstance> m_copy;
};

const QByteArray kHandedOver = "Brixolan is already running for this data folder: handed over to it.\n";

} // namespace

class TestLaunchDocuments : public QObject {
    Q_OBJECT
private slots:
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
        const int parent = levels[levels.size() - 2];
        QVERIFY(launch.run({"g.brixolan"}, [&] {
            if (::fchdir(deepest) != 0) ::_exit(125);
            if (removed && ::unlinkat(parent, step.constData(), AT_REMOVEDIR) != 0) ::_exit(124);
        }));
        QProcess& process = launch.program.process;
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardOutput(), kHandedOver);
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

    // More saved games than one hand-over carries: the last ones go, and
    // each of the first is named.
    void moreThanOneHandOverCarries() {
        LaunchBesideACopy launch;
        QVERIFY(launch.makeCopy());
        QList<QByteArray> arguments;
        QStringList names;
        for (int i = 0; i < 70; ++i) {
            arguments << "/games/" + QByteArray::number(i) + ".brixolan";
            names << QString::fromLatin1(arguments.last());
        }
        QVERIFY(launch.run(arguments));
        QProcess& process = launch.program.process;
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), kHandedOver);
        QCOMPARE(launch.received, QList<QStringList>{names.mid(6)});
        const QByteArray said = process.readAllStandardError();
        for (int i = 0; i < 6; ++i)
            QVERIFY2(said.contains(
                         "brixolan: \"/games/" + QByteArray::number(i) +
                         ".brixolan\" not opened: more than one hand-over to the running copy carries\n"),
                     said.constData());
        QVERIFY(!said.contains("/games/6.brixolan"));
    }
};

BRIXOLAN_TEST_MAIN(TestLaunchDocuments)
#include "tst_launchdocuments.moc"
