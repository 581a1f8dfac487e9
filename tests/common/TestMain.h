#pragma once

// Every test executable runs inside a real App object, with the platform
// fakes installed, so no modal box, beep, sound or real wait can block it.

#include "FakePlatform.h"
#include "UserHome.h"
#include "app/App.h"

#include <QTemporaryDir>
#include <QtTest>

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
