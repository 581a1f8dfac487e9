#include "launch/HandOverFirst.h"

#include "launch/LaunchToken.h"

namespace brixolan::HandOverFirst {

Settled settle(const QList<QByteArray>& arguments, const QString& dataFolder,
               LaunchDocuments::SavedGameName isSavedGame, int waitMs) {
    Settled settled;
    settled.chosen = LaunchDocuments::choose(arguments, isSavedGame);
    // A token from the desktop (a launch from a terminal has none) brings
    // the copy's window forward, or this launch's own: taken here, once,
    // before Qt's X11 plugin takes the startup id away.
    LaunchToken::take();
    if (dataFolder.isEmpty()) return settled;
    SingleInstance instance(dataFolder);
    // Waited for as any launch waits: a copy that says it is still starting
    // alike; none at all where no copy runs. The lock taken on the way is
    // given back: the launch that goes on takes it again.
    settled.copy = instance.handOverOnly(settled.chosen.documents, waitMs);
    if (settled.copy == SingleInstance::Outcome::HandedOff) {
        const int status = LaunchDocuments::sayHandedOver(settled.chosen.documents);
        settled.status = settled.chosen.failed ? 1 : status;
    }
    return settled;
}

} // namespace brixolan::HandOverFirst
