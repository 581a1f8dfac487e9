#pragma once

// The temporary home of a test run: no test reads or writes the player's
// real preferences and games.

#include <QString>
#include <QtGlobal>

namespace brixolan::test {
// The temporary folder that stands for the user's home during a test run.
inline QString& isolatedUserHome() {
    static QString path;
    return path;
}
// Points the per-user data, config and state folders at the temporary home, so no
// test reads or writes the player's real preferences and games. Tests that
// move these variables elsewhere call it again to put them back.
inline void isolateUserFolders() {
    const QString& home = isolatedUserHome();
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (home + QStringLiteral("/state")).toUtf8());
}
} // namespace brixolan::test
