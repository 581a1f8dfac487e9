#include "util/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace brixolan::ProgramData {

namespace {
QString g_dirOverride;
} // namespace

QString dataDir() {
    // Beside the executable first (the build tree), then the installed
    // share/brixolan; never the working directory.
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeDir + QStringLiteral("/resources")).isDir()) return exeDir;
    const QString installed = QDir::cleanPath(exeDir + QStringLiteral("/../share/brixolan"));
    if (QFileInfo(installed).isDir()) return installed;
    return exeDir;
}

QString resourceDir() {
    if (!g_dirOverride.isEmpty()) return g_dirOverride;
    return dataDir() + QStringLiteral("/resources");
}

void setResourceDirForTests(const QString& dir) {
    g_dirOverride = dir;
}

} // namespace brixolan::ProgramData
