/*
 * Fills the placement tables of the refusing adapter. InitAds chooses the source of each table:
 * with type 0 the banner tables come from the configuration lists, with any other type from the
 * adapter's own banner ids, while the interstitial and rewarded tables are rebuilt on each call.
 * fillTable does the shared work of cutting a list at '#', adding its entries before the built-in
 * one, and keeping a bad entry from stopping the remaining tables.
 */
#include "sdk/ads/admob/AdsAdmob.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"

#include <exception>

namespace korvel {

// With builtInAlone false, a null or empty list leaves the table empty; with true, the built-in
// entry is added even then. A list "a#b" calls add("a", true), add("b", true) and then
// add(builtIn, false).
void AdsAdmob::fillTable(std::string_view what, const std::optional<std::string>& list, std::string_view builtIn,
                         const std::function<void(const std::string&, bool)>& add, bool builtInAlone) {
    if (builtInAlone)
        Log::info("ads admob {}{}", what, list.value_or(""));
    else
        Log::info("korvelsdk: ads admob{} {}{}", adsType, what, list.value_or(""));
    // A bad entry is logged like the other tables' errors; the table keeps what was added before it.
    try {
        const bool listed = list && !list->empty();
        if (!listed && !builtInAlone) return;
        if (listed)
            for (const auto& entry : split(*list, '#')) add(entry, true);
        // Reached only when no listed entry threw, so a bad entry also keeps the built-in one out
        // of the table.
        add(std::string(builtIn), false);
    } catch (const std::exception& error) {
        const std::string_view table = !builtInAlone                                ? what
                                       : what.starts_with("init stepFloorECPMFull") ? "initFull"
                                                                                    : "initgift";
        Log::info("korvelsdk: ads admob {} ex={}", table, error.what());
    }
}

void AdsAdmob::InitAds() {
    const auto* helper = advhelper.tryGet();
    const ObjectAdsCf config = helper ? helper->currConfig() : ObjectAdsCf();
    if (adsType != 0) {
        dicPLBanner.clear(), dicPLCl.clear(), dicPLRect.clear();
        addAdPlacement(dicPLBanner, "full_default,-1," + bannerId, false);
        addAdPlacement(dicPLCl, "full_default,-1," + bannerCollapseId, false);
    } else {
        // A rebuild would clear the record whose load is still running, so the banner tables stay
        // as they are and waitReinitBanner notes the postponed rebuild. Without a helper there is
        // no placement to look up, and the tables are rebuilt at once.
        const auto* loading = helper ? getPlBanner(helper->banner().memPlacementBn(), 0) : nullptr;
        if (loading && loading->isLoading) {
            waitReinitBanner = true;
            Log::info("korvelsdk: ads admob{} bn initBanner waitReinitBanner isprocessing", adsType);
        } else {
            dicPLBanner.clear(), dicPLCl.clear(), dicPLRect.clear();
            fillTable(
                "bn adCfPlacementBanner=", config.adCfPlacementBanner,
                "bn_default,-1,ca-app-pub-7160212873120048/2000000000",
                [&](const std::string& e, bool r) { addAdPlacement(dicPLBanner, e, r); }, false);
            fillTable(
                "cl adCfPlacementCollapse=", config.adCfPlacementCollapse, "cl_default,-1,",
                [&](const std::string& e, bool r) { addAdPlacement(dicPLCl, e, r); }, false);
            fillTable(
                "rect adCfPlacementRect=", config.adCfPlacementRect, "rect_default,-1,",
                [&](const std::string& e, bool r) { addAdPlacement(dicPLRect, e, r); }, false);
        }
    }
    dicPLFull.clear();
    fillTable(
        "init stepFloorECPMFull=", config.adCfPlacementFull, "full_default,-1,ca-app-pub-7160212873120048/2000000004",
        [&](const std::string& e, bool r) { addAdPlacement(dicPLFull, e, r); }, true);
    dicPLGift.clear();
    fillTable(
        "init adCfPlacementGift=", config.adCfPlacementGift, "gift_default,-1,ca-app-pub-7160212873120048/2000000005",
        [&](const std::string& e, bool r) { addAdPlacement(dicPLGift, e, r); }, true);
    fullAdNetwork = giftAdNetwork = "admob";
}

} // namespace korvel
