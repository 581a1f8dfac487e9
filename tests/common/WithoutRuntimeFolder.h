#pragma once

// A program run as in a package build or CI's run as root: without a
// session's runtime folder (XDG_RUNTIME_DIR unset, or set empty), with a
// home and a temporary folder of its own, read afterwards for what the run
// left there.

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace brixolan::test {

struct RunWithoutRuntimeFolder {
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString said;      // standard output and error
    QStringList left;  // what stayed in the temporary folder
};

// `setEmpty`: XDG_RUNTIME_DIR set to the empty string rather than unset.
// `dir` holds the run's folders (tmp, home) and whatever else the caller puts there.
inline RunWithoutRuntimeFolder runWithoutRuntimeFolder(const QTemporaryDir& dir, const QString& program,
                                                       const QStringList& arguments, bool setEmpty,
                                                       int timeoutMs) {
    RunWithoutRuntimeFolder run;
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    const QString home = dir.filePath(QStringLiteral("home"));
    if (!QDir().mkpath(tmp) || !QDir().mkpath(home)) return run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (setEmpty) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("HOME"), home);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    run.finished = process.waitForFinished(timeoutMs);
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    run.left = QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return run;
}

} // namespace brixolan::test
