// The sound module: the game's sounds mixed by the game itself into one
// output stream on the sound server, fed from the client's own thread. The
// stream is made at the first sound and corked after a quiet while, so a
// quiet game plays nothing on the server and lets its device sleep; a
// playing one wakes the client's thread once per request.

#include "Mixer.h"
#include "Pcm.h"
#include "audio/SoundModule.h"

#include <QMetaObject>
#include <QObject>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <map>
#include <utility>

using namespace brixolan;
using namespace brixolan::sound;

namespace {

// The output's buffer: a sound started on a dry stream is heard at once; one
// started while another plays, within a buffer. The server keeps the buffer
// less twice the request in its device (60 ms): a request of half the buffer
// left it none, and woke the server about every millisecond while the
// stream was open.
constexpr std::size_t kBufferFrames = kRate * 100 / 1000;
constexpr std::size_t kRequestFrames = kRate * 20 / 1000;
// How long the client waits for the server's answer before it gives up.
constexpr pa_usec_t kAnswerUsec = 3 * PA_USEC_PER_SEC;
// How long the stream plays on once nothing plays: the sounds of one move
// share it. Then it is corked, which lets the server's device go idle (and
// sleep); a stream closed instead was made again late, its first sound
// heard half a second after it was asked on a server's null output.
constexpr pa_usec_t kQuietUsec = 250 * PA_USEC_PER_MSEC;

class PulseOutput {
public:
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
        if (pa_context_connect(m_context, m_server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            sayNoServer(at(pa_strerror(pa_context_errno(m_context))));
            return close();
        }
        // Nobody waits for the server's answer: the sounds started before it
        // wait in the mixer, and play once it comes, or end when the server
        // is given up.
        m_answerBound =
            pa_context_rttime_new(m_context, pa_rtclock_now() + kAnswerUsec, &PulseOutput::onNoAnswer, this);
        m_quiet = pa_context_rttime_new(m_context, PA_USEC_INVALID, &PulseOutput::onQuiet, this);
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            sayNoServer(at("no thread for the client"));
            close();
        }
    }

    // Interface thread: the notices of voices that end go to its event loop.
    void setNotifier(QObject* notifier) { m_notifier = notifier; }

    bool start(const Voice& voice) {
        if (m_failed) {
            // The client given up goes, with its thread and descriptors.
            close();
            return false;
        }
        m_mixer.start(voice);
        // The stream asks for nothing more once it has run dry: it is given
        // what it asked for and left unwritten, which starts it again. The
        // first is fed once the server has made it; a corked one, uncorked.
        pa_threaded_mainloop_lock(m_loop);
        if (!m_stream && pa_context_get_state(m_context) == PA_CONTEXT_READY) makeStream();
        else if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY) {
            if (m_corked) cork(false);
            feed(m_stream, this);
        }
        pa_threaded_mainloop_unlock(m_loop);
        // The server went away meanwhile: the voice is taken out again.
        if (m_failed) stop(voice);
        return true;
    }

    void stop(const Voice& voice) {
        if (m_mixer.stop(voice)) notify({voice});
    }

private:
    static bool hasBlank(const QByteArray& s) {
        return s.contains(' ') || s.contains('\t') || s.contains('\n') || s.contains('\r');
    }

    // The client's thread stopped first; the notices of our own
    // disconnection are not heard: it is no server going away.
    void close() {
        if (m_loop) pa_threaded_mainloop_stop(m_loop);
        closeStream();
        if (m_context) {
            const pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
            for (pa_time_event** event : {&m_answerBound, &m_quiet})
                if (*event) api->time_free(std::exchange(*event, nullptr));
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop) pa_threaded_mainloop_free(m_loop);
        m_context = nullptr;
        m_loop = nullptr;
    }

    // Under the client's lock.
    void cork(bool corked) {
        if (pa_operation* operation = pa_stream_cork(m_stream, corked, nullptr, nullptr))
            pa_operation_unref(operation);
        m_corked = corked;
    }

    void closeStream() {
        if (!m_stream) return;
        m_corked = false;
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(std::exchange(m_stream, nullptr));
    }

    QByteArray at(const char* why) const { return "at " + m_server + " (" + why + ')'; }

    // Said once for the run; the voices refuse to start from then on.
    void sayNoServer(const QByteArray& why) {
        m_failed = true;
        notify(m_mixer.stopAll());
        if (m_said) return;
        m_said = true;
        qWarning("brixolan: %s %s: the game goes on without sounds",
                 m_wasReady ? "the sound server went away" : "no sound server", why.constData());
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

    static void onNoAnswer(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (pa_context_get_state(out->m_context) == PA_CONTEXT_READY) return;
        // The socket is let go now; the thread at the next sound, or at exit.
        pa_context_set_state_callback(out->m_context, nullptr, nullptr);
        pa_context_disconnect(out->m_context);
        out->sayNoServer(out->at("no answer"));
    }

    // A quiet while since the last sound ended: the stream is corked.
    static void onQuiet(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        if (out->m_stream && !out->m_corked && out->m_mixer.idle() &&
            pa_stream_get_state(out->m_stream) == PA_STREAM_READY)
            out->cork(true);
    }

    static void onContext(pa_context* context, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            out->m_wasReady = true;
            // Sounds started while the server had not answered yet.
            if (!out->m_mixer.idle()) out->makeStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            out->sayNoServer(out->at(pa_strerror(pa_context_errno(context))));
            break;
        default:
            break;
        }
    }

    void makeStream() {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
        m_stream = pa_stream_new(m_context, "Brixolan sounds", &spec, nullptr);
        if (!m_stream) return sayNoServer(at(pa_strerror(pa_context_errno(m_context))));
        pa_stream_set_state_callback(m_stream, &PulseOutput::onStream, this);
        pa_stream_set_write_callback(m_stream, &PulseOutput::onWrite, this);
        pa_buffer_attr attr;
        attr.maxlength = std::uint32_t(-1);
        attr.tlength = std::uint32_t(kBufferFrames * sizeof(std::int16_t));
        attr.prebuf = std::uint32_t(-1);
        attr.minreq = std::uint32_t(kRequestFrames * sizeof(std::int16_t));
        attr.fragsize = std::uint32_t(-1);
        // Without PA_STREAM_ADJUST_LATENCY: with it, the server would keep
        // only half as much in its device, and wake twice as often.
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            sayNoServer(at(pa_strerror(pa_context_errno(m_context))));
    }

    static void onStream(pa_stream* stream, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            // Sounds started while the stream was being made.
            feed(stream, out);
            break;
        case PA_STREAM_FAILED:
            out->sayNoServer(out->at(pa_strerror(pa_context_errno(out->m_context))));
            break;
        default:
            break;
        }
    }

    static void onWrite(pa_stream* stream, std::size_t, void* self) { feed(stream, self); }

    // Under the client's lock: mixes what the stream asked for, unless
    // nothing plays: then the stream runs dry and stops asking.
    static void feed(pa_stream* stream, void* self) {
        auto* out = static_cast<PulseOutput*>(self);
        std::size_t bytes = pa_stream_writable_size(stream);
        if (bytes == std::size_t(-1)) return;
        while (bytes >= sizeof(std::int16_t) && !out->m_mixer.idle()) {
            void* buffer = nullptr;
            std::size_t size = bytes;
            if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer) break;
            size -= size % sizeof(std::int16_t);
            if (size == 0) {
                pa_stream_cancel_write(stream);
                break;
            }
            out->notify(out->m_mixer.mix(static_cast<std::int16_t*>(buffer), size / sizeof(std::int16_t)));
            pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE);
            bytes -= size;
        }
        // The last sound written: the stream is corked a quiet while after,
        // its buffer long heard.
        if (out->m_mixer.idle() && out->m_quiet)
            pa_context_rttime_restart(out->m_context, out->m_quiet, pa_rtclock_now() + kQuietUsec);
    }

    Mixer m_mixer{kBufferFrames};
    QByteArray m_server;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_answerBound = nullptr;
    pa_time_event* m_quiet = nullptr;
    bool m_corked = false; // under the client's lock
    std::atomic<QObject*> m_notifier{nullptr};
    std::atomic<bool> m_failed{false};
    // The client's thread's.
    bool m_wasReady = false;
    bool m_said = false;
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
    void setVolume(int volume0to100) override { m_voice->volume = qBound(0, volume0to100, 100); }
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
