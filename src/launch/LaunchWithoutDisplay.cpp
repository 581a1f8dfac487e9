#include "launch/LaunchWithoutDisplay.h"

#include "launch/DisplayProbe.h"
#include "launch/LaunchDocuments.h"
#include "launch/LaunchToken.h"
#include "launch/SingleInstance.h"

namespace brixolan::LaunchWithoutDisplay {

namespace {

// Why this launch cannot show the game itself.
constexpr char kNoDisplay[] = "no display to show the game on";

} // namespace

bool noDisplay() { return !DisplayProbe::atLaunch().answers; }

int run(const QList<QByteArray>& arguments, const QString& dataFolder,
        LaunchDocuments::SavedGameName isSavedGame, int waitMs) {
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
    const char* const copy =
        outcome == SingleInstance::Outcome::NoCopy ? ", and no copy running to hand over to"
        : outcome == SingleInstance::Outcome::Unreachable
            ? ", and the copy running for this data folder cannot be reached by later launches"
            : ", and the copy running for this data folder does not answer";
    LaunchDocuments::sayLaunchEnds(chosen.documents, QByteArray(kNoDisplay) + " (" +
                                                         DisplayProbe::atLaunch().unanswered + ")" + copy);
    return 1;
}

} // namespace brixolan::LaunchWithoutDisplay
