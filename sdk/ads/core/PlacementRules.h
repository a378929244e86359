#pragma once
// The show rules of the placements, read from the JSON rules text ("cf_ads_placement", else the asset
// "cfadsplacement"). Rules are never removed; their per-level counters survive a new parse.

#include "sdk/ads/core/AdTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel {

/// A banner placement's reload settings; nothing creates one.
struct BannerPlacementCf {
    int status = 1;
    int timeAutoReload = 0;
    int timeChangeCl = 20;
};

class PlacementRules {
public:
    static constexpr std::string_view kStoredKey = "cf_ads_placement";
    static constexpr std::string_view kAssetName = "cfadsplacement";

    /// Parses a rules text; an error stops the parse there and is logged, rules filed before stay.
    void parserConfigAdsPlacement(std::string_view data);
    /// Reads the stored text, else the asset, and parses it when it is longer than 3 characters.
    void loadFromStoreOrAsset();
    /// The rule of pl; with dfValue >= 0 a missing one is filed with that flag, else null.
    AdCfPlacement* getCfAdsPlacement(const std::string& pl, int dfValue);
    [[nodiscard]] AdCfPlacement* find(std::string_view pl) const;
    void resetCfAdsPlacement();
    [[nodiscard]] std::size_t size() const { return listAdCf.size(); }

private:
    AdCfPlacement& file(const std::string& name, AdCfPlacement rule);
    std::vector<std::pair<std::string, std::unique_ptr<AdCfPlacement>>> listAdCf;
};

} // namespace korvel
