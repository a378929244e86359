#pragma once
// The ads configuration of one country and campaign: pacing of open ads, banners, interstitials, the second unit,
// rewarded ads used as interstitials and rewarded ads, and the waterfall step lists. A new object holds the stored
// defaults, so a fresh install paces its ads as if the store had been read.

#include <optional>
#include <string>
#include <vector>

namespace korvel {

/// An interstitial step list for a range of levels (both ends inclusive).
struct StepLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;
};

/// Show opportunities between two shows for a range of levels; -1 marks an unusable entry.
struct IntervalLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    int deltal4Show = -1;
};

/// Replacement step lists and spacing while the session count or play time lies in [startCon, endCon).
struct SpecialConditionShow {
    int startCon = 0;
    int endCon = 0;
    int deltal4Show = 0;
    std::string stepFull;
    std::string stepGift;
};

/// Interstitial spacing for a range of active days.
struct DayActiveCondition {
    int dayStart = 0;
    int dayEnd = 0;
    int deltaTime = 0; // ms
    int deltaCall = 0;
};

struct ObjectAdsCf {
    // AdMob placement-id lists, entries joined by "#"; absent until a remote configuration gives them.
    std::optional<std::string> adCfPlacementOpen, adCfPlacementBanner, adCfPlacementCollapse, adCfPlacementRect;
    std::optional<std::string> adCfPlacementBnNt, adCfPlacementNattiveCl, adCfPlacementRectNt, adCfPlacementNative;
    std::optional<std::string> adCfPlacementFull, adCfPlacementNtFull, adCfPlacementNtIcFull;
    std::optional<std::string> adCfPlacementFullRwInter, adCfPlacementFullRwRw, adCfPlacementGift;
    // Banner reloads, in seconds; an auto-reload value of 4 or less switches its timer off.
    int timeReloadBanner = 36000;
    int timeChangeCl2Banner = 0;
    int timeAutoReloadBanner = 0;
    int timeAutoReloadBannerCl = 0;
    int typeAutoReloadBannerCl = 0;

    int OpenAdShowtype = 3;           // stored "cf_open_ad_type"
    int OpenAdTimeWaitShowFirst = 60; // seconds, stored "cf_open_ad_wait_first"
    int OpenAdIsShowFirstOpen = 1;    // stored "cf_open_ad_show_firstopen"
    int OpenAdDelTimeOpen = 0;        // milliseconds between resume app-open shows
    int OpenAdTimeBg = 0;             // background time handed to the plugin
    int OpenAdShowat = 1;             // stored "cf_open_ad_showat"
    int OpenAdTimeShowStart = 0;      // stored "cf_open_ad_timestart"
    int OpenadLvshow = 1;             // stored "cf_open_ad_level_show"
    int full2Flag4VN = 0;

    // Gates and banners.
    int maskAdsStatus = 15;
    int bnSessionShow = 1;
    int bnTimeStartShow = 0;
    std::vector<int> bnStepShowCircle{3};
    std::vector<int> bnStepShowRe{0};
    std::vector<IntervalLevelShowfull> clListIntervalShow;

    // Interstitials.
    int fullTotalOfday = 200;
    int fullLevelStart = 1;
    int fullSessionStart = 1;
    int fullTimeStart = 0;
    int fullDeltatime = 30000;
    int fullImgDeltatime = 90000;
    int fullShowPlaying = 0;
    int fullDefaultNumover = 1;
    int fullFlagFor2vscl = 7;
    int fullDeltaLose = 1;
    int fullDeltaTime4Gift = 0;
    int fullNtIsIc = 1;
    std::string stepShowFull = "cir:3#re:0,10,20";
    std::vector<int> fullStepShowCircle{3};
    std::vector<int> fullStepShowRe{0, 10, 20};
    std::vector<IntervalLevelShowfull> fullListIntervalShow;
    std::vector<StepLevelShowfull> fullListStepLevelShow;
    std::vector<DayActiveCondition> fullDayActiveCon;
    int fullDayActiveIdx = -1;

    // Second unit.
    int full2LevelStart = 1;
    int full2Deltatime = 30000;
    int full2TypeShow = 3;
    int full2Numover = 1;
    int full2Starttime = 0;
    int full2Sessiontime = 3600;
    int full2CountFull = 0;
    std::vector<int> full2StepShowCircle{20};
    std::vector<int> full2StepShowRe{60, 61, 21, 10};

    // Rewarded units used as interstitials (the text "-1,2,5,90,90,240").
    int fullRwType = -1;
    int fullRwNumSession = 2;
    int fullRwNumTotal = 5;
    int fullRwTimeStart = 90;
    int fullRwTimeSession = 90;
    int fullRwDeltatime = 240;

    // Rewarded ads.
    int giftTotalOfday = 200;
    int giftDeltatime = 5000;
    std::string stepShowGift = "cir:3#re:0";
    std::vector<int> giftStepShowCircle{3};
    std::vector<int> giftStepShowRe{0};

    // Special conditions.
    int specialType = 0;
    std::vector<SpecialConditionShow> listSpecialShow;

    /// Whether the device's Vietnam flag shares a bit with this configuration's.
    [[nodiscard]] bool checkFlagVn() const;

    /// Step texts ("cir:3#re:0,10,20") into the rotation and fallback lists; an empty text changes nothing.
    void parSerStepFull(const std::string& step);
    void parSerStepGift(const std::string& step);
    /// The first level step list that holds lv, or none.
    [[nodiscard]] const StepLevelShowfull* GetStepLevelShowfull(int lv) const;
    /// The active-day condition in force, or none.
    [[nodiscard]] const DayActiveCondition* getDayImpact() const;
    /// Picks the first active-day range that holds today's active day; leaves the index when none does.
    void checkDayActive();

    /// Parses one step text into a rotation and a fallback list.
    static void parseStepText(const std::string& step, std::vector<int>& circle, std::vector<int>& re);
};

} // namespace korvel
