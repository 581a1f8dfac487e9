#pragma once

// Items made for a test as the running user's or nobody's, and the look at
// whose they are afterwards.

#include "FileItems.h"

#include <QDirIterator>
#include <QStringList>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brixolan::test {

inline const passwd* nobody() {
    return ::getpwnam("nobody");
}

// The item itself (not a link's target) given to nobody.
inline void giveToNobody(const QString& path) {
    const passwd* user = nobody();
    QVERIFY(user);
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid), 0);
}

// Items under `base` from lines "dir a", "file a/f", "link a/l -> @/text"
// (@: `base`), each ending with " @nobody" for one of nobody's; the rest is
// the running user's, folders 0700 and files 0600.
inline void build(const QString& base, const QStringList& items) {
    for (QString line : items) {
        const bool nobodys = line.endsWith(QStringLiteral(" @nobody"));
        if (nobodys) line.chop(8);
        const QString kind = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        const QString path = base + QLatin1Char('/') + rest.section(QStringLiteral(" -> "), 0, 0);
        if (kind == QLatin1String("dir")) {
            QCOMPARE(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
        } else if (kind == QLatin1String("file")) {
            writeAll(path, "for its owner only");
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        } else {
            const QString text = rest.section(QStringLiteral(" -> "), 1).replace(QLatin1Char('@'), base);
            QCOMPARE(::symlink(QFile::encodeName(text).constData(), QFile::encodeName(path).constData()), 0);
        }
        if (nobodys) giveToNobody(path);
    }
}

// Every folder under `path` (itself included) dated long ago, so that a name
// made there since, even one removed again, shows in its date.
inline void dateFoldersLongAgo(const QString& path) {
    QStringList folders{path};
    QDirIterator it(path, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const QString& folder : std::as_const(folders))
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), longAgo, AT_SYMLINK_NOFOLLOW),
                 0);
}

// The items under `path` (itself included) that are not nobody's.
inline QStringList notNobodys(const QString& path) {
    QStringList out;
    for (const QString& p : itemsUnder(path)) {
        struct stat st = {};
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0 || st.st_uid != nobody()->pw_uid) out << p;
    }
    return out;
}

} // namespace brixolan::test
