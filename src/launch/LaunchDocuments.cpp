#include "launch/LaunchDocuments.h"

#include "launch/SingleInstance.h"

#include "core/storage/FileOpen.h"
#include "core/storage/PathText.h"
#include "core/storage/RawPaths.h"
#include "documents/SavedGames.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace brixolan::LaunchDocuments {

namespace {

// What the game opens: a name with the saved games' extension, as a
// document dropped on the window is judged.
bool isSavedGameName(const QString& document) {
    return Fncts::Extension_f(document, true).compare(FileTypes::Extension(), Qt::CaseInsensitive) == 0;
}

} // namespace

void sayNotOpened(const QStringList& documents, const char* why) {
    for (const QString& doc : documents) {
        const QByteArray line = "brixolan: \"" + RawPaths::bytes(doc) + "\" not opened: " + why + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }
    std::fflush(stderr);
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

Chosen choose(const QList<QByteArray>& arguments) {
    Chosen chosen;
    // Made absolute from the working folder's bytes, of any depth: Qt's text
    // of a name loses what is not UTF-8.
    const QByteArray here = RawPaths::workingFolder();
    // Those that can be opened, as given and absolute.
    QStringList given, usable;
    for (const QByteArray& arg : arguments) {
        const QString name = RawPaths::text(arg);
        if (arg.isEmpty()) {
            sayNotOpened({name}, "an empty name names no saved game");
            chosen.failed = true;
            continue;
        }
        if (!arg.startsWith('/') && here.isEmpty()) {
            sayNotOpened({name}, "the working folder has no name to hand over to the running copy");
            chosen.failed = true;
            continue;
        }
        const QString document = RawPaths::text(arg.startsWith('/') ? arg : here + '/' + arg);
        struct stat info = {};
        const int error = RawPaths::lookUp(document, info);
        // A file that is there but cannot be read is the game's to report
        // (its read-error box), as is one the walk will refuse.
        if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) {
            sayNotOpened({name}, FileOpen::errorText(error).constData());
            chosen.failed = true;
        } else if (error == 0 && S_ISDIR(info.st_mode)) {
            sayNotOpened({name}, "it is a folder, not a saved game");
            chosen.failed = true;
        } else if (!isSavedGameName(document)) {
            // The copy would only beep, as for a file dropped on its window.
            sayNotOpened({name}, "not a Brixolan game");
            chosen.failed = true;
        } else {
            given << name;
            usable << document;
        }
    }
    if (usable.isEmpty()) return chosen;
    chosen.documents << usable.last();
    given.removeLast();
    sayNotOpened(given, "of several saved games, only the last is opened");
    return chosen;
}

} // namespace brixolan::LaunchDocuments
