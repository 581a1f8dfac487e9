#pragma once

// The preferences written in place, where their folder takes no new file,
// and the journals that such a write leaves in the state folder.

#include "FileItems.h"
#include "ScopedEnvironment.h"
#include "WriteFaults.h"
#include "core/storage/DataFolderNames.h"
#include "core/storage/WholeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace brixolan::test {

inline QByteArray aGame() {
    return QByteArray(4096, 'x');
}

// The journal folder of a state folder.
inline QString journalsIn(const QString& stateHome) {
    return QDir(stateHome).filePath(QLatin1String(Fncts::AppIdentifier));
}

// The name of the journal of the file at `path`.
inline QString journalNameOf(const QString& path) {
    struct stat item = {};
    if (::stat(QFile::encodeName(path).constData(), &item) != 0) return QString();
    return QStringLiteral("%1-%2.redo").arg(quint64(item.st_dev)).arg(quint64(item.st_ino));
}

// XDG_STATE_HOME and HOME as a test wants them, put back afterwards.
using Environment = ScopedEnvironment;

// A data folder with its preferences, and a state folder for the journals
// ($XDG_STATE_HOME, not made yet), in a temporary folder of the test's.
struct InPlace {
    QTemporaryDir dir;
    Environment env;
    QString data, prefs, state;
    explicit InPlace(const QByteArray& old) {
        const QDir where(dir.path());
        where.mkpath(QStringLiteral("data"));
        data = where.filePath(QStringLiteral("data"));
        prefs = QDir(data).filePath(QLatin1String(kPrefsFileName));
        state = where.filePath(QStringLiteral("state"));
        writeAll(prefs, old);
        env.set("XDG_STATE_HOME", QFile::encodeName(state));
    }
    QString journals() const { return journalsIn(state); }
    QString journal() const { return QDir(journals()).filePath(journalNameOf(prefs)); }
    // The journal folder made, for the player alone.
    bool makeJournals() const {
        return QDir().mkpath(journals()) && ::chmod(QFile::encodeName(state).constData(), 0700) == 0 &&
               ::chmod(QFile::encodeName(journals()).constData(), 0700) == 0;
    }
    // A write in place whose every write fails: its journal stays, the
    // file untouched.
    bool leaveAJournal() const {
        FolderTakingNoNewFile refusing(data);
        struct stat item = {};
        if (!refusing.active() || ::stat(QFile::encodeName(prefs).constData(), &item) != 0) return false;
        g_failingWrite = {item.st_ino, -1, EIO};
        const WholeFile::WriteResult result =
            WholeFile::Write(prefs, aGame(), WholeFile::AtALink::WriteItsTarget);
        g_failingWrite = {};
        return result == WholeFile::WriteResult::Failed && QFileInfo::exists(journal());
    }
};

} // namespace brixolan::test
