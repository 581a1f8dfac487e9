#pragma once

// The program itself (the built `brixolan` beside the test), in a home of
// its own (its data folder, its runtime folder), offscreen unless
// `environment` says otherwise. Its arguments and working folder are given
// as bytes, as the system hands them over: a file name need not be UTF-8.

#include "FileItems.h"
#include "launch/SingleInstance.h"
#include "core/storage/DataFolderNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace brixolan::test {

class RealProgram {
public:
    static constexpr int kWaitMs = 60000;

    QTemporaryDir home;
    QProcess process;
    // Put over the program's environment (a display, a platform theme, a
    // preloaded library).
    QProcessEnvironment environment;
    // Put before the program on its command line (strace...).
    QStringList launcher;
    // Put over all the rest as bytes, which need not be UTF-8; a null value
    // removes the variable.
    QMap<QByteArray, QByteArray> rawEnvironment;

    QString path(const QString& name) const { return QDir(home.path()).filePath(name); }
    QString data() const { return path(QStringLiteral("data/") + DataFolderName()); }
    QString prefs() const { return QDir(data()).filePath(QLatin1String(kPrefsFileName)); }
    QString runtime() const { return path(QStringLiteral("runtime")); }
    // Where a launch reaches it.
    QString socket() const { return SingleInstance::serverPathFor(runtime(), data()); }

    bool makeFolders() {
        return QDir().mkpath(data()) && QDir().mkpath(path(QStringLiteral("Documents"))) &&
               QDir().mkpath(runtime()) &&
               QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // `beforeExec` runs in its process before the exec.
    void start(const QList<QByteArray>& arguments = {}, const QByteArray& workingFolder = {},
               const std::function<void()>& beforeExec = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Its journals in its home's ~/.local/state.
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        env.insert(environment);
        m_env.clear();
        for (const QString& name : env.keys())
            if (!rawEnvironment.contains(name.toLocal8Bit()))
                m_env << (name + QLatin1Char('=') + env.value(name)).toLocal8Bit();
        for (auto it = rawEnvironment.cbegin(); it != rawEnvironment.cend(); ++it)
            if (!it.value().isNull()) m_env << it.key() + '=' + it.value();
        m_args.clear();
        for (const QString& part : launcher) m_args << QFile::encodeName(part);
        m_args << QFile::encodeName(program()) << arguments;
        m_argv.clear();
        m_envp.clear();
        for (QByteArray& a : m_args) m_argv.push_back(a.data());
        m_argv.push_back(nullptr);
        for (QByteArray& e : m_env) m_envp.push_back(e.data());
        m_envp.push_back(nullptr);
        m_workingFolder = workingFolder;
        m_beforeExec = beforeExec;
        // Qt passes text; the bytes go through exec itself.
        process.setChildProcessModifier([this] {
            if (!m_workingFolder.isEmpty() && ::chdir(m_workingFolder.constData()) != 0) ::_exit(126);
            if (m_beforeExec) m_beforeExec();
            ::execvpe(m_argv[0], m_argv.data(), m_envp.data());
            ::_exit(127);
        });
        process.start(program(), {});
    }

    // True once it answers a later launch: its start-up is over, as a
    // launch is answered from the event loop only. At `at` (its socket's
    // path) where it runs for another home's data folder.
    bool waitUntilAnswering(const QString& at = QString()) {
        const QString where = at.isEmpty() ? socket() : at;
        QFileSystemWatcher watcher({QFileInfo(where).path()});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        while (!QFileInfo::exists(where) && process.state() != QProcess::NotRunning && changed.wait(kWaitMs)) {
        }
        if (!QFileInfo::exists(where)) return false;
        SingleInstance launch(where, QString());
        return launch.settle({}, kWaitMs) == SingleInstance::Outcome::HandedOff;
    }

    // Started with no document, its output and errors in one channel, and
    // answering a later launch.
    bool startAndWait(const std::function<void()>& beforeExec = {}) {
        process.setProcessChannelMode(QProcess::MergedChannels);
        start({}, {}, beforeExec);
        return waitUntilAnswering();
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

private:
    static QString program() {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("brixolan"));
    }
    QList<QByteArray> m_args, m_env;
    std::vector<char*> m_argv, m_envp;
    QByteArray m_workingFolder;
    std::function<void()> m_beforeExec;
};

} // namespace brixolan::test
