#include "audio/SoundBackend.h"

#include "util/ModuleLoader.h"
#include "audio/SoundModule.h"
#include "audio/WavHeader.h"

#include <QCoreApplication>
#include <QFile>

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
    std::unique_ptr<ISoundVoice> copy() const override { return std::make_unique<SilentVoice>(m_durationMs); }

private:
    int m_durationMs;
};

// A sound file's bytes, and the length of what they hold in ms: -1 when the
// file cannot be read or holds no sound the game plays.
struct WavFile {
    QByteArray bytes;
    int durationMs = -1;
};

WavFile readWavFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    WavFile wav{file.readAll()};
    if (const std::optional<wav::Header> header = wav::readHeader(wav.bytes)) wav.durationMs = header->durationMs();
    return wav;
}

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
    m_loader = std::thread([this, folders] {
        QString error;
        const auto make = reinterpret_cast<SoundModule::Factory>(
            ModuleLoader::factory(QLatin1String(SoundModule::kFileName), SoundModule::kInterface,
                                  SoundModule::kFactorySymbol, &error, folders));
        ISoundModule* made = make ? make() : nullptr;
        if (!made) {
            qWarning("brixolan: no sound: %s", qPrintable(error));
            return;
        }
        made->openOutput();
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
    // The file's one read of the run: copies share the voice's samples.
    const WavFile wav = readWavFile(wavPath);
    const int duration = wav.durationMs;
    if (duration < 0) return nullptr;
    ISoundModule* sound = module();
    std::unique_ptr<ISoundVoice> voice = sound ? sound->newVoice(wav.bytes, duration) : nullptr;
    if (!voice) voice = std::make_unique<SilentVoice>(duration);
    return voice;
}

} // namespace brixolan
