/*
 * Builds and reads cache names "brixolan-<client>-<serial>": sampleOwner returns the client only
 * when both fields are canonical unsigned 32-bit decimals and the mark, parsed alike, names the
 * same client.
 */
#include "SampleNames.h"

#include <QList>

namespace brixolan::sound {

namespace {
constexpr char kPrefix[] = "brixolan-";

// A decimal number of 32 bits, without sign, blank or leading zero.
std::optional<std::uint32_t> index(const QByteArray& digits) {
    if (digits.isEmpty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok);
    if (!ok || value > 0xffffffffULL) return std::nullopt;
    return std::uint32_t(value);
}
} // namespace

QByteArray sampleName(std::uint32_t client, std::uint32_t serial) {
    return kPrefix + QByteArray::number(client) + '-' + QByteArray::number(serial);
}

std::optional<std::uint32_t> sampleOwner(const QByteArray& name, const char* mark) {
    if (!name.startsWith(kPrefix) || !mark) return std::nullopt;
    // sizeof counts the closing NUL, so minus one skips the nine prefix characters: "brixolan-7-3"
    // leaves "7-3", split into "7" and "3"; any third dash fails.
    const QList<QByteArray> parts = name.mid(int(sizeof kPrefix) - 1).split('-');
    if (parts.size() != 2 || !index(parts[1])) return std::nullopt;
    const std::optional<std::uint32_t> owner = index(parts[0]);
    if (!owner || index(QByteArray(mark)) != owner) return std::nullopt;
    return owner;
}

} // namespace brixolan::sound
