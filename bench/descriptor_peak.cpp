// The most descriptors a whole run of the program holds at once, on each
// display it runs on: the highest descriptor number the kernel gives it, plus
// one (the kernel gives the lowest number free, and RLIMIT_NOFILE bounds the
// numbers), read from strace's record of every call that makes one, threads
// and received descriptors (SCM_RIGHTS) included.
//
//   descriptor_peak [offscreen] [x] [wayland]     (all three when none is named)
//
// Each run: a game in progress with its sounds on (a private sound server,
// where one is installed) and the update check due at the start (it fails
// here, with no network, after its DNS look-up); a later launch hands a saved
// game over; on X the file dialog (Ctrl+S), the preferences (Ctrl+,) and the
// eraser's sound are opened and closed by keys, and the quit is the quit
// key (Ctrl+Q); elsewhere, TERM. docs/DEVELOPMENT.md, "Descriptors", says
// what the numbers set.

#include "HeadlessCompositor.h"
#include "PrivateXServer.h"
#include "RealProgram.h"
#include "SoundServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace brixolan::test;

namespace {

constexpr int kWaitMs = 60000;

// The calls that give a process a descriptor, as strace names them.
const char kCalls[] = "open,openat,openat2,creat,socket,socketpair,accept,accept4,dup,dup2,dup3,fcntl,"
                      "pipe,pipe2,eventfd,eventfd2,epoll_create,epoll_create1,inotify_init,inotify_init1,"
                      "timerfd_create,signalfd,signalfd4,memfd_create,pidfd_open,pidfd_getfd,recvmsg,"
                      "recvmmsg,fanotify_init,userfaultfd,perf_event_open,io_uring_setup";

struct Peak {
    int highest = -1;
    QByteArray line; // the call that gave it
    // What the run went through, as the record shows it.
    int watchers = 0;       // inotify_init1: a file dialog's file system watcher
    int handedOver = 0;     // the saved game handed over, opened
    int networkSockets = 0; // the update check's look-up and connection
    int soundSockets = 0;   // the sound server's
};

// Every descriptor number a line of the record shows given: the return of a
// call that makes one, the pair of pipe2 and socketpair, and the received
// ones of recvmsg. fcntl counts only as F_DUPFD.
void readRecord(const QByteArray& record, Peak& peak) {
    static const QRegularExpression returned(
        QStringLiteral("(?:^\\d+\\s+|<\\.\\.\\. )(\\w+)(?:\\(| resumed>).*\\)\\s+= (\\d+)"));
    static const QRegularExpression pair(QStringLiteral("(?:pipe2?|socketpair)\\(.*\\[(\\d+), (\\d+)\\]"));
    static const QRegularExpression received(QStringLiteral("SCM_RIGHTS, cmsg_data=\\[([\\d, ]+)\\]"));
    const auto take = [&peak](int fd, const QByteArray& line) {
        if (fd > peak.highest) {
            peak.highest = fd;
            peak.line = line;
        }
    };
    for (const QByteArray& line : record.split('\n')) {
        const QString text = QString::fromLatin1(line);
        peak.watchers += line.contains("inotify_init") ? 1 : 0;
        peak.handedOver += line.contains("handed over.brixolan") && line.contains("open") ? 1 : 0;
        peak.networkSockets += line.contains("socket(AF_INET") ? 1 : 0;
        peak.soundSockets += line.contains("pulse") && line.contains("open") ? 1 : 0;
        const QRegularExpressionMatch call = returned.match(text);
        if (call.hasMatch()) {
            const QString name = call.captured(1);
            const bool makesOne = name != QLatin1String("recvmsg") && name != QLatin1String("recvmmsg") &&
                                  name != QLatin1String("pipe") && name != QLatin1String("pipe2") &&
                                  name != QLatin1String("socketpair") &&
                                  (name != QLatin1String("fcntl") || text.contains(QLatin1String("F_DUPFD")));
            if (makesOne) take(call.captured(2).toInt(), line);
        }
        const QRegularExpressionMatch both = pair.match(text);
        if (both.hasMatch()) take(std::max(both.captured(1).toInt(), both.captured(2).toInt()), line);
        const QRegularExpressionMatch fds = received.match(text);
        if (fds.hasMatch())
            for (const QString& fd : fds.captured(1).split(QLatin1Char(',')))
                take(fd.trimmed().toInt(), line);
    }
}

QByteArray gameWith(const QByteArray& game, const QByteArray& setting, const QByteArray& value) {
    QByteArrayList lines = game.split('\n');
    for (QByteArray& line : lines)
        if (line.startsWith(setting + " :@: ")) line = setting + " :@: " + value;
    return lines.join('\n');
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Presses a key on the window shown last, and waits for the box or dialog
// it opens; then Escape closes it.
void openAndClose(PrivateXServer& x, unsigned long main, const char* key) {
    x.pressKey(main, key, true);
    if (x.waitForAWindowShownOrGone(main, 10000) == PrivateXServer::Change::Shown) {
        const unsigned long dialog = x.shownWindow();
        x.pressKey(dialog, "Escape", false);
        x.waitForAWindowShownOrGone(dialog, 10000);
    }
}

std::optional<Peak> measure(const QString& platform, QString& why) {
    std::optional<PrivateXServer> x;
    std::optional<HeadlessCompositor> compositor;
    RealProgram program;
    if (platform == QLatin1String("x")) {
        x.emplace();
        if (!x->start(why)) return std::nullopt;
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.environment.insert(QStringLiteral("DISPLAY"), x->display());
    } else if (platform == QLatin1String("wayland")) {
        compositor.emplace(HeadlessCompositor::Weston);
        if (!compositor->start(why)) return std::nullopt;
        program.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        program.environment.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor->socket());
    }
    SoundServer sound;
    QString noSound;
    if (sound.start(noSound))
        program.environment.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(sound.address()));
    else
        std::fprintf(stderr, "%s: no sounds (%s)\n", qPrintable(platform), qPrintable(noSound));
    if (!program.makeFolders()) {
        why = QStringLiteral("cannot make the program's folders");
        return std::nullopt;
    }
    QFile kept(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt"));
    const QByteArray game = kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    const QString saved = program.path(QStringLiteral("Documents/handed over.brixolan"));
    if (game.isEmpty() ||
        !writeFile(program.prefs(),
                   gameWith(gameWith(game, "Auto Check Update", "True"), "Option Sons", "True")) ||
        !writeFile(saved, game)) {
        why = QStringLiteral("cannot lay out the game");
        return std::nullopt;
    }
    QTemporaryDir traces;
    const QString trace = QDir(traces.path()).filePath(QStringLiteral("trace"));
    program.launcher = {QStringLiteral("strace"), QStringLiteral("-f"),
                        QStringLiteral("-qq"),    QStringLiteral("-z"),
                        QStringLiteral("-o"),     trace,
                        QStringLiteral("-e"),     QStringLiteral("trace=") + QLatin1String(kCalls),
                        QStringLiteral("-e"),     QStringLiteral("signal=none")};
    if (!program.startAndWait()) {
        why =
            QStringLiteral("the program did not start: ") + QString::fromLocal8Bit(program.process.readAll());
        return std::nullopt;
    }
    unsigned long main = 0;
    if (x) {
        if (!x->waitForAWindowShown(kWaitMs)) {
            why = QStringLiteral("no window shown");
            return std::nullopt;
        }
        main = x->shownWindow();
        openAndClose(*x, main, "s");
        openAndClose(*x, main, "comma");
        x->pressKey(main, "BackSpace", true);
    }
    // A later launch hands the saved game over; the running copy asks
    // whether the game in progress is given up, in a box.
    RealProgram later;
    later.environment = program.environment;
    later.environment.insert(QStringLiteral("HOME"), program.home.path());
    later.environment.insert(QStringLiteral("XDG_DATA_HOME"), program.path(QStringLiteral("data")));
    later.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), program.path(QStringLiteral("config")));
    later.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), program.runtime());
    later.process.setProcessChannelMode(QProcess::MergedChannels);
    later.start({QFile::encodeName(saved)});
    later.process.waitForFinished(kWaitMs);
    if (x) {
        if (x->waitForAWindowShownOrGone(main, 10000) == PrivateXServer::Change::Shown)
            x->pressKey(x->shownWindow(), "Escape", false);
        x->pressKey(main, "q", true);
        if (!program.process.waitForFinished(kWaitMs)) program.terminate();
    } else {
        program.terminate();
    }
    const QByteArray said = program.process.readAll();
    if (program.process.exitCode() != 0)
        std::fprintf(stderr, "%s: status %d\n%s", qPrintable(platform), program.process.exitCode(),
                     said.constData());
    QFile record(trace);
    if (!record.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("no record of strace");
        return std::nullopt;
    }
    Peak peak;
    readRecord(record.readAll(), peak);
    return peak;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList platforms = app.arguments().mid(1);
    if (platforms.isEmpty())
        platforms = {QStringLiteral("offscreen"), QStringLiteral("x"), QStringLiteral("wayland")};
    int status = 0;
    for (const QString& platform : std::as_const(platforms)) {
        QString why;
        const std::optional<Peak> peak = measure(platform, why);
        if (!peak) {
            std::printf("%-10s not measured: %s\n", qPrintable(platform), qPrintable(why));
            status = 1;
            continue;
        }
        std::printf("%-10s peak %d descriptors (the highest, %d: %s)\n", qPrintable(platform),
                    peak->highest + 1, peak->highest, peak->line.trimmed().constData());
        std::printf(
            "%-10s file system watchers %d, opens of the document handed over %d, network sockets %d, "
            "opens of the sound server's files %d\n",
            "", peak->watchers, peak->handedOver, peak->networkSockets, peak->soundSockets);
    }
    return status;
}
