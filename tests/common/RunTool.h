#pragma once

// A system tool run to its end (setfacl, mkfs.ext2, mount...): whether it
// ended with status 0, and all it said, or why it could not run.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

namespace brixolan::test {

inline std::pair<bool, QString> runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return std::make_pair(ok, QString::fromLocal8Bit(p.readAll()) + p.errorString());
}

} // namespace brixolan::test
