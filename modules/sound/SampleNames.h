#pragma once

// The names of the game's sounds in the sound server's sample cache. The
// cache is the server's, shared by every client, and keeps what a client
// uploaded after it has gone: each name says which client uploaded it, so
// that a copy removes its own at exit, and the leftovers of a copy that was
// killed first are told from those of a copy still running. A name is no
// proof (any client may upload under any name): the game marks its own
// sounds with a property of its own, which no other client sets.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace brixolan::sound {

// "brixolan-<client>-<serial>": the server's index of the client, and the
// sound's serial number in that client.
QByteArray sampleName(std::uint32_t client, std::uint32_t serial);

// The property of the game's own sounds in the cache: the index of the
// client that uploaded it, as in the name.
inline constexpr char kOwnerProperty[] = "brixolan.owner";

// The client that uploaded a sound of the cache, when it is the game's own:
// its name says that client and its mark (the property above; null when it
// has none) says the same; nullopt for any other sound.
std::optional<std::uint32_t> sampleOwner(const QByteArray& name, const char* mark);

} // namespace brixolan::sound
