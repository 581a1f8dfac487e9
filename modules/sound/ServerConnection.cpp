// The output's connection to the sound server: made in the client's
// thread, given up when the server does not answer, said when it goes
// away, made again at the next sound; at the exit the game's sounds leave
// the cache and the client's thread stops.

#include "PulseOutput.h"
#include "ServerAddress.h"

#include <QtGlobal>

#include <cstring>
#include <pulse/error.h>

namespace brixolan::sound {

void PulseOutput::open() {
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

// Under the client's lock: a new connection, the earlier one let go.
void PulseOutput::connect() {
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

void PulseOutput::onConnectAgain(pa_mainloop_api*, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    out->m_connecting = false;
    out->connect();
}

void PulseOutput::onNoAnswer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (out->m_answerBound == event) {
        out->m_answerBound = nullptr;
        api->time_free(event);
    }
    if (out->m_link == Link::Connecting) out->lost(out->at("no answer"));
}

void PulseOutput::onContext(pa_context* context, void* self) {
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
void PulseOutput::onServerInfo(pa_context*, const pa_server_info* info, void* self) {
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

// Under the client's lock: the connection failed or the server went
// away. Every voice ends; the sounds it held are sent again, to the
// next connection, at the next sound: at once when this one had been
// answered, else no sooner than a while. Said when the server went
// away, and when none ever answered; a connection again that failed,
// after either, is not.
void PulseOutput::lost(const QByteArray& why) {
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

// Under the client's lock, or once the client's thread has stopped: the
// connection and what it held go, nothing of it heard any more.
void PulseOutput::dropContext() {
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
void PulseOutput::close() {
    if (m_loop && m_context && m_link == Link::Ready) removeOwnSamples();
    if (m_loop) pa_threaded_mainloop_stop(m_loop);
    if (m_loop) {
        endAll(false);
        dropContext();
        pa_threaded_mainloop_free(std::exchange(m_loop, nullptr));
    }
    m_link = Link::Down;
}

// Said once for the run.
void PulseOutput::sayNoServer(const QByteArray& why) {
    if (std::exchange(m_saidNoServer, true)) return;
    qWarning("brixolan: no sound server %s: the game goes on without sounds until one answers",
             why.constData());
}

// A sound the server would not take, play or answer for: said once for
// the run, each, with the server's reason unless `why` gives it.
void PulseOutput::sayRefused(bool& said, const char* what, const char* why) {
    if (std::exchange(said, true)) return;
    if (!why) why = m_context ? pa_strerror(pa_context_errno(m_context)) : "no connection";
    qWarning("brixolan: the sound server %s %s", what, at(why).constData());
}

} // namespace brixolan::sound
