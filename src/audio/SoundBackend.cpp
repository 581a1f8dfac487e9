#include "audio/SoundBackend.h"

#include "core/storage/RuntimeFolder.h"
#include "util/ModuleLoader.h"
#include "audio/SoundModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <set>

namespace brixolan {

namespace {

// A sound without an audio output: known length, every start refused.
class SilentVoice final : public ISoundVoice {
public:
    explicit SilentVoice(int durationMs) : m_durationMs(durationMs) {}
    bool play() override { return false; }
    void stop() override {}
    bool isPlaying() const override { return false; }
    void onPlayingChanged(std::function<void()>) override {}
    void setVolume(int) override {}
    int durationMs() const override { return m_durationMs; }

private:
    int m_durationMs;
};

} // namespace

int wavDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) break;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = file.read(qMin<quint32>(size, 16));
            if (fmt.size() < 12) return -1;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size > 16) file.skip(size - 16);
        } else if (id == "data") {
            if (byteRate == 0) return -1;
            return int(qint64(size) * 1000 / byteRate);
        } else {
            file.skip(size);
        }
        if (size % 2) file.skip(1); // chunks are word-aligned
    }
    return -1;
}

namespace {

// The backends whose load may still run: it is waited for before the
// application object goes, never left running into the program's exit. Never
// destroyed: the program's own backend, a static, leaves it at exit.
std::set<ModuleSoundBackend*>& loading() {
    static auto* const backends = new std::set<ModuleSoundBackend*>;
    static const bool waitedAtExit = [] {
        qAddPostRoutine([] {
            for (ModuleSoundBackend* backend : *backends)
                backend->module();
        });
        return true;
    }();
    Q_UNUSED(waitedAtExit);
    return *backends;
}

} // namespace

ModuleSoundBackend::~ModuleSoundBackend() {
    loading().erase(this);
    if (m_loader.joinable()) m_loader.join();
}

void ModuleSoundBackend::startLoading() {
    m_started = true; // once per run: a missing module is said once, then silence
    loading().insert(this);
    // Read here, in the interface thread; the loading thread only opens.
    const QStringList folders = ModuleLoader::folders();
    const QByteArray runtimeFolder = RuntimeFolder::path();
    m_loader = std::thread([this, folders, runtimeFolder] {
        QString error;
        const auto make = reinterpret_cast<SoundModule::Factory>(
            ModuleLoader::factory(QLatin1String(SoundModule::kFileName), SoundModule::kInterface,
                                  SoundModule::kFactorySymbol, &error, folders));
        ISoundModule* made = make ? make() : nullptr;
        if (!made) {
            qWarning("brixolan: no sound: %s", qPrintable(error));
            return;
        }
        made->openOutput(runtimeFolder);
        m_module = made;
    });
}

ISoundModule* ModuleSoundBackend::module() {
    if (!m_started) startLoading();
    if (m_loader.joinable()) m_loader.join();
    return m_module;
}

void ModuleSoundBackend::openOutput() {
    if (!m_started) startLoading();
}

std::unique_ptr<ISoundVoice> ModuleSoundBackend::open(const QString& wavPath) {
    const int duration = wavDurationMs(wavPath);
    if (duration < 0) return nullptr;
    ISoundModule* sound = module();
    std::unique_ptr<ISoundVoice> voice = sound ? sound->newVoice(wavPath, duration) : nullptr;
    if (!voice) voice = std::make_unique<SilentVoice>(duration);
    return voice;
}

} // namespace brixolan
