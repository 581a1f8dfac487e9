#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace brixolan {

class ISoundVoice;

// One sound of the catalogue: a WAV file that can be played, cloned (to play
// it again while it still plays) and given a volume 0..100. Playback goes
// through the sound seam (Platform.h), so tests record plays instead of
// making noise.
class Sound {
public:
    // Loads the WAV file through the installed sound backend, which reads it
    // then only. Returns nullptr when the file is missing, unreadable or
    // holds no sound the game plays (audio/WavHeader.h).
    static std::shared_ptr<Sound> load(const QString& name, const QString& wavPath);

    Sound(QString name, QString path, std::unique_ptr<ISoundVoice> voice);
    ~Sound();

    const QString& name() const { return m_name; }
    const QString& path() const { return m_path; }

    // False when the start was refused.
    bool play();
    void stop();
    bool isPlaying() const;
    // Called, from the event loop, each time the sound starts or stops
    // playing; one at a time, an empty function removes it.
    void onPlayingChanged(std::function<void()> handler);
    void setVolume(int volume0to100);
    int volume() const { return m_volume; }
    // Length of the sound in milliseconds, 0 when unknown.
    int durationMs() const;

    // A new sound object of the same samples, at the same volume, the file
    // not read again (it may be gone); nullptr when no copy can be made.
    // While it lives it takes every volume set on this sound: a copy still
    // playing is heard at the volume in force, as its sound is.
    std::shared_ptr<Sound> clone() const;

private:
    QString m_name;
    QString m_path;
    std::unique_ptr<ISoundVoice> m_voice;
    int m_volume = 100;
    mutable std::vector<std::weak_ptr<Sound>> m_copies;
};

using SoundPtr = std::shared_ptr<Sound>;

} // namespace brixolan
