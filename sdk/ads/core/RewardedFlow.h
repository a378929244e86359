#pragma once
// Preloads and shows rewarded ads for "gift_" placements over the rewarded waterfall, with AdMob's high-priority
// unit first and a second unit with or after the rewarded ad.

#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/ShowRequest.h"
#include "sdk/ads/core/Waterfall.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvel {

class AdsContext;

class RewardedFlow {
public:
    static constexpr float kMissedCallbackSeconds = 3.0f;

    explicit RewardedFlow(AdsContext& context) : m_ctx(context) {}

    /// The level of the rewarded request in progress.
    [[nodiscard]] int levelCurr4Gift() const { return m_levelCurr4Gift; }
    /// The rotation index of the show walk.
    [[nodiscard]] int idxGiftShowCircle() const { return m_idxGiftShowCircle; }
    /// No rewarded ad has shown in this run yet.
    [[nodiscard]] bool isFirstShowGift() const { return m_isFirstShowGift; }
    /// A rewarded ad closed at `millis` on the real clock.
    void markShown(std::int64_t millis) { tGiftShow = millis; }
    /// A controller that wakes has shown no rewarded ad yet.
    void wake() { m_isFirstShowGift = true; }
    /// A new run starts its load walk afresh and its show rotation at the first step.
    void restartWalks() {
        load = {};
        m_idxGiftShowCircle = 0;
    }
    /// A rebuilt rotation list shorter than the index sends the index back to the first step.
    void keepRotationWithin(std::size_t size) {
        if (m_idxGiftShowCircle >= static_cast<int>(size)) m_idxGiftShowCircle = 0;
    }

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

    /// Tests stage a long run's state through it.
    friend struct AdsStaging;

    AdsContext& m_ctx;

    std::int64_t tGiftShow = 0;
    WalkCursor load; // idxGiftLoad, stepGiftLoad, countGiftLoad
    int m_idxGiftShowCircle = 0;
    AdCallBack _cbGiftLoad;
    int m_levelCurr4Gift = 0;
    bool m_isFirstShowGift = true;
    ShowRequestPtr current;
    // Kept with the rewarded state; nothing sets them.
    int level4ApplovinGift = 0;
    bool giftIsloadWhenErr = false;
};

} // namespace korvel
