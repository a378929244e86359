/*
 * Collects ad-unit ids from the banner, interstitial and rewarded tables and turns a network's
 * display name into an adapter number. The id methods only read the tables and build a fresh
 * result on each call, so duplicates stay in.
 */
#include "sdk/ads/networks/refusing/AdsMax.h"

#include "platform/core/Routine.h"

#include <array>
#include <utility>

namespace korvel {

namespace {

// Case-sensitive, in this order.
constexpr std::array<std::pair<std::string_view, int>, 12> kNetworkTypes = {{
    {"Google AdMob", 0},
    {"Facebook", 1},
    {"Unity Ads", 2},
    {"AdColony", 40},
    {"Chartboost", 41},
    {"Fyber", 42},
    {"Google Ad Manager", 43},
    {"InMobis", 44},
    {"IronSource", 3},
    {"Mintegral", 45},
    {"Tapjoy", 46},
    {"Pangle", 47},
}};
constexpr int kUnknownType = 6;

template <class Table>
void appendIds(const Table& table, std::vector<std::string>& ids) {
    for (const auto& record : table)
        for (const auto& item : record->adECPM.list) ids.push_back(item.adsId);
}

} // namespace

std::vector<std::string> AdsMax::getAllAdUnitIds() const {
    std::vector<std::string> ids;
    appendIds(dicPLBanner, ids);
    appendIds(dicPLFull, ids);
    appendIds(dicPLGift, ids);
    return ids;
}

// The comma goes in only once there is text before it: ids "a" and "b" give "a,b", and no ids give
// an empty string.
std::string AdsMax::getAdUnitIdDisableB2B() const {
    std::vector<std::string> ids;
    appendIds(dicPLFull, ids);
    appendIds(dicPLGift, ids);
    std::string joined;
    for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

// Matches by substring, so text around a listed name does no harm: "Facebook Network" gives 1. A
// missing or unlisted name gives kUnknownType.
int AdsMax::getAdsType(const std::optional<std::string>& adsname) {
    if (!adsname) return kUnknownType;
    for (const auto& [name, type] : kNetworkTypes)
        if (adsname->find(name) != std::string::npos) return type;
    return kUnknownType;
}

Routine AdsToponMe::waiAutoFull() {
    co_await seconds(0.5f);
}

Routine AdsToponMe::waiAutoGift() {
    co_await seconds(0.5f);
}

} // namespace korvel
