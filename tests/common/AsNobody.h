#pragma once

// Cases that mean something only for an ordinary user (root writes in a
// read-only folder). Tests run as root on CI: there, the current test
// function and row run again in a fresh process of the test binary as
// `nobody`, whose result counts as the row's.

#include <QString>

class QProcess;

namespace brixolan::test {

struct ChildRun {
    enum Outcome { Passed, Failed, Unavailable };
    Outcome outcome = Unavailable;
    QString detail; // why it could not run, or what the child said
};

bool runningAsRoot();

// Runs QTest's current function and data row again as `nobody`, with a home,
// a runtime folder and a temporary folder of its own.
ChildRun runCurrentRowAsNobody();

// Makes `process` start as `nobody`, without supplementary groups. False,
// saying why, where there is no such user or it cannot run the test binary.
bool startAsNobody(QProcess& process, QString& why);

} // namespace brixolan::test

// Inside a test function: fails when the row failed as `nobody`; skips,
// saying why, only where `nobody` cannot run the test binary.
#define BRIXOLAN_VERIFY_ROW_AS_NOBODY()                                                                \
    do {                                                                                               \
        const brixolan::test::ChildRun nobodysRun = brixolan::test::runCurrentRowAsNobody();           \
        if (nobodysRun.outcome == brixolan::test::ChildRun::Unavailable)                               \
            QSKIP(qPrintable(nobodysRun.detail));                                                      \
        QVERIFY2(nobodysRun.outcome == brixolan::test::ChildRun::Passed, qPrintable(nobodysRun.detail)); \
    } while (false)
