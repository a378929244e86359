#pragma once
// The ads pacing of one country and campaign: when each ad kind may show, the order in which networks are tried,
// and the placements and ad-unit ids of each kind. The ads controller owns the current one; it is stored under "cf_"
// keys and read back at the next start.

#include "sdk/services/ShowConditions.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class ObjectAdsCf {
public:
    using Text = std::optional<std::string>;

    explicit ObjectAdsCf(std::string_view code = "default", std::string_view media = "default");

    void loadFromPlayerPrefs();
    void saveAllConfig();
    void saveBNConfig();
    void saveFullConfig();
    void savefull2Cf();
    void saveGiftConfig();
    /// Copies the pacing of another object and re-parses; nothing for none or for this object itself.
    void coppyFromOther(const ObjectAdsCf* other);
    void copyCfFullFromOther(const ObjectAdsCf& other);

    void parSerStepBN(const Text& step);
    void parSerStepFull(const Text& step);
    void parSerStepFull2(const Text& step);
    void parSerStepGift(const Text& step);
    void parSerStepNative(const Text& step);
    void parSerExcluseFull(const Text& text);
    void parserFullRw(const Text& text);
    void parserIntervalnumoverShow(const Text& text, bool isFull);
    void parserFullStepLevelShow(const Text& text);
    /// The stored text form of the active-day list.
    void parserDayActive(const Text& text);
    /// The remote object form; throws for a malformed member, after the ranges before it were added.
    void parserDayActive(const JsonValue* object);
    /// The remote special conditions; throws for a malformed "data", leaving specialData as it was.
    void parSerSpecial(const JsonValue* object);
    void parSerSpecialStep(const Text& text);
    [[nodiscard]] static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& list);
    [[nodiscard]] std::string dayActiveToString();
    /// The region rule of the second unit: returns whether it switched the unit off.
    bool checkFlagVn();

    [[nodiscard]] const StepLevelShowfull* GetStepLevelShowfull(int lv) const;
    [[nodiscard]] const DayActiveCondition* getDayImpact() const;
    void checkDayActive();

    std::string countrycode;
    std::string mediaCampain;

    int OpenAdShowtype = 4;
    int OpenAdShowat = 0;
    int OpenAdIsShowFirstOpen = 0;
    int OpenAdDelTimeOpen = 0;
    int OpenAdTimeShowStart = 0;
    int OpenadLvshow = 0;
    int OpenAdTimeWaitShowFirst = 0;
    int typeMyopenAd = 0;
    int OpenAdTimeBg = 0;
    Text adCfPlacementOpen;

    int verShowBanner = 0;
    int timeReloadBanner = 0;
    int timeChangeCl2Banner = 0;
    int timeAutoReloadBanner = 0;
    int timeAutoReloadBannerCl = 0;
    int typeAutoReloadBannerCl = 0;
    Text stepShowBanner;
    std::vector<int> bnStepShowCircle;
    std::vector<int> bnStepShowRe;
    int bnSessionShow = 1;
    int bnTimeStartShow = 0;
    Text clIntervalnumover;
    std::vector<IntervalLevelShowfull> clListIntervalShow;
    std::vector<int> nativeStepShow;
    Text adCfPlacementBanner;
    Text adCfPlacementCollapse;
    Text adCfPlacementRect;
    Text adCfPlacementBnNt;
    Text adCfPlacementNattiveCl;
    Text adCfPlacementRectNt;
    Text adCfPlacementNative;

    int fullTotalOfday = 0;
    int fullLevelStart = 0;
    int fullSessionStart = 0;
    int fullTimeStart = 0;
    int fullDeltatime = 0;
    int fullImgDeltatime = 0;
    int fullShowPlaying = 0;
    int fullDefaultNumover = 2;
    int fullFlagFor2vscl = 7;
    int fullDeltaLose = 1;
    int fullDeltaTime4Gift = 0;
    int fullNtIsIc = 1;
    Text stepShowFull;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;
    Text fullIntervalnumover;
    std::vector<IntervalLevelShowfull> fullListIntervalShow;
    Text fullStepLevel;
    std::vector<StepLevelShowfull> fullListStepLevelShow;
    std::vector<std::shared_ptr<DayActiveCondition>> fullDayActiveCon;
    int fullDayActiveIdx = -1;
    Text excluseFullrunning;
    std::vector<int> fullExcluseShowRunning;
    int isLoadMaxLow = 0;
    int typeLoadStart = 1;
    Text adCfPlacementFull;
    Text adCfPlacementNtFull;
    Text adCfPlacementNtIcFull;

    int full2LevelStart = 0;
    int full2Deltatime = 0;
    int full2TypeShow = 0;
    int full2Numover = 2;
    int full2Starttime = 0;
    int full2Sessiontime = 0;
    int full2CountFull = 0;
    int full2Flag4VN = 0;
    Text full2StepShow;
    std::vector<int> full2StepShowCircle;
    std::vector<int> full2StepShowRe;
    Text adCfPlacementFullRwInter;
    Text adCfPlacementFullRwRw;

    Text cfFullRw = std::string("-1,2,5,90,90,240");
    int fullRwType = 2;
    int fullRwNumSession = 2;
    int fullRwNumTotal = 5;
    int fullRwTimeStart = 90;
    int fullRwTimeSession = 90;
    int fullRwDeltatime = 180;

    int maskAdsStatus = 15;
    int giftTotalOfday = 0;
    int giftDeltatime = 0;
    Text stepShowGift;
    std::vector<int> giftStepShowCircle;
    std::vector<int> giftStepShowRe;
    Text adCfPlacementGift;

    int specialType = 0;
    std::string specialData;
    std::vector<SpecialConditionShow> listSpecialShow;

    Text mytargetStepFloorECPMBanner;
    Text mytargetStepFloorECPMFull;
    Text mytargetStepFloorECPMGift;
    Text yandexStepFloorECPMBanner;
    Text yandexStepFloorECPMFull;
    Text yandexStepFloorECPMGift;

private:
    /// The "ru" rewrite of the first-step network for the ironSource logic.
    [[nodiscard]] std::string rewriteStep(const std::string& step) const;
    void parseStep(std::string_view logName, const Text& step, bool rewrite, std::vector<int>& circle,
                   std::vector<int>& fallback);
    void stepFallbacks();
    void setActiveDayIndexFor(int index, int dayStart, int dayEnd);
};

} // namespace korvel
