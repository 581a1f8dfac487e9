#pragma once

// The sound module's output: the client of the sound server, in the
// client's own thread (libpulse's threaded main loop). Its jobs lie one a
// file: the connection and its reconnects (ServerConnection.cpp), the
// voices' starts, stops and ends on either road (OutputVoices.cpp), the
// sample cache's road (SampleCache.cpp), the road of the game's own streams
// (OwnStreams.cpp) and the sweep of a gone copy's sounds (CacheSweep.cpp).

#include "Pcm.h"

#include <QByteArray>
#include <QObject>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace brixolan::sound {

// How long the client waits for the server's answer, to its connection or
// to a sound, before it gives up.
inline constexpr pa_usec_t kAnswerUsec = 3 * PA_USEC_PER_SEC;
// How long the exit waits for the server to remove the game's sounds.
inline constexpr pa_usec_t kRemoveUsec = 500 * PA_USEC_PER_MSEC;
// A sound started by the server is heard within its device's latency.
inline constexpr pa_usec_t kHeardUsec = 50 * PA_USEC_PER_MSEC;
// After a connection that never answered, the next is tried no sooner.
inline constexpr pa_usec_t kRetryUsec = 5 * PA_USEC_PER_SEC;

// One voice, shared by the interface thread (which starts it and reads
// whether it plays) and the client's thread (which hears it end).
struct VoiceState {
    explicit VoiceState(std::shared_ptr<const Samples> s) : samples(std::move(s)) {}
    const std::shared_ptr<const Samples> samples;
    std::atomic<int> volume{100}; // 0..100, linear
    std::atomic<bool> playing{false};
    std::function<void()> onChanged; // the interface thread's own
    // Under the client's lock: the start in force (an answer to an earlier
    // one is let go), and its stream on the server once it answered.
    std::uintptr_t start = 0;
    std::uint32_t input = PA_INVALID_INDEX;
    bool answered = false;
    // The end it is given: at the latest its length after the server
    // answered, or after the server's wait for an answer.
    pa_time_event* end = nullptr;
    // From the sample cache: the volume its play carried, and whether its
    // sound was sent again since the server lost it.
    int sentVolume = -1;
    bool sentAgain = false;
    // On a stream of its own: that stream.
    pa_stream* stream = nullptr;
};

using Voice = std::shared_ptr<VoiceState>;

// How long a sound of these samples plays.
inline pa_usec_t length(const Samples& samples) {
    return pa_usec_t(samples.size()) * PA_USEC_PER_SEC / kRate;
}

inline std::size_t bytes(const Samples& samples) {
    return std::max<std::size_t>(1, samples.size()) * sizeof(std::int16_t);
}

inline pa_cvolume serverVolume(int volume0to100) {
    pa_cvolume volume;
    pa_cvolume_set(&volume, 1, pa_sw_volume_from_linear(std::clamp(volume0to100, 0, 100) / 100.0));
    return volume;
}

inline void done(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

class PulseOutput {
public:
    PulseOutput() { s_output = this; }
    ~PulseOutput() { close(); }

    void open();

    // Interface thread: the notices of voices that end go to its event loop.
    void setNotifier(QObject* notifier) { m_notifier = notifier; }

    bool start(const Voice& voice);

    void stop(const Voice& voice);

    // The volume of a voice that plays changes on the server too.
    void setVolume(const Voice& voice, int volume0to100);

private:
    enum class Link { Down, Connecting, Ready };

    // A sound of the cache: uploaded once, at the first play of one of its
    // voices, which wait for it meanwhile.
    struct Upload {
        QByteArray name;
        pa_stream* stream = nullptr; // while it is sent
        bool sent = false;
        std::vector<Voice> waiting;
    };

    QByteArray at(const char* why) const { return "at " + m_server + " (" + why + ')'; }

    pa_mainloop_api* api() const { return pa_threaded_mainloop_get_api(m_loop); }

    // ServerConnection.cpp: the connection, its loss and its reconnects, and what is said of them.
    void connect();
    static void onConnectAgain(pa_mainloop_api*, void* self);
    static void onNoAnswer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self);
    static void onContext(pa_context* context, void* self);
    static void onServerInfo(pa_context*, const pa_server_info* info, void* self);
    void lost(const QByteArray& why);
    void dropContext();
    void close();
    void sayNoServer(const QByteArray& why);
    void sayRefused(bool& said, const char* what, const char* why = nullptr);

    // OutputVoices.cpp: the voices' starts, stops, volumes and ends, on either road.
    void play(const Voice& voice);
    void forget(VoiceState& voice);
    void endAt(const Voice& voice, pa_usec_t usec);
    static void onEnd(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self);
    void answered(const Voice& voice);
    void end(const Voice& voice);
    void endAll(bool tell);
    void notify(const std::vector<Voice>& ended);
    void setInputVolume(std::uint32_t input, int volume0to100);
    static void onEvent(pa_context*, pa_subscription_event_type_t type, std::uint32_t input, void* self);

    // SampleCache.cpp: the sample cache's road: each sound uploaded once and played by name.
    void playSample(const Voice& voice);
    void refusePlay(const Voice& voice);
    static void onAnswering(pa_context* context, const pa_server_info*, void* token);
    static void onPlaying(pa_context* context, std::uint32_t input, void* token);
    void send(const std::shared_ptr<const Samples>& samples, Upload& upload);
    void refuseUpload(Upload& upload);
    void dropStream(Upload& upload);
    static void onUpload(pa_stream* stream, void* self);
    void removeOwnSamples();
    static void onRemoved(pa_context*, int, void* self);
    static void onRemoveLate(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);

    // OwnStreams.cpp: the road of the game's own streams, one a sound.
    void playOnStream(const Voice& voice);
    void dropVoiceStream(VoiceState& voice);
    static void onDropped(pa_stream* stream, void*);
    static void onVoiceStream(pa_stream* stream, void* self);
    static void onStreamVolume(pa_context*, int, void* token);
    static void onDrained(pa_stream* stream, int, void* self);

    // CacheSweep.cpp: the sweep of the game's sounds that a gone copy left in the cache.
    void sweep();
    static void onSample(pa_context* context, const pa_sample_info* info, int eol, void* self);
    static void onClient(pa_context* context, const pa_client_info* info, int eol, void* self);

    // The answers to the plays carry their start's number, not the output:
    // they come to the one output of the process.
    static inline PulseOutput* s_output = nullptr;

    QByteArray m_server;
    pa_threaded_mainloop* m_loop = nullptr;
    std::atomic<QObject*> m_notifier{nullptr};
    // Under the client's lock.
    pa_context* m_context = nullptr;
    pa_time_event* m_answerBound = nullptr;
    Link m_link = Link::Down;
    bool m_everReady = false;
    bool m_connecting = false; // a connection asked of the client's thread
    pa_usec_t m_retryAt = 0;
    bool m_ownStreams = false; // PipeWire's service: no volume from the cache
    std::uint32_t m_client = PA_INVALID_INDEX;
    std::uint32_t m_serial = 0;
    std::uintptr_t m_starts = 0;
    std::map<std::shared_ptr<const Samples>, Upload> m_uploads;
    std::map<pa_stream*, std::shared_ptr<const Samples>> m_sending;
    std::map<pa_stream*, Voice> m_voiceStreams;
    std::map<std::uintptr_t, Voice> m_answers; // plays the server has not answered yet
    std::map<std::uint32_t, Voice> m_inputs;   // the streams of the voices that play
    // The ends the voices are given, and the start each is for.
    std::map<pa_time_event*, std::pair<Voice, std::uintptr_t>> m_ends;
    std::vector<Voice> m_early; // started before the server answered
    std::vector<std::pair<QByteArray, std::uint32_t>> m_leftovers;
    std::set<std::uint32_t> m_clients;
    bool m_removeLate = false;
    bool m_saidNoServer = false;
    bool m_saidNotTaken = false;
    bool m_saidNotPlayed = false;
    bool m_saidNoAnswer = false;
};

} // namespace brixolan::sound
