#pragma once

// Every test executable runs inside a real App object, with the platform
// fakes installed, so no modal box, beep, sound or real wait can block it.
// Without a session's runtime folder (XDG_RUNTIME_DIR unset or empty, as in
// CI's run as root) it lends Qt one of its own for the run, as the picture
// generator does, so that no runtime-<user> outlives it in the temporary
// folder.

#include "FakePlatform.h"
#include "LentRuntimeFolder.h"
#include "UserHome.h"
#include "app/App.h"

#include <QTemporaryDir>
#include <QtTest>

#define BRIXOLAN_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")  \
                                                                        : qgetenv("QT_QPA_PLATFORM")); \
        const gen::LentRuntimeFolder runtimeFolder;                                                \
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
