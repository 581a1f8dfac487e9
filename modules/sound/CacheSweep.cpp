// The sweep, at each connection, of the game's sounds that copies killed
// before their exit left in the cache: those named and marked as the
// game's, of a client no longer connected; no other sound is touched.

#include "PulseOutput.h"
#include "SampleNames.h"

#include <pulse/scache.h>

namespace brixolan::sound {

// The game's sounds that copies killed before their exit left in the
// cache: those marked as the game's, of a client no longer connected,
// go.
void PulseOutput::sweep() {
    m_leftovers.clear();
    done(pa_context_get_sample_info_list(m_context, &PulseOutput::onSample, this));
}

void PulseOutput::onSample(pa_context* context, const pa_sample_info* info, int eol, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (eol == 0 && info && info->name) {
        const char* mark = info->proplist ? pa_proplist_gets(info->proplist, kOwnerProperty) : nullptr;
        const std::optional<std::uint32_t> owner = sampleOwner(QByteArray(info->name), mark);
        if (owner && *owner != out->m_client) out->m_leftovers.emplace_back(info->name, *owner);
    } else if (eol > 0 && !out->m_leftovers.empty()) {
        out->m_clients.clear();
        done(pa_context_get_client_info_list(context, &PulseOutput::onClient, self));
    }
}

void PulseOutput::onClient(pa_context* context, const pa_client_info* info, int eol, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (eol == 0 && info) {
        out->m_clients.insert(info->index);
    } else if (eol > 0) {
        for (const auto& [name, owner] : std::exchange(out->m_leftovers, {}))
            if (!out->m_clients.count(owner))
                done(pa_context_remove_sample(context, name.constData(), nullptr, nullptr));
    }
}

} // namespace brixolan::sound
