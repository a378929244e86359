#pragma once
// Preloads and shows interstitials for "full_" placements over the interstitial waterfall, and holds the show
// bookkeeping that the second unit and rewarded ads share.

#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/ShowRequest.h"
#include "sdk/ads/core/Waterfall.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvel {

class AdsBase;
class AdsContext;
struct StepLevelShowfull;

class InterstitialFlow {
public:
    /// The first-open interstitial and the one on return to the app: both count as splash shows.
    static constexpr std::string_view kSplashPlacement = "full_splash";
    static constexpr std::string_view kResumePlacement = "full_resume";

    explicit InterstitialFlow(AdsContext& context) : m_ctx(context) {}

    /// The level of the interstitial request in progress.
    [[nodiscard]] int levelCurr4Full() const { return m_levelCurr4Full; }
    /// A second unit asked for on its own takes its level as the current one.
    void setLevelCurr4Full(int level) { m_levelCurr4Full = level; }
    /// The real-clock time in ms the last interstitial started or closed, which the spacing counts from.
    [[nodiscard]] std::int64_t tFullShow() const { return m_tFullShow; }
    /// Moves the last show up to `millis` when it lies earlier, so the next interstitial waits from there.
    void holdLastShowAtLeast(std::int64_t millis) { m_tFullShow = std::max(m_tFullShow, millis); }
    /// The rotation indices of the show walk and of the test-ad variant.
    [[nodiscard]] int idxFullShowCircle() const { return m_idxFullShowCircle; }
    [[nodiscard]] int idxFullShowCircle4Skip() const { return m_idxFullShowCircle4Skip; }
    /// Rewarded units shown as interstitials: in total, in this run, and when the last showed (Unix ms).
    [[nodiscard]] int fullRwNumTotal() const { return m_fullRwNumTotal; }
    [[nodiscard]] int fullRwNumSession() const { return m_fullRwNumSession; }
    [[nodiscard]] std::int64_t fullRwTimeShow() const { return m_fullRwTimeShow; }
    /// The stored count and last time of rewarded units shown as interstitials, read at wake-up.
    void restoreRewardedAsInterstitial(int total, std::int64_t lastShowMillis) {
        m_fullRwNumTotal = total;
        m_fullRwTimeShow = lastShowMillis;
    }
    /// A second unit showed: the request counter starts again, as after an interstitial.
    void restartIntervalCount() { deltaloverCountFull = 0; }
    /// A new run starts its load walk afresh and its show rotation at the first step.
    void restartWalks() {
        load = {};
        m_idxFullShowCircle = 0;
    }
    /// A rebuilt rotation list shorter than the index sends the index back to the first step.
    void keepRotationWithin(std::size_t size) {
        if (m_idxFullShowCircle >= static_cast<int>(size)) m_idxFullShowCircle = 0;
    }
    /// Gives the request on screen its one closing state, when there is one.
    void closeCurrent(AD_State state);

    void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                           AdCallBack cb);
    bool isFull4Show(std::string placement, bool isAll);
    /// What the level, session, daily cap and spacing rules allow for an interstitial now; logs show the number.
    enum class FullCheck : int {
        CapReached = -1, ///< today's shows are used up, or an active-day spacing keeps them off
        NotYet = 0,      ///< the level, session or play time has not reached the start
        Due = 1,         ///< may show
        TooSoon = 2,     ///< the spacing since the last show has not passed, nor that of the image ads
        ImageDue = 3,    ///< too soon for an interstitial, but an image ad may stand in
    };
    FullCheck checkShowFull(const std::string& placement, bool isSplash, int level, bool isCheckDeltaTime);
    bool checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover);
    bool showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                  bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime,
                  bool isAllowShow2);
    std::string fullWillShow(const std::string& placement, const StepLevelShowfull* slvf);

    void whenShowFullOk(bool isWaitAd, bool isShoww2, int typeShow, bool isSetTimeFull, bool isFullImgReTime);
    void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull, bool isfullImgrebytime);
    static bool checkAdShowIsSame(const std::string& namefg1, const std::string& fullgiftadnet);
    static void logCountTotal();
    /// Whether the app-open test-ad variant changes the walk.
    [[nodiscard]] bool testAdVariant() const;
    // Nothing in this system calls these three.
    bool hasFullLoaded(const std::string& placement, bool incluseImg);
    void setTimeShowFull();
    void waitCheckCbFullErr();
    /// A state an adapter reported for one attempt of a request.
    void onAttemptState(const ShowRequestPtr& request, int id, bool closeWatch, AD_State state);

private:
    void loadFullCircle(const std::string& placement, bool isSplash, int lv);
    // The steps of showFull: the gates, the request counter, the lose counter, the start and its second unit.
    bool passesShowGates(const std::string& placement, int typeShowOnPlaying, bool& releasedAtGate);
    bool passesInterval(const std::string& placement, int level);
    bool passesLoseCount(const std::string& placement, int level, int countLose);
    bool startShow(const ShowRequestPtr& request, int level, int typeShowImg, bool releasedAtGate);
    void startSecondUnitWith(const ShowRequestPtr& request);
    int intervalThreshold(int level) const;
    bool showFullCircle(const ShowRequestPtr& request, int typeShowImg, const StepLevelShowfull* slvf,
                        bool isDelayShow);
    bool tryShow(const ShowRequestPtr& request, int id, float timeDelay, float ntDelay, int timeNtDl);
    AdCallBack attemptCallback(const ShowRequestPtr& request, int id, bool closeWatch);
    /// A rewarded unit that started as an interstitial: its close is watched, and it counts for the pacing of
    /// rewarded units shown as interstitials.
    void countRewardedAsInterstitial();
    void preloadNative(const std::string& placement) const;

    /// Tests stage a long run's state through it.
    friend struct AdsStaging;

    AdsContext& m_ctx;

    int deltaloverCountFull = 100;
    int fullMemLv4CountLose = -1;
    int fullStoreCountLose = 0;
    WalkCursor load; // idxFullLoad, stepFullLoad, countFullLoad
    int m_idxFullShowCircle = 0;
    int m_idxFullShowCircle4Skip = -1;
    int lvFullStepStart = -1, lvFullStepEnd = -1;
    std::int64_t m_tFullShow = 0, tFullImgShow = 0;
    int m_levelCurr4Full = 0;
    AdCallBack _cbFullLoad;
    int m_fullRwNumTotal = 0, m_fullRwNumSession = 0;
    std::int64_t m_fullRwTimeShow = 0;
    ShowRequestPtr current;
    // Kept with the interstitial's state; nothing sets them.
    int level4ApplovinFull = 0;
    int fullRwFlagCount = 0;
};

} // namespace korvel
