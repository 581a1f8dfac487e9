#pragma once

// The program itself, offscreen, in a home of its own (its data folder, its
// runtime folder). Its arguments and working folder are given as bytes, as
// the system hands them over: a file name need not be UTF-8.

#include "app/SingleInstance.h"
#include "files/FnctsFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>
#include <vector>

namespace brixolan::test {

class RealProgram {
public:
    static constexpr int kWaitMs = 30000;
    QTemporaryDir home;
    QProcess process;
    // Added to its environment, as NAME=value.
    QList<QByteArray> environment;

    QString path(const QString& name) const { return QDir(home.path()).filePath(name); }
    QString data() const { return path(QStringLiteral("data/") + DataFolderName()); }
    QString runtime() const { return path(QStringLiteral("runtime")); }
    // Where a launch reaches it.
    QString socket() const { return SingleInstance::serverPathFor(runtime(), data()); }

    bool makeFolders() {
        return QDir().mkpath(data()) && QDir().mkpath(runtime()) &&
               QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void start(const QList<QByteArray>& arguments = {}, const QByteArray& workingFolder = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.clear();
        for (const QString& name : env.keys()) m_env << (name + QLatin1Char('=') + env.value(name)).toLocal8Bit();
        m_env << environment;
        m_args = QList<QByteArray>{QFile::encodeName(program())} + arguments;
        m_argv.clear();
        m_envp.clear();
        for (QByteArray& a : m_args) m_argv.push_back(a.data());
        m_argv.push_back(nullptr);
        for (QByteArray& e : m_env) m_envp.push_back(e.data());
        m_envp.push_back(nullptr);
        m_workingFolder = workingFolder;
        // Qt passes text; the bytes go through exec itself.
        process.setChildProcessModifier([this] {
            if (!m_workingFolder.isEmpty() && ::chdir(m_workingFolder.constData()) != 0) ::_exit(126);
            ::execve(m_argv[0], m_argv.data(), m_envp.data());
            ::_exit(127);
        });
        process.start(program(), {});
    }

    // True once it answers a later launch: its start-up is over, as a
    // launch is answered from the event loop only.
    bool waitUntilAnswering() {
        QFileSystemWatcher watcher({runtime()});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        while (!QFileInfo::exists(socket()) && process.state() != QProcess::NotRunning && changed.wait(kWaitMs)) {
        }
        if (!QFileInfo::exists(socket())) return false;
        SingleInstance launch(socket(), QString());
        return launch.settle({}, kWaitMs) == SingleInstance::Outcome::HandedOff;
    }

    // SIGTERM, and the program's own end.
    bool terminate() {
        process.terminate();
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
};

} // namespace brixolan::test
