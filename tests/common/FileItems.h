#pragma once

// Small looks at files and folders for the tests of the game's files.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace brixolan::test {

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The item at `path` as it stands, without following a link: kind and content.
inline QString describe(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) return QStringLiteral("link to ") + info.symLinkTarget();
    if (info.isDir()) return QStringLiteral("folder");
    if (info.isFile()) return QStringLiteral("file ") + QString::fromUtf8(readAll(path));
    return info.exists() ? QStringLiteral("special") : QStringLiteral("none");
}

// Every name in `folder`, hidden ones included.
inline QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace brixolan::test
