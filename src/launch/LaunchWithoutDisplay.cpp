#include "launch/LaunchWithoutDisplay.h"

#include "launch/DisplayProbe.h"
#include "launch/LaunchDocuments.h"
#include "launch/SingleInstance.h"
#include "app/WindowActivation.h"
#include "core/lock/LaunchLock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>

namespace brixolan::LaunchWithoutDisplay {

namespace {

constexpr int kTryMs = 500;
constexpr int kPauseMs = 100;

} // namespace

bool noDisplay() { return !DisplayProbe::atLaunch().answers; }

int run(const QList<QByteArray>& arguments) {
    const LaunchDocuments::Chosen chosen = LaunchDocuments::choose(arguments);
    // A token from the desktop (a launch from a terminal has none) brings
    // the copy's window forward.
    WindowActivation::takeLaunchToken();
    SingleInstance instance;
    // A copy runs while another process holds the data folder's lock; it is
    // given the launch's wait to answer.
    LaunchLock probe(instance.lockPath());
    const bool copyRuns = probe.tryTake() == LaunchLock::Result::Held;
    // As a launch with a display waits for a copy that does not answer.
    const QDeadlineTimer deadline(copyRuns ? SingleInstance::kLaunchWaitMs : 0);
    for (;;) {
        if (instance.handOver(chosen.documents, kTryMs)) {
            const int status = LaunchDocuments::sayHandedOver(chosen.documents);
            return chosen.failed ? 1 : status;
        }
        if (deadline.hasExpired()) break;
        QThread::msleep(kPauseMs);
    }
    const QByteArray line = copyRuns ? QByteArray("brixolan: no display to show the game on, and the copy running "
                                                  "for this data folder does not answer\n")
                                     : "brixolan: no display to show the game on (" +
                                           DisplayProbe::atLaunch().unanswered +
                                           "), and no copy running to hand over to\n";
    std::fputs(line.constData(), stderr);
    LaunchDocuments::sayNotOpened(chosen.documents, "Brixolan cannot start without a display");
    return 1;
}

} // namespace brixolan::LaunchWithoutDisplay
