#include "AsNobody.h"

#include "pieces/Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace brixolan::test {

namespace {

constexpr int kChildTimeoutMs = 120000;

// A folder of nobody's own, 0700 as a runtime folder must be.
bool giveToNobody(const QString& folder, uid_t uid, gid_t gid) {
    return QDir().mkpath(folder) && ::chown(QFile::encodeName(folder).constData(), uid, gid) == 0 &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Only these three calls run between the fork and the exec: nothing there may
// take a lock that another of this process's threads could hold.
void becomeNobody(QProcess& process, uid_t uid, gid_t gid) {
    process.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
    });
}

} // namespace

bool runningAsRoot() { return ::geteuid() == 0; }

bool startAsNobody(QProcess& process, QString& why) {
    const passwd* user = ::getpwnam("nobody");
    if (!user) {
        why = QStringLiteral("there is no user nobody here");
        return false;
    }
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    const QString binary = QCoreApplication::applicationFilePath();
    const QString resources = Catalogue::resourceDir();
    QProcess probe;
    becomeNobody(probe, uid, gid);
    probe.start(QStringLiteral("/usr/bin/test"),
                {QStringLiteral("-r"), binary, QStringLiteral("-a"), QStringLiteral("-x"), binary,
                 QStringLiteral("-a"), QStringLiteral("-x"), resources, QStringLiteral("-a"),
                 QStringLiteral("-r"), resources});
    if (!probe.waitForFinished(kChildTimeoutMs) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        why = QStringLiteral("nobody cannot read %1 or %2").arg(binary, resources);
        return false;
    }
    becomeNobody(process, uid, gid);
    return true;
}

ChildRun runCurrentRowAsNobody() {
    const passwd* user = ::getpwnam("nobody");
    if (!user) return {ChildRun::Unavailable, QStringLiteral("there is no user nobody here")};
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;

    QTemporaryDir place;
    const QString home = place.filePath(QStringLiteral("home"));
    const QString runtime = place.filePath(QStringLiteral("runtime"));
    const QString temp = place.filePath(QStringLiteral("tmp"));
    // The temporary folder itself stays root's; nobody only has to pass it.
    if (!place.isValid() || !QFile::setPermissions(place.path(), QFile::permissions(place.path()) | QFile::ExeOther) ||
        !giveToNobody(home, uid, gid) || !giveToNobody(runtime, uid, gid) || !giveToNobody(temp, uid, gid))
        return {ChildRun::Failed, QStringLiteral("cannot make nobody's folders in ") + place.path()};

    const QString binary = QCoreApplication::applicationFilePath();
    QProcess child;
    QString why;
    if (!startAsNobody(child, why)) return {ChildRun::Unavailable, why};

    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("TMPDIR"), temp);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(binary, {row.isEmpty() ? function : function + QLatin1Char(':') + row});
    const bool finished = child.waitForFinished(kChildTimeoutMs);
    if (!finished) child.kill();
    const QString said = QString::fromUtf8(child.readAll());
    if (child.error() == QProcess::FailedToStart)
        return {ChildRun::Unavailable, QStringLiteral("nobody cannot start ") + binary};
    // Passed, and not skipped: a row that skips as nobody proves nothing.
    const QString passed = QStringLiteral("::%1(%2)").arg(function, row);
    const bool ok = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                    !said.contains(QStringLiteral("SKIP   : ")) &&
                    said.split(QLatin1Char('\n')).filter(QStringLiteral("PASS   : ")).filter(passed).size() == 1;
    return {ok ? ChildRun::Passed : ChildRun::Failed,
            QStringLiteral("as nobody (exit %1):\n%2").arg(child.exitCode()).arg(said)};
}

} // namespace brixolan::test
