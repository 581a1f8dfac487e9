#pragma once

// The program itself (the built `brixolan` beside the test), in a home of
// its own, offscreen unless `environment` says otherwise.

#include "FileItems.h"
#include "app/SingleInstance.h"
#include "files/FnctsFiles.h"
#include "util/Fncts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/types.h>

namespace brixolan::test {

class RealProgram {
public:
    static constexpr int kWaitMs = 60000;

    QTemporaryDir home;
    QProcess process;
    // Put over the program's environment (a display, a platform theme).
    QProcessEnvironment environment;
    // Put before the program on its command line (strace...).
    QStringList launcher;

    QString path(const QString& name) const { return QDir(home.path()).filePath(name); }
    QString data() const { return path(QStringLiteral("data/") + DataFolderName()); }
    QString prefs() const { return QDir(data()).filePath(QLatin1String(kPrefsFileName)); }

    bool makeFolders() {
        const QString runtime = path(QStringLiteral("runtime"));
        return QDir().mkpath(data()) && QDir().mkpath(path(QStringLiteral("Documents"))) &&
               QDir().mkpath(runtime) &&
               QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Started and answering a later launch: its start-up is over, as that
    // launch is answered from the event loop only. `beforeExec` runs in its
    // process before the exec.
    bool startAndWait(const std::function<void()>& beforeExec = {}) {
        const QString runtime = path(QStringLiteral("runtime"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Its journals in its home's ~/.local/state.
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        env.insert(environment);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        if (beforeExec) process.setChildProcessModifier(beforeExec);
        const QString socket = QDir(runtime).filePath(QLatin1String(Fncts::AppIdentifier) + QStringLiteral(".socket"));
        QFileSystemWatcher watcher({runtime});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        const QString brixolan = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan"));
        if (launcher.isEmpty()) process.start(brixolan, {});
        else process.start(launcher.first(), launcher.mid(1) << brixolan);
        while (!QFileInfo::exists(socket) && process.state() != QProcess::NotRunning && changed.wait(kWaitMs)) {
        }
        if (!QFileInfo::exists(socket)) return false;
        SingleInstance launch(socket, QString());
        return launch.settle({}, kWaitMs) == SingleInstance::Outcome::HandedOff;
    }

    // The program's own process: the launcher's child when there is one.
    pid_t programPid() const {
        const pid_t pid = pid_t(process.processId());
        if (launcher.isEmpty()) return pid;
        const QByteArray children = readAll(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        return pid_t(children.trimmed().split(' ').first().toInt());
    }

    // SIGTERM to the program, and its own end (or its launcher's).
    bool terminate() {
        const pid_t pid = programPid();
        if (pid <= 0 || ::kill(pid, SIGTERM) != 0) return false;
        return process.waitForFinished(kWaitMs);
    }

    ~RealProgram() {
        if (process.state() != QProcess::NotRunning) process.kill();
        process.waitForFinished(kWaitMs);
    }
};

} // namespace brixolan::test
