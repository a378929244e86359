#pragma once
// Preloads and shows rewarded ads for "gift_" placements over the rewarded waterfall, with AdMob's high-priority
// unit first and a second unit with or after the rewarded ad.

#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/ShowRequest.h"
#include "sdk/ads/core/Waterfall.h"

#include <cstdint>
#include <string>

namespace korvel {

class AdsContext;

class RewardedFlow {
public:
    static constexpr float kMissedCallbackSeconds = 3.0f;

    explicit RewardedFlow(AdsContext& context) : m_ctx(context) {}

    std::int64_t tGiftShow = 0;
    WalkCursor load; // idxGiftLoad, stepGiftLoad, countGiftLoad
    int idxGiftShowCircle = 0;
    AdCallBack _cbGiftLoad;
    int levelCurr4Gift = 0;
    bool isFirstShowGift = true;
    ShowRequestPtr current;
    // Kept with the rewarded state; nothing sets them.
    int level4ApplovinGift = 0;
    bool giftIsloadWhenErr = false;

    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb);
    int checkShowGift();
    std::string giftWillShow(const std::string& placement);
    int showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose, bool isAllowShow2,
                 bool isautoClosentfullwhenClick);
    /// Nothing in this system calls it.
    bool isGift4Show(std::string placement, bool isAll);
    /// The missed-callback watch, 3 s into a rewarded show.
    void waitCheckCbGiftErr();

private:
    void loadGiftCircle(const std::string& placement, int lv);
    bool showGiftCircle(const ShowRequestPtr& request, bool isShowWait, float timeDelay);
    [[nodiscard]] bool highPriority(const std::string& placement) const;
    AdCallBack attemptCallback(const ShowRequestPtr& request, int adsType, bool high);
    void onAttemptState(const ShowRequestPtr& request, int adsType, bool high, AD_State state);

    AdsContext& m_ctx;
};

} // namespace korvel
