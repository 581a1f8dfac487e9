/*
 * Finds a module file in an ordered folder list, loads it, checks its interface version and
 * resolves its factory. folders() gives the tests' list once setFoldersForTests has set one, and
 * otherwise the executable's two folders; factory() searches that list unless it is given its own.
 */
#include "util/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace brixolan::ModuleLoader {

namespace {

QStringList g_testFolders;

} // namespace

QStringList folders() {
    if (!g_testFolders.isEmpty()) return g_testFolders;
    return foldersFor(QCoreApplication::applicationDirPath());
}

QStringList foldersFor(const QString& exeDir) {
    // The installed folder, relative to the installed program, is fixed when
    // the build is configured: the program finds it wherever the prefix is.
    return {exeDir,
            QDir::cleanPath(exeDir + QLatin1Char('/') + QStringLiteral(BRIXOLAN_MODULE_DIR_FROM_BIN))};
}

QFunctionPointer factory(const QString& fileName, int interfaceVersion, const char* factorySymbol,
                         QString* error, const QStringList& in) {
    QString path;
    for (const QString& folder : in) {
        const QFileInfo candidate(QDir(folder).filePath(fileName));
        // A relative folder yields a relative path, so it is skipped: nothing resolves against the
        // working folder.
        if (candidate.isAbsolute() && candidate.isFile()) {
            path = candidate.absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("%1 is in none of %2").arg(fileName, in.join(QLatin1String(", ")));
        return nullptr;
    }
    // Never unloaded: objects it made may live until the program ends.
    QLibrary library(path);
    if (!library.load()) {
        if (error) *error = library.errorString();
        return nullptr;
    }
    const auto version = reinterpret_cast<InterfaceFunction>(library.resolve(kInterfaceSymbol));
    // A module without the version symbol counts as -1. Asked for 2, a module answering 1 fails
    // with "… has interface 1, the program needs 2".
    const int found = version ? version() : -1;
    if (found != interfaceVersion) {
        if (error)
            *error = QStringLiteral("%1 has interface %2, the program needs %3")
                         .arg(path)
                         .arg(found)
                         .arg(interfaceVersion);
        return nullptr;
    }
    const QFunctionPointer made = library.resolve(factorySymbol);
    // A missing factory returns nullptr, with the library's error text when `error` is given.
    if (!made && error) *error = library.errorString();
    return made;
}

void setFoldersForTests(const QStringList& list) {
    g_testFolders = list;
}

} // namespace brixolan::ModuleLoader
