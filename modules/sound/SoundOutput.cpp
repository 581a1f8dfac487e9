// The sound module: the voices of the game's sounds on Qt Multimedia.

#include "util/SoundModule.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

using namespace brixolan;

namespace {

class QtSoundVoice final : public ISoundVoice {
public:
    QtSoundVoice(const QString& path, int durationMs) : m_durationMs(durationMs) {
        m_effect.setSource(QUrl::fromLocalFile(path));
        QObject::connect(&m_effect, &QSoundEffect::playingChanged, &m_effect, [this] {
            if (m_onPlayingChanged) m_onPlayingChanged();
        });
    }
    bool play() override {
        if (m_effect.status() == QSoundEffect::Error) return false;
        m_effect.play();
        return true;
    }
    void stop() override { m_effect.stop(); }
    bool isPlaying() const override { return m_effect.isPlaying(); }
    void onPlayingChanged(std::function<void()> handler) override { m_onPlayingChanged = std::move(handler); }
    void setVolume(int volume0to100) override { m_effect.setVolume(qBound(0, volume0to100, 100) / 100.0); }
    int durationMs() const override { return m_durationMs; }

private:
    // Declared before the effect, which may still report while it is destroyed.
    std::function<void()> m_onPlayingChanged;
    QSoundEffect m_effect;
    int m_durationMs;
};

class QtSoundOutput final : public ISoundModule {
public:
    // The first look at the devices connects to the sound server, for the run.
    void openOutput() override { QMediaDevices::defaultAudioOutput(); }
    std::unique_ptr<ISoundVoice> newVoice(const QString& wavPath, int durationMs) override {
        if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
        return std::make_unique<QtSoundVoice>(wavPath, durationMs);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT int brixolan_module_interface() {
    return SoundModule::kInterface;
}

extern "C" Q_DECL_EXPORT ISoundModule* brixolan_sound_module() {
    static QtSoundOutput output;
    return &output;
}
