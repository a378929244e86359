#pragma once
// What both in-scene managers share: the registry of providers by type code, the remote rotation parser and the
// consent fan-out.

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Utf8.h"
#include "sdk/core/PlayerPrefsBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

template <class P>
class ProviderRegistry {
public:
    using CodeOf = std::int32_t (*)(const P&);

    explicit ProviderRegistry(CodeOf codeOf) : m_codeOf(codeOf) {}

    /// Registers the scene list in order. An empty slot or a repeated type is logged and skipped: the first wins.
    void build(const std::vector<Handle<P>>& scene, std::map<std::int32_t, Handle<P>>& registry,
               std::string_view tag) const {
        registry.clear();
        for (std::size_t i = 0; i < scene.size(); ++i) {
            const P* provider = scene[i].tryGet();
            if (!provider) {
                Log::info(fmt::format("korvelsdk: {} provider slot {} is empty, skipped", tag, i));
                continue;
            }
            const std::int32_t code = m_codeOf(*provider);
            if (registry.contains(code)) {
                Log::info(fmt::format("korvelsdk: {} provider type {} repeated, the first one kept", tag, code));
                continue;
            }
            registry[code] = scene[i];
        }
    }

    /// The registered providers, in the scene list's order.
    std::vector<P*> inOrder(const std::vector<Handle<P>>& scene,
                            const std::map<std::int32_t, Handle<P>>& registry) const {
        std::vector<P*> ordered;
        for (const auto& res : scene)
            if (P* p = res.tryGet())
                if (auto found = registry.find(m_codeOf(*p));
                    found != registry.end() && found->second.tryGet() == p &&
                    std::find(ordered.begin(), ordered.end(), p) == ordered.end())
                    ordered.push_back(p);
        return ordered;
    }

    /// The codes of a comma list that name registered providers, repeats kept. A text with no piece at all gives
    /// every scene provider instead; a list whose pieces are all dropped gives none.
    std::vector<std::int32_t> rotation(const std::string& text, const std::vector<Handle<P>>& scene,
                                       const std::map<std::int32_t, Handle<P>>& registry) const {
        std::vector<std::int32_t> codes;
        const auto pieces = split(text, ',', SplitMode::DropEmpty);
        if (pieces.empty()) {
            // Only the providers that were registered: a skipped repeat of a type does not take a second turn.
            for (const auto& res : scene)
                if (const P* p = res.tryGet())
                    if (auto found = registry.find(m_codeOf(*p));
                        found != registry.end() && found->second.tryGet() == p)
                        codes.push_back(m_codeOf(*p));
            return codes;
        }
        for (const auto& piece : pieces)
            if (auto code = parseInt(piece); code && registry.contains(*code)) codes.push_back(*code);
        return codes;
    }

private:
    CodeOf m_codeOf;
};

/// The consent answer to every provider: state 0 is the form's step; state 1 with a text of more than 5 characters
/// is stored for the clients' next start and handed over; anything else is ignored.
template <class P>
void fanOutConsent(int state, const std::string& des, const std::vector<P*>& providers) {
    constexpr std::size_t kMinConsentLength = 5;
    if (state == 0) {
        for (P* provider : providers) provider->onShowCmpNative();
    } else if (state == 1 && utf8::length(des) > kMinConsentLength) {
        PlayerPrefsBase::Instance().setString("mem_iab_tcv2", des);
        for (P* provider : providers) provider->onCMPOK(des);
    }
}

} // namespace korvel
