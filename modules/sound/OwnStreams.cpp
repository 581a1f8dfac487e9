// The road of the game's own streams (PipeWire's PulseAudio service, which
// plays a cached sound at full level): each sound on a stream of its own,
// corked until its volume is set, then drained and let go.

#include "PulseOutput.h"

namespace brixolan::sound {

// Corked until the server answered that its volume is set: never heard
// louder than asked.
void PulseOutput::playOnStream(const Voice& voice) {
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
    if (pa_stream_connect_playback(voice->stream, nullptr, &attr, PA_STREAM_START_CORKED, nullptr, nullptr) <
        0) {
        sayRefused(m_saidNotPlayed, "did not play a sound");
        forget(*voice);
        end(voice);
    }
}

// Under the client's lock: the stream goes, and whatever it still held
// with it; one the server has not answered yet goes once it does.
void PulseOutput::dropVoiceStream(VoiceState& voice) {
    pa_stream* stream = std::exchange(voice.stream, nullptr);
    m_voiceStreams.erase(stream);
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING)
        return pa_stream_set_state_callback(stream, &PulseOutput::onDropped, nullptr);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    if (pa_stream_get_state(stream) == PA_STREAM_READY) pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

void PulseOutput::onDropped(pa_stream* stream, void*) {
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

void PulseOutput::onVoiceStream(pa_stream* stream, void* self) {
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
                                              &PulseOutput::onStreamVolume, reinterpret_cast<void*>(token)));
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
void PulseOutput::onStreamVolume(pa_context*, int, void* token) {
    PulseOutput* out = s_output;
    const auto it = out->m_answers.find(reinterpret_cast<std::uintptr_t>(token));
    if (it == out->m_answers.end()) return;
    const Voice voice = std::move(it->second);
    out->m_answers.erase(it);
    if (voice->start != reinterpret_cast<std::uintptr_t>(token) || !voice->playing || !voice->stream) return;
    done(pa_stream_cork(voice->stream, 0, nullptr, nullptr));
    done(pa_stream_drain(voice->stream, &PulseOutput::onDrained, out));
    out->answered(voice);
}

void PulseOutput::onDrained(pa_stream* stream, int, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    const auto it = out->m_voiceStreams.find(stream);
    if (it == out->m_voiceStreams.end()) return;
    const Voice voice = it->second;
    if (voice->input != PA_INVALID_INDEX) out->m_inputs.erase(voice->input);
    out->forget(*voice);
    out->end(voice);
}

} // namespace brixolan::sound
