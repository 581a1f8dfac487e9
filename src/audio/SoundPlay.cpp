#include "audio/SoundPlay.h"

#include "util/BoardIdle.h"
#include "util/Platform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>

#include <algorithm>

namespace brixolan::Fncts {

namespace {

constexpr int kBurstBudget = 50;
constexpr qint64 kRecoveryTicks = 12;
constexpr qint64 kFailurePenaltyTicks = 120;
// Extra time granted to a waited sound beyond its own length.
constexpr qint64 kWaitMarginTicks = 30;

qint16 iNbrSon = 0;
qint64 TpDerTicks = 0;
// Copies made for overlapping plays, kept alive while they sound.
QList<SoundPtr> g_playingCopies;

void forgetFinishedCopies() {
    g_playingCopies.removeIf([](const SoundPtr& s) { return !s->isPlaying(); });
}

// Waits for a sound to end without handling user input. The sound library
// updates its state through the event loop, so the loop runs (user input
// excluded) with the board held busy, until the sound reports its end, and
// the wait is bounded by the sound's own length: a voice that never reports
// its end cannot hang the program.
void waitUntilFinished(const SoundPtr& sound) {
    IClock& clock = Platform::clock();
    const qint64 start = clock.ticks();
    const qint64 length = (qint64(sound->durationMs()) * 60 + 999) / 1000;
    const ModalHoldsBoard hold;
    QEventLoop loop;
    bool seenPlaying = sound->isPlaying();
    sound->onPlayingChanged([&] {
        if (sound->isPlaying())
            seenPlaying = true;
        else if (seenPlaying)
            loop.quit();
    });
    const auto unhook = qScopeGuard([&] { sound->onPlayingChanged({}); });
    constexpr auto flags = QEventLoop::ExcludeUserInputEvents;
    // A sound still loading has not started yet: it is given its length.
    clock.runUntil(loop, start + length, flags);
    if (sound->isPlaying()) clock.runUntil(loop, start + length + kWaitMarginTicks, flags);
}

} // namespace

void PlayT(const SoundPtr& sound, bool wait) {
    IClock& clock = Platform::clock();
    // Recovery: one unit per whole period since the reference.
    const qint64 periods = (clock.ticks() - TpDerTicks) / kRecoveryTicks;
    if (periods > 0) iNbrSon = qint16(std::max<qint64>(0, iNbrSon - periods));
    if (iNbrSon >= kBurstBudget) return;

    // Accepted, whether or not there is anything to play.
    TpDerTicks = clock.ticks();
    ++iNbrSon;
    if (!sound) return;

    try {
        forgetFinishedCopies();
        SoundPtr voice = sound;
        if (sound->isPlaying()) {
            voice = sound->clone();
            if (!voice) {
                TpDerTicks += kFailurePenaltyTicks;
                return;
            }
            static const bool releasedAtExit = [] {
                // Sound objects must not outlive the application object.
                qAddPostRoutine([] { g_playingCopies.clear(); });
                return true;
            }();
            Q_UNUSED(releasedAtExit);
            g_playingCopies.append(voice);
        }
        if (!voice->play()) {
            g_playingCopies.removeOne(voice);
            TpDerTicks += kFailurePenaltyTicks;
            return;
        }
        if (wait) waitUntilFinished(voice);
    } catch (...) {
        TpDerTicks += kFailurePenaltyTicks;
    }
}

void resetPlayTState() {
    iNbrSon = 0;
    TpDerTicks = 0;
    g_playingCopies.clear();
}

} // namespace brixolan::Fncts
