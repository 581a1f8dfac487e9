#pragma once

// A test of the core runs without an application object, linked to the core
// alone: its main isolates the user's folders and records the alerts the
// core raises (CoreAlerts) instead of showing them.

#include "UserHome.h"
#include "core/report/Alerts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace brixolan::test {

// The plain messages and the beeps the core raised, in order; read as the
// platform fakes are (boxes.plainTexts, beeper.count).
class CoreAlerts {
public:
    static CoreAlerts& instance() {
        static CoreAlerts alerts;
        return alerts;
    }
    struct {
        QStringList plainTexts;
    } boxes;
    struct {
        int count = 0;
    } beeper;
    void reset() {
        boxes.plainTexts.clear();
        beeper.count = 0;
    }
    void install() {
        Alerts::route({[](const QString& text) { instance().boxes.plainTexts << text; },
                       [](int n) { instance().beeper.count += qMax(0, n); }});
    }
};

} // namespace brixolan::test

#define BRIXOLAN_CORE_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir userHome;                                                                    \
        brixolan::test::isolatedUserHome() = userHome.path();                                      \
        brixolan::test::isolateUserFolders();                                                      \
        brixolan::test::CoreAlerts::instance().install();                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
