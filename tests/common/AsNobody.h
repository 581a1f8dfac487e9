#pragma once

// A test row run again in a fresh process of the test binary, whose result
// counts as the row's: as `nobody`, for cases that mean something only for an
// ordinary user (root writes in a read-only folder; tests run as root on CI),
// or simply apart, for a row that may end or kill its process (a signal).

#include "RunningAsRoot.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

namespace brixolan::test {

struct ChildRun {
    enum Outcome { Passed, Failed, Unavailable };
    Outcome outcome = Unavailable;
    QString detail;       // why it could not run, or what the child said
    int exitCode = -1;    // the child's status, when it ended by itself
    bool crashed = false; // ended by a signal, or never ended
};

struct ChildSetup {
    bool asNobody = false;
    // Runs in the child between the fork and the exec: only calls that are
    // safe there (sigaction, setrlimit...).
    std::function<void()> beforeExec;
    // Put before the test binary on the command line, e.g. {"unshare", "-r"}.
    QStringList launcher;
    // Added to the child's environment.
    QProcessEnvironment environment;
};

// True inside a child that runCurrentRowInChild started.
bool inChildRow();

// Runs QTest's current function and data row again in a child, without
// QtTest's crash handler. It passed when the child reports that row passed
// and did not skip. As `nobody`, the child has a home, a runtime folder and
// a temporary folder of its own, and runs from nobodysCopy().
ChildRun runCurrentRowInChild(const ChildSetup& setup = {});
ChildRun runCurrentRowAsNobody();

// Makes `process` start as `nobody`, without supplementary groups. False,
// saying why, where there is no such user or it cannot run `program`.
bool startAsNobody(QProcess& process, const QString& program, QString& why);

// A copy of `program` that nobody can read and run wherever the build is
// (a checkout in root's own 0700 home), in a folder of this process's own,
// with what the build puts beside it (the program, its pictures, sounds and
// translations); made once per program. Empty, saying why, where it cannot be
// made. The child rows above run from such a copy.
QString nobodysCopy(const QString& program, QString& why);

} // namespace brixolan::test

#define BRIXOLAN_VERIFY_CHILD_RUN(run)                                                \
    do {                                                                              \
        const brixolan::test::ChildRun childRun = (run);                              \
        if (childRun.outcome == brixolan::test::ChildRun::Unavailable)                \
            QSKIP(qPrintable(childRun.detail));                                       \
        QVERIFY2(childRun.outcome == brixolan::test::ChildRun::Passed, qPrintable(childRun.detail)); \
    } while (false)

// Inside a test function: fails when the row failed as `nobody`; skips,
// saying why, only where `nobody` cannot run the test binary.
#define BRIXOLAN_VERIFY_ROW_AS_NOBODY() BRIXOLAN_VERIFY_CHILD_RUN(brixolan::test::runCurrentRowAsNobody())

// Inside a test function: fails when the row failed in a child of its own.
#define BRIXOLAN_VERIFY_ROW_IN_CHILD(setup) BRIXOLAN_VERIFY_CHILD_RUN(brixolan::test::runCurrentRowInChild(setup))

// First in a test function whose row may end or kill its process (a quitting
// signal, whose deadline ends the program with status 0): the row runs in a
// child of its own, whose result is the row's, and goes on only there.
#define BRIXOLAN_RUN_ROW_IN_A_CHILD()                                            \
    if (!brixolan::test::inChildRow()) {                                         \
        BRIXOLAN_VERIFY_ROW_IN_CHILD(brixolan::test::ChildSetup{});              \
        return;                                                                  \
    }
