#pragma once
// What the interstitial, second-unit and rewarded flows share of the full-screen show in progress: the network it
// started on, its kind, the game's callbacks and whether they have answered, and the watch marks of a missed answer.

#include "sdk/ads/core/AdTypes.h"

#include <string>

namespace korvel {

struct ShowInProgress {
    /// The network of the ad last started, for the same-network rules of the second unit.
    std::string nameShowFullGift;
    /// 0 while an interstitial is the one on screen, 1 for a rewarded ad.
    int typeFullGift = 0;
    /// The callbacks of the interstitial and rewarded request in progress.
    AdCallBack _cbFullShow, _cbGiftShow;
    /// The request in progress has already answered its game callback.
    bool isFullCallMissCB = true, isGiftCallMissCB = true;
    /// 1 after an interstitial show request; only the dormant show watchdog reads it.
    int statuschekAdsFullOpenErr = 0;
    /// The rewarded watch mark; nothing sets it above 0.
    int statuschekAdsGiftErr = 0;
    /// The same marks for the second unit; nothing sets them.
    int statuschekAdsFull2OpenErr = 0, statuschekAdsFull2CloseErr = 0;
};

} // namespace korvel
