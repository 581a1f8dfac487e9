// What the launch's look for a display costs a process that has not looked
// yet: DisplayProbe::atLaunch() timed in a fresh process each round (Qt's
// plugin metadata, once read, stays in the process), then Qt's platform made
// after it (its plugin already loaded by the look), beside Qt's platform
// made without a look; and the look's parts, each in a fresh process: the
// plugin found, its display asked (X, when DISPLAY is set), its plugin
// loaded. Medians and ranges over the rounds, in ms.
//
//   build-*/bin/probe_cost [ROUNDS]    in the environment to measure:
//                                       DISPLAY, QT_QPA_PLATFORM...
//
// An X server needs a client of its own meanwhile, as a session's has: a
// lone Xvfb resets as each round's last client leaves, and the next round
// waits for it.

#include "launch/DisplayProbe.h"
#include "launch/PlatformPlugins.h"
#include "launch/XDisplayAnswer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace brixolan;

namespace {

// One round, in this process: the look (none when `bare`), then Qt's own
// platform.
int oneRound(int argc, char** argv, bool bare) {
    QElapsedTimer timer;
    timer.start();
    const DisplayProbe::Finding found = bare ? DisplayProbe::Finding{true, {}} : DisplayProbe::atLaunch();
    const qint64 look = timer.nsecsElapsed();
    if (!found.answers) {
        std::fprintf(stderr, "probe_cost: %s\n", found.unanswered.constData());
        return 1;
    }
    timer.restart();
    const QGuiApplication app(argc, argv);
    const qint64 platform = timer.nsecsElapsed();
    DisplayProbe::letGo();
    std::printf("%lld %lld\n", look, platform);
    return 0;
}

// The look's parts, for the platform QT_QPA_PLATFORM names alone.
int parts() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QElapsedTimer timer;
    timer.start();
    const QString plugin = PlatformPlugins::find(platform, PlatformPlugins::folders());
    const qint64 found = timer.nsecsElapsed();
    timer.restart();
    qint64 asked = 0;
    if (platform == QLatin1String("xcb")) {
        const XDisplayAnswer::Answer answer =
            XDisplayAnswer::ask(qgetenv("DISPLAY"), DisplayProbe::kAnswerMs);
        asked = timer.nsecsElapsed();
        if (answer.fd >= 0) ::close(answer.fd);
    }
    timer.restart();
    if (plugin.isEmpty() || !PlatformPlugins::load(plugin).isEmpty()) return 1;
    const qint64 loaded = timer.nsecsElapsed();
    std::printf("%lld %lld %lld\n", found, asked, loaded);
    return 0;
}

void printFigures(const char* what, QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %.3f ms (%.3f to %.3f), %lld rounds\n", what, ms[ms.size() / 2], ms.first(),
                ms.last(), qlonglong(ms.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--round") == 0) return oneRound(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0) return oneRound(argc, argv, true);
    if (argc > 1 && qstrcmp(argv[1], "--parts") == 0) return parts();
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 21;
    // Rounds with the look and bare ones in turn, under the same load.
    QList<double> looks, platforms, together, bare;
    for (int i = 0; i < 2 * rounds; ++i) {
        QProcess round;
        round.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        round.start(QString::fromLocal8Bit(argv[0]),
                    {i % 2 ? QStringLiteral("--bare") : QStringLiteral("--round")});
        if (!round.waitForFinished(60000) || round.exitCode() != 0) return 1;
        const QList<QByteArray> figures = round.readAllStandardOutput().trimmed().split(' ');
        const double look = figures.value(0).toDouble() / 1e6, platform = figures.value(1).toDouble() / 1e6;
        if (i % 2) {
            bare << platform;
        } else {
            looks << look;
            platforms << platform;
            together << look + platform;
        }
    }
    printFigures("the launch's look", looks);
    printFigures("Qt's platform made after it", platforms);
    printFigures("the two together", together);
    printFigures("Qt's platform, no look", bare);
    QList<double> found, asked, loaded;
    for (int i = 0; i < rounds; ++i) {
        QProcess round;
        round.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        round.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--parts")});
        if (!round.waitForFinished(60000) || round.exitCode() != 0) return 1;
        const QList<QByteArray> figures = round.readAllStandardOutput().trimmed().split(' ');
        found << figures.value(0).toDouble() / 1e6;
        asked << figures.value(1).toDouble() / 1e6;
        loaded << figures.value(2).toDouble() / 1e6;
    }
    printFigures("its plugin found", found);
    printFigures("its display asked", asked);
    printFigures("its plugin loaded", loaded);
    return 0;
}
