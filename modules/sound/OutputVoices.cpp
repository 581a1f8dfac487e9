// The voices' starts, stops, volumes and ends, on either road: each ends
// at its length after the server started it, at the server's notice that
// its stream went, or when the server is given up.

#include "PulseOutput.h"

#include <QMetaObject>
#include <QtGlobal>

namespace brixolan::sound {

bool PulseOutput::start(const Voice& voice) {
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

void PulseOutput::stop(const Voice& voice) {
    if (!m_loop) return;
    pa_threaded_mainloop_lock(m_loop);
    forget(*voice);
    voice->start = ++m_starts; // an answer still to come is let go
    const bool was = voice->playing.exchange(false);
    pa_threaded_mainloop_unlock(m_loop);
    if (was) notify({voice});
}

// The volume of a voice that plays changes on the server too.
void PulseOutput::setVolume(const Voice& voice, int volume0to100) {
    voice->volume = std::clamp(volume0to100, 0, 100);
    if (!m_loop) return;
    pa_threaded_mainloop_lock(m_loop);
    if (voice->input != PA_INVALID_INDEX) setInputVolume(voice->input, voice->volume);
    pa_threaded_mainloop_unlock(m_loop);
}

// Under the client's lock, the server ready: the voice's sound played.
void PulseOutput::play(const Voice& voice) {
    if (m_ownStreams) return playOnStream(voice);
    Upload& upload = m_uploads[voice->samples];
    if (upload.sent) return playSample(voice);
    if (std::find(upload.waiting.begin(), upload.waiting.end(), voice) == upload.waiting.end())
        upload.waiting.push_back(voice);
    if (!upload.stream) send(voice->samples, upload);
}

// Under the client's lock: the voice's sound on the server, if it has
// one, goes, and so does the end it was given.
void PulseOutput::forget(VoiceState& voice) {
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
void PulseOutput::endAt(const Voice& voice, pa_usec_t usec) {
    if (!m_context) return;
    const pa_usec_t when = pa_rtclock_now() + usec;
    if (voice->end)
        pa_context_rttime_restart(m_context, voice->end, when);
    else
        voice->end = pa_context_rttime_new(m_context, when, &PulseOutput::onEnd, this);
    if (voice->end) m_ends[voice->end] = {voice, voice->start};
}

void PulseOutput::onEnd(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self) {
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
void PulseOutput::answered(const Voice& voice) {
    voice->answered = true;
    endAt(voice, length(*voice->samples) + kHeardUsec);
}

void PulseOutput::end(const Voice& voice) {
    voice->input = PA_INVALID_INDEX;
    if (voice->playing.exchange(false)) notify({voice});
}

// Every voice that plays or waits to ends, told when `tell`; the
// sounds the server plays meanwhile are left to it.
void PulseOutput::endAll(bool tell) {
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
void PulseOutput::notify(const std::vector<Voice>& ended) {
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
void PulseOutput::setInputVolume(std::uint32_t input, int volume0to100) {
    const pa_cvolume volume = serverVolume(volume0to100);
    done(pa_context_set_sink_input_volume(m_context, input, &volume, nullptr, nullptr));
}

// The server's notices: a voice ends when its stream goes, if its
// length has not passed first. A server lets a sound's stream go only
// once it cannot take its samples back from its device: on a null
// output that renders 2 s ahead, up to 2 s after they were heard.
void PulseOutput::onEvent(pa_context*, pa_subscription_event_type_t type, std::uint32_t input, void* self) {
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

} // namespace brixolan::sound
