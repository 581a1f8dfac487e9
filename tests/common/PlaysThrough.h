#pragma once

// Whether a voice plays, then says it ended, by its length and a margin
// after its start: its notices come through the event loop, which runs
// meanwhile. The margin holds the server's answers (the output's connection,
// a sound's upload, its play) on a busy machine, and stays well under the
// 2 s a null output keeps a sound's stream after its end: a voice that
// waits for the server's notice, or for a bound of its own, ends late.

#include "audio/SoundVoice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>

namespace brixolan::test {

inline constexpr int kPlayMarginMs = 1000;

inline bool playsThrough(ISoundVoice& voice) {
    bool ended = false;
    voice.onPlayingChanged([&] { ended = ended || !voice.isPlaying(); });
    const auto unhook = qScopeGuard([&] { voice.onPlayingChanged({}); });
    if (!voice.play()) return false;
    const QDeadlineTimer deadline(voice.durationMs() + kPlayMarginMs);
    while (!ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return ended;
}

} // namespace brixolan::test
