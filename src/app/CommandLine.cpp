#include "app/CommandLine.h"

#include "app/App.h"
#include "app/Startup.h"
#include "documents/SavedGames.h"
#include "launch/HandOverFirst.h"
#include "launch/LaunchWithoutDisplay.h"
#include "util/BuildStamp.h"

#include <cstdio>
#include <cstring>

namespace brixolan::CommandLine {

QString helpText() {
    return QStringLiteral("Usage: brixolan [SAVED-GAME...]\n"
                          "       brixolan --help | --version\n"
                          "\n"
                          "Brixolan, a code-breaking board game: find the hidden code of 4 or 6 pawns\n"
                          "in 16 attempts. The rules are in the game's About box (Help menu).\n"
                          "\n"
                          "A saved game named on the command line (a .brixolan file; of several, the\n"
                          "last) opens in the game, or in the copy already running. A name that starts\n"
                          "with '-' comes after '--', or as a path: ./-game.brixolan\n"
                          "\n"
                          "  -h, --help  print this help and exit\n"
                          "  --version   print the version and the build line and exit\n"
                          "  --          end of the options: every argument after it is a saved game\n"
                          "\n"
                          "See brixolan(6).\n");
}

QString versionText() {
    // The build line of the Help box, with plain spaces for a terminal.
    QString stamp = Fncts::BuildStamp();
    stamp.replace(QChar(0x00A0), QLatin1Char(' '));
    return App::PackageInfo() + QLatin1Char(' ') + App::ShortVersion() + QLatin1Char('\n') +
           QStringLiteral("Built for ") + Fncts::TypeCompilInEnglish() + QStringLiteral(" on ") + stamp +
           QLatin1Char('\n') + QStringLiteral("Copyright © ") + App::ReleaseDate().left(4) +
           QStringLiteral(" The Brixolan developers. MIT License.\n");
}

namespace {

// A launch that ends now, with its status.
Request ended(int status) {
    Request request;
    request.exitStatus = status;
    return request;
}

// One line, written whole: the program ends the next moment.
int refuse(const QByteArray& line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    return 2;
}

} // namespace

Request read(int argc, const char* const* argv) {
    Request request;
    bool help = false;
    bool version = false;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (!options || !arg.startsWith('-')) {
            request.documents << arg;
        } else if (arg == "--") {
            options = false;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "-session") {
            if (++i >= argc)
                return ended(refuse("brixolan: option \"-session\" needs an ID; see brixolan --help\n"));
        } else {
            return ended(refuse("brixolan: unknown option \"" + arg + "\"; see brixolan --help\n"));
        }
    }
    if (!help && !version) {
        // A later launch needs no display: the copy running is handed the
        // documents before a display is looked at.
        const HandOverFirst::Settled settled =
            HandOverFirst::settle(request.documents, RunningCopysDataFolder(), FileTypes::IsSavedGameName);
        if (settled.status) return ended(*settled.status);
        // Qt cannot start without a display.
        if (LaunchWithoutDisplay::noDisplay()) return ended(LaunchWithoutDisplay::run(settled));
        request.chosen = settled.chosen;
        // A copy that did not answer was waited for already.
        request.launchWaitMs =
            settled.copy == SingleInstance::Outcome::NoCopy ? SingleInstance::kLaunchWaitMs : 0;
        return request;
    }
    const QByteArray text = (help ? helpText() : versionText()).toUtf8();
    // A full disk or a closed pipe is a failure, as for any command-line tool.
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    request.exitStatus = written && std::fflush(stdout) == 0 ? 0 : 1;
    request.documents.clear();
    return request;
}

} // namespace brixolan::CommandLine
