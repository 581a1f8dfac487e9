// The sound server's other clients that bench_waits compares the game's
// output with, in a process of their own:
//
//   server_client bare                    connects and holds nothing open
//   server_client samples N GAP_MS MS     uploads one sound of MS ms to the
//                                         server's sample cache, then plays it
//                                         N times by name, GAP_MS apart, each
//                                         waited for through the server's
//                                         notice that its stream went
//   server_client streams N GAP_MS MS     plays one sound of MS ms N times,
//                                         GAP_MS apart, each on a stream of
//                                         its own, written whole and drained
//
// The server is PULSE_SERVER's. It prints "ready" once connected (and the
// sound uploaded), reads a line from stdin, then plays and prints "played",
// then its own CPU per sound in ms (every thread's); it ends at the end of
// stdin.

#include <pulse/pulseaudio.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

pa_threaded_mainloop* g_loop = nullptr;
pa_context* g_context = nullptr;
std::uint32_t g_playing = PA_INVALID_INDEX;
bool g_ended = false;

void wake(pa_context*, void*) { pa_threaded_mainloop_signal(g_loop, 0); }
void streamWake(pa_stream*, void*) { pa_threaded_mainloop_signal(g_loop, 0); }
void done(pa_context*, int, void*) { pa_threaded_mainloop_signal(g_loop, 0); }

void onPlayed(pa_context*, std::uint32_t index, void*) {
    g_playing = index;
    pa_threaded_mainloop_signal(g_loop, 0);
}

void onEvent(pa_context*, pa_subscription_event_type_t type, std::uint32_t index, void*) {
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE && index == g_playing) {
        g_ended = true;
        pa_threaded_mainloop_signal(g_loop, 0);
    }
}

void waitFor(pa_operation* operation) {
    while (operation && pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(g_loop);
    if (operation) pa_operation_unref(operation);
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

std::vector<std::int16_t> tone(int ms) {
    std::vector<std::int16_t> samples(std::size_t(44100) * ms / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(8000 * std::sin(double(i) * 0.06));
    return samples;
}

// Under the loop's lock: the sound on a stream of its own, to its end.
bool playOnAStream(const std::vector<std::int16_t>& samples) {
    const pa_sample_spec spec{PA_SAMPLE_S16NE, 44100, 1};
    pa_stream* stream = pa_stream_new(g_context, "sound", &spec, nullptr);
    pa_stream_set_state_callback(stream, streamWake, nullptr);
    const auto whole = std::uint32_t(samples.size() * sizeof(std::int16_t));
    const pa_buffer_attr attr{std::uint32_t(-1), whole, 0, std::uint32_t(-1), std::uint32_t(-1)};
    if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        return false;
    while (pa_stream_get_state(stream) == PA_STREAM_CREATING)
        pa_threaded_mainloop_wait(g_loop);
    const bool ready = pa_stream_get_state(stream) == PA_STREAM_READY;
    if (ready) {
        pa_stream_write(stream, samples.data(), whole, nullptr, 0, PA_SEEK_RELATIVE);
        pa_operation* drained = pa_stream_drain(
            stream, [](pa_stream*, int, void*) { pa_threaded_mainloop_signal(g_loop, 0); }, nullptr);
        waitFor(drained);
        pa_stream_disconnect(stream);
    }
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_unref(stream);
    return ready;
}

// Under the loop's lock.
bool upload(int ms) {
    const pa_sample_spec spec{PA_SAMPLE_S16NE, 44100, 1};
    const std::vector<std::int16_t> tone = ::tone(ms);
    pa_stream* stream = pa_stream_new(g_context, "sound", &spec, nullptr);
    pa_stream_set_state_callback(stream, streamWake, nullptr);
    if (pa_stream_connect_upload(stream, tone.size() * sizeof(std::int16_t)) < 0) return false;
    while (pa_stream_get_state(stream) == PA_STREAM_CREATING) pa_threaded_mainloop_wait(g_loop);
    pa_stream_write(stream, tone.data(), tone.size() * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    pa_stream_finish_upload(stream);
    while (pa_stream_get_state(stream) == PA_STREAM_READY) pa_threaded_mainloop_wait(g_loop);
    const bool uploaded = pa_stream_get_state(stream) == PA_STREAM_TERMINATED;
    pa_stream_unref(stream);
    return uploaded;
}

} // namespace

int main(int argc, char** argv) {
    const bool samples = argc == 5 && std::strcmp(argv[1], "samples") == 0;
    const bool streams = argc == 5 && std::strcmp(argv[1], "streams") == 0;
    if (!samples && !streams && !(argc == 2 && std::strcmp(argv[1], "bare") == 0)) {
        std::fprintf(stderr, "usage: server_client bare | samples N GAP_MS MS | streams N GAP_MS MS\n");
        return 2;
    }
    g_loop = pa_threaded_mainloop_new();
    g_context = pa_context_new(pa_threaded_mainloop_get_api(g_loop), "server_client");
    pa_context_set_state_callback(g_context, wake, nullptr);
    if (pa_context_connect(g_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return 1;
    pa_threaded_mainloop_lock(g_loop);
    pa_threaded_mainloop_start(g_loop);
    while (PA_CONTEXT_IS_GOOD(pa_context_get_state(g_context)) &&
           pa_context_get_state(g_context) != PA_CONTEXT_READY)
        pa_threaded_mainloop_wait(g_loop);
    if (pa_context_get_state(g_context) != PA_CONTEXT_READY) return 1;
    if (samples) {
        pa_context_set_subscribe_callback(g_context, onEvent, nullptr);
        waitFor(pa_context_subscribe(g_context, PA_SUBSCRIPTION_MASK_SINK_INPUT, done, nullptr));
        if (!upload(std::atoi(argv[4]))) return 1;
    }
    pa_threaded_mainloop_unlock(g_loop);
    std::cout << "ready" << std::endl;
    std::string line;
    if (!std::getline(std::cin, line)) return 0;
    const double cpu0 = cpuMs();
    const int sounds = argc == 5 ? std::atoi(argv[2]) : 0;
    if (streams) {
        const std::vector<std::int16_t> sound = tone(std::atoi(argv[4]));
        for (int i = 0; i < sounds; ++i) {
            pa_threaded_mainloop_lock(g_loop);
            const bool played = playOnAStream(sound);
            pa_threaded_mainloop_unlock(g_loop);
            if (!played) return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
        }
    }
    if (samples) {
        for (int i = 0, n = std::atoi(argv[2]); i < n; ++i) {
            pa_threaded_mainloop_lock(g_loop);
            g_playing = PA_INVALID_INDEX;
            g_ended = false;
            waitFor(pa_context_play_sample_with_proplist(g_context, "sound", nullptr, PA_VOLUME_NORM, nullptr,
                                                         onPlayed, nullptr));
            while (g_playing != PA_INVALID_INDEX && !g_ended)
                pa_threaded_mainloop_wait(g_loop);
            pa_threaded_mainloop_unlock(g_loop);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
        }
    }
    std::cout << "played" << std::endl;
    std::cout << (sounds > 0 ? (cpuMs() - cpu0) / sounds : 0) << std::endl;
    while (std::getline(std::cin, line)) {
    }
    pa_threaded_mainloop_stop(g_loop);
    pa_context_disconnect(g_context);
    pa_context_unref(g_context);
    pa_threaded_mainloop_free(g_loop);
    return 0;
}
