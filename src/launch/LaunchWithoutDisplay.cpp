/*
 * Tells whether no display answers, and ends such a launch with one line and status 1.
 */
#include "launch/LaunchWithoutDisplay.h"

#include "launch/DisplayProbe.h"
#include "launch/LaunchDocuments.h"

namespace brixolan::LaunchWithoutDisplay {

namespace {

// Why this launch cannot show the game itself.
constexpr char kNoDisplay[] = "no display to show the game on";

} // namespace

bool noDisplay() { return !DisplayProbe::atLaunch().answers; }

int run(const HandOverFirst::Settled& settled) {
    // Any outcome other than NoCopy or Unreachable is worded as a copy that does not answer.
    const char* const copy =
        settled.copy == SingleInstance::Outcome::NoCopy ? ", and no copy running to hand over to"
        : settled.copy == SingleInstance::Outcome::Unreachable
            ? ", and the copy running for this data folder cannot be reached by later launches"
            : ", and the copy running for this data folder does not answer";
    // The line is the reason, the probe's unanswered text in brackets, then the copy clause, as in
    // "no display to show the game on (…), and no copy running to hand over to".
    LaunchDocuments::sayLaunchEnds(settled.chosen.documents, QByteArray(kNoDisplay) + " (" +
                                                                 DisplayProbe::atLaunch().unanswered + ")" +
                                                                 copy);
    return 1;
}

} // namespace brixolan::LaunchWithoutDisplay
