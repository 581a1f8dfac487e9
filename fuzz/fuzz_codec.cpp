// Feeds arbitrary bytes to the scrambler's decoder under every key of the
// program (and under keys taken from the input), and checks that scrambling
// whatever it decodes gives back a text that decodes to the same bytes.

#include "FuzzSupport.h"
#include "core/values/Scrambler.h"

#include <cstddef>
#include <cstdint>

using namespace brixolan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::silenceAlerts(), true);
    (void)ready;
    if (size == 0) return 0;
    static const QByteArray keys[] = {
        ScramblerKeys::PartieGagnee, ScramblerKeys::PartiePerdue, ScramblerKeys::JoueurATriche,
        ScramblerKeys::CombinaisonVue, ScramblerKeys::Combinaison, ScramblerKeys::PressePapiers,
    };
    const uint8_t selector = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray key;
    QByteArray text = rest;
    if (selector < 6 * 40) {
        key = keys[selector % 6];
    } else {
        // The key comes from the input: its first (selector % 16 + 1) bytes.
        const qsizetype n = qMin<qsizetype>(rest.size(), selector % 16 + 1);
        key = rest.left(n);
        text = rest.mid(n);
    }
    const qint16 kind = qint16(1 + (selector / 6) % 3); // kinds 1 to 3

    const QByteArray decoded = Fncts::CoDecBytes(text, key, false, kind);
    const QByteArray again = Fncts::CoDecBytes(Fncts::CoDecBytes(decoded, key, true, kind), key, false, kind);
    if (again != decoded) __builtin_trap();
    // The text form too: it must never crash on what the decoder gives.
    (void)Fncts::CoDec(QString::fromUtf8(text), QString::fromUtf8(key), false, kind);
    return 0;
}
