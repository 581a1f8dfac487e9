#include "app/CommandLine.h"

#include "app/App.h"
#include "util/Fncts.h"

#include <cstdio>
#include <cstring>

namespace brixolan::CommandLine {

QString helpText() {
    return QStringLiteral(
        "Usage: brixolan [SAVED-GAME...]\n"
        "       brixolan --help | --version\n"
        "\n"
        "Brixolan, a code-breaking board game: find the hidden code of 4 or 6 pawns\n"
        "in 16 attempts. The rules are in the game's About box (Help menu).\n"
        "\n"
        "A saved game named on the command line (a .brixolan file; of several, the\n"
        "last) opens in the game, or in the copy already running.\n"
        "\n"
        "  --help     print this help and exit\n"
        "  --version  print the version and the build line and exit\n"
        "\n"
        "See brixolan(6).\n");
}

QString versionText() {
    // The build line of the Help box, with plain spaces for a terminal.
    QString stamp = Fncts::BuildStamp();
    stamp.replace(QChar(0x00A0), QLatin1Char(' '));
    return App::PackageInfo() + QLatin1Char(' ') + App::ShortVersion() + QLatin1Char('\n') +
           QStringLiteral("Built for ") + Fncts::TypeCompil() + QStringLiteral(" on ") + stamp +
           QLatin1Char('\n') + QStringLiteral("Copyright © ") + App::ReleaseDate().left(4) +
           QStringLiteral(" The Brixolan developers. MIT License.\n");
}

std::optional<int> answerInformationRequest(int argc, const char* const* argv) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        help = help || std::strcmp(argv[i], "--help") == 0;
        version = version || std::strcmp(argv[i], "--version") == 0;
    }
    if (!help && !version) return std::nullopt;
    const QByteArray text = (help ? helpText() : versionText()).toUtf8();
    // A full disk or a closed pipe is a failure, as for any command-line tool.
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace brixolan::CommandLine
