/*
 * Holds one country's ad pacing as plain settings plus lists parsed from their text forms, and
 * moves it between stored preferences, remote JSON and other objects. Tables of member pointers
 * tie stored keys to fields, so loading, saving by group and copying are loops over them. Loading
 * and copying fill the raw fields first and parse afterwards. The region check follows the full2
 * numbers it overrides, and the step fallbacks follow the step parsers. Active days are shared
 * records with an index into their list, so list and index must change together.
 */
#include "sdk/services/ObjectAdsCf.h"

#include "platform/core/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "sdk/services/ServiceLinks.h"

#include <fmt/core.h>

#include <stdexcept>

namespace korvel {
namespace {

// Built-in ad units of this build: one per kind, in the network's published form.
constexpr const char* kAdmobBanner = "ca-app-pub-7150385613582294/1038216001";
constexpr const char* kAdmobFull = "ca-app-pub-7150385613582294/1038216002";
constexpr const char* kAdmobGift = "ca-app-pub-7150385613582294/1038216003";
constexpr const char* kAdmobOpen = "ca-app-pub-7150385613582294/1038216004";
constexpr const char* kAdmobNative = "ca-app-pub-7150385613582294/1038216005";
constexpr const char* kAdmobCollapse = "ca-app-pub-7150385613582294/1038216006";
constexpr const char* kAdmobRwInter = "ca-app-pub-7150385613582294/1038216007";
constexpr const char* kAdmobRwInter2 = "ca-app-pub-7150385613582294/1038216008";

enum class Group { Banner, Full, Full2, Gift };

// One stored number. The member pointer lets a single table drive both loading and saving, so a
// new setting needs one row for both, plus an entry in the copy lists if coppyFromOther should
// carry it.
struct IntField {
    const char* key;
    int defaultValue;
    int ObjectAdsCf::*member;
    Group group;
};

struct TextField {
    const char* key;
    std::string defaultValue;
    ObjectAdsCf::Text ObjectAdsCf::*member;
    Group group;
};

using C = ObjectAdsCf;

// Stored key and the default read when it is absent. The stored defaults differ from the built-in values of a new
// object on purpose: a fresh install paces as the defaults say, a parked copy as the live object did.
const IntField kIntFields[] = {
    {"cf_mask_ads_status", 15, &C::maskAdsStatus, Group::Banner},
    {"cf_bn_sesion_show", 1, &C::bnSessionShow, Group::Banner}, // The server keys on this spelling.
    {"cf_bn_tstart_show", 0, &C::bnTimeStartShow, Group::Banner},
    {"cf_time_reload_banner", 36000, &C::timeReloadBanner, Group::Banner},
    {"cf_time_change_banner", 15, &C::timeChangeCl2Banner, Group::Banner},
    {"cf_time_autoreload_banner", -1, &C::timeAutoReloadBanner, Group::Banner},
    {"cf_time_autoreload_bannercl", -1, &C::timeAutoReloadBannerCl, Group::Banner},
    {"cf_type_autoreload_bannercl", 0, &C::typeAutoReloadBannerCl, Group::Banner},
    {"android_build_ver_show_bn", 0, &C::verShowBanner, Group::Banner},
    {"cf_open_ad_type", 3, &C::OpenAdShowtype, Group::Banner},
    {"cf_open_ad_showat", 1, &C::OpenAdShowat, Group::Banner},
    {"cf_open_ad_show_firstopen", 1, &C::OpenAdIsShowFirstOpen, Group::Banner},
    {"cf_open_ad_deltime", 30, &C::OpenAdDelTimeOpen, Group::Banner},
    {"cf_open_ad_timestart", 0, &C::OpenAdTimeShowStart, Group::Banner},
    {"cf_open_ad_level_show", 1, &C::OpenadLvshow, Group::Banner},
    {"cf_open_ad_wait_first", 60, &C::OpenAdTimeWaitShowFirst, Group::Banner},
    {"cf_open_ad_tbg", 20, &C::OpenAdTimeBg, Group::Banner},
    {"cf_type_myopenad", 0, &C::typeMyopenAd, Group::Banner},
    {"cf_fullTotalOfday", 200, &C::fullTotalOfday, Group::Full},
    {"cf_fullLevelStart", 1, &C::fullLevelStart, Group::Full},
    {"cf_fullSessionStart", 1, &C::fullSessionStart, Group::Full},
    {"cf_fullFlagFor2vscl", 7, &C::fullFlagFor2vscl, Group::Full},
    {"cf_fullNtIsIc", 1, &C::fullNtIsIc, Group::Full},
    {"cf_fullTimeStart", 0, &C::fullTimeStart, Group::Full},
    {"cf_fulldefaultnumover", 1, &C::fullDefaultNumover, Group::Full},
    {"cf_fullDeltatime", 30000, &C::fullDeltatime, Group::Full},
    {"cf_fullImgDeltatime", 90000, &C::fullImgDeltatime, Group::Full},
    {"cf_type_full_start", 1, &C::typeLoadStart, Group::Full},
    {"cf_fullShowPlaying", 0, &C::fullShowPlaying, Group::Full},
    {"cf_load_maxlow", 0, &C::isLoadMaxLow, Group::Full},
    {"cf_full_deltalose", 1, &C::fullDeltaLose, Group::Full},
    {"cf_full_deltatfugift", 0, &C::fullDeltaTime4Gift, Group::Full},
    {"cf_full2LevelStart", 1, &C::full2LevelStart, Group::Full2},
    {"cf_full2Deltatime", 30000, &C::full2Deltatime, Group::Full2},
    {"cf_full2TypeShow", 3, &C::full2TypeShow, Group::Full2},
    {"cf_full2numover", 1, &C::full2Numover, Group::Full2},
    {"cf_full2Starttime", 0, &C::full2Starttime, Group::Full2},
    {"cf_full2Sessiontime", 3600, &C::full2Sessiontime, Group::Full2},
    {"cf_full2CountFull", 0, &C::full2CountFull, Group::Full2},
    {"cf_full2Flag4VN", 0, &C::full2Flag4VN, Group::Full2},
    {"cf_giftTotalOfday", 200, &C::giftTotalOfday, Group::Gift},
    {"cf_giftDeltatime", 5000, &C::giftDeltatime, Group::Gift},
    {"cf_special_type", 0, &C::specialType, Group::Gift},
};

// Built at start-up because of the joined strings, so a loadFromPlayerPrefs called from another
// file's static initialiser could run before the rows exist. In the placement defaults '#' joins
// entries, and ';' joins the two units of cf_placement_fullrwinter.
const TextField kTextFields[] = {
    {"cf_clNumover", "", &C::clIntervalnumover, Group::Banner},
    {"cf_step_banner", "cir:3#re:0", &C::stepShowBanner, Group::Banner},
    {"cf_placement_openad", std::string("openad_default,-1,") + kAdmobOpen, &C::adCfPlacementOpen, Group::Banner},
    {"cf_placement_banner", std::string("bn_default,-1,") + kAdmobBanner, &C::adCfPlacementBanner, Group::Banner},
    {"cf_placement_collapse", "cl_default,-1,", &C::adCfPlacementCollapse, Group::Banner},
    {"cf_placement_rect", "rect_splash,-1,", &C::adCfPlacementRect, Group::Banner},
    {"cf_placement_bnnt", "bn_default,-1,", &C::adCfPlacementBnNt, Group::Banner},
    {"cf_placement_ntcl", std::string("cl_default,-1,") + kAdmobCollapse + "#cl_win_lose2,-1," + kAdmobCollapse,
     &C::adCfPlacementNattiveCl, Group::Banner},
    {"cf_placement_rectnt", std::string("rectnt_default,-1,") + kAdmobNative, &C::adCfPlacementRectNt, Group::Banner},
    {"cf_placement_native", std::string("nt_default,-1,") + kAdmobNative, &C::adCfPlacementNative, Group::Banner},
    {"cf_fullNumover", "", &C::fullIntervalnumover, Group::Full},
    {"cf_fullsteplevel", "", &C::fullStepLevel, Group::Full},
    {"cf_step_full", "cir:3#re:0,10,20", &C::stepShowFull, Group::Full},
    {"cf_full_excluse_run", "", &C::excluseFullrunning, Group::Full},
    {"cf_fullrw", "-1,2,5,90,90,240", &C::cfFullRw, Group::Full},
    {"cf_placement_full", std::string("full_default,-1,") + kAdmobFull + "#full_splash,-1," + kAdmobFull,
     &C::adCfPlacementFull, Group::Full},
    {"cf_placement_ntfull", std::string("full_default,-1,") + kAdmobNative, &C::adCfPlacementNtFull, Group::Full},
    {"cf_placement_nticfull", std::string("full_default,-1,") + kAdmobNative, &C::adCfPlacementNtIcFull, Group::Full},
    {"cf_full2StepShow", "cir:20#re:60,61,21,10", &C::full2StepShow, Group::Full2},
    {"cf_placement_fullrwinter", std::string("full_default,-1,") + kAdmobRwInter + ";" + kAdmobRwInter2,
     &C::adCfPlacementFullRwInter, Group::Full2},
    {"cf_placement_fullrwrw", std::string("full_default,-1,") + kAdmobRwInter + ";" + kAdmobRwInter2,
     &C::adCfPlacementFullRwRw, Group::Full2},
    {"cf_step_gift", "cir:3#re:0", &C::stepShowGift, Group::Gift},
    {"cf_placement_gift", std::string("gift_default,-1,") + kAdmobGift, &C::adCfPlacementGift, Group::Gift},
    {"mytarget_banner_floor_ecpm", "1038201;1038202;1038203", &C::mytargetStepFloorECPMBanner, Group::Banner},
    {"mytarget_full_floor_ecpm", "1038211;1038212;1038213", &C::mytargetStepFloorECPMFull, Group::Full},
    {"mytarget_gift_floor_ecpm", "1038221;1038222;1038223", &C::mytargetStepFloorECPMGift, Group::Gift},
    {"yandex_banner_floor_ecpm", "R-M-1038216-1;R-M-1038216-2;R-M-1038216-3", &C::yandexStepFloorECPMBanner,
     Group::Banner},
    {"yandex_full_floor_ecpm", "R-M-1038216-4;R-M-1038216-5;R-M-1038216-6", &C::yandexStepFloorECPMFull, Group::Full},
    {"yandex_gift_floor_ecpm", "R-M-1038216-7;R-M-1038216-8;R-M-1038216-9", &C::yandexStepFloorECPMGift, Group::Gift},
};

// Copied by coppyFromOther, beside the lists it re-parses; the interstitial part by copyCfFullFromOther.
int C::*const kCopiedInts[] = {
    &C::maskAdsStatus,           &C::bnSessionShow,       &C::bnTimeStartShow,      &C::typeAutoReloadBannerCl,
    &C::timeReloadBanner,        &C::timeChangeCl2Banner, &C::timeAutoReloadBanner, &C::timeAutoReloadBannerCl,
    &C::full2LevelStart,         &C::full2Numover,        &C::full2Deltatime,       &C::full2TypeShow,
    &C::full2Starttime,          &C::full2Sessiontime,    &C::full2CountFull,       &C::full2Flag4VN,
    &C::giftTotalOfday,          &C::giftDeltatime,       &C::OpenAdShowtype,       &C::OpenAdShowat,
    &C::OpenAdIsShowFirstOpen,   &C::OpenAdDelTimeOpen,   &C::OpenAdTimeShowStart,  &C::OpenadLvshow,
    &C::OpenAdTimeWaitShowFirst, &C::OpenAdTimeBg,        &C::typeMyopenAd,         &C::specialType};

C::Text C::*const kCopiedTexts[] = {&C::clIntervalnumover,
                                    &C::stepShowBanner,
                                    &C::full2StepShow,
                                    &C::stepShowGift,
                                    &C::adCfPlacementOpen,
                                    &C::adCfPlacementNative,
                                    &C::adCfPlacementBanner,
                                    &C::adCfPlacementBnNt,
                                    &C::adCfPlacementRectNt,
                                    &C::adCfPlacementNattiveCl,
                                    &C::adCfPlacementCollapse,
                                    &C::adCfPlacementRect,
                                    &C::adCfPlacementNtFull,
                                    &C::adCfPlacementNtIcFull,
                                    &C::adCfPlacementFull,
                                    &C::adCfPlacementFullRwInter,
                                    &C::adCfPlacementFullRwRw,
                                    &C::adCfPlacementGift,
                                    &C::mytargetStepFloorECPMBanner,
                                    &C::mytargetStepFloorECPMFull,
                                    &C::mytargetStepFloorECPMGift,
                                    &C::yandexStepFloorECPMBanner,
                                    &C::yandexStepFloorECPMFull,
                                    &C::yandexStepFloorECPMGift};

// The six fullRw numbers travel as numbers and are not parsed again from cfFullRw, so the copy
// takes what the source holds now, even where that differs from its text.
int C::*const kCopiedFullInts[] = {
    &C::fullTotalOfday,   &C::fullLevelStart,  &C::fullSessionStart,   &C::fullFlagFor2vscl,   &C::fullNtIsIc,
    &C::fullTimeStart,    &C::fullShowPlaying, &C::fullDefaultNumover, &C::fullDeltatime,      &C::fullImgDeltatime,
    &C::typeLoadStart,    &C::isLoadMaxLow,    &C::fullDeltaLose,      &C::fullDeltaTime4Gift, &C::fullRwType,
    &C::fullRwNumSession, &C::fullRwNumTotal,  &C::fullRwTimeStart,    &C::fullRwTimeSession,  &C::fullRwDeltatime};

C::Text C::*const kCopiedFullTexts[] = {&C::fullIntervalnumover, &C::fullStepLevel, &C::stepShowFull,
                                        &C::excluseFullrunning, &C::cfFullRw};

// The key is outside the tables, so saveAllConfig does not write it. Loading and copying both read
// it here, which means a copy gets the stored order and not the nativeStepShow of its source.
std::string nativeStepStored() {
    return Prefs::current().getString("cf_step_native", "0,10");
}

} // namespace

ObjectAdsCf::ObjectAdsCf(std::string_view code, std::string_view media)
    : countrycode(code), mediaCampain(media.empty() ? std::string("default") : toLower(media)) {}

void ObjectAdsCf::loadFromPlayerPrefs() {
    auto& prefs = Prefs::current();
    readFields(*this, kIntFields, [&](const IntField& field) { return prefs.getInt(field.key, field.defaultValue); });
    readFields(*this, kTextFields,
               [&](const TextField& field) { return Text(prefs.getString(field.key, field.defaultValue)); });
    parserIntervalnumoverShow(clIntervalnumover, false);
    parSerStepBN(stepShowBanner);
    parSerStepNative(nativeStepStored());
    parserIntervalnumoverShow(fullIntervalnumover, true);
    parserFullStepLevelShow(fullStepLevel);
    parSerStepFull(stepShowFull);
    parSerExcluseFull(excluseFullrunning);
    parserFullRw(cfFullRw);
    parserDayActive(Text(prefs.getString("cf_full_dayactive", "")));
    parSerStepFull2(full2StepShow);
    // Has to come after the table read, which would otherwise put the stored full2TypeShow and
    // full2Sessiontime back over the values set here.
    checkFlagVn();
    parSerStepGift(stepShowGift);
    stepFallbacks();
    specialData = prefs.getString("cf_special_data", "");
    parSerSpecialStep(specialData);
}

void ObjectAdsCf::saveAllConfig() {
    // Runs before savefull2Cf so that a match is stored as full2TypeShow 0 and full2Sessiontime
    // 1800, and the stored copy agrees with the object.
    checkFlagVn();
    saveBNConfig();
    saveFullConfig();
    savefull2Cf();
    saveGiftConfig();
}

namespace {
// Writes the rows of one group under the keys they are loaded from. An absent text is stored as an
// empty one; when a new object loads it, an empty banner, full or gift step is skipped by its
// parser and stepFallbacks fills the lists.
void saveGroup(ObjectAdsCf& config, Group group) {
    auto& prefs = Prefs::current();
    for (const auto& field : kIntFields)
        if (field.group == group) prefs.setInt(field.key, config.*field.member);
    for (const auto& field : kTextFields)
        if (field.group == group) prefs.setString(field.key, (config.*field.member).value_or(""));
}
} // namespace

void ObjectAdsCf::saveBNConfig() {
    // Writes the raw clIntervalnumover under cf_clNumover as well, so it must come before the
    // write below. In the other order the raw text would win and the dropped entries would return
    // to storage.
    saveGroup(*this, Group::Banner);
    // Only the entries that survived the parse are kept for the collapsible banner.
    Prefs::current().setString("cf_clNumover", listIntervaltoString(clListIntervalShow));
}

void ObjectAdsCf::saveFullConfig() {
    saveGroup(*this, Group::Full);
    Prefs::current().setString("cf_full_dayactive", dayActiveToString());
}

void ObjectAdsCf::savefull2Cf() {
    saveGroup(*this, Group::Full2);
}

void ObjectAdsCf::saveGiftConfig() {
    saveGroup(*this, Group::Gift);
    Prefs::current().setString("cf_special_data", specialData);
}

void ObjectAdsCf::coppyFromOther(const ObjectAdsCf* other) {
    // A parked entry may be the live object itself; copying onto itself would empty the lists it copies from.
    if (!other || other == this) return;
    Log::info("korvelsdk: object ads coppy " + other->countrycode + " to " + countrycode);
    // The country code and campaign are not copied, so the target keeps its own identity. This
    // matters below: the step texts are parsed again under the target's country, and the "ru" rule
    // may give it another order than the source has.
    for (auto member : kCopiedInts) this->*member = other->*member;
    for (auto member : kCopiedTexts) this->*member = other->*member;
    parserIntervalnumoverShow(clIntervalnumover, false);
    parSerStepBN(stepShowBanner);
    parSerStepNative(nativeStepStored());
    copyCfFullFromOther(*other);
    parSerStepFull2(full2StepShow);
    // Checked again because the copy has just brought in the source's full2TypeShow,
    // full2Sessiontime and full2Flag4VN; the copied mask is the one tested.
    checkFlagVn();
    parSerStepGift(stepShowGift);
    stepFallbacks();
    specialData = other->specialData;
    parSerSpecialStep(specialData);
}

// Carries over the full-ad pacing but not the full-ad placements, which go with kCopiedTexts. It
// does not call stepFallbacks either; coppyFromOther does that after this returns.
void ObjectAdsCf::copyCfFullFromOther(const ObjectAdsCf& other) {
    Log::info("korvelsdk: ads full coppy cf from  " + other.countrycode + " to " + countrycode);
    for (auto member : kCopiedFullInts) this->*member = other.*member;
    for (auto member : kCopiedFullTexts) this->*member = other.*member;
    parserIntervalnumoverShow(fullIntervalnumover, true);
    parserFullStepLevelShow(fullStepLevel);
    parSerStepFull(stepShowFull);
    parSerExcluseFull(excluseFullrunning);
    // The records are shared, as the live object and its source pace the same days.
    fullDayActiveCon = other.fullDayActiveCon;
    // The index fits only because the list was assigned in the same order. The vector copy shares
    // the pointers, so a later parserDayActive on either object empties its own list alone, while
    // a change inside a record shows in both.
    fullDayActiveIdx = other.fullDayActiveIdx;
}

// Gives a step order to a kind whose parsed lists are both empty; one filled list is enough to
// keep what was parsed. The second unit has no fallback here, so full2StepShowCircle and
// full2StepShowRe can remain empty.
void ObjectAdsCf::stepFallbacks() {
    if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(std::string("cir:3#re:0"));
    if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(std::string("cir:3#re:0,10,20"));
    if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(std::string("cir:3#re:0"));
}

// Applies only when statusLogicIron is 1, the country is "ru" and the text starts with "cir:8".
// Then "cir:8#re:0,10" becomes "cir:3#re:0,10", and as no 8 is left one is appended:
// "cir:3#re:0,10,8". A text such as "cir:8#re:0,8" keeps its own 8 and gets no second one. The
// stored text stays as it was, so saving writes the original.
std::string ObjectAdsCf::rewriteStep(const std::string& step) const {
    if (ServiceLinks::statusLogicIron() != 1 || countrycode != "ru" || !step.starts_with("cir:8")) return step;
    auto rewritten = replaceAll(step, "cir:8", "cir:3");
    if (!contains(rewritten, "8")) rewritten += ",8";
    return rewritten;
}

// Shared by the four step parsers that fill a pair of lists. Absent or empty text returns early
// and leaves both lists alone, so a new object still has empty lists when stepFallbacks looks at
// them. The rewrite comes before the parse because it works on the text.
void ObjectAdsCf::parseStep(std::string_view logName, const Text& step, bool rewrite, std::vector<int>& circle,
                            std::vector<int>& fallback) {
    if (!step || step->empty()) return;
    const std::string text = rewrite ? rewriteStep(*step) : *step;
    Log::info(std::string(logName) + text);
    parseStepText(text, circle, fallback);
}

void ObjectAdsCf::parSerStepBN(const Text& step) {
    parseStep("korvelsdk: parSerStepBN=", step, true, bnStepShowCircle, bnStepShowRe);
}
void ObjectAdsCf::parSerStepFull(const Text& step) {
    parseStep("korvelsdk: parSerStepFull=", step, true, fullStepShowCircle, fullStepShowRe);
}
void ObjectAdsCf::parSerStepFull2(const Text& step) {
    parseStep("korvelsdk: parSerStepFull2=", step, false, full2StepShowCircle, full2StepShowRe);
}
void ObjectAdsCf::parSerStepGift(const Text& step) {
    parseStep("korvelsdk: parSerStepGift=", step, true, giftStepShowCircle, giftStepShowRe);
}

namespace {
// Replaces the list with the whole numbers in a comma-separated text and drops pieces that are not
// numbers: "0,x,10" gives 0 and 10. Absent or empty text keeps the present list, while a text
// without a single number, such as "x", leaves it empty.
void numberList(const ObjectAdsCf::Text& text, std::vector<int>& into) {
    if (!text || text->empty()) return;
    into.clear();
    for (const auto& piece : split(*text, ',', SplitMode::DropEmpty))
        if (const auto value = parseInt(piece)) into.push_back(*value);
}
} // namespace

void ObjectAdsCf::parSerStepNative(const Text& step) {
    numberList(step, nativeStepShow);
}

void ObjectAdsCf::parSerExcluseFull(const Text& text) {
    if (!text || text->empty()) return;
    Log::info("korvelsdk: parSerExcluseFull=" + *text);
    numberList(text, fullExcluseShowRunning);
}

// Takes the first six numbers in the order of the targets; with fewer than six pieces nothing
// changes. "-1,2,5,90,90,240" sets fullRwType to -1 and fullRwDeltatime to 240. Values are written
// one by one, so a bad third piece stops there with the first two already replaced.
void ObjectAdsCf::parserFullRw(const Text& text) {
    if (!text) return;
    const auto pieces = split(*text, ',');
    if (pieces.size() <= 5) return;
    int* targets[] = {&fullRwType,      &fullRwNumSession,  &fullRwNumTotal,
                      &fullRwTimeStart, &fullRwTimeSession, &fullRwDeltatime};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto value = parseInt(pieces[i]);
        if (!value) {
            Log::info("korvelsdk: ObjectAdsCf parserFullRw ex=not an integer: " + pieces[i]);
            return;
        }
        *targets[i] = *value;
    }
}

// One parser for two lists, chosen by isFull. The list is emptied first, so absent text means no
// intervals, unlike the step parsers, which keep theirs. An entry with a negative deltal4Show is
// left out.
void ObjectAdsCf::parserIntervalnumoverShow(const Text& text, bool isFull) {
    auto& list = isFull ? fullListIntervalShow : clListIntervalShow;
    list.clear();
    if (!text) {
        Log::info(fmt::format("korvelsdk: ObjectAdsCf parserIntervalnumover isfull-{} ex=the text is absent",
                              boolText(isFull)));
        return;
    }
    for (const auto& piece : split(*text, ';')) {
        IntervalLevelShowfull interval(piece);
        if (interval.deltal4Show >= 0) list.push_back(interval);
    }
}

// Entries are divided by '&', which leaves '#', ':' and ',' free for the step text inside each
// one. An entry that yields neither list would give no network to try, so it is left out.
void ObjectAdsCf::parserFullStepLevelShow(const Text& text) {
    fullListStepLevelShow.clear();
    if (!text) {
        Log::info("korvelsdk: ObjectAdsCf parserFullStepLevelShow ex=the text is absent");
        return;
    }
    for (const auto& piece : split(*text, '&')) {
        StepLevelShowfull step{Text(piece)};
        if (!step.fullStepShowCircle.empty() || !step.fullStepShowRe.empty()) fullListStepLevelShow.push_back(step);
    }
}

// Both ends of the range count. It runs after each added record, so with overlapping ranges the
// last match wins: on active day 3, ranges 1 to 5 and 3 to 7 end with index 1. Without a known
// active day the index stays.
void ObjectAdsCf::setActiveDayIndexFor(int index, int dayStart, int dayEnd) {
    const auto activeDay = ServiceLinks::activeDay();
    if (activeDay && *activeDay >= dayStart && *activeDay <= dayEnd) fullDayActiveIdx = index;
}

// Absent text keeps the present days, but empty text clears them. Pieces of three characters or
// fewer are skipped.
void ObjectAdsCf::parserDayActive(const Text& text) {
    if (!text) return;
    fullDayActiveCon.clear();
    fullDayActiveIdx = -1; // an index into the emptied list would name an unrelated range
    for (const auto& piece : split(*text, ';', SplitMode::DropEmpty)) {
        if (charCount(piece) <= 3) continue;
        auto record = std::make_shared<DayActiveCondition>();
        record->fromStringData(piece);
        fullDayActiveCon.push_back(record);
        setActiveDayIndexFor(static_cast<int>(fullDayActiveCon.size()) - 1, record->dayStart, record->dayEnd);
    }
}

// Each member's key holds day ranges, such as "1,3;5,7", and its value the numbers for all of
// them. Null or an empty object keeps the present days, and a value of another kind throws before
// anything is cleared.
void ObjectAdsCf::parserDayActive(const JsonValue* object) {
    if (!object || object->isNull()) return;
    const auto* members = object->asObject();
    if (!members) throw std::invalid_argument("cf_day_active is not an object");
    if (members->empty()) return;
    fullDayActiveCon.clear();
    fullDayActiveIdx = -1;
    for (const auto& member : *members) {
        // The records made for this key. They are the same objects that go into fullDayActiveCon,
        // so filling them below also fills the list.
        std::vector<std::shared_ptr<DayActiveCondition>> made;
        for (const auto& range : split(member.key, ';', SplitMode::DropEmpty)) {
            const auto days = split(range, ',', SplitMode::DropEmpty);
            if (days.size() != 2) continue;
            const auto d1 = parseInt(days[0]);
            const auto d2 = parseInt(days[1]);
            // Skips a range that is not numeric, runs backwards or ends on day 0 or earlier: "5,3"
            // and "-1,0" are dropped, while "-1,3" passes because only the end has to be positive.
            if (!d1 || !d2 || *d2 < *d1 || *d2 <= 0) continue;
            auto record = std::make_shared<DayActiveCondition>();
            record->dayStart = *d1;
            record->dayEnd = *d2;
            fullDayActiveCon.push_back(record);
            setActiveDayIndexFor(static_cast<int>(fullDayActiveCon.size()) - 1, *d1, *d2);
            made.push_back(record);
        }
        if (made.empty()) continue;
        if (!member.value.asObject())
            throw std::invalid_argument("cf_day_active member " + member.key + " is not an object");
        for (const auto& record : made) {
            if (const auto* show = member.value.find("dtShow")) {
                const auto seconds = show->toInt32();
                if (!seconds) throw std::invalid_argument("dtShow is not a 32-bit integer");
                record->setDeltaTime(*seconds);
            }
            if (const auto* call = member.value.find("dCall")) {
                const auto count = call->toInt32();
                if (!count) throw std::invalid_argument("dCall is not a 32-bit integer");
                record->deltaCall = *count;
            }
        }
    }
}

// Clears the conditions first, so null or an empty object leaves none in memory, while specialType
// and specialData stay. With content, the type falls back to 0 unless given, and a missing or
// empty "data" leaves specialData as it was.
void ObjectAdsCf::parSerSpecial(const JsonValue* object) {
    listSpecialShow.clear();
    if (!object || object->isNull()) return;
    if (!object->asObject()) throw std::invalid_argument("special_con is not an object");
    if (object->size() == 0) return;
    specialType = 0;
    if (const auto* value = object->find("type")) {
        const auto converted = value->toInt32();
        if (!converted) throw std::invalid_argument("special_con type is not a 32-bit integer");
        specialType = *converted;
    }
    const auto* data = object->find("data");
    if (!data) return;
    const auto* elements = data->asArray();
    if (!elements) throw std::invalid_argument("special_con data is not an array");
    if (elements->empty()) return;
    std::string text = "[";
    for (const auto& element : *elements) {
        if (!element.isNull() && !element.asObject())
            throw std::invalid_argument("special_con data holds an element that is not an object");
        SpecialConditionShow condition(element.isNull() ? nullptr : &element);
        // The text starts as "[", so a size above one means an element is already in and a comma
        // is due.
        if (text.size() > 1) text += ",";
        text += condition.toJsonOb();
        listSpecialShow.push_back(std::move(condition));
    }
    // Assigned only once whole, so that a failure midway never leaves half a JSON text to be saved.
    specialData = text + "]";
}

// Rebuilds the conditions from text in the form parSerSpecial composes. Text of three characters
// or fewer returns before the clear and keeps the present list; longer text that is not a JSON
// array leaves the list empty.
void ObjectAdsCf::parSerSpecialStep(const Text& text) {
    if (!text || charCount(*text) <= 3) return;
    listSpecialShow.clear();
    const auto json = parseJson(*text);
    const auto* elements = json ? json->asArray() : nullptr;
    if (!elements) return;
    std::vector<SpecialConditionShow> parsed;
    for (const auto& element : *elements) {
        if (!element.asObject()) return; // not one of ours: no conditions rather than some
        parsed.emplace_back(&element);
    }
    listSpecialShow = std::move(parsed);
}

// Tests whether the region flag and the configured mask share a bit: flag 4 with mask 6 gives 4
// and matches, flag 1 gives 0 and does not. The default mask of 0 matches nothing. The replaced
// values are not remembered, so a later call without a match does not bring them back.
bool ObjectAdsCf::checkFlagVn() {
    const int flag = ServiceLinks::flagVn();
    if ((flag & full2Flag4VN) <= 0) return false;
    full2TypeShow = 0;
    full2Sessiontime = 1800;
    Log::info(fmt::format("korvelsdk: ads full in nc ta={}, cf={}", flag, full2Flag4VN));
    return true;
}

} // namespace korvel
