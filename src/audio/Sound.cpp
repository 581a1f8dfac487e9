/*
 * Wraps one backend voice per sound: load has the installed backend open the file, and playback
 * calls forward to the voice, giving false, zero or nothing without one. Volumes set on a sound
 * reach each of its clones still alive.
 */
#include "audio/Sound.h"

#include "audio/SoundBackendSeam.h"

namespace brixolan {

std::shared_ptr<Sound> Sound::load(const QString& name, const QString& wavPath) {
    std::unique_ptr<ISoundVoice> voice = Platform::soundBackend().open(wavPath);
    if (!voice) return nullptr;
    return std::make_shared<Sound>(name, wavPath, std::move(voice));
}

Sound::Sound(QString name, QString path, std::unique_ptr<ISoundVoice> voice)
    : m_name(std::move(name)), m_path(std::move(path)), m_voice(std::move(voice)) {
    // The voice starts at the default volume of 100 before any is set.
    if (m_voice) m_voice->setVolume(m_volume);
}

Sound::~Sound() = default;

bool Sound::play() {
    return m_voice && m_voice->play();
}

void Sound::stop() {
    if (m_voice) m_voice->stop();
}

bool Sound::isPlaying() const {
    return m_voice && m_voice->isPlaying();
}

void Sound::onPlayingChanged(std::function<void()> handler) {
    if (m_voice) m_voice->onPlayingChanged(std::move(handler));
}

void Sound::setVolume(int volume0to100) {
    // Clamped, so 150 becomes 100 and -5 becomes 0.
    m_volume = qBound(0, volume0to100, 100);
    if (m_voice) m_voice->setVolume(m_volume);
    for (const std::weak_ptr<Sound>& weak : m_copies)
        if (const std::shared_ptr<Sound> copy = weak.lock()) copy->setVolume(m_volume);
}

int Sound::durationMs() const {
    return m_voice ? qMax(0, m_voice->durationMs()) : 0;
}

std::shared_ptr<Sound> Sound::clone() const {
    std::unique_ptr<ISoundVoice> voice = m_voice ? m_voice->copy() : nullptr;
    if (!voice) return nullptr;
    auto copy = std::make_shared<Sound>(m_name, m_path, std::move(voice));
    // A copy plays at the volume in force, never at the default.
    copy->setVolume(m_volume);
    // Expired entries are dropped at each clone, so the list holds only copies that may still be
    // alive.
    std::erase_if(m_copies, [](const std::weak_ptr<Sound>& earlier) { return earlier.expired(); });
    m_copies.push_back(copy);
    return copy;
}

} // namespace brixolan
