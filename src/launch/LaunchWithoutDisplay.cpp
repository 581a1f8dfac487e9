#include "launch/LaunchWithoutDisplay.h"

#include "launch/LaunchToken.h"
#include "launch/DisplayProbe.h"
#include "launch/LaunchDocuments.h"
#include "launch/SingleInstance.h"

#include <cstdio>

namespace brixolan::LaunchWithoutDisplay {

namespace {

// Why this launch cannot show the game itself.
constexpr char kNoDisplay[] = "no display to show the game on";

} // namespace

bool noDisplay() { return !DisplayProbe::atLaunch().answers; }

int run(const QList<QByteArray>& arguments, const QString& dataFolder, LaunchDocuments::SavedGameName isSavedGame,
        int waitMs) {
    const LaunchDocuments::Chosen chosen = LaunchDocuments::choose(arguments, isSavedGame);
    // A token from the desktop (a launch from a terminal has none) brings
    // the copy's window forward.
    LaunchToken::take();
    SingleInstance instance(dataFolder);
    // Waited for as a launch with a display waits: a copy that says it is
    // still starting alike; none at all where no copy runs.
    const SingleInstance::Outcome outcome = instance.handOverOnly(chosen.documents, waitMs);
    if (outcome == SingleInstance::Outcome::HandedOff) {
        const int status = LaunchDocuments::sayHandedOver(chosen.documents);
        return chosen.failed ? 1 : status;
    }
    // One line: the document not opened and why, or why alone.
    const QByteArray why = QByteArray(kNoDisplay) + " (" + DisplayProbe::atLaunch().unanswered + ")" +
                           (outcome == SingleInstance::Outcome::NoCopy
                                                         ? ", and no copy running to hand over to"
                                                         : ", and the copy running for this data folder does "
                                                           "not answer");
    if (chosen.documents.isEmpty())
        std::fputs(QByteArray("brixolan: " + why + '\n').constData(), stderr);
    else
        LaunchDocuments::sayNotOpened(chosen.documents, why.constData());
    std::fflush(stderr);
    return 1;
}

} // namespace brixolan::LaunchWithoutDisplay
