#pragma once

// Trees of files, folders and links of given owners, and where the walk that
// follows only trusted links ends in them.

#include "FileItems.h"
#include "core/storage/TrustedLinkWalk.h"

#include <QDir>
#include <QStringList>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace brixolan::test {

// Gives the item (not a link's target) to `user`.
inline void giveTo(const QString& path, const char* userName) {
    const passwd* user = ::getpwnam(userName);
    QVERIFY2(user, userName);
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid), 0);
}

// Builds items under `base` from lines "dir a", "file a/f", "link a/l -> text",
// each ending with " @user" for an item of that user's; the rest is root's
// (the running user's), folders 0755 and files 0600.
inline void build(const QString& base, const QStringList& items) {
    for (QString line : items) {
        QByteArray owner;
        if (const qsizetype at = line.lastIndexOf(QStringLiteral(" @")); at > 0) {
            owner = line.mid(at + 2).toLatin1();
            line.truncate(at);
        }
        const QString kind = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        const QString name = rest.section(QStringLiteral(" -> "), 0, 0);
        const QString path = base + QLatin1Char('/') + name;
        if (kind == QLatin1String("dir")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("file")) {
            writeAll(path, "for its owner only");
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        } else {
            QCOMPARE(::symlink(QFile::encodeName(rest.section(QStringLiteral(" -> "), 1)).constData(),
                               QFile::encodeName(path).constData()),
                     0);
        }
        if (!owner.isEmpty()) giveTo(path, owner.constData());
    }
}

// A chain of `links` links, each to the one before, the first to a file:
// "l<links>" leads to "f".
inline QStringList chainOfLinks(int links) {
    QStringList items{QStringLiteral("file f"), QStringLiteral("link l1 -> f")};
    for (int i = 2; i <= links; ++i) items << QStringLiteral("link l%1 -> l%2").arg(i).arg(i - 1);
    return items;
}

// Where the walk of `path` under `base` ends, and that what it opens is what it found.
inline void checkWalk(const QString& base, const QString& path, int state, const QString& found, int error) {
    const TrustedLinkWalk::Item item = TrustedLinkWalk::find(QDir(base).filePath(path));
    QCOMPARE(int(item.state), state);
    QCOMPARE(item.path, found.isEmpty() ? QString() : QDir(base).filePath(found));
    QCOMPARE(item.error, error);
    if (item.state != TrustedLinkWalk::Item::Found) return;
    const int fd = TrustedLinkWalk::open(item, O_RDONLY);
    QVERIFY(fd >= 0);
    ::close(fd);
    QCOMPARE(readAll(item.path), QByteArray("for its owner only"));
}

} // namespace brixolan::test
