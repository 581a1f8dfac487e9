#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QStandardPaths>

#include <cmath>

namespace brixolan::test {

namespace {

constexpr int kStartMs = 20000;

QString found(const char* program) {
    return QStandardPaths::findExecutable(QLatin1String(program));
}

} // namespace

SoundServer::SoundServer() = default;

SoundServer::~SoundServer() {
    if (m_ownsVariable) qunsetenv("PULSE_SERVER");
    // The last started goes first: the PulseAudio service before PipeWire.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        QProcess& process = **it;
        process.terminate();
        if (!process.waitForFinished(10000)) process.kill();
        process.waitForFinished(10000);
    }
}

bool SoundServer::startProcess(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_folder.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_folder.filePath(QStringLiteral("state")));
    // Nothing of the desktop's: its bus, its servers.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR"})
        env.remove(QLatin1String(name));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    const bool started = process->waitForStarted(kStartMs);
    m_processes.push_back(std::move(process));
    return started;
}

bool SoundServer::start(QString& why) {
    if (!m_folder.isValid()) {
        why = QStringLiteral("no temporary folder");
        return false;
    }
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = m_folder.filePath(QStringLiteral("pulse/native"));
    const QString pulseaudio = found("pulseaudio");
    const QString pipewire = found("pipewire");
    const QString pipewirePulse = found("pipewire-pulse");
    if (!pulseaudio.isEmpty()) {
        QDir().mkpath(QFileInfo(socket).path());
        if (!startProcess(pulseaudio,
                          {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                           QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
                           QStringLiteral("--load=module-null-sink"),
                           QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket})) {
            why = QStringLiteral("pulseaudio does not start");
            return false;
        }
    } else if (!pipewire.isEmpty() && !pipewirePulse.isEmpty()) {
        if (!startProcess(pipewire, {})) {
            why = QStringLiteral("pipewire does not start");
            return false;
        }
        if (const QString linker = found("wireplumber"); !linker.isEmpty()) startProcess(linker, {});
        if (!startProcess(pipewirePulse, {})) {
            why = QStringLiteral("pipewire-pulse does not start");
            return false;
        }
    } else {
        why = QStringLiteral("no sound server is installed (pulseaudio, or pipewire and pipewire-pulse): "
                             "bash scripts/setup.sh --with-tests installs one");
        return false;
    }
    QFileSystemWatcher watcher({m_folder.path()});
    QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
    const QDeadlineTimer deadline(kStartMs);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired()) {
        if (QFileInfo::exists(QFileInfo(socket).path())) watcher.addPath(QFileInfo(socket).path());
        for (const auto& process : m_processes)
            if (process->state() == QProcess::NotRunning) {
                why = process->program() + QStringLiteral(" ended at its start");
                return false;
            }
        changed.wait(100);
    }
    if (!QFileInfo::exists(socket)) {
        why = QStringLiteral("the sound server made no socket within %1 s").arg(kStartMs / 1000);
        return false;
    }
    // PipeWire's service makes a null output only when asked.
    if (pulseaudio.isEmpty()) pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink")});
    return true;
}

QByteArray SoundServer::address() const {
    return "unix:" + QFile::encodeName(m_folder.filePath(QStringLiteral("pulse/native")));
}

void SoundServer::useInThisProcess() {
    qputenv("PULSE_SERVER", address());
    m_ownsVariable = true;
}

double SoundServer::cpuMs() const {
    double ms = 0;
    for (const auto& process : m_processes) {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(process->processId());
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
            if (file.open(QIODevice::ReadOnly)) ms += file.readAll().split(' ').value(0).toDouble() / 1e6;
        }
    }
    return ms;
}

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

int SoundServer::playingStreams() const {
    if (found("pactl").isEmpty()) return -1;
    // A corked stream is there, and plays nothing.
    const QByteArray inputs = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    return int(inputs.count("Corked: no"));
}

bool SoundServer::hasPactl() const {
    return !found("pactl").isEmpty();
}

QList<int> SoundServer::streamVolumes() const {
    // "Volume: mono: 56775 /  87% / -3.74 dB", one line per stream: the per
    // cent is the server's cubic scale; the decibels give the factor.
    QList<int> volumes;
    for (const QByteArray& line : pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).split('\n')) {
        const QByteArray text = line.trimmed();
        if (!text.startsWith("Volume:")) continue;
        const QByteArray db = text.split('/').value(2).trimmed();
        bool ok = false;
        const double value = db.chopped(db.endsWith(" dB") ? 3 : 0).toDouble(&ok);
        volumes << (db.startsWith("-inf") ? 0 : ok ? int(std::lround(100 * std::pow(10.0, value / 20))) : -1);
    }
    return volumes;
}

QByteArrayList SoundServer::samples() const {
    QByteArrayList names;
    for (const QByteArray& line : pactl({QStringLiteral("list"), QStringLiteral("samples"), QStringLiteral("short")}).split('\n'))
        if (const QList<QByteArray> columns = line.split('\t'); columns.size() > 1) names << columns[1];
    return names;
}

bool SoundServer::upload(const QString& wav, const QByteArray& name) const {
    if (!hasPactl()) return false;
    pactl({QStringLiteral("upload-sample"), wav, QString::fromLatin1(name)});
    return samples().contains(name);
}

} // namespace brixolan::test
