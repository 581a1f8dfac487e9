// A process that plays one sound file through the game's sound module on
// the server PULSE_SERVER names, to its end, then ends: normally, or killed
// outright with "kill". Prints "played" once the sound ended.
//
//   sound_then_exit FILE.wav [kill]

#include "PlaysThrough.h"
#include "audio/SoundBackend.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace brixolan;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    ModuleSoundBackend backend;
    backend.openOutput();
    const std::unique_ptr<ISoundVoice> voice = backend.open(QString::fromLocal8Bit(argv[1]));
    if (!voice) return 1;
    if (!test::playsThrough(*voice)) return 1;
    std::puts("played");
    std::fflush(stdout);
    if (argc > 2 && std::strcmp(argv[2], "kill") == 0) std::raise(SIGKILL);
    return 0;
}
