// The delay of the first sound a run plays, which loads the sound module,
// opens the sound output and its file at that moment: how long the call holds
// the caller (as a validation's first sound holds the validation) and how long
// until the sound reports playing. With --ahead the output is opened first, as
// the game does once its window shows while sound effects are on: that call
// only starts the module's load in its own thread, and the sound is played
// once the load is over (a game's first sound comes later than that). One
// measure per process: run it in a loop.
//
//   export XDG_RUNTIME_DIR=$(mktemp -d) HOME=$(mktemp -d)
//   pulseaudio -D -n --exit-idle-time=-1 --load=module-null-sink --load=module-native-protocol-unix
//   for i in $(seq 9); do build-test/bin/first_sound; done; pulseaudio -k
//
// Prints: call wall ms, call CPU ms, wall ms until playing (-1: never within 2 s),
// the call wall ms of another sound's first use after it, and with --ahead
// the wall ms the opening of the output held its caller; then the wall ms
// from a sound's start to its end notice, at once, and again after a quiet
// second (on a null output, which plays in 2 s blocks, both come late).

#include "app/App.h"
#include "audio/Sounds.h"
#include "util/Platform.h"
#include "audio/SoundBackend.h"
#include "audio/SoundPlay.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace brixolan;

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    App app(argc, argv);
    app.DefVolSon(80, true);
    QElapsedTimer wall;
    double openMs = -1;
    if (argc > 1 && QByteArray(argv[1]) == "--ahead") {
        wall.start();
        Platform::soundBackend().openOutput();
        openMs = double(wall.nsecsElapsed()) / 1e6;
        if (auto* modules = dynamic_cast<ModuleSoundBackend*>(&Platform::soundBackend())) modules->module();
    }
    const double cpu0 = threadCpuMs();
    wall.start();
    const SoundPtr sound = Sounds::Glass_t();
    Fncts::PlayT(sound, false);
    const double callMs = double(wall.nsecsElapsed()) / 1e6;
    const double callCpuMs = threadCpuMs() - cpu0;
    double playingMs = -1;
    if (sound) {
        if (sound->isPlaying()) playingMs = callMs;
        sound->onPlayingChanged([&] {
            if (sound->isPlaying() && playingMs < 0) {
                playingMs = double(wall.nsecsElapsed()) / 1e6;
                QCoreApplication::quit();
            }
        });
    }
    if (playingMs < 0) {
        QTimer::singleShot(2000, &app, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    if (sound) sound->onPlayingChanged({});
    // Another sound's first use, the output already open.
    wall.restart();
    Fncts::PlayT(Sounds::Tic(), false);
    const double nextMs = double(wall.nsecsElapsed()) / 1e6;
    // From a start of the Tic to its end notice, once the Tic above has
    // ended: at once, then after a quiet second.
    const SoundPtr tic = Sounds::Tic();
    const auto untilEnded = [&](bool start) {
        QEventLoop loop;
        tic->onPlayingChanged([&] {
            if (!tic->isPlaying()) loop.quit();
        });
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        wall.restart();
        if (tic->isPlaying() || (start && tic->play())) loop.exec();
        tic->onPlayingChanged({});
        return tic->isPlaying() ? -1.0 : double(wall.nsecsElapsed()) / 1e6;
    };
    double openEndMs = -1, reopenEndMs = -1;
    if (tic) {
        untilEnded(false);
        openEndMs = untilEnded(true);
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        reopenEndMs = untilEnded(true);
    }
    std::printf("%.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", callMs, callCpuMs, playingMs, nextMs, openMs, openEndMs,
                reopenEndMs);
    return 0;
}
