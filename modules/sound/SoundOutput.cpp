// The sound module: the game's sounds played by the sound server from its
// own sample cache. Each sound is uploaded once, at its first play, and
// played by name; the server mixes the sounds that overlap and says when
// each one's stream ends. The game holds no stream open: a quiet game costs
// the server what any idle client costs, and lets its device sleep; a
// sound costs it what any desktop's event sound costs.

#include "Pcm.h"
#include "SampleNames.h"
#include "audio/SoundModule.h"

#include <QMetaObject>
#include <QObject>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/rtclock.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace brixolan;
using namespace brixolan::sound;

namespace {

// How long the client waits for the server's answer before it gives up.
constexpr pa_usec_t kAnswerUsec = 3 * PA_USEC_PER_SEC;
// How long the exit waits for the server to remove the game's sounds.
constexpr pa_usec_t kRemoveUsec = 500 * PA_USEC_PER_MSEC;
// A sound started by the server is heard within its device's latency.
constexpr pa_usec_t kHeardUsec = 50 * PA_USEC_PER_MSEC;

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
};

using Voice = std::shared_ptr<VoiceState>;

// How long a sound of these samples plays.
pa_usec_t length(const Samples& samples) {
    return pa_usec_t(samples.size()) * PA_USEC_PER_SEC / kRate;
}

pa_volume_t serverVolume(int volume0to100) {
    return pa_sw_volume_from_linear(std::clamp(volume0to100, 0, 100) / 100.0);
}

class PulseOutput {
public:
    PulseOutput() { s_output = this; }
    ~PulseOutput() { close(); }

    void open(const QByteArray& runtimeFolder) {
        // PULSE_SERVER is the user's own choice of a server; otherwise the
        // server's socket in the runtime folder the game accepted, named
        // outright so that the client never works one out (and makes it)
        // from XDG_RUNTIME_DIR. The list's separator is a blank.
        m_server = qgetenv("PULSE_SERVER");
        if (m_server.isEmpty()) {
            if (runtimeFolder.isEmpty()) return sayNoServer("(no runtime folder the game accepted)");
            if (hasBlank(runtimeFolder)) return sayNoServer("(a blank in the runtime folder's name)");
            m_server = "unix:" + runtimeFolder + "/pulse/native";
        }
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop) return sayNoServer(at("no memory"));
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Brixolan");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Brixolan", props);
        pa_proplist_free(props);
        if (!m_context) return sayNoServer(at("no memory"));
        pa_context_set_state_callback(m_context, &PulseOutput::onContext, this);
        pa_context_set_subscribe_callback(m_context, &PulseOutput::onEvent, this);
        if (pa_context_connect(m_context, m_server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            sayNoServer(at(pa_strerror(pa_context_errno(m_context))));
            return close();
        }
        // Nobody waits for the server's answer: the sounds started before it
        // wait here, and play once it comes, or end when the server is given
        // up.
        m_answerBound =
            pa_context_rttime_new(m_context, pa_rtclock_now() + kAnswerUsec, &PulseOutput::onNoAnswer, this);
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            sayNoServer(at("no thread for the client"));
            close();
        }
    }

    // Interface thread: the notices of voices that end go to its event loop.
    void setNotifier(QObject* notifier) { m_notifier = notifier; }

    bool start(const Voice& voice) {
        if (m_failed || !m_loop) {
            // The client given up goes, with its thread and descriptors.
            close();
            return false;
        }
        pa_threaded_mainloop_lock(m_loop);
        if (m_failed) {
            pa_threaded_mainloop_unlock(m_loop);
            return false;
        }
        // Started again while it plays: from its first sample, once.
        forget(*voice);
        voice->start = ++m_starts;
        voice->playing = true;
        if (pa_context_get_state(m_context) == PA_CONTEXT_READY) play(voice);
        else m_early.push_back(voice);
        pa_threaded_mainloop_unlock(m_loop);
        return true;
    }

    void stop(const Voice& voice) {
        if (!m_loop) return;
        pa_threaded_mainloop_lock(m_loop);
        forget(*voice);
        voice->start = ++m_starts; // an answer still to come is let go
        const bool was = voice->playing.exchange(false);
        pa_threaded_mainloop_unlock(m_loop);
        if (was) notify({voice});
    }

    // The volume of a voice that plays changes on the server too.
    void setVolume(const Voice& voice, int volume0to100) {
        voice->volume = std::clamp(volume0to100, 0, 100);
        if (!m_loop) return;
        pa_threaded_mainloop_lock(m_loop);
        if (voice->input != PA_INVALID_INDEX) {
            pa_cvolume volume;
            pa_cvolume_set(&volume, 1, serverVolume(voice->volume));
            done(pa_context_set_sink_input_volume(m_context, voice->input, &volume, nullptr, nullptr));
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    // A sound of the cache: uploaded once, at the first play of one of its
    // voices, which wait for it meanwhile.
    struct Upload {
        QByteArray name;
        pa_stream* stream = nullptr; // while it is sent
        bool sent = false;
        std::vector<Voice> waiting;
    };

    static bool hasBlank(const QByteArray& s) {
        return s.contains(' ') || s.contains('\t') || s.contains('\n') || s.contains('\r');
    }

    static void done(pa_operation* operation) {
        if (operation) pa_operation_unref(operation);
    }

    QByteArray at(const char* why) const { return "at " + m_server + " (" + why + ')'; }

    // The game's sounds leave the server's cache, then the client's thread
    // stops; the notices of our own disconnection are not heard: it is no
    // server going away.
    void close() {
        if (m_loop && m_context && !m_failed) removeOwnSamples();
        if (m_loop) pa_threaded_mainloop_stop(m_loop);
        if (m_context) {
            for (auto& [samples, upload] : m_uploads)
                if (upload.stream) dropStream(upload);
            const pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
            if (m_answerBound) api->time_free(std::exchange(m_answerBound, nullptr));
            freeHeard();
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop) pa_threaded_mainloop_free(m_loop);
        m_context = nullptr;
        m_loop = nullptr;
        m_uploads.clear();
        m_answers.clear();
        m_inputs.clear();
        m_early.clear();
    }

    // Interface thread, the client's thread running. The server answers in
    // order: the answer to the last removal says every one was done. A
    // server that stopped answering is waited for a bounded while.
    void removeOwnSamples() {
        pa_threaded_mainloop_lock(m_loop);
        pa_operation* last = nullptr;
        if (pa_context_get_state(m_context) == PA_CONTEXT_READY)
            for (const auto& [samples, upload] : m_uploads)
                if (upload.sent) {
                    done(last);
                    last = pa_context_remove_sample(m_context, upload.name.constData(), &PulseOutput::onRemoved, this);
                }
        if (last) {
            m_removeLate = false;
            pa_time_event* bound =
                pa_context_rttime_new(m_context, pa_rtclock_now() + kRemoveUsec, &PulseOutput::onRemoveLate, this);
            while (!m_removeLate && pa_operation_get_state(last) == PA_OPERATION_RUNNING &&
                   pa_context_get_state(m_context) == PA_CONTEXT_READY)
                pa_threaded_mainloop_wait(m_loop);
            if (bound) pa_threaded_mainloop_get_api(m_loop)->time_free(bound);
            done(last);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

    static void onRemoved(pa_context*, int, void* self) {
        pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->m_loop, 0);
    }

    static void onRemoveLate(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        out->m_removeLate = true;
        pa_threaded_mainloop_signal(out->m_loop, 0);
    }

    // Under the client's lock: the voice's stream on the server, if it has
    // one, goes.
    void forget(VoiceState& voice) {
        if (voice.input == PA_INVALID_INDEX) return;
        done(pa_context_kill_sink_input(m_context, voice.input, nullptr, nullptr));
        m_inputs.erase(voice.input);
        voice.input = PA_INVALID_INDEX;
    }

    // Said once for the run; the voices refuse to start from then on.
    void sayNoServer(const QByteArray& why) {
        m_failed = true;
        endAll();
        if (m_said) return;
        m_said = true;
        qWarning("brixolan: %s %s: the game goes on without sounds",
                 m_wasReady ? "the sound server went away" : "no sound server", why.constData());
    }

    // A sound the server would not take or play: said once for the run.
    void sayRefused(const char* what) {
        if (m_saidRefused) return;
        m_saidRefused = true;
        qWarning("brixolan: the sound server %s a sound %s", what,
                 at(pa_strerror(pa_context_errno(m_context))).constData());
    }

    void end(const Voice& voice) {
        voice->input = PA_INVALID_INDEX;
        if (voice->playing.exchange(false)) notify({voice});
    }

    // Every voice that plays or waits to.
    void endAll() {
        std::vector<Voice> all = std::exchange(m_early, {});
        for (auto& [samples, upload] : m_uploads)
            for (Voice& v : std::exchange(upload.waiting, {})) all.push_back(std::move(v));
        for (auto& [token, v] : std::exchange(m_answers, {})) all.push_back(std::move(v));
        for (auto& [input, v] : std::exchange(m_inputs, {})) all.push_back(std::move(v));
        freeHeard();
        for (const Voice& v : all) end(v);
    }

    // The voices' listeners run in the interface thread, from its event loop.
    void notify(const std::vector<Voice>& ended) {
        QObject* notifier = m_notifier;
        if (!notifier) return;
        for (const Voice& v : ended)
            QMetaObject::invokeMethod(
                notifier,
                [weak = std::weak_ptr<VoiceState>(v)] {
                    if (const Voice voice = weak.lock(); voice && voice->onChanged) voice->onChanged();
                },
                Qt::QueuedConnection);
    }

    // Under the client's lock, the server ready: the voice's sound played
    // by name, once it is in the cache.
    void play(const Voice& voice) {
        Upload& upload = m_uploads[voice->samples];
        if (upload.sent) return playSample(voice, upload);
        if (std::find(upload.waiting.begin(), upload.waiting.end(), voice) == upload.waiting.end())
            upload.waiting.push_back(voice);
        if (!upload.stream) send(voice->samples, upload);
    }

    void playSample(const Voice& voice, const Upload& upload) {
        const std::uintptr_t token = voice->start;
        pa_operation* operation =
            pa_context_play_sample_with_proplist(m_context, upload.name.constData(), nullptr, serverVolume(voice->volume),
                                                 nullptr, &PulseOutput::onPlaying, reinterpret_cast<void*>(token));
        if (!operation) {
            sayRefused("did not play");
            return end(voice);
        }
        pa_operation_unref(operation);
        m_answers.emplace(token, voice);
    }

    // The server's answer to a play: the voice's stream, or none.
    static void onPlaying(pa_context* context, std::uint32_t input, void* token) {
        PulseOutput* out = s_output;
        const auto it = out->m_answers.find(reinterpret_cast<std::uintptr_t>(token));
        if (it == out->m_answers.end()) return;
        const Voice voice = std::move(it->second);
        out->m_answers.erase(it);
        if (voice->start != reinterpret_cast<std::uintptr_t>(token)) {
            // Stopped, or started again, meanwhile.
            if (input != PA_INVALID_INDEX) done(pa_context_kill_sink_input(context, input, nullptr, nullptr));
            return;
        }
        if (input == PA_INVALID_INDEX) {
            // Gone from the cache (removed by another client): sent again
            // at the next play. Its upload stream went before this answer.
            if (pa_context_errno(context) == PA_ERR_NOENTITY) out->m_uploads[voice->samples].sent = false;
            out->sayRefused("did not play");
            return out->end(voice);
        }
        voice->input = input;
        out->m_inputs[input] = voice;
        // Its end is its length from now, or the server's notice if that
        // comes first.
        if (pa_time_event* heard = pa_context_rttime_new(context, pa_rtclock_now() + length(*voice->samples) + kHeardUsec,
                                                         &PulseOutput::onHeard, out))
            out->m_heard.emplace(heard, std::make_pair(voice, voice->start));
    }

    static void onHeard(pa_mainloop_api* api, pa_time_event* heard, const struct timeval*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        api->time_free(heard);
        const auto it = out->m_heard.find(heard);
        if (it == out->m_heard.end()) return;
        const auto [voice, start] = std::move(it->second);
        out->m_heard.erase(it);
        // Neither started again nor stopped meanwhile: its stream, which the
        // server lets go by itself, is no longer the voice's.
        if (voice->start != start) return;
        if (voice->input != PA_INVALID_INDEX) out->m_inputs.erase(voice->input);
        out->end(voice);
    }

    void freeHeard() {
        if (m_heard.empty()) return;
        const pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
        for (const auto& [heard, voice] : std::exchange(m_heard, {})) api->time_free(heard);
    }

    // The server's notices: a voice ends when its stream goes, if its
    // length has not passed first. A server lets a sound's stream go only
    // once it cannot take its samples back from its device: on a null
    // output that renders 2 s ahead, up to 2 s after they were heard.
    static void onEvent(pa_context*, pa_subscription_event_type_t type, std::uint32_t input, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT ||
            (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_REMOVE)
            return;
        const auto it = out->m_inputs.find(input);
        if (it == out->m_inputs.end()) return;
        const Voice voice = std::move(it->second);
        out->m_inputs.erase(it);
        out->end(voice);
    }

    // The samples, sent under a name of this client's.
    void send(const std::shared_ptr<const Samples>& samples, Upload& upload) {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
        upload.name = sampleName(m_client, ++m_serial);
        upload.stream = pa_stream_new(m_context, upload.name.constData(), &spec, nullptr);
        if (!upload.stream) return refuseUpload(upload);
        m_sending[upload.stream] = samples;
        pa_stream_set_state_callback(upload.stream, &PulseOutput::onUpload, this);
        if (pa_stream_connect_upload(upload.stream, std::max<std::size_t>(1, samples->size()) * sizeof(std::int16_t)) < 0)
            refuseUpload(upload);
    }

    void refuseUpload(Upload& upload) {
        sayRefused("would not take");
        if (upload.stream) dropStream(upload);
        for (const Voice& v : std::exchange(upload.waiting, {})) end(v);
    }

    void dropStream(Upload& upload) {
        pa_stream_set_state_callback(upload.stream, nullptr, nullptr);
        m_sending.erase(upload.stream);
        if (pa_stream_get_state(upload.stream) != PA_STREAM_TERMINATED) pa_stream_disconnect(upload.stream);
        pa_stream_unref(std::exchange(upload.stream, nullptr));
    }

    static void onUpload(pa_stream* stream, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        const auto sending = out->m_sending.find(stream);
        if (sending == out->m_sending.end()) return;
        const std::shared_ptr<const Samples> samples = sending->second;
        Upload& upload = out->m_uploads[samples];
        if (upload.stream != stream) return;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY: {
            // Written whole, then played at once: the server takes the
            // client's requests in order.
            const Samples silence(1, 0);
            const Samples& what = samples->empty() ? silence : *samples;
            if (pa_stream_write(stream, what.data(), what.size() * sizeof(std::int16_t), nullptr, 0,
                                PA_SEEK_RELATIVE) < 0 ||
                pa_stream_finish_upload(stream) < 0)
                return out->refuseUpload(upload);
            upload.sent = true;
            for (const Voice& v : std::exchange(upload.waiting, {}))
                if (v->playing) out->playSample(v, upload);
            break;
        }
        case PA_STREAM_FAILED:
            upload.sent = false;
            out->refuseUpload(upload);
            break;
        case PA_STREAM_TERMINATED:
            out->dropStream(upload);
            break;
        default:
            break;
        }
    }

    static void onNoAnswer(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (pa_context_get_state(out->m_context) == PA_CONTEXT_READY) return;
        // The socket is let go now; the thread at the next sound, or at exit.
        pa_context_set_state_callback(out->m_context, nullptr, nullptr);
        pa_context_disconnect(out->m_context);
        out->sayNoServer(out->at("no answer"));
    }

    static void onContext(pa_context* context, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            out->m_wasReady = true;
            out->m_client = pa_context_get_index(context);
            done(pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr));
            out->sweep();
            // Sounds started while the server had not answered yet.
            for (const Voice& v : std::exchange(out->m_early, {}))
                if (v->playing) out->play(v);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            out->sayNoServer(out->at(pa_strerror(pa_context_errno(context))));
            break;
        default:
            break;
        }
    }

    // The game's sounds that copies killed before their exit left in the
    // cache: those of a client no longer connected go.
    void sweep() {
        m_leftovers.clear();
        done(pa_context_get_sample_info_list(m_context, &PulseOutput::onSample, this));
    }

    static void onSample(pa_context* context, const pa_sample_info* info, int eol, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (eol == 0 && info && info->name) {
            const std::optional<std::uint32_t> owner = sampleOwner(QByteArray(info->name));
            if (owner && *owner != out->m_client) out->m_leftovers.emplace_back(info->name, *owner);
        } else if (eol > 0 && !out->m_leftovers.empty()) {
            out->m_clients.clear();
            done(pa_context_get_client_info_list(context, &PulseOutput::onClient, self));
        }
    }

    static void onClient(pa_context* context, const pa_client_info* info, int eol, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (eol == 0 && info) {
            out->m_clients.insert(info->index);
        } else if (eol > 0) {
            for (const auto& [name, owner] : std::exchange(out->m_leftovers, {}))
                if (!out->m_clients.count(owner))
                    done(pa_context_remove_sample(context, name.constData(), nullptr, nullptr));
        }
    }

    // The answers to the plays carry their start's number, not the output:
    // they come to the one output of the process.
    static inline PulseOutput* s_output = nullptr;

    QByteArray m_server;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_time_event* m_answerBound = nullptr;
    std::atomic<QObject*> m_notifier{nullptr};
    std::atomic<bool> m_failed{false};
    // Under the client's lock.
    std::uint32_t m_client = PA_INVALID_INDEX;
    std::uint32_t m_serial = 0;
    std::uintptr_t m_starts = 0;
    std::map<std::shared_ptr<const Samples>, Upload> m_uploads;
    std::map<pa_stream*, std::shared_ptr<const Samples>> m_sending;
    std::map<std::uintptr_t, Voice> m_answers; // plays the server has not answered yet
    std::map<std::uint32_t, Voice> m_inputs;   // the streams of the voices that play
    // The ends of the voices that play, at their length, and their start.
    std::map<pa_time_event*, std::pair<Voice, std::uintptr_t>> m_heard;
    std::vector<Voice> m_early;                // started before the server answered
    std::vector<std::pair<QByteArray, std::uint32_t>> m_leftovers;
    std::set<std::uint32_t> m_clients;
    bool m_removeLate = false;
    // The client's thread's.
    bool m_wasReady = false;
    bool m_said = false;
    bool m_saidRefused = false;
};

class PulseVoice final : public ISoundVoice {
public:
    PulseVoice(PulseOutput& output, std::shared_ptr<const Samples> samples, int durationMs)
        : m_output(output), m_voice(std::make_shared<VoiceState>(std::move(samples))),
          m_durationMs(durationMs) {}
    ~PulseVoice() override { m_output.stop(m_voice); }
    bool play() override { return m_output.start(m_voice); }
    void stop() override { m_output.stop(m_voice); }
    bool isPlaying() const override { return m_voice->playing; }
    void onPlayingChanged(std::function<void()> handler) override { m_voice->onChanged = std::move(handler); }
    void setVolume(int volume0to100) override { m_output.setVolume(m_voice, volume0to100); }
    int durationMs() const override { return m_durationMs; }
    std::unique_ptr<ISoundVoice> copy() const override {
        return std::make_unique<PulseVoice>(m_output, m_voice->samples, m_durationMs);
    }

private:
    PulseOutput& m_output;
    const Voice m_voice;
    const int m_durationMs;
};

class PulseSoundModule final : public ISoundModule {
public:
    void openOutput(const QByteArray& runtimeFolder) override { m_output.open(runtimeFolder); }

    std::unique_ptr<ISoundVoice> newVoice(const QByteArray& wav, int durationMs) override {
        if (!m_notifier) {
            m_notifier = std::make_unique<QObject>(); // lives in the interface thread
            m_output.setNotifier(m_notifier.get());
        }
        std::shared_ptr<const Samples> samples = decodeWav(wav);
        if (!samples) return nullptr;
        return std::make_unique<PulseVoice>(m_output, std::move(samples), durationMs);
    }

private:
    // Declared first, gone last: the client's thread stops before the
    // notifier it posts to is deleted.
    std::unique_ptr<QObject> m_notifier;
    PulseOutput m_output;
};

} // namespace

extern "C" Q_DECL_EXPORT int brixolan_module_interface() {
    return SoundModule::kInterface;
}

extern "C" Q_DECL_EXPORT ISoundModule* brixolan_sound_module() {
    static PulseSoundModule module;
    return &module;
}
