// Feeds arbitrary bytes to the reader of an X server's setup reply and of
// the replies after it, as the launch's look takes them from whoever listens
// at a display's name: the first byte is the screen asked for, the rest the
// stream, cut where the look cuts it. Checks that what is said of it is one
// short printable line, and that a setup taken has the screen asked for.

#include "launch/PeerWords.h"
#include "launch/XSetupReply.h"

#include <cstddef>
#include <cstdint>

using namespace brixolan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int screen = data[0] % 4;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray reply = stream.left(XSetupReply::kPrefixBytes);
    if (reply.size() < XSetupReply::kPrefixBytes) return 0;
    const qsizetype following = XSetupReply::followingBytes(reply);
    if (following < 0 || following > 4 * 0xffff) __builtin_trap();
    reply += stream.mid(XSetupReply::kPrefixBytes, following);
    const XSetupReply::Read read = XSetupReply::read(reply, screen);
    const QByteArray said = PeerWords::said(read.words);
    if (said.size() > PeerWords::kMaxChars || said.contains('\n')) __builtin_trap();
    for (const char c : said)
        if (c < 0x20 || c > 0x7e) __builtin_trap();
    if (read.is == XSetupReply::Read::Is::Accepted) {
        // Whole, and with more screens than the one asked for.
        if (reply.size() != XSetupReply::kPrefixBytes + following || reply[0] != 1) __builtin_trap();
        if (uchar(reply[28]) <= screen) __builtin_trap();
    }
    for (qsizetype at = reply.size();; at += XSetupReply::kRequestReplyBytes) {
        const QByteArray block = stream.mid(at, XSetupReply::kRequestReplyBytes);
        if (block.size() < XSetupReply::kRequestReplyBytes) break;
        const XSetupReply::Answer answer = XSetupReply::requestAnswer(block);
        if (answer == XSetupReply::Answer::Answered && block[0] != 1) __builtin_trap();
        if (answer != XSetupReply::Answer::Event) break;
    }
    return 0;
}
