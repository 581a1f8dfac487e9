#include "AsNobody.h"

#include "util/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::test {

namespace {

constexpr int kChildTimeoutMs = 120000;
constexpr char kChildRow[] = "BRIXOLAN_TEST_CHILD_ROW";

// A folder of nobody's own, 0700 as a runtime folder must be.
bool giveToNobody(const QString& folder, uid_t uid, gid_t gid) {
    return QDir().mkpath(folder) && ::chown(QFile::encodeName(folder).constData(), uid, gid) == 0 &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Only these calls run between the fork and the exec: nothing there may take
// a lock that another of this process's threads could hold.
void setUpChild(QProcess& process, std::function<void()> beforeExec, bool asNobody, uid_t uid, gid_t gid) {
    process.setChildProcessModifier([beforeExec, asNobody, uid, gid] {
        if (beforeExec) beforeExec();
        if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
    });
}

// Whether nobody may run this program with the pictures and sounds beside it.
bool nobodyCanRun(const QString& binary, uid_t uid, gid_t gid, QString& why) {
    const QString resources = QFileInfo(binary).absolutePath() + QStringLiteral("/resources");
    QProcess probe;
    setUpChild(probe, nullptr, true, uid, gid);
    probe.start(QStringLiteral("/usr/bin/test"),
                {QStringLiteral("-r"), binary, QStringLiteral("-a"), QStringLiteral("-x"), binary,
                 QStringLiteral("-a"), QStringLiteral("-x"), resources, QStringLiteral("-a"), QStringLiteral("-r"),
                 resources});
    if (probe.waitForFinished(kChildTimeoutMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return true;
    why = QStringLiteral("nobody cannot read %1 or %2").arg(binary, resources);
    return false;
}

// Puts `from` at `to`: a hard link where the file is the same for everyone
// (readable, and runnable when it is a program, by all), else a copy that is.
bool place(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    struct stat info = {};
    if (::stat(source.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const bool program = info.st_mode & S_IXUSR;
    const mode_t everyone = program ? 0555 : 0444;
    if ((info.st_mode & everyone) == everyone &&
        ::linkat(AT_FDCWD, source.constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                 AT_SYMLINK_FOLLOW) == 0)
        return true;
    return QFile::copy(from, to) && ::chmod(QFile::encodeName(to).constData(), program ? 0755 : 0644) == 0;
}

// The files of `from` and its folders, at `to`, each folder 0755.
bool placeFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to) || ::chmod(QFile::encodeName(to).constData(), 0755) != 0) return false;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString there = QDir(to).filePath(entry.fileName());
        if (!(entry.isDir() ? placeFolder(entry.filePath(), there) : place(entry.filePath(), there)))
            return false;
    }
    return true;
}

} // namespace

QString nobodysCopy(const QString& program, QString& why) {
    // Under the temporary folder, which every user may pass; removed with
    // this process. The build's own folder may be out of nobody's reach.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/brixolan-nobodys-copy-XXXXXX"));
    static bool besides = false; // the program, pictures, sounds and translations
    const QString bin = folder.filePath(QStringLiteral("bin"));
    why = QStringLiteral("cannot copy %1 where nobody can run it, in %2").arg(program, folder.path());
    if (!folder.isValid() || ::chmod(QFile::encodeName(folder.path()).constData(), 0755) != 0) return {};
    if (!besides) {
        const QDir build(QCoreApplication::applicationDirPath());
        const QDir copy(bin);
        const QString game = QStringLiteral("brixolan");
        const QString translations = QStringLiteral("translations");
        if (!QDir().mkpath(bin) || ::chmod(QFile::encodeName(bin).constData(), 0755) != 0) return {};
        if (build.exists(game) && !place(build.filePath(game), copy.filePath(game))) return {};
        if (!placeFolder(ProgramData::resourceDir(), copy.filePath(QStringLiteral("resources")))) return {};
        const bool translated = build.exists(translations);
        if (translated && !placeFolder(build.filePath(translations), copy.filePath(translations))) return {};
        besides = true;
    }
    const QString copy = QDir(bin).filePath(QFileInfo(program).fileName());
    if (!QFileInfo::exists(copy) && !place(program, copy)) return {};
    why.clear();
    return copy;
}

bool startAsNobody(QProcess& process, const QString& program, QString& why) {
    const passwd* user = ::getpwnam("nobody");
    if (!user) {
        why = QStringLiteral("there is no user nobody here");
        return false;
    }
    if (!nobodyCanRun(program, user->pw_uid, user->pw_gid, why)) return false;
    setUpChild(process, nullptr, true, user->pw_uid, user->pw_gid);
    return true;
}

bool inChildRow() { return qEnvironmentVariableIsSet(kChildRow); }

ChildRun runCurrentRowInChild(const ChildSetup& setup) {
    uid_t uid = 0;
    gid_t gid = 0;
    std::optional<QTemporaryDir> place; // the child's folders, for its whole run
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(setup.environment);
    QString binary = QCoreApplication::applicationFilePath();
    if (setup.asNobody) {
        const passwd* user = ::getpwnam("nobody");
        if (!user) return {ChildRun::Unavailable, QStringLiteral("there is no user nobody here")};
        uid = user->pw_uid;
        gid = user->pw_gid;
        place.emplace();
        const QString home = place->filePath(QStringLiteral("home"));
        const QString runtime = place->filePath(QStringLiteral("runtime"));
        const QString temp = place->filePath(QStringLiteral("tmp"));
        // The temporary folder itself stays root's; nobody only has to pass it.
        if (!place->isValid() ||
            !QFile::setPermissions(place->path(), QFile::permissions(place->path()) | QFile::ExeOther) ||
            !giveToNobody(home, uid, gid) || !giveToNobody(runtime, uid, gid) || !giveToNobody(temp, uid, gid))
            return {ChildRun::Failed, QStringLiteral("cannot make nobody's folders in ") + place->path()};
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("TMPDIR"), temp);

        QString why;
        binary = nobodysCopy(binary, why);
        if (binary.isEmpty()) return {ChildRun::Failed, why};
        if (!nobodyCanRun(binary, uid, gid, why)) return {ChildRun::Unavailable, why};
    } else if (!setup.environment.contains(QStringLiteral("TMPDIR"))) {
        // A child that ends in its row leaves its temporary folders (its
        // home among them) in one of ours, removed once it has ended.
        place.emplace();
        if (!place->isValid()) return {ChildRun::Failed, place->errorString()};
        env.insert(QStringLiteral("TMPDIR"), place->path());
    }

    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    const QString selected = row.isEmpty() ? function : function + QLatin1Char(':') + row;
    env.insert(QLatin1String(kChildRow), selected);
    QProcess child;
    setUpChild(child, setup.beforeExec, setup.asNobody, uid, gid);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList command = setup.launcher;
    // QtTest's crash handler would take the signals over before the program does.
    command << binary << QStringLiteral("-nocrashhandler") << selected;
    child.start(command.takeFirst(), command);
    const bool finished = child.waitForFinished(kChildTimeoutMs);
    if (!finished) child.kill();
    const QString said = QString::fromUtf8(child.readAll());
    if (child.error() == QProcess::FailedToStart)
        return {ChildRun::Unavailable, QStringLiteral("cannot start ") + binary};
    ChildRun run;
    run.crashed = !finished || child.exitStatus() != QProcess::NormalExit;
    run.exitCode = run.crashed ? -1 : child.exitCode();
    // Passed, and not skipped: a row that skips in the child proves nothing.
    const QString passed = QStringLiteral("::%1(%2)").arg(function, row);
    const bool ok = !run.crashed && run.exitCode == 0 && !said.contains(QStringLiteral("SKIP   : ")) &&
                    said.split(QLatin1Char('\n')).filter(QStringLiteral("PASS   : ")).filter(passed).size() == 1;
    run.outcome = ok ? ChildRun::Passed : ChildRun::Failed;
    run.detail = QStringLiteral("%1 (%2 %3):\n%4")
                     .arg(setup.asNobody ? QStringLiteral("as nobody") : QStringLiteral("in a child"),
                          run.crashed ? QStringLiteral("killed by signal") : QStringLiteral("exit"))
                     .arg(run.crashed ? child.exitCode() : run.exitCode)
                     .arg(said);
    return run;
}

ChildRun runCurrentRowAsNobody() {
    ChildSetup setup;
    setup.asNobody = true;
    return runCurrentRowInChild(setup);
}

} // namespace brixolan::test
