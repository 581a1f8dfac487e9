#include "launch/XSetupReply.h"

#include <QtEndian>

namespace brixolan::XSetupReply {

namespace {

// The sizes of the setup's parts (X11 protocol, "Connection Setup").
constexpr qsizetype kSetupBytes = 32;  // after the prefix, before the vendor
constexpr qsizetype kFormatBytes = 8;  // a pixmap format
constexpr qsizetype kScreenBytes = 40; // a root window
constexpr qsizetype kDepthBytes = 8;   // an allowed depth
constexpr qsizetype kVisualBytes = 24; // a visual type
// Xlib refuses a longer vendor string.
constexpr int kMaxVendorBytes = 256;

uint u8(const QByteArray& bytes, qsizetype at) {
    return uchar(bytes[at]);
}
uint u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

qsizetype pad4(qsizetype n) {
    return (n + 3) & ~qsizetype(3);
}

Read malformed(const char* what) {
    return {Read::Is::Malformed, what};
}

} // namespace

qsizetype followingBytes(const QByteArray& prefix) {
    if (prefix.size() < kPrefixBytes) return 0;
    return 4 * qsizetype(u16(prefix, 6));
}

Read read(const QByteArray& reply, int screen) {
    if (reply.size() < kPrefixBytes || reply.size() != kPrefixBytes + followingBytes(reply))
        return malformed("a setup reply of the wrong length");
    switch (u8(reply, 0)) {
    case 0: // Failed: the reason's length in byte 1
        return {Read::Is::Refused, reply.mid(kPrefixBytes, u8(reply, 1))};
    case 2: // Authenticate
        return {Read::Is::Refused, reply.mid(kPrefixBytes)};
    case 1:
        break;
    default:
        return malformed("a setup reply of no known kind");
    }
    if (u16(reply, 2) != 11) return malformed("a protocol version other than 11");
    // As Xlib walks it: every part within the length given, and the length
    // taken whole.
    const qsizetype length = reply.size();
    qsizetype at = kPrefixBytes;
    if (length < at + kSetupBytes) return malformed("a setup too short");
    const quint32 resourceMask = u32(reply, at + 8);
    const int vendor = int(u16(reply, at + 16));
    const int screens = int(u8(reply, at + 20));
    const int formats = int(u8(reply, at + 21));
    if (resourceMask == 0) return malformed("no resource ids");
    if (vendor > kMaxVendorBytes) return malformed("a vendor name too long");
    at += kSetupBytes + pad4(vendor) + formats * kFormatBytes;
    if (at > length) return malformed("a setup shorter than its parts");
    for (int s = 0; s < screens; ++s) {
        if (at + kScreenBytes > length) return malformed("a setup shorter than its parts");
        const int depths = int(u8(reply, at + 39));
        at += kScreenBytes;
        for (int d = 0; d < depths; ++d) {
            if (at + kDepthBytes > length) return malformed("a setup shorter than its parts");
            const qsizetype visuals = u16(reply, at + 2);
            at += kDepthBytes + visuals * kVisualBytes;
            if (at > length) return malformed("a setup shorter than its parts");
        }
    }
    if (at != length) return malformed("a setup longer than its parts");
    if (screen >= screens) return {Read::Is::NoScreen, {}};
    return {Read::Is::Accepted, {}};
}

QByteArray firstRequest() {
    // QueryExtension (98), 5 words: the name's length, then the name padded.
    const QByteArray name = "BIG-REQUESTS";
    QByteArray request;
    request += char(98);
    request += char(0);
    request += char(5);
    request += char(0);
    request += char(name.size());
    request += char(0);
    request += QByteArray(2, '\0');
    request += name;
    return request;
}

Answer requestAnswer(const QByteArray& block) {
    if (block.size() != kRequestReplyBytes) return Answer::Malformed;
    const uint kind = u8(block, 0);
    // A reply to sequence 1, with nothing beyond its 32 bytes.
    if (kind == 1) return u16(block, 2) == 1 && u32(block, 4) == 0 ? Answer::Answered : Answer::Malformed;
    // An error (0) answers no request the client can go on from; a generic
    // event (35) is longer than a block, and none was asked for. Any other
    // event (the top bit saying a client sent it) is read past.
    return kind == 0 || (kind & 0x7f) == 35 ? Answer::Malformed : Answer::Event;
}

} // namespace brixolan::XSetupReply
