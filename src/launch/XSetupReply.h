#pragma once

// An X server's answer to a connection's setup, and to its first request,
// read as Xlib reads them: what Xlib refuses (it aborts the program, or
// leaves it without a display) is refused here first. The bytes come from
// whoever listens at a display's name: nothing in them is trusted. The
// connection asks for the little-endian order, so every reply is in it.

#include <QByteArray>

namespace brixolan::XSetupReply {

// The setup's first 8 bytes, and how many follow them.
inline constexpr qsizetype kPrefixBytes = 8;
qsizetype followingBytes(const QByteArray& prefix);

struct Read {
    enum class Is {
        Accepted,  // a server Xlib takes, with the screen asked for
        Refused,   // the server refuses the client: `words` are its reason
        NoScreen,  // it has no screen of the number asked for
        Malformed, // no X server's answer: `words` say what is wrong
    };
    Is is = Is::Malformed;
    QByteArray words;
};
// The whole reply: the prefix and the bytes that follow it.
Read read(const QByteArray& reply, int screen);

// The first request a client sends once set up, as Xlib's is: QueryExtension
// of BIG-REQUESTS (sequence number 1). Its reply is kRequestReplyBytes long.
QByteArray firstRequest();
inline constexpr qsizetype kRequestReplyBytes = 32;
enum class Answer { Answered, Event, Malformed };
// One 32-byte block read after the setup: the request's reply, an event
// (read past), or anything else.
Answer requestAnswer(const QByteArray& block);

} // namespace brixolan::XSetupReply
