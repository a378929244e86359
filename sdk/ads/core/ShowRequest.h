#pragma once
// One full-screen request of the game (an interstitial or a rewarded ad, with any second unit it brings). Its ads
// share one count of ads still open; the last to close delivers the request's one closing state.

#include "sdk/ads/core/AdTypes.h"

#include <memory>
#include <string>

namespace korvel {

class AdsContext;

struct ShowRequest {
    enum class Kind { Interstitial, Rewarded };

    Kind kind = Kind::Interstitial;
    std::string placement;
    AdCallBack cb;
    /// Ads of the request that started and have not closed (statusAds2).
    int statusAds2 = 0;
    bool closed = false;
    // Context of an interstitial request.
    int typeShowOnPlaying = 0;
    bool isReplaceimgtime = false;
    bool isAllowShow2 = false;
    bool isHideBtClose = false;
    bool isWaitAd = false;
    bool ischecknumover = false;
    bool isautoClosentfullwhenClick = true;

    /// One of the request's ads closed or failed. When it was the last open one and the request has not closed yet,
    /// releases the showing state and delivers `state` to `to`; true when it did.
    bool closeOne(AdsContext& ads, AD_State state, const AdCallBack& to);
    /// Closes the request for a watchdog: delivers `state` once and releases the showing state.
    bool closeAll(AdsContext& ads, AD_State state);
};

using ShowRequestPtr = std::shared_ptr<ShowRequest>;

} // namespace korvel
