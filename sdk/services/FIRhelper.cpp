/*
 * Queues logged events on the first object created and turns AdMob ad kinds and source names into
 * short labels; an event logged before that object exists is dropped, and the tier, country and
 * paid-ad calls do nothing.
 */
#include "sdk/services/FIRhelper.h"

#include "platform/core/Text.h"

#include <array>

namespace korvel {

Handle<FIRhelper> FIRhelper::Instance;

void FIRhelper::onCreate() {
    if (!Instance) Instance = this;
}

void FIRhelper::logEvent(std::string_view eventName, std::optional<Params> params) {
    if (auto* self = Instance.tryGet()) self->m_queued.push_back({std::string(eventName), std::move(params)});
}

void FIRhelper::checkGroupTier(std::string_view) {}

void FIRhelper::checkcounty() {}

std::string FIRhelper::getAdformatAdmob(int adKind) {
    return adKind == 7 ? "openad" : "full";
}

std::string FIRhelper::getAdsourceAdmob(const std::optional<std::string>& source) {
    if (!source) return "adsource_null";
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kSources = {{
        {"pangle", "pangle"},
        {"applovin", "applovin"},
        {"chartboost", "chartboost"},
        {"facebook", "facebook"},
        {"fyber", "fyber"},
        {"mytarget", "mytarget"},
        {"unity", "unity"},
        {"vungle", "vungle"},
        {"ironsource", "ironsource"},
        {"mintegral", "mintegral"},
        {"google ad manager", "gam"},
        {"admob", "admob"},
    }};
    // Matching is by part of the lowercased name and the first row that fits wins, so "Google Ad
    // Manager" gives "gam". A name that fits no row comes back in lower case, and an empty one
    // stays empty.
    const std::string lower = toLower(*source);
    for (const auto& [part, answer] : kSources)
        if (contains(lower, part)) return std::string(answer);
    return lower;
}

void FIRhelper::logEventAdsPaidAdmob(std::string_view, std::string_view, std::string_view, std::string_view,
                                     std::int64_t, std::int64_t, std::string_view) {}

} // namespace korvel
