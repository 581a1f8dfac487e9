#pragma once

// The names of the game's sounds in the sound server's sample cache. The
// cache is the server's, shared by every client, and keeps what a client
// uploaded after it has gone: each name says which client uploaded it, so
// that a copy removes its own at exit, and the leftovers of a copy that was
// killed first are told from those of a copy still running.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace brixolan::sound {

// "brixolan-<client>-<serial>": the server's index of the client, and the
// sound's serial number in that client.
QByteArray sampleName(std::uint32_t client, std::uint32_t serial);

// The client a name of the game's says uploaded it; nullopt for any other
// name.
std::optional<std::uint32_t> sampleOwner(const QByteArray& name);

} // namespace brixolan::sound
