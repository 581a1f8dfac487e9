// The program's folders in a temporary home of the benchmark's own, its data
// folder holding the game in progress of game-in-progress-prefs.txt, with
// the sounds on or off. The XDG_* variables name the home's folders; HOME is
// the caller's to set.

#pragma once

#include "core/storage/DataFolderNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace brixolan::bench {

inline bool layOutAGameInProgress(const QTemporaryDir& home, bool soundsOn) {
    if (!home.isValid()) return false;
    const QByteArray h = QFile::encodeName(home.path());
    qputenv("XDG_DATA_HOME", h + "/data");
    qputenv("XDG_CONFIG_HOME", h + "/config");
    qputenv("XDG_CACHE_HOME", h + "/cache");
    qputenv("XDG_STATE_HOME", h + "/state");
    QFile fixture(QStringLiteral(BRIXOLAN_BENCH_DIR "/game-in-progress-prefs.txt"));
    if (!fixture.open(QIODevice::ReadOnly)) return false;
    QByteArray prefs = fixture.readAll();
    prefs.replace("Option Sons :@: False", soundsOn ? "Option Sons :@: True" : "Option Sons :@: False");
    const QString folder = home.path() + QStringLiteral("/data/") + DataFolderName();
    QFile out(QDir(folder).filePath(QLatin1String(kPrefsFileName)));
    return QDir().mkpath(folder) && out.open(QIODevice::WriteOnly) && out.write(prefs) == prefs.size();
}

} // namespace brixolan::bench
