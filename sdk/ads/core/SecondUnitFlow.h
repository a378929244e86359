#pragma once
// The second full-screen unit shown with or after a primary ad ("full_2_" placements, states AD_SHOW2, AD_CLOSE2,
// AD_SHOW_FAIL2), and rewarded units preloaded and shown as interstitials.

#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/ShowRequest.h"
#include "sdk/ads/core/Waterfall.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvel {

class AdsContext;

class SecondUnitFlow {
public:
    explicit SecondUnitFlow(AdsContext& context) : m_ctx(context) {}

    /// A second unit started or closed at `millis` on the real clock, which its spacing counts from.
    void markShown(std::int64_t millis) { tFull2Show = millis; }
    /// A new run starts its load walk afresh and its show rotation at the first step.
    void restartWalks() {
        load = {};
        idxFull2ShowCircle = 0;
    }
    /// A rebuilt rotation list shorter than the index sends the index back to the first step.
    void keepRotationWithin(std::size_t size) {
        if (idxFull2ShowCircle >= static_cast<int>(size)) idxFull2ShowCircle = 0;
    }

    /// The second-unit form of a placement name.
    [[nodiscard]] static std::string secondName(const std::string& placement);
    int checkShowFull2(const std::string& placement, int level, bool is4Load);
    void loadFull2(std::string placement, int level, AdCallBack cb);
    std::string full2WillShow(const std::string& placement, int lv);
    /// Shows a second unit for `request`, whose count the caller raises when this answers true.
    bool showFull2(std::string placement, int level, bool isHideBtClose, bool isFull, int typeShowOnPlaying,
                   bool isWaitAd, bool ischecknumover, float timeDelay, const std::string& netFG, int stateShowAfter,
                   bool isautoClosentfullwhenClick, AdCallBack cb, const ShowRequestPtr& request);

    void checkLoadLogicFullRw(const std::string& placement);
    void loadFullRwCircle(const std::string& placement, int typeAds);
    bool checkShowLogicFullRw(const std::string& placement) const;
    // Nothing in this system calls these two.
    bool isFull24Show(std::string placement);
    void loadFullRw4ThisTurn(std::string placement, int level, AdCallBack cb);

private:
    void loadFull2Circle(const std::string& placement, AdCallBack cb);
    bool showFull2Circle(const ShowRequestPtr& request, const std::string& placement, bool isFull, bool isShowWait,
                         float timeNtdl, const std::string& nameFullGift, bool isHideBtClose,
                         bool isautoClosentfullwhenClick);
    bool showOne(const ShowRequestPtr& request, int id, const std::string& placement, bool isFull, float delay,
                 int timeNtDl, const std::string& nameFullGift, bool isHideBtClose, bool isautoClose);

    AdsContext& m_ctx;

    int deltaloverCountFull2 = 100;
    /// Kept with the second unit's state; nothing reads or sets it.
    int typeNtFull2 = 0;
    WalkCursor load; // idxFull2Load, stepFull2Load, countFull2Load
    int idxFull2ShowCircle = 0;
    std::int64_t tFull2Show = 0;
    AdCallBack _cbFull2Show;
};

} // namespace korvel
