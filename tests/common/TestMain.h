#pragma once

// Every test executable runs inside a real App object, with the platform
// fakes installed, so no modal box, beep, sound or real wait can block it.

#include "FakePlatform.h"
#include "app/App.h"

#include <QTemporaryDir>
#include <QtTest>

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

#define BRIXOLAN_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")  \
                                                                        : qgetenv("QT_QPA_PLATFORM")); \
        QTemporaryDir userHome;                                                                    \
        brixolan::test::isolatedUserHome() = userHome.path();                                      \
        brixolan::test::isolateUserFolders();                                                      \
        brixolan::App app(argc, argv);                                                             \
        brixolan::test::FakePlatform fakes;                                                        \
        fakes.install();                                                                           \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
