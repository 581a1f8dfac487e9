// Feeds arbitrary bytes to the reader of a Wayland compositor's answer, as
// the launch's look takes it from whoever listens at a display's name:
// message after message, each sized by its header, until the look would
// stop. Checks that a size taken is one libwayland takes, and that what is
// said of an error is one short printable line.

#include "launch/PeerWords.h"
#include "launch/WaylandReply.h"

#include <cstddef>
#include <cstdint>

using namespace brixolan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray stream(reinterpret_cast<const char*>(data), qsizetype(size));
    for (qsizetype at = 0; at + WaylandReply::kHeaderBytes <= stream.size();) {
        const qsizetype bytes = WaylandReply::messageBytes(stream.mid(at, WaylandReply::kHeaderBytes));
        if (bytes == 0) break;
        if (bytes < WaylandReply::kHeaderBytes || bytes > WaylandReply::kMaxMessageBytes || bytes % 4)
            __builtin_trap();
        const QByteArray message = stream.mid(at, bytes);
        if (message.size() < bytes) break;
        const WaylandReply::Event event = WaylandReply::read(message);
        const QByteArray said = PeerWords::said(event.words);
        if (said.size() > PeerWords::kMaxChars) __builtin_trap();
        for (const char c : said)
            if (c < 0x20 || c > 0x7e) __builtin_trap();
        if (event.is == WaylandReply::Event::Is::Malformed || event.is == WaylandReply::Event::Is::Error)
            break;
        at += bytes;
    }
    return 0;
}
