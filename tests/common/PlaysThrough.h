#pragma once

// Whether a voice plays, then says it ended, within 10 s: its notices come
// through the event loop, which runs meanwhile.

#include "audio/SoundVoice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>

namespace brixolan::test {

inline bool playsThrough(ISoundVoice& voice) {
    bool ended = false;
    voice.onPlayingChanged([&] { ended = ended || !voice.isPlaying(); });
    const auto unhook = qScopeGuard([&] { voice.onPlayingChanged({}); });
    if (!voice.play()) return false;
    const QDeadlineTimer deadline(10000);
    while (!ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return ended;
}

} // namespace brixolan::test
