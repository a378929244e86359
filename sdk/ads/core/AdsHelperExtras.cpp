// The controller's campaign matching, floor refreshes, the ad-free windows and the members that nothing in this system
// calls.

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/ApiManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace korvel {

namespace {

// Minutes, as in nowMinutes(); isNoAdsTime compares with <=, so a window started at minute 1000
// still holds at 1240 and is over at 1241.
constexpr std::int64_t kNoAdsWindowMinutes = 240;
// Counts calls of checkRemoveAdsInterval that reach the fetch, the first one included, and not
// only the repeats.
constexpr int kOnlineTimeTries = 4;
constexpr float kOnlineTimeRetrySeconds = 60;

// Whole minutes from the millisecond clock, rounded down. The ad-free checks store and compare
// this unit, so a value written in another unit would break their arithmetic.
std::int64_t nowMinutes() {
    return AdsHelper::nowReal() / 60'000;
}

} // namespace

// The event is a function-local static, built on the first call, so a subscriber can register
// before onGetBanner has ever raised it.
Event<int, std::array<float, 4>>& AdsHelper::CBGetHighBanner() {
    static Event<int, std::array<float, 4>> event;
    return event;
}

// With create false the result is null when nothing is parked. The pointer aims into the optional
// member, so it must not be kept across checkCampain, which resets that member on each path.
RegionWaitList* AdsHelper::parkedRegions(bool create) {
    if (!m_dicRegionWait4Campain && create) m_dicRegionWait4Campain.emplace();
    return m_dicRegionWait4Campain ? &*m_dicRegionWait4Campain : nullptr;
}

// Consumes the parked regions once: true matches them against the campaign, false throws them
// away. Both ways leave the optional empty, so regions parked later start a new list.
void AdsHelper::checkCampain(bool isCheck) {
    if (!isCheck) {
        Log::info("korvelsdk: ads full helper checkCampain not check");
        if (m_dicRegionWait4Campain) m_dicRegionWait4Campain->clear();
        m_dicRegionWait4Campain.reset();
    }
    if (m_dicRegionWait4Campain) checkWaitCampain(*m_dicRegionWait4Campain);
    m_dicRegionWait4Campain.reset();
}

// An entry's key holds comma-separated codes of the form name_second_source, compared in lower
// case. For campaign "game_us_fb_01" and code "game_us_fb", the match text is "game_us", the
// campaign starts with "game_us_", and the source "fb" equals the campaign's third part, so the
// entry is applied. The list is emptied at the end whether or not anything matched, unless it was
// empty already.
void AdsHelper::checkWaitCampain(RegionWaitList& dic) {
    if (dic.empty()) return;
    const auto* sdk = SDKManager::Instance.tryGet();
    const std::string campaign = sdk ? toLower(sdk->mediaCampain) : std::string();
    // A missing SDKManager gives an empty campaign, which fails this length test just as a name
    // under four characters does; no entry is applied then, not even a "cany" one.
    if (charCount(campaign) >= 4) {
        const auto apply = [&](const RegionWaitEntry& entry) {
            Log::info("korvelsdk: ads helper checkWaitCampain match key=" + entry.key + " campain=" + campaign);
            // The campaign is written before entry.config() receives the current config, and the
            // save follows the copy so that it stores the merged values. The ad lists are rebuilt
            // last.
            m_currConfig.mediaCampain = campaign;
            m_currConfig.coppyFromOther(entry.config(&m_currConfig));
            m_currConfig.saveAllConfig();
            m_lists.initListBN();
            m_lists.initListFull();
            m_lists.initListGift();
        };
        const auto campaignParts = split(campaign, '_');
        for (const auto& entry : dic) {
            for (const auto& code : split(toLower(entry.key), ',', SplitMode::DropEmpty)) {
                const auto parts = split(code, '_');
                std::string match = parts[0];
                // An empty second part or "any" leaves the name alone as the match text, so
                // "game_any_fb" accepts each campaign that begins with "game_".
                if (parts.size() > 1 && !parts[1].empty() && parts[1] != "any") match += "_" + parts[1];
                // The added underscore makes the match end on a whole part: "game_us" does not
                // accept "game_usa_fb". It also means a campaign that is exactly "game_us" fails.
                // The text "cany" skips the prefix test, but the source is still checked.
                if (!campaign.starts_with(match + "_") && match != "cany") continue;
                const std::string source = parts.size() > 2 ? parts[2] : std::string();
                // A source shorter than two characters counts as no restriction; otherwise
                // AppsFlyer's source is asked first and the campaign's own third part serves as
                // the second chance.
                if (charCount(source) < 2 || AppsFlyerHelperScript::sourceMatches(source)) {
                    apply(entry);
                    // Leaves the codes of this entry only. The outer loop goes on, so several
                    // entries can be applied, in list order.
                    break;
                }
                if (campaignParts.size() >= 3 && charCount(campaignParts[2]) >= 2 && campaignParts[2] == source)
                    apply(entry);
            }
        }
    }
    dic.clear();
}

// Null covers both an unknown key and a handle whose adapter is gone, so callers need a single
// test.
AdsBase* AdsHelper::getAdapter(int key) const {
    const auto it = listAds.find(key);
    return it == listAds.end() ? nullptr : it->second.tryGet();
}

void AdsHelper::initECPMFloorAdMobMy(bool iSFromFir) {
    if (auto* admob = m_adsAdmobMy.tryGet(); admob && iSFromFir) admob->checkFloorInitRemote();
}

// The two adapters are tested separately, so one being absent does not keep the other from setting
// up its three formats again.
void AdsHelper::initECPMFloorMytarget() {
    for (auto* adapter : {m_adsMyTarget.tryGet(), m_adsMyYandex.tryGet()}) {
        if (!adapter) continue;
        adapter->initBanner();
        adapter->initFull();
        adapter->initGift();
    }
}

// Total over count once there are samples, else the default divided by 1000: a total of 6 over 3
// samples gives 2, and a default of 2000 with no samples also gives 2. The count test prevents a
// division by zero.
float AdsHelper::getFbNtFullEcpmAverage() const {
    if (m_FbntFullECPMAverage > 0 && m_FbntFullECPMCountAverage >= 1)
        return m_FbntFullECPMAverage / static_cast<float>(m_FbntFullECPMCountAverage);
    return m_FbntFullECPMdefault / 1000;
}

// Expects exactly two parts around one semicolon and at least six characters: "abc;de" is handed
// to the banner flow as "abc" and "de", while "ab;cd" is ignored. Bad or absent text leaves the
// house banner as it was.
void AdsHelper::initMyBanner() {
    const std::string stored = PlayerPrefsBase::Instance().getString("key_my_banner", "");
    if (charCount(stored) < 6) return;
    const auto parts = split(stored, ';');
    if (parts.size() != 2) return;
    m_banner.setHouseBanner(parts[0], parts[1]);
}

// A stored start of 0 means no window was ever opened; setStartTimeNoAds writes the start, and
// calling it again restarts the full length.
bool AdsHelper::isNoAdsTime() const {
    const int start = PlayerPrefsBase::Instance().getInt("time_start_noads_fi", 0);
    return start > 0 && nowMinutes() - start <= kNoAdsWindowMinutes;
}

void AdsHelper::setStartTimeNoAds() {
    PlayerPrefsBase::Instance().setInt("time_start_noads_fi", static_cast<int>(nowMinutes()));
}

// Measures the window in online time, estimated as the last fetched online minute plus the device
// minutes passed since then. It needs an earlier successful fetchOnlineTime, as timeOnline must be
// above 0.
bool AdsHelper::isRemoveAdsInterval() const {
    auto& prefs = PlayerPrefsBase::Instance();
    const int interval = prefs.getInt("ads_remove_inval", 0);
    const auto* sdk = SDKManager::Instance.tryGet();
    if (interval <= 0 || !sdk || sdk->timeOnline <= 0 || cfStatusRemoveAdsInterval != 1) return false;
    const std::int64_t minute = nowMinutes();
    // A device clock set back behind the fetch would make the elapsed time negative and stretch
    // the window, so no window is reported.
    if (minute <= sdk->timeWhenGetOnline) return false;
    // In 64 bits: the stored start and length may together pass the range of an int.
    const std::int64_t end = static_cast<std::int64_t>(prefs.getInt("ads_remove_inval_tbegin", 0)) + interval;
    // With begin 1000 and length 120 the end is 1120. If the fetch gave online minute 1100 at
    // device minute 5000, 20 minutes remain: true at 5019, false at 5020.
    return minute - sdk->timeWhenGetOnline < end - sdk->timeOnline;
}

// Stores the online minute and the device minute of its arrival as a pair, then reports through
// done. If the helper is no longer current when the answer comes, done is not called at all, so
// callers must not count on hearing back.
void AdsHelper::fetchOnlineTime(std::function<void(bool)> done) {
    Handle<AdsHelper> self(this);
    auto* api = ApiManager::Instance.tryGet();
    if (!api) {
        // The failure goes through the queue instead of being reported directly from within this
        // call.
        AdsProcessCB::Enqueue([self, done] {
            if (stillCurrent(self)) done(false);
        });
        return;
    }
    api->getTimeOnline([self, done](bool ok, std::int64_t millis) {
        if (!stillCurrent(self)) return;
        if (ok && millis > 0) {
            if (auto* sdk = SDKManager::Instance.tryGet()) {
                sdk->timeOnline = static_cast<int>(millis / 60'000);
                sdk->timeWhenGetOnline = static_cast<int>(nowMinutes());
            } else {
                ok = false; // nowhere to keep the online time
            }
        }
        // Runs after both fields are stored, because removeAdsWithTimeInterval reads timeOnline
        // inside done.
        done(ok && millis > 0);
    });
}

// Starts the window at the online minute just fetched. A failed fetch leaves any stored window
// untouched, and result, which may be empty, is told false.
void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
    fetchOnlineTime([timeIntervalInHour, result](bool ok) {
        if (ok) {
            auto& prefs = PlayerPrefsBase::Instance();
            // Multiplied in 64 bits and then clamped: 35,791,395 hours make 2,147,483,700 minutes,
            // past the int range. Negative hours become 0, which reads as no window.
            const std::int64_t minutes = std::int64_t{timeIntervalInHour} * 60;
            prefs.setInt("ads_remove_inval",
                         static_cast<int>(std::clamp<std::int64_t>(minutes, 0, std::numeric_limits<int>::max())));
            // Needs no null test: ok is true only when fetchOnlineTime has just found the
            // SDKManager and written to it.
            prefs.setInt("ads_remove_inval_tbegin", SDKManager::Instance->timeOnline);
        }
        if (result) result(ok);
    });
}

// Refreshes the online time that isRemoveAdsInterval needs, and only when an interval is stored.
// Failed calls one to three each schedule another after 60 seconds; the fourth gives up. The
// counter is not reset here, so calls from elsewhere use up the same tries.
void AdsHelper::checkRemoveAdsInterval() {
    if (PlayerPrefsBase::Instance().getInt("ads_remove_inval", 0) <= 0) return;
    ++countTryCheckRemoveInterval;
    Handle<AdsHelper> self(this);
    fetchOnlineTime([self](bool ok) {
        auto* live = stillCurrent(self);
        if (ok || !live || live->countTryCheckRemoveInterval >= kOnlineTimeTries) return;
        // The helper may go away during the delay, so the handle is checked again when the timer
        // fires.
        live->invoke("checkRemoveAdsInterval", kOnlineTimeRetrySeconds, [self] {
            if (auto* again = stillCurrent(self)) again->checkRemoveAdsInterval();
        });
    });
}

// Reports a show whose callback went missing, for full ads and gifts separately. The status and
// the MissCB mark are both changed before the callback runs, so a callback that leads back here
// does not report the same miss again.
void AdsHelper::waitStatusAdsShowErr() {
    if (m_context.fullScreen().statuschekAdsFullOpenErr == 1) {
        m_context.fullScreen().statuschekAdsFullOpenErr = 0;
        if (!m_context.fullScreen().isFullCallMissCB) {
            m_context.fullScreen().isFullCallMissCB = true;
            callBack(m_context.fullScreen()._cbFullShow, AD_State::AD_SHOW_MISS_CB);
        }
    }
    if (m_context.fullScreen().statuschekAdsGiftErr == 1) {
        m_context.fullScreen().statuschekAdsGiftErr = 0;
        if (!m_context.fullScreen().isGiftCallMissCB) {
            m_context.fullScreen().isGiftCallMissCB = true;
            callBack(m_context.fullScreen()._cbGiftShow, AD_State::AD_SHOW_MISS_CB);
        }
    }
}

void AdsHelper::reinit() {
    // A throw from checkSpecialCon skips the list rebuild, and one inside initAll leaves the
    // remaining lists as they were; either is logged and the caller carries on.
    try {
        checkSpecialCon(true);
        m_lists.initAll();
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: ads helper reinit ex=") + error.what());
    }
}

void AdsHelper::clearCurrAds(const std::string& placement) {
    for (const auto& [key, adapter] : listAds) {
        auto* live = adapter.tryGet();
        if (!live) continue;
        live->clearCurrFull(placement);
        live->clearCurrGift(placement);
    }
}

// Converts density-independent units to pixels, 160 dpi being the density where the two are equal:
// 50 at 320 dpi gives 100.
float AdsHelper::getBannerSize(int bannersize) {
    return static_cast<float>(bannersize) * SdkUtil::ScreenDpi() / 160.0f;
}

void AdsHelper::onGetBanner(int adType, std::array<float, 4> r) {
    CBGetHighBanner().raise(adType, r);
}

} // namespace korvel
