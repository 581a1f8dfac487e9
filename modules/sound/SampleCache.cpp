// The sample cache's road (PulseAudio): each sound uploaded once, at its
// first play, under a name of this client's and marked as the game's, then
// played by name at its voice's volume; removed at the exit.

#include "PulseOutput.h"
#include "SampleNames.h"

#include <pulse/scache.h>

namespace brixolan::sound {

// A cached sound plays the moment the server reads its play, at the
// volume the play carries, and its device takes it whole at once: no
// later kill or volume takes back what it rendered. So the play is
// asked only of a server that has just answered for it: a server that
// stalls meanwhile holds a question, not a sound, and a voice given up,
// stopped or turned up or down before the answer is never heard late
// or at the old volume.
void PulseOutput::playSample(const Voice& voice) {
    const std::uintptr_t token = voice->start;
    pa_operation* operation =
        pa_context_get_server_info(m_context, &PulseOutput::onAnswering, reinterpret_cast<void*>(token));
    if (!operation) return refusePlay(voice);
    pa_operation_unref(operation);
    m_answers.emplace(token, voice);
}

void PulseOutput::refusePlay(const Voice& voice) {
    sayRefused(m_saidNotPlayed, "did not play a sound");
    forget(*voice);
    end(voice);
}

// The server answers: the play, at the volume now in force, unless the
// voice was given up, stopped or started again meanwhile.
void PulseOutput::onAnswering(pa_context* context, const pa_server_info*, void* token) {
    PulseOutput* out = s_output;
    const auto it = out->m_answers.find(reinterpret_cast<std::uintptr_t>(token));
    if (it == out->m_answers.end()) return;
    const Voice voice = it->second;
    if (voice->start != reinterpret_cast<std::uintptr_t>(token) || !voice->playing)
        return void(out->m_answers.erase(it));
    const Upload& upload = out->m_uploads[voice->samples];
    if (!upload.sent) {
        out->m_answers.erase(it);
        return out->play(voice);
    }
    voice->sentVolume = voice->volume;
    const pa_cvolume volume = serverVolume(voice->sentVolume);
    pa_operation* operation = pa_context_play_sample_with_proplist(
        context, upload.name.constData(), nullptr, volume.values[0], nullptr, &PulseOutput::onPlaying, token);
    if (!operation) {
        out->m_answers.erase(it);
        return out->refusePlay(voice);
    }
    pa_operation_unref(operation);
}

// The server's answer to a play: the voice's stream, or none.
void PulseOutput::onPlaying(pa_context* context, std::uint32_t input, void* token) {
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

// The samples, sent under a name of this client's and marked as the
// game's own.
void PulseOutput::send(const std::shared_ptr<const Samples>& samples, Upload& upload) {
    const pa_sample_spec spec{PA_SAMPLE_S16NE, kRate, 1};
    upload.name = sampleName(m_client, ++m_serial);
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, kOwnerProperty, QByteArray::number(m_client).constData());
    upload.stream = pa_stream_new_with_proplist(m_context, upload.name.constData(), &spec, nullptr, props);
    pa_proplist_free(props);
    if (!upload.stream) return refuseUpload(upload);
    m_sending[upload.stream] = samples;
    pa_stream_set_state_callback(upload.stream, &PulseOutput::onUpload, this);
    if (pa_stream_connect_upload(upload.stream, bytes(*samples)) < 0) refuseUpload(upload);
}

void PulseOutput::refuseUpload(Upload& upload) {
    sayRefused(m_saidNotTaken, "would not take a sound");
    if (upload.stream) dropStream(upload);
    for (const Voice& v : std::exchange(upload.waiting, {})) {
        forget(*v);
        end(v);
    }
}

void PulseOutput::dropStream(Upload& upload) {
    pa_stream_set_state_callback(upload.stream, nullptr, nullptr);
    m_sending.erase(upload.stream);
    if (pa_stream_get_state(upload.stream) != PA_STREAM_TERMINATED) pa_stream_disconnect(upload.stream);
    pa_stream_unref(std::exchange(upload.stream, nullptr));
}

void PulseOutput::onUpload(pa_stream* stream, void* self) {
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
            if (v->playing) out->playSample(v);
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

// Interface thread, the client's thread running. The server answers in
// order: the answer to the last removal says every one was done. A
// server that stopped answering is waited for a bounded while.
void PulseOutput::removeOwnSamples() {
    pa_threaded_mainloop_lock(m_loop);
    pa_operation* last = nullptr;
    if (pa_context_get_state(m_context) == PA_CONTEXT_READY)
        for (const auto& [samples, upload] : m_uploads)
            if (upload.sent) {
                done(last);
                last = pa_context_remove_sample(m_context, upload.name.constData(), &PulseOutput::onRemoved,
                                                this);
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

void PulseOutput::onRemoved(pa_context*, int, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->m_loop, 0);
}

void PulseOutput::onRemoveLate(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    out->m_removeLate = true;
    pa_threaded_mainloop_signal(out->m_loop, 0);
}

} // namespace brixolan::sound
