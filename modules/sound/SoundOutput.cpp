// The sound module: the game's sounds played by the sound server, which
// mixes those that overlap. On PulseAudio they play from the server's own
// sample cache: each sound is uploaded once, at its first play, and played
// by name at its voice's volume. PipeWire's PulseAudio service plays a
// cached sound at full level whatever the volume asked, and stops answering
// once the volume of that sound's stream is set: there each sound plays on
// a stream of the game's own, made at its start and corked until its volume
// is set, and ended once drained. Either way the game holds no stream open
// while it is quiet: a quiet game costs the server what any idle client
// costs, and lets its device sleep. A server that went away is connected
// again at the next sound.

#include "Pcm.h"
#include "SampleNames.h"
#include "ServerAddress.h"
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
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace brixolan;
using namespace brixolan::sound;

namespace {

// How long the client waits for the server's answer, to its connection or
// to a sound, before it gives up.
constexpr pa_usec_t kAnswerUsec = 3 * PA_USEC_PER_SEC;
// How long the exit waits for the server to remove the game's sounds.
constexpr pa_usec_t kRemoveUsec = 500 * PA_USEC_PER_MSEC;
// A sound started by the server is heard within its device's latency.
constexpr pa_usec_t kHeardUsec = 50 * PA_USEC_PER_MSEC;
// After a connection that never answered, the next is tried no sooner.
constexpr pa_usec_t kRetryUsec = 5 * PA_USEC_PER_SEC;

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
pa_usec_t length(const Samples& samples) {
    return pa_usec_t(samples.size()) * PA_USEC_PER_SEC / kRate;
}

std::size_t bytes(const Samples& samples) {
    return std::max<std::size_t>(1, samples.size()) * sizeof(std::int16_t);
}

pa_cvolume serverVolume(int volume0to100) {
    pa_cvolume volume;
    pa_cvolume_set(&volume, 1, pa_sw_volume_from_linear(std::clamp(volume0to100, 0, 100) / 100.0));
    return volume;
}

void done(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

class PulseOutput {
public:
    PulseOutput() { s_output = this; }
    ~PulseOutput() { close(); }

    void open() {
        const ServerAddress address = serverAddress();
        m_server = address.servers;
        if (m_server.isEmpty()) return sayNoServer('(' + address.why + ')');
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop) return sayNoServer(at("no memory"));
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            pa_threaded_mainloop_free(std::exchange(m_loop, nullptr));
            return sayNoServer(at("no thread for the client"));
        }
        pa_threaded_mainloop_lock(m_loop);
        connect();
        pa_threaded_mainloop_unlock(m_loop);
    }

    // Interface thread: the notices of voices that end go to its event loop.
    void setNotifier(QObject* notifier) { m_notifier = notifier; }

    bool start(const Voice& voice) {
        if (!m_loop) return false;
        pa_threaded_mainloop_lock(m_loop);
        if (m_link == Link::Down && !m_connecting) {
            // Connected again in the client's thread; not at every sound
            // while a server does not answer.
            if (pa_rtclock_now() < m_retryAt) {
                pa_threaded_mainloop_unlock(m_loop);
                return false;
            }
            m_connecting = true;
            pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_loop), &PulseOutput::onConnectAgain, this);
        }
        // Started again while it plays: from its first sample, once.
        forget(*voice);
        voice->start = ++m_starts;
        voice->playing = true;
        voice->answered = false;
        voice->sentAgain = false;
        endAt(voice, kAnswerUsec + length(*voice->samples) + kHeardUsec);
        if (m_link == Link::Ready)
            play(voice);
        else if (std::find(m_early.begin(), m_early.end(), voice) == m_early.end())
            m_early.push_back(voice);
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
        if (voice->input != PA_INVALID_INDEX) setInputVolume(voice->input, voice->volume);
        pa_threaded_mainloop_unlock(m_loop);
    }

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

    // Under the client's lock: a new connection, the earlier one let go.
    void connect() {
        dropContext();
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Brixolan");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
        m_context = pa_context_new_with_proplist(api(), "Brixolan", props);
        pa_proplist_free(props);
        if (!m_context) return lost(at("no memory"));
        m_link = Link::Connecting;
        pa_context_set_state_callback(m_context, &PulseOutput::onContext, this);
        pa_context_set_subscribe_callback(m_context, &PulseOutput::onEvent, this);
        if (pa_context_connect(m_context, m_server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return lost(at(pa_strerror(pa_context_errno(m_context))));
        // Nobody waits for the server's answer: the sounds started before it
        // wait here, and play once it comes, or end when the server is given
        // up.
        m_answerBound =
            pa_context_rttime_new(m_context, pa_rtclock_now() + kAnswerUsec, &PulseOutput::onNoAnswer, this);
    }

    static void onConnectAgain(pa_mainloop_api*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        out->m_connecting = false;
        out->connect();
    }

    // Under the client's lock, or once the client's thread has stopped: the
    // connection and what it held go, nothing of it heard any more.
    void dropContext() {
        for (auto& [samples, upload] : m_uploads)
            if (upload.stream) dropStream(upload);
        m_uploads.clear();
        m_sending.clear();
        if (m_answerBound) api()->time_free(std::exchange(m_answerBound, nullptr));
        if (!m_context) return;
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(std::exchange(m_context, nullptr));
    }

    // The game's sounds leave the server's cache, then the client's thread
    // stops; the notices of our own disconnection are not heard: it is no
    // server going away.
    void close() {
        if (m_loop && m_context && m_link == Link::Ready) removeOwnSamples();
        if (m_loop) pa_threaded_mainloop_stop(m_loop);
        if (m_loop) {
            endAll(false);
            dropContext();
            pa_threaded_mainloop_free(std::exchange(m_loop, nullptr));
        }
        m_link = Link::Down;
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
                    last = pa_context_remove_sample(m_context, upload.name.constData(),
                                                    &PulseOutput::onRemoved, this);
                }
        if (last) {
            m_removeLate = false;
            pa_time_event* bound = pa_context_rttime_new(m_context, pa_rtclock_now() + kRemoveUsec,
                                                         &PulseOutput::onRemoveLate, this);
            while (!m_removeLate && pa_operation_get_state(last) == PA_OPERATION_RUNNING &&
                   pa_context_get_state(m_context) == PA_CONTEXT_READY)
                pa_threaded_mainloop_wait(m_loop);
            if (bound) api()->time_free(bound);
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

    // Under the client's lock: the voice's sound on the server, if it has
    // one, goes, and so does the end it was given.
    void forget(VoiceState& voice) {
        if (voice.end) {
            m_ends.erase(voice.end);
            api()->time_free(std::exchange(voice.end, nullptr));
        }
        if (voice.stream)
            dropVoiceStream(voice);
        else if (voice.input != PA_INVALID_INDEX && m_context)
            done(pa_context_kill_sink_input(m_context, voice.input, nullptr, nullptr));
        if (voice.input != PA_INVALID_INDEX) m_inputs.erase(voice.input);
        voice.input = PA_INVALID_INDEX;
    }

    // Under the client's lock: the voice ends `usec` from now, whatever the
    // server says.
    void endAt(const Voice& voice, pa_usec_t usec) {
        if (!m_context) return;
        const pa_usec_t when = pa_rtclock_now() + usec;
        if (voice->end)
            pa_context_rttime_restart(m_context, voice->end, when);
        else
            voice->end = pa_context_rttime_new(m_context, when, &PulseOutput::onEnd, this);
        if (voice->end) m_ends[voice->end] = {voice, voice->start};
    }

    static void onEnd(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        api->time_free(event);
        const auto it = out->m_ends.find(event);
        if (it == out->m_ends.end()) return;
        const auto [voice, start] = std::move(it->second);
        out->m_ends.erase(it);
        if (voice->end == event) voice->end = nullptr;
        // Neither started again nor stopped meanwhile.
        if (voice->start != start || !voice->playing) return;
        if (!voice->answered) {
            // The server holds the sound and says nothing: it is let go, not
            // played late.
            out->sayRefused(out->m_saidNoAnswer, "did not answer for a sound", "no answer within 3 s");
            out->forget(*voice);
        } else if (voice->input != PA_INVALID_INDEX) {
            // Its stream, which the server lets go by itself (a stream of
            // the game's own once drained), is no longer the voice's.
            out->m_inputs.erase(voice->input);
            voice->input = PA_INVALID_INDEX;
        }
        out->end(voice);
    }

    // The start was answered: the voice ends at its length from now, or at
    // the server's notice if that comes first.
    void answered(const Voice& voice) {
        voice->answered = true;
        endAt(voice, length(*voice->samples) + kHeardUsec);
    }

    // Said once for the run.
    void sayNoServer(const QByteArray& why) {
        if (std::exchange(m_saidNoServer, true)) return;
        qWarning("brixolan: no sound server %s: the game goes on without sounds until one answers",
                 why.constData());
    }

    // A sound the server would not take, play or answer for: said once for
    // the run, each, with the server's reason unless `why` gives it.
    void sayRefused(bool& said, const char* what, const char* why = nullptr) {
        if (std::exchange(said, true)) return;
        if (!why) why = m_context ? pa_strerror(pa_context_errno(m_context)) : "no connection";
        qWarning("brixolan: the sound server %s %s", what, at(why).constData());
    }

    // Under the client's lock: the connection failed or the server went
    // away. Every voice ends; the sounds it held are sent again, to the
    // next connection, at the next sound: at once when this one had been
    // answered, else no sooner than a while. Said when the server went
    // away, and when none ever answered; a connection again that failed,
    // after either, is not.
    void lost(const QByteArray& why) {
        const bool wasReady = m_link == Link::Ready;
        m_link = Link::Down;
        m_retryAt = wasReady ? 0 : pa_rtclock_now() + kRetryUsec;
        if (m_context) {
            // The socket is let go now, the connection at the next.
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
        }
        endAll(true);
        if (wasReady)
            qWarning("brixolan: the sound server went away %s: the game goes on without sounds until it "
                     "answers again",
                     why.constData());
        else if (!m_everReady)
            sayNoServer(why);
    }

    void end(const Voice& voice) {
        voice->input = PA_INVALID_INDEX;
        if (voice->playing.exchange(false)) notify({voice});
    }

    // Every voice that plays or waits to ends, told when `tell`; the
    // sounds the server plays meanwhile are left to it.
    void endAll(bool tell) {
        std::vector<Voice> all = std::exchange(m_early, {});
        for (auto& [samples, upload] : m_uploads)
            for (Voice& v : std::exchange(upload.waiting, {}))
                all.push_back(std::move(v));
        for (auto& [token, v] : std::exchange(m_answers, {}))
            all.push_back(std::move(v));
        for (auto& [input, v] : std::exchange(m_inputs, {}))
            all.push_back(std::move(v));
        for (auto& [event, v] : m_ends)
            all.push_back(v.first);
        for (auto& [stream, v] : m_voiceStreams)
            all.push_back(v);
        for (const Voice& v : all) {
            if (v->end) {
                m_ends.erase(v->end);
                api()->time_free(std::exchange(v->end, nullptr));
            }
            if (v->stream) dropVoiceStream(*v);
            if (tell)
                end(v);
            else
                v->playing = false;
            v->input = PA_INVALID_INDEX;
        }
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

    // Under the client's lock.
    void setInputVolume(std::uint32_t input, int volume0to100) {
        const pa_cvolume volume = serverVolume(volume0to100);
        done(pa_context_set_sink_input_volume(m_context, input, &volume, nullptr, nullptr));
    }

    // Under the client's lock, the server ready: the voice's sound played.
    void play(const Voice& voice) {
        if (m_ownStreams) return playOnStream(voice);
        Upload& upload = m_uploads[voice->samples];
        if (upload.sent) return playSample(voice, upload);
        if (std::find(upload.waiting.begin(), upload.waiting.end(), voice) == upload.waiting.end())
            upload.waiting.push_back(voice);
        if (!upload.stream) send(voice->samples, upload);
    }

    // ---- from the sample cache --------------------------------------------

    void playSample(const Voice& voice, const Upload& upload) {
        const std::uintptr_t token = voice->start;
        voice->sentVolume = voice->volume;
        const pa_cvolume volume = serverVolume(voice->sentVolume);
        pa_operation* operation = pa_context_play_sample_with_proplist(
            m_context, upload.name.constData(), nullptr, volume.values[0], nullptr, &PulseOutput::onPlaying,
            reinterpret_cast<void*>(token));
        if (!operation) {
            sayRefused(m_saidNotPlayed, "did not play a sound");
            forget(*voice);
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
        if (voice->start != reinterpret_cast<std::uintptr_t>(token) || !voice->playing) {
            // Stopped, started again or given up meanwhile.
            if (input != PA_INVALID_INDEX) done(pa_context_kill_sink_input(context, input, nullptr, nullptr));
            return;
        }
        if (input == PA_INVALID_INDEX) {
            // Gone from the cache (removed by another client): sent again,
            // and this play with it, once.
            if (pa_context_errno(context) == PA_ERR_NOENTITY) {
                out->m_uploads[voice->samples].sent = false;
                if (!std::exchange(voice->sentAgain, true)) return out->play(voice);
            }
            out->sayRefused(out->m_saidNotPlayed, "did not play a sound");
            out->forget(*voice);
            return out->end(voice);
        }
        voice->input = input;
        out->m_inputs[input] = voice;
        // Turned up or down while the play was on its way.
        if (voice->volume != voice->sentVolume) out->setInputVolume(input, voice->volume);
        out->answered(voice);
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
        voice->input = PA_INVALID_INDEX;
        out->forget(*voice);
        out->end(voice);
    }

    // The samples, sent under a name of this client's and marked as the
    // game's own.
    void send(const std::shared_ptr<const Samples>& samples, Upload& upload) {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
        upload.name = sampleName(m_client, ++m_serial);
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, kOwnerProperty, QByteArray::number(m_client).constData());
        upload.stream =
            pa_stream_new_with_proplist(m_context, upload.name.constData(), &spec, nullptr, props);
        pa_proplist_free(props);
        if (!upload.stream) return refuseUpload(upload);
        m_sending[upload.stream] = samples;
        pa_stream_set_state_callback(upload.stream, &PulseOutput::onUpload, this);
        if (pa_stream_connect_upload(upload.stream, bytes(*samples)) < 0) refuseUpload(upload);
    }

    void refuseUpload(Upload& upload) {
        sayRefused(m_saidNotTaken, "would not take a sound");
        if (upload.stream) dropStream(upload);
        for (const Voice& v : std::exchange(upload.waiting, {})) {
            forget(*v);
            end(v);
        }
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
            if (pa_stream_write(stream, what.data(), bytes(what), nullptr, 0, PA_SEEK_RELATIVE) < 0 ||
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

    // ---- on a stream of the game's own ------------------------------------

    // Corked until the server answered that its volume is set: never heard
    // louder than asked.
    void playOnStream(const Voice& voice) {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
        voice->stream = pa_stream_new(m_context, "Brixolan", &spec, nullptr);
        if (!voice->stream) {
            sayRefused(m_saidNotPlayed, "did not play a sound");
            return end(voice);
        }
        m_voiceStreams[voice->stream] = voice;
        pa_stream_set_state_callback(voice->stream, &PulseOutput::onVoiceStream, this);
        const auto whole = std::uint32_t(bytes(*voice->samples));
        const pa_buffer_attr attr{std::uint32_t(-1), whole, 0, std::uint32_t(-1), std::uint32_t(-1)};
        if (pa_stream_connect_playback(voice->stream, nullptr, &attr, PA_STREAM_START_CORKED, nullptr,
                                       nullptr) < 0) {
            sayRefused(m_saidNotPlayed, "did not play a sound");
            forget(*voice);
            end(voice);
        }
    }

    // Under the client's lock: the stream goes, and whatever it still held
    // with it; one the server has not answered yet goes once it does.
    void dropVoiceStream(VoiceState& voice) {
        pa_stream* stream = std::exchange(voice.stream, nullptr);
        m_voiceStreams.erase(stream);
        if (pa_stream_get_state(stream) == PA_STREAM_CREATING)
            return pa_stream_set_state_callback(stream, &PulseOutput::onDropped, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY) pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }

    static void onDropped(pa_stream* stream, void*) {
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            pa_stream_disconnect(stream);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
            break;
        default:
            break;
        }
    }

    static void onVoiceStream(pa_stream* stream, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        const auto it = out->m_voiceStreams.find(stream);
        if (it == out->m_voiceStreams.end()) return;
        const Voice voice = it->second;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY: {
            const Samples silence(1, 0);
            const Samples& what = voice->samples->empty() ? silence : *voice->samples;
            if (pa_stream_write(stream, what.data(), bytes(what), nullptr, 0, PA_SEEK_RELATIVE) < 0) break;
            voice->input = pa_stream_get_index(stream);
            out->m_inputs[voice->input] = voice;
            const pa_cvolume volume = serverVolume(voice->volume);
            const std::uintptr_t token = voice->start;
            out->m_answers.emplace(token, voice);
            done(pa_context_set_sink_input_volume(out->m_context, voice->input, &volume,
                                                  &PulseOutput::onStreamVolume,
                                                  reinterpret_cast<void*>(token)));
            return;
        }
        case PA_STREAM_FAILED:
            break;
        default:
            return;
        }
        out->sayRefused(out->m_saidNotPlayed, "did not play a sound");
        out->forget(*voice);
        out->end(voice);
    }

    // Its volume set: the stream plays, and goes once drained.
    static void onStreamVolume(pa_context*, int, void* token) {
        PulseOutput* out = s_output;
        const auto it = out->m_answers.find(reinterpret_cast<std::uintptr_t>(token));
        if (it == out->m_answers.end()) return;
        const Voice voice = std::move(it->second);
        out->m_answers.erase(it);
        if (voice->start != reinterpret_cast<std::uintptr_t>(token) || !voice->playing || !voice->stream)
            return;
        done(pa_stream_cork(voice->stream, 0, nullptr, nullptr));
        done(pa_stream_drain(voice->stream, &PulseOutput::onDrained, out));
        out->answered(voice);
    }

    static void onDrained(pa_stream* stream, int, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        const auto it = out->m_voiceStreams.find(stream);
        if (it == out->m_voiceStreams.end()) return;
        const Voice voice = it->second;
        if (voice->input != PA_INVALID_INDEX) out->m_inputs.erase(voice->input);
        out->forget(*voice);
        out->end(voice);
    }

    // ---- the connection ----------------------------------------------------

    static void onNoAnswer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (out->m_answerBound == event) {
            out->m_answerBound = nullptr;
            api->time_free(event);
        }
        if (out->m_link == Link::Connecting) out->lost(out->at("no answer"));
    }

    static void onContext(pa_context* context, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            out->m_client = pa_context_get_index(context);
            done(pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr));
            done(pa_context_get_server_info(context, &PulseOutput::onServerInfo, self));
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            out->lost(out->at(pa_strerror(pa_context_errno(context))));
            break;
        default:
            break;
        }
    }

    // Which road the sounds take, then the sounds started meanwhile.
    static void onServerInfo(pa_context*, const pa_server_info* info, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (out->m_link != Link::Connecting) return;
        out->m_ownStreams = info && info->server_name && std::strstr(info->server_name, "PipeWire");
        out->m_link = Link::Ready;
        out->m_everReady = true;
        if (out->m_answerBound) out->api()->time_free(std::exchange(out->m_answerBound, nullptr));
        out->sweep();
        for (const Voice& v : std::exchange(out->m_early, {}))
            if (v->playing) out->play(v);
    }

    // The game's sounds that copies killed before their exit left in the
    // cache: those marked as the game's, of a client no longer connected,
    // go.
    void sweep() {
        m_leftovers.clear();
        done(pa_context_get_sample_info_list(m_context, &PulseOutput::onSample, this));
    }

    static void onSample(pa_context* context, const pa_sample_info* info, int eol, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (eol == 0 && info && info->name) {
            const char* mark = info->proplist ? pa_proplist_gets(info->proplist, kOwnerProperty) : nullptr;
            const std::optional<std::uint32_t> owner = sampleOwner(QByteArray(info->name), mark);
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
    void openOutput() override { m_output.open(); }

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
