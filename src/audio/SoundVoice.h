#pragma once

#include <functional>
#include <memory>

namespace brixolan {

// One playable voice of a sound file.
class ISoundVoice {
public:
    virtual ~ISoundVoice() = default;
    // Starts the voice; false when the start was refused (device error...).
    virtual bool play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Called, from the event loop, each time the voice starts or stops
    // playing; one at a time, an empty function removes it.
    virtual void onPlayingChanged(std::function<void()> handler) = 0;
    virtual void setVolume(int volume0to100) = 0;
    virtual int durationMs() const = 0;
    // Another voice of the same sound, stopped, at full volume: its file is
    // not read again. nullptr when none can be made.
    virtual std::unique_ptr<ISoundVoice> copy() const = 0;
};

} // namespace brixolan
