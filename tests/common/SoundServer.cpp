/*
 * Starts a private sound server for a test, either PulseAudio alone or PipeWire with its session
 * manager, its PulseAudio service and a private bus, in a temporary folder that is its HOME and
 * runtime folder. A test calls start, which writes any configuration, starts each process in order
 * and waits for its socket, then waits until pactl lists the null output. The started processes
 * are kept in m_processes, and m_answering points at the one serving PulseAudio clients, so
 * holdAnswers can pause it and stop can end them in reverse order. Tests then read the server
 * through pactl, /proc and a parec recording of the null output's monitor.
 */
#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace brixolan::test {

namespace {

// Bounds each wait in this file: a process's start, its socket, the null output's appearance, each
// pactl run and the recorder's first bytes.
constexpr int kStartMs = 20000;

// Empty when the program is not on PATH; the callers treat that empty result as "not installed".
QString found(const char* program) {
    return QStandardPaths::findExecutable(QLatin1String(program));
}

// Makes the parent folder first, so a path like pipewire/pipewire.conf can be written into a fresh
// temporary folder; false unless every byte was written.
bool write(const QString& path, const QByteArray& text) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(text) == text.size();
}

// The daemon's modules that serve clients and link streams, and the driver
// the null output runs on; none that asks for real-time priority, a bus or
// the X display.
constexpr char kPipeWireConf[] = R"(context.properties = {
    core.daemon = true
    core.name = pipewire-0
}
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-spa-node-factory }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-client-device }
    { name = libpipewire-module-access }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-link-factory }
    { name = libpipewire-module-session-manager }
]
context.objects = [
    { factory = spa-node-factory
      args = { factory.name = support.node.driver node.name = Dummy-Driver node.group = pipewire.dummy
               priority.driver = 20000 } }
]
)";

// The PulseAudio service at <runtime folder>/pulse/native, with its null
// output.
constexpr char kPipeWirePulseConf[] = R"(context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-protocol-pulse args = { } }
]
pulse.properties = {
    server.address = [ "unix:native" ]
}
pulse.cmd = [
    { cmd = "load-module" args = "module-null-sink sink_name=null" flags = [ ] }
]
)";

// The session manager with its linking policy and default nodes; without
// its monitors, the machine's sound cards (ALSA), Bluetooth and cameras.
constexpr char kWirePlumberConf[] = R"(context.properties = {
    log.level = 1
    wireplumber.script-engine = lua-scripting
}
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-client-device }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-session-manager }
]
wireplumber.components = [
    { name = libwireplumber-module-lua-scripting, type = module }
    { name = main.lua, type = config/lua }
    { name = policy.lua, type = config/lua }
]
)";
// Written as main.lua.d/90-enable-all.lua, after the three copied main.lua.d files, whose
// functions it calls.
constexpr char kWirePlumberMain[] = "load_module(\"metadata\")\n"
                                    "device_defaults.enable()\n"
                                    "stream_defaults.enable()\n";

// A session bus nobody else is on, which starts no service.
constexpr char kBusConf[] =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

// The order matters: it is the row order in addRows and the preference order in installed.
QList<SoundServer::Kind> SoundServer::kinds() {
    return {Kind::PulseAudio, Kind::PipeWire};
}

QString SoundServer::name(Kind kind) {
    return kind == Kind::PulseAudio ? QStringLiteral("PulseAudio") : QStringLiteral("PipeWire");
}

void SoundServer::addRows() {
    QTest::addColumn<Kind>("kind");
    for (const Kind kind : kinds())
        QTest::newRow(qPrintable(name(kind))) << kind;
}

// Empty when all is there; otherwise the first missing tool, then the first missing program, as a
// reason a test can skip with. Tools are checked before the server's programs.
QString SoundServer::missing(Kind kind, const QStringList& tools) {
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 (pulseaudio-utils) is not installed: the server cannot be read")
                .arg(tool);
    const QList<const char*> programs =
        kind == Kind::PulseAudio
            ? QList<const char*>{"pulseaudio"}
            : QList<const char*>{"pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon"};
    for (const char* program : programs)
        if (found(program).isEmpty())
            return QStringLiteral(
                       "%1 is not installed: bash scripts/setup.sh --with-tests installs %2 where no sound "
                       "server is")
                .arg(QLatin1String(program),
                     kind == Kind::PulseAudio
                         ? QStringLiteral("PulseAudio")
                         : QStringLiteral("PipeWire's (pipewire, pipewire-pulse, wireplumber, "
                                          "with dbus-daemon for its private bus)"));
    // Nothing is missing for this kind.
    return {};
}

// The first kind with nothing missing; when neither has all it needs, PulseAudio, whose start then
// reports what is missing.
SoundServer::Kind SoundServer::installed() {
    for (const Kind kind : kinds())
        if (missing(kind).isEmpty()) return kind;
    return kinds().first();
}

// The temporary folder is made with the object; start checks that it is valid.
SoundServer::SoundServer(Kind kind) : m_kind(kind) {}

SoundServer::~SoundServer() {
    // Only when useInThisProcess set it; the processes are then stopped.
    if (m_ownsVariable) qunsetenv("PULSE_SERVER");
    stop();
}

// Every child shares one folder as HOME and runtime folder, so the PulseAudio socket lands at
// <folder>/pulse/native and PipeWire's at <folder>/pipewire-0.
QProcessEnvironment SoundServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_folder.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_folder.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data")));
    // Nothing of the desktop's: its displays, its bus, its servers.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS",
          "PULSE_SERVER", "PULSE_RUNTIME_PATH", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR"})
        env.remove(QLatin1String(name));
    // PipeWire's processes need the private bus written in bus.conf and read their configuration
    // from this folder rather than the system's.
    if (m_kind == Kind::PipeWire) {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("bus")));
        env.insert(QStringLiteral("PIPEWIRE_CONFIG_DIR"), m_folder.filePath(QStringLiteral("pipewire")));
        env.insert(QStringLiteral("WIREPLUMBER_CONFIG_DIR"),
                   m_folder.filePath(QStringLiteral("wireplumber")));
        // Errors only.
        env.insert(QStringLiteral("PIPEWIRE_DEBUG"), QStringLiteral("1"));
        // Level 1 keeps the forwarded error channel to errors only.
        env.insert(QStringLiteral("WIREPLUMBER_DEBUG"), QStringLiteral("1"));
    }
    return env;
}

// Started, and `waitFor` made (unless empty) while every process still runs.
bool SoundServer::startProcess(const QString& program, const QStringList& arguments, const QString& waitFor,
                               QString& why) {
    // Kept in m_processes even when it does not start, so that stop still ends and waits for it.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    // The bus says, as root, that it may not raise its descriptors' limit.
    if (program.endsWith(QLatin1String("dbus-daemon")))
        process->setStandardErrorFile(QProcess::nullDevice());
    else
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Its output is dropped; only errors are forwarded to the test's own.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    const bool started = process->waitForStarted(kStartMs);
    m_processes.push_back(std::move(process));
    if (!started) {
        why = program + QStringLiteral(" does not start");
        return false;
    }
    // Used for wireplumber, which makes no socket to wait on.
    if (waitFor.isEmpty()) return true;
    // The watcher wakes the loop when an entry appears in the folder; waitFor's own folder (such
    // as pulse/) is added once it exists, since its socket appears there, not in the top folder.
    QFileSystemWatcher watcher({m_folder.path()});
    QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
    const QDeadlineTimer deadline(kStartMs);
    while (!QFileInfo::exists(waitFor) && !deadline.hasExpired()) {
        if (QFileInfo::exists(QFileInfo(waitFor).path())) watcher.addPath(QFileInfo(waitFor).path());
        // Any earlier process counts too: PipeWire dying while wireplumber starts fails this start
        // rather than waiting out the deadline.
        for (const auto& p : m_processes)
            if (p->state() == QProcess::NotRunning) {
                why = p->program() + QStringLiteral(" ended at its start");
                return false;
            }
        // At most 100 ms between checks, as a directory change is not always reported, for
        // instance before the subfolder is watched.
        changed.wait(100);
    }
    // Checked again because the loop may end on the deadline just as the socket appears.
    if (QFileInfo::exists(waitFor)) return true;
    why = program + QStringLiteral(" made no socket within %1 s").arg(kStartMs / 1000);
    return false;
}

// On failure why says what went wrong and nothing started is left running.
bool SoundServer::start(QString& why) {
    if (!m_folder.isValid()) {
        why = QStringLiteral("no temporary folder");
        return false;
    }
    // A missing program is reported before any process is started.
    if (why = missing(m_kind); !why.isEmpty()) return false;
    // The runtime folder is made the owner's alone, as clients expect of it.
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // What an earlier server here left.
    for (const char* name : {"pulse/native", "pipewire-0", "bus"})
        QFile::remove(m_folder.filePath(QLatin1String(name)));
    // Each startX fills why itself when it fails.
    bool started = m_kind == Kind::PulseAudio ? startPulseAudio(why) : startPipeWire(why);
    // Its null output, there once pactl lists it.
    const QDeadlineTimer deadline(kStartMs);
    // Without pactl there is no way to list outputs, so the server counts as ready once its
    // sockets exist. Once the deadline passes, started turns false and the loop ends at its next
    // check.
    while (started && hasPactl() &&
           !pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                .contains("\tnull\t")) {
        if (deadline.hasExpired()) {
            why = QStringLiteral("the sound server made no null output within %1 s").arg(kStartMs / 1000);
            started = false;
        }
        // qWait keeps the event loop turning between the pactl runs.
        QTest::qWait(20);
    }
    // A half-started server is torn down, so a failed start leaves no processes behind.
    if (!started) stop();
    return started;
}

// One process serves clients directly on the socket given to its native protocol module, with
// anonymous access and no shared memory, and never exits when idle.
bool SoundServer::startPulseAudio(QString& why) {
    const QString pulseaudio = found("pulseaudio");
    const QString socket = m_folder.filePath(QStringLiteral("pulse/native"));
    QDir().mkpath(QFileInfo(socket).path());
    if (!startProcess(
            pulseaudio,
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
             QStringLiteral("--load=module-null-sink sink_name=null"),
             QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket},
            socket, why))
        return false;
    // The PulseAudio process itself answers clients, so holdAnswers pauses it.
    m_answering = m_processes.back().get();
    return true;
}

// Everything lives under the temporary folder so that PIPEWIRE_CONFIG_DIR and
// WIREPLUMBER_CONFIG_DIR from environment find it.
bool SoundServer::writePipeWireConfiguration(QString& why) const {
    const QString folder = m_folder.path();
    // The session manager's own functions and policy, from its installation.
    const QString wireplumber = found("wireplumber");
    // The shipped scripts are looked for relative to the wireplumber binary,
    // <bin>/../share/wireplumber, so a /usr/bin install reads /usr/share/wireplumber.
    const QDir shipped(QFileInfo(wireplumber).absolutePath() + QStringLiteral("/../share/wireplumber"));
    const QStringList main{QStringLiteral("00-functions.lua"), QStringLiteral("40-device-defaults.lua"),
                           QStringLiteral("40-stream-defaults.lua")};
    // All of the policy scripts are copied, but only three of the main ones.
    const QDir policy(shipped.filePath(QStringLiteral("policy.lua.d")));
    QStringList copies;
    for (const QString& file : main)
        copies << QStringLiteral("main.lua.d/") + file;
    for (const QString& file : policy.entryList({QStringLiteral("*.lua")}, QDir::Files))
        copies << QStringLiteral("policy.lua.d/") + file;
    const QString wpFolder = folder + QStringLiteral("/wireplumber/");
    for (const QString& copy : copies) {
        QDir().mkpath(QFileInfo(wpFolder + copy).path());
        // QFile::copy does not overwrite an existing file, so a copy from an earlier start is
        // removed first.
        QFile::remove(wpFolder + copy); // an earlier start's
        if (!QFile::copy(shipped.filePath(copy), wpFolder + copy)) {
            // Failing on the first file that cannot be copied names it and the folder searched.
            why = QStringLiteral("wireplumber's own %1 is not found in %2").arg(copy, shipped.absolutePath());
            return false;
        }
    }
    // The bus path is HTML-escaped because it is put inside the XML listen element.
    const QByteArray bus =
        QString::fromLatin1(kBusConf).arg(QString(folder + QStringLiteral("/bus")).toHtmlEscaped()).toUtf8();
    // Stops at the first file that cannot be written.
    if (!write(folder + QStringLiteral("/bus.conf"), bus) ||
        !write(folder + QStringLiteral("/pipewire/pipewire.conf"), kPipeWireConf) ||
        !write(folder + QStringLiteral("/pipewire/pipewire-pulse.conf"), kPipeWirePulseConf) ||
        !write(wpFolder + QStringLiteral("wireplumber.conf"), kWirePlumberConf) ||
        !write(wpFolder + QStringLiteral("main.lua.d/90-enable-all.lua"), kWirePlumberMain)) {
        why = QStringLiteral("cannot write PipeWire's configuration in ") + folder;
        return false;
    }
    return true;
}

// Order matters: the bus first, then PipeWire, then the session manager and PulseAudio service
// that connect to it; each waits on its socket before the next begins, except wireplumber.
bool SoundServer::startPipeWire(QString& why) {
    if (!writePipeWireConfiguration(why)) return false;
    const QString folder = m_folder.path();
    if (!startProcess(found("dbus-daemon"),
                      {QStringLiteral("--config-file=") + folder + QStringLiteral("/bus.conf"),
                       QStringLiteral("--nofork"), QStringLiteral("--nopidfile")},
                      folder + QStringLiteral("/bus"), why) ||
        !startProcess(found("pipewire"), {}, folder + QStringLiteral("/pipewire-0"), why) ||
        !startProcess(found("wireplumber"), {}, {}, why) ||
        !startProcess(found("pipewire-pulse"), {}, folder + QStringLiteral("/pulse/native"), why))
        return false;
    // The last started, pipewire-pulse, is the one answering PulseAudio clients.
    m_answering = m_processes.back().get();
    return true;
}

void SoundServer::stop() {
    // The last started goes first: the PulseAudio service before PipeWire,
    // the bus last.
    holdAnswers(false);
    // A paused process would not act on SIGTERM until continued, which is why holdAnswers(false)
    // runs first; one that does not end within 10 s is killed.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        QProcess& process = **it;
        process.terminate();
        if (!process.waitForFinished(10000)) process.kill();
        process.waitForFinished(10000);
    }
    m_processes.clear();
    // Cleared so holdAnswers does nothing after a stop.
    m_answering = nullptr;
}

// SIGSTOP freezes the answering process so clients see no reply; SIGCONT lets it go on. False when
// nothing is started or kill fails.
bool SoundServer::holdAnswers(bool hold) {
    return m_answering && m_answering->processId() > 0 &&
           ::kill(pid_t(m_answering->processId()), hold ? SIGSTOP : SIGCONT) == 0;
}

// Formatted for PULSE_SERVER, for example "unix:/tmp/xyz/pulse/native".
QByteArray SoundServer::address() const {
    return "unix:" + QFile::encodeName(m_folder.filePath(QStringLiteral("pulse/native")));
}

// Makes PulseAudio clients in the test's own process reach this server; the destructor unsets it.
void SoundServer::useInThisProcess() {
    qputenv("PULSE_SERVER", address());
    m_ownsVariable = true;
}

// Sums the first field of each thread's /proc schedstat, its time on a CPU in nanoseconds, divided
// by 1e6, over every thread of every server process.
double SoundServer::cpuMs() const {
    double ms = 0;
    for (const auto& process : m_processes) {
        if (process->program().endsWith(QLatin1String("dbus-daemon")))
            continue; // the test's, not the server's
        const QString tasks = QStringLiteral("/proc/%1/task").arg(process->processId());
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
            // Threads that ended between listing and reading are skipped.
            if (file.open(QIODevice::ReadOnly)) ms += file.readAll().split(' ').value(0).toDouble() / 1e6;
        }
    }
    return ms;
}

// LC_ALL=C keeps pactl's labels ("Corked:", "Volume:") in English for the callers' matching. The
// result is empty when pactl is missing, fails or exits non-zero, so callers cannot tell failure
// from empty output.
QByteArray SoundServer::pactl(const QStringList& arguments) const {
    const QString program = found("pactl");
    if (program.isEmpty()) return {};
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(address()));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(kStartMs) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

// With pactl, looks for the client's application.name property in the client list.
bool SoundServer::hasClient(const QByteArray& name) const {
    if (!found("pactl").isEmpty())
        return pactl({QStringLiteral("list"), QStringLiteral("clients")})
            .contains("application.name = \"" + name + '"');
    // Without pactl: some connection accepted on the server's socket.
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (!sockets.open(QIODevice::ReadOnly)) return false;
    const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("pulse/native")));
    int connected = 0;
    for (const QByteArray& line : sockets.readAll().split('\n'))
        if (line.endsWith(' ' + path) && line.simplified().split(' ').value(5) == "03") ++connected;
    return connected > 0;
}

// -1 means it cannot be told, as opposed to 0 playing.
int SoundServer::playingStreams() const {
    if (found("pactl").isEmpty()) return -1;
    // A corked stream is there, and plays nothing.
    const QByteArray inputs = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    return int(inputs.count("Corked: no"));
}

bool SoundServer::hasPactl() {
    return !found("pactl").isEmpty();
}

// Each stream gives a percentage of linear amplitude, or 0 for "-inf" and -1 when the decibels
// cannot be read.
QList<int> SoundServer::streamVolumes() const {
    // "Volume: mono: 56775 /  87% / -3.74 dB", one line per stream: the per
    // cent is the server's cubic scale; the decibels give the factor.
    QList<int> volumes;
    for (const QByteArray& line :
         pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).split('\n')) {
        const QByteArray text = line.trimmed();
        if (!text.startsWith("Volume:")) continue;
        // The third slash-separated part holds the decibels, "-3.74 dB" in the example above.
        const QByteArray db = text.split('/').value(2).trimmed();
        bool ok = false;
        const double value = db.chopped(db.endsWith(" dB") ? 3 : 0).toDouble(&ok);
        // 10^(-3.74/20) is about 0.650, so -3.74 dB gives 65.
        volumes << (db.startsWith("-inf") ? 0 : ok ? int(std::lround(100 * std::pow(10.0, value / 20))) : -1);
    }
    return volumes;
}

// Short form puts one sample per line with tab-separated columns, the name second; lines with
// fewer columns, such as the trailing empty one, are skipped.
QByteArrayList SoundServer::samples() const {
    QByteArrayList names;
    for (const QByteArray& line :
         pactl({QStringLiteral("list"), QStringLiteral("samples"), QStringLiteral("short")}).split('\n'))
        if (const QList<QByteArray> columns = line.split('\t'); columns.size() > 1) names << columns[1];
    return names;
}

// Success is judged by the sample then being listed, not by pactl's status.
bool SoundServer::upload(const QString& wav, const QByteArray& name) const {
    if (!hasPactl()) return false;
    pactl({QStringLiteral("upload-sample"), wav, QString::fromLatin1(name)});
    return samples().contains(name);
}

// True only when pactl is there and the sample is no longer listed.
bool SoundServer::removeSample(const QByteArray& name) const {
    pactl({QStringLiteral("remove-sample"), QString::fromLatin1(name)});
    return hasPactl() && !samples().contains(name);
}

// Records the null output's monitor as 16-bit mono at 44100 Hz while play runs, then gives a level
// in sample units: the loudest 10 ms block when loudest, otherwise the median of the blocks above
// a tenth of it. -1 means nothing could be recorded or parec is missing.
double SoundServer::levelWhile(const std::function<void()>& play, bool loudest) const {
    const QString parec = found("parec");
    if (parec.isEmpty()) return -1;
    QProcess recorder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(address()));
    recorder.setProcessEnvironment(env);
    recorder.start(parec, {QStringLiteral("--device=null.monitor"), QStringLiteral("--format=s16le"),
                           QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                           QStringLiteral("--raw"), QStringLiteral("--latency-msec=10")});
    // Recording once the first bytes come: the monitor is connected.
    QByteArray recorded;
    // The first read shows the monitor is connected, so play starts only once recording is live;
    // the bytes read so far are kept.
    if (!recorder.waitForReadyRead(kStartMs)) return -1;
    recorded += recorder.readAllStandardOutput();
    play();
    // The output's last blocks, a little after the sound's end.
    const QDeadlineTimer tail(300);
    while (!tail.hasExpired())
        if (recorder.waitForReadyRead(int(tail.remainingTime())))
            recorded += recorder.readAllStandardOutput();
    ::kill(pid_t(recorder.processId()), SIGINT);
    if (!recorder.waitForFinished(kStartMs)) recorder.kill();
    recorded += recorder.readAllStandardOutput();

    // 441 samples at 44100 Hz are 10 ms, 882 bytes; a trailing partial block is dropped, so 2000
    // bytes give two blocks.
    constexpr int kBlock = 441; // 10 ms
    QList<double> levels;
    for (qsizetype at = 0; at + kBlock * 2 <= recorded.size(); at += kBlock * 2) {
        double sum = 0;
        for (int i = 0; i < kBlock; ++i) {
            const double s = qFromLittleEndian<qint16>(recorded.constData() + at + 2 * i);
            sum += s * s;
        }
        // Each block's level is its root mean square.
        levels << std::sqrt(sum / kBlock);
    }
    if (levels.isEmpty()) return -1;
    const double top = *std::max_element(levels.begin(), levels.end());
    if (loudest) return top;
    // Silence before and after the sound would pull the median down, so blocks at or below a tenth
    // of the loudest are dropped: levels 100, 5, 80, 90 keep 80, 90, 100.
    levels.removeIf([&](double level) { return level <= top / 10; });
    // Reached only when the loudest block is 0, as in silence.
    if (levels.isEmpty()) return 0;
    std::sort(levels.begin(), levels.end());
    // The middle of the sorted levels, 90 in the example above.
    return levels[levels.size() / 2];
}

} // namespace brixolan::test
