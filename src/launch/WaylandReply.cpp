/*
 * Reads a compositor's bytes as Wayland messages and builds the one request they answer.
 * messageBytes() sizes a message from its header, and read() sorts one whole message into the
 * callback's done, its id's release, the display's error with its text, or malformed.
 */
#include "launch/WaylandReply.h"

#include <cstdint>
#include <cstring>

namespace brixolan::WaylandReply {

namespace {

// The objects: the display is 1, the look's callback 2.
constexpr uint32_t kDisplay = 1;
constexpr uint32_t kCallback = 2;
// wl_display's events.
constexpr uint32_t kError = 0;
constexpr uint32_t kDeleteId = 1;
// wl_callback's.
constexpr uint32_t kDone = 0;

// Reads a native-order word at any offset, with memcpy so the offset need not be aligned. The
// caller checks that four bytes lie there.
uint32_t word(const QByteArray& bytes, qsizetype at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

} // namespace

qsizetype messageBytes(const QByteArray& header) {
    if (header.size() < kHeaderBytes) return 0;
    // The upper 16 bits of the second word hold the size and the lower 16 the opcode, so
    // 0x000c0000 gives 12.
    const qsizetype size = qsizetype(word(header, 4) >> 16);
    if (size < kHeaderBytes || size > kMaxMessageBytes || size % 4 != 0) return 0;
    return size;
}

Event read(const QByteArray& message) {
    const qsizetype size = messageBytes(message);
    if (size == 0 || message.size() != size) return {};
    const uint32_t object = word(message, 0);
    const uint32_t opcode = word(message, 4) & 0xffff;
    if (object == kCallback && opcode == kDone && size == 12) return {Event::Is::Done, {}};
    if (object != kDisplay) return {};
    if (opcode == kDeleteId && size == 12)
        return {word(message, 8) == kCallback ? Event::Is::Released : Event::Is::Malformed, {}};
    // The failed object, the error's code, then its message: a string's
    // length (its NUL counted), its bytes padded to a word.
    if (opcode != kError || size < 20) return {};
    // For example, "abcde" gives length 6 with its NUL, padded to 8, so the size must be 28. The
    // text kept drops the NUL.
    const qsizetype length = qsizetype(word(message, 16));
    if (length == 0) return {Event::Is::Error, {}};
    if (length > size - 20 || ((length + 3) & ~qsizetype(3)) != size - 20 || message[20 + length - 1] != '\0')
        return {};
    return {Event::Is::Error, message.mid(20, length - 1)};
}

QByteArray syncRequest() {
    // Object 1, then size 12 in the upper half with opcode 0 (sync), then the new callback's id 2.
    const uint32_t words[] = {kDisplay, (12u << 16) | 0u, kCallback};
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words);
}

} // namespace brixolan::WaylandReply
