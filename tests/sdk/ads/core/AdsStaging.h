#pragma once
// Puts the mediation into states that a long run would reach, so that a test need not play the run: the last show
// times, a rotation index, the request counter and the like. Every staged write goes through here, by name.

#include "sdk/ads/core/AdsHelper.h"

#include <cstdint>
#include <string>
#include <utility>

namespace korvel {

struct AdsStaging {
    /// The last interstitial started or closed at `millis` on the real clock.
    static void lastFullShow(AdsHelper& ads, std::int64_t millis) { ads.full().m_tFullShow = millis; }
    /// The last image ad started or closed at `millis` on the real clock.
    static void lastImageShow(AdsHelper& ads, std::int64_t millis) { ads.full().tFullImgShow = millis; }
    /// The interstitial rotation stands at `index`.
    static void fullRotation(AdsHelper& ads, int index) { ads.full().m_idxFullShowCircle = index; }
    /// Interstitial requests counted since the last show.
    static void fullRequestCount(AdsHelper& ads, int count) { ads.full().deltaloverCountFull = count; }
    /// A rewarded ad has already shown in this run.
    static void giftShownBefore(AdsHelper& ads) { ads.gift().m_isFirstShowGift = false; }
    /// The last plain banner was asked for under `placement`.
    static void bannerPlacement(AdsHelper& ads, std::string placement) {
        ads.banner().m_memPlacementBn = std::move(placement);
    }
    /// The banner rotation stands at `index`.
    static void bannerRotation(AdsHelper& ads, int index) { ads.banner().m_idxBNShowCircle = index; }
    /// A native collapsible took the banner's place, so its close steps the rotation back.
    static void bannerHandOverPending(AdsHelper& ads) { ads.banner().isPreBannerWhenCloseNtCl = true; }
    /// The step of the VIP-ads report levels above its lowest one.
    static void vipLogStep(AdsHelper& ads, int step) { ads.StepPoint4LogVipAds = step; }
    /// Takes every adapter off the controller before it wakes, so that it registers none and the test drives them.
    static void unplugAdapters(AdsHelper& ads) {
        for (int slot = 0; slot <= static_cast<int>(AdsHelper::AdapterSlot::ToponMe); ++slot)
            ads.setAdapter(static_cast<AdsHelper::AdapterSlot>(slot), nullptr);
    }
    /// Full-screen ads shown on this install.
    static void totalShows(int count) { AdsHelper::m_countTotalShowAds = count; }
};

} // namespace korvel
