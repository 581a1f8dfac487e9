#pragma once

// The languages the game is translated into: those listed in
// translations/CMakeLists.txt, their Qt Linguist sources, and the files
// lrelease compiled into the build's translations folder.

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QStringList>

namespace brixolan::test {

inline QStringList listedLanguages() {
    return QString::fromUtf8(BRIXOLAN_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline QString sourceFile(const QString& language) {
    return QDir(QStringLiteral(BRIXOLAN_TRANSLATIONS_SOURCE_DIR))
        .filePath(QStringLiteral("brixolan_") + language + QStringLiteral(".ts"));
}

inline QString compiledFile(const QString& language) {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("translations/brixolan_") + language + QStringLiteral(".qm"));
}

// Every language with a source file or a place in the list, in name order.
inline QStringList languagesPresent() {
    const QStringList listed = listedLanguages();
    QSet<QString> all(listed.cbegin(), listed.cend());
    const QDir sources(QStringLiteral(BRIXOLAN_TRANSLATIONS_SOURCE_DIR));
    for (const QString& name : sources.entryList({QStringLiteral("brixolan_*.ts")}, QDir::Files))
        all.insert(name.mid(9, name.size() - 9 - 3));
    QStringList sorted(all.cbegin(), all.cend());
    sorted.sort();
    return sorted;
}

} // namespace brixolan::test
