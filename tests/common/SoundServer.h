#pragma once

// A sound server of the test's own, with a null output named "null", in a
// runtime folder of its own (never the desktop's): PulseAudio's `pulseaudio`,
// or PipeWire's `pipewire` with its PulseAudio service (`pipewire-pulse`)
// and `wireplumber` to link the streams. PipeWire's three get a
// configuration of the test's own (no sound card, no real-time request, no
// bell on the X display) and a private session bus: nothing of the
// desktop's. Clients reach it at address(), through PULSE_SERVER.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace brixolan::test {

class SoundServer {
public:
    enum class Kind { PulseAudio, PipeWire };

    // Each kind, in the order the rows run them.
    static QList<Kind> kinds();
    static QString name(Kind kind);
    // A test's table: a column "kind" and one row per kind.
    static void addRows();
    // Why a kind cannot start here (a program of it is not installed), or
    // one of `tools` (pactl, parec) is not installed; empty where all are.
    static QString missing(Kind kind, const QStringList& tools = {});
    // The first kind installed, else the first.
    static Kind installed();

    explicit SoundServer(Kind kind = installed());
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    Kind kind() const { return m_kind; }
    // Started and answering; false, saying why, where it is not installed or
    // does not start.
    bool start(QString& why);
    // Ended, its clients cut off; start() makes it again at the same address.
    void stop();
    // The process that answers the clients stopped (SIGSTOP) or let go on.
    bool holdAnswers(bool hold);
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
    // in its sample cache; `wav` uploaded to the cache as `name`, and a
    // sound removed from it.
    static bool hasPactl();
    QList<int> streamVolumes() const;
    QByteArrayList samples() const;
    bool upload(const QString& wav, const QByteArray& name) const;
    bool removeSample(const QByteArray& name) const;
    // The null output's level while `play` runs (it returns once its sound
    // ended): the RMS of its 10 ms blocks, the median of those above a tenth
    // of the loudest (or the loudest, where `loudest`), recorded from the
    // output's monitor with parec; -1 when nothing could be recorded.
    double levelWhile(const std::function<void()>& play, bool loudest = false) const;

private:
    QByteArray pactl(const QStringList& arguments) const;
    QProcessEnvironment environment() const;
    bool startProcess(const QString& program, const QStringList& arguments, const QString& waitFor,
                      QString& why);
    bool startPulseAudio(QString& why);
    bool startPipeWire(QString& why);
    bool writePipeWireConfiguration(QString& why) const;
    const Kind m_kind;
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess* m_answering = nullptr;
    bool m_ownsVariable = false;
};

} // namespace brixolan::test

Q_DECLARE_METATYPE(brixolan::test::SoundServer::Kind)
