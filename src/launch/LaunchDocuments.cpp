#include "launch/LaunchDocuments.h"

#include "launch/SingleInstance.h"

#include "core/storage/FileOpen.h"
#include "core/storage/RawPaths.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace brixolan::LaunchDocuments {

namespace {

void sayNotOpened(const QByteArray& name, const char* why) {
    const QByteArray line = "brixolan: \"" + name + "\" not opened: " + why + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace

void sayNotOpened(const QStringList& documents, const char* why) {
    for (const QString& doc : documents)
        sayNotOpened(RawPaths::bytes(doc), why);
    std::fflush(stderr);
}

void sayLaunchEnds(const QStringList& documents, const QByteArray& why) {
    if (documents.isEmpty()) {
        const QByteArray line = "brixolan: " + why + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
    } else {
        sayNotOpened(documents, why.constData());
    }
}

int sayHandedOver(const QStringList& documents) {
    // The documents are absolute (choose): what is left out is beyond what
    // the message carries.
    const QStringList leftOut = SingleInstance::leftOutOfHandOver(documents);
    // Handed over only when a document was; the copy came forward all the same.
    std::fputs(leftOut.size() < documents.size()
                   ? "Brixolan is already running for this data folder: handed over to it.\n"
                   : "Brixolan is already running for this data folder.\n",
               stdout);
    std::fflush(stdout);
    sayNotOpened(leftOut, "more than one hand-over to the running copy carries");
    return leftOut.isEmpty() ? 0 : 1;
}

Chosen choose(const QList<QByteArray>& arguments, SavedGameName isSavedGame) {
    Chosen chosen;
    // Made absolute from the working folder's bytes, of any depth: Qt's text
    // of a name loses what is not UTF-8.
    const QByteArray here = RawPaths::workingFolder();
    // Those that can be opened, as given and absolute.
    QList<QByteArray> given, usable;
    const auto refuse = [&chosen](const QByteArray& name, const char* why) {
        sayNotOpened(name, why);
        chosen.failed = true;
    };
    for (const QByteArray& arg : arguments) {
        if (arg.isEmpty()) {
            refuse(arg, "an empty name names no saved game");
            continue;
        }
        if (!arg.startsWith('/') && here.isEmpty()) {
            refuse(arg, "the working folder has no name to hand over to the running copy");
            continue;
        }
        const QByteArray document = arg.startsWith('/') ? arg : here + '/' + arg;
        struct stat info = {};
        const int error = RawPaths::lookUp(document, info);
        // A file that is there but cannot be read is the game's to report
        // (its read-error box), as is one the walk will refuse.
        if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) {
            refuse(arg, FileOpen::errorText(error).constData());
        } else if (error == 0 && S_ISDIR(info.st_mode)) {
            refuse(arg, "it is a folder, not a saved game");
        } else if (!isSavedGame(document)) {
            // The copy would only beep, as for a file dropped on its window.
            refuse(arg, "not a Brixolan game");
        } else {
            given << arg;
            usable << document;
        }
    }
    if (usable.isEmpty()) {
        std::fflush(stderr);
        return chosen;
    }
    chosen.documents << RawPaths::text(usable.last());
    given.removeLast();
    for (const QByteArray& name : std::as_const(given))
        sayNotOpened(name, "of several saved games, only the last is opened");
    std::fflush(stderr);
    return chosen;
}

} // namespace brixolan::LaunchDocuments
