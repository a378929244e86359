#pragma once
// Small things every network adapter reads the same way.

#include "sdk/ads/core/AdPlacement.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class AdsBase;

/// The stored percentage of the estimated native full-screen revenue that is reported.
inline constexpr std::string_view kFbPerPostKey = "fb_mem_per_post";
inline constexpr int kFbPerPostDefault = 5;

/// The placement the game last declared; "" without the SDK manager.
[[nodiscard]] std::string currentPlacement();

/// The mediation's banner orientation as the plugins take it; 0 without the controller.
[[nodiscard]] int bannerOrientation(const AdsBase& adapter);

/// A banner load request: the record keeps the newest callback and, unless a walk is running, starts a new one at
/// the top floor for this placement. True when the caller is to take the walk's first step.
[[nodiscard]] bool beginBannerWalk(AdPlacementBase& record, const std::string& placement, AdCallBack cb);

/// The integer of one field of a split setting, or the fallback when it is missing or does not parse.
[[nodiscard]] int intOr(const std::vector<std::string>& pieces, std::size_t index, int fallback);

/// The click settings of a native full-screen plugin: five integers (a field that does not parse takes its
/// fallback) and a flag, 1 unless a sixth field says otherwise; none with fewer than five fields.
struct ClickSettings {
    int v[6];
};
[[nodiscard]] bool parseClickSettings(const std::string& text, const int (&fallbacks)[5], ClickSettings& out);

/// The excluded-area settings: rows (fallback 4), columns (fallback 5) and the area text; none with fewer than three
/// fields.
struct AreaSettings {
    int rows = 4, columns = 5;
    std::string area;
};
[[nodiscard]] bool parseAreaSettings(const std::string& text, AreaSettings& out);

} // namespace korvel
