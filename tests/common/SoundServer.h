#pragma once

// A sound server of the test's own, with a null output, in a runtime folder
// of its own (never the desktop's): PulseAudio's `pulseaudio` where it is
// installed, else PipeWire's `pipewire` with its PulseAudio service
// (`pipewire-pulse`, and `wireplumber` to link the streams when there is
// one). Clients reach it at address(), through PULSE_SERVER.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace brixolan::test {

class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Started and answering; false, saying why, where no server is
    // installed or it does not start.
    bool start(QString& why);
    // "unix:<folder>/pulse/native".
    QByteArray address() const;
    // This process's PULSE_SERVER names it while the server lives.
    void useInThisProcess();

    // CPU time (user and system, in ms) the server's processes used so far:
    // the sum of their threads' run time.
    double cpuMs() const;
    // Whether a client called `name` (its application name) is connected
    // (without pactl: whether any client is); how many streams play on the
    // server, corked ones left out, -1 when unknown (no pactl).
    bool hasClient(const QByteArray& name) const;
    int playingStreams() const;
    // What pactl tells, where it is installed (hasPactl()): the volume of
    // each stream on the server, as a linear factor in per cent, and the names of the sounds
    // in its sample cache; `wav` uploaded to the cache as `name`.
    bool hasPactl() const;
    QList<int> streamVolumes() const;
    QByteArrayList samples() const;
    bool upload(const QString& wav, const QByteArray& name) const;

private:
    QByteArray pactl(const QStringList& arguments) const;
    bool startProcess(const QString& program, const QStringList& arguments);
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    bool m_ownsVariable = false;
};

} // namespace brixolan::test
