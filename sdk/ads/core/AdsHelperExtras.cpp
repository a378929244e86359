// The controller's campaign matching, floor refreshes and the members that nothing in this system calls.

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AppsFlyerHelperScript.h"

#include <fmt/format.h>

namespace korvel {

namespace {

constexpr std::int64_t kNoAdsWindowMinutes = 240;
constexpr int kOnlineTimeTries = 4;

std::int64_t nowMinutes() {
    return AdsHelper::nowReal() / 60'000;
}

} // namespace

Event<int, std::array<float, 4>>& AdsHelper::CBGetHighBanner() {
    static Event<int, std::array<float, 4>> event;
    return event;
}

void AdsHelper::checkCampain(bool isCheck) {
    if (!isCheck) {
        Log::info("korvelsdk: ads full helper checkCampain not check");
        if (dicRegionWait4Campain) dicRegionWait4Campain->clear();
        dicRegionWait4Campain.reset();
    }
    if (dicRegionWait4Campain) checkWaitCampain(*dicRegionWait4Campain);
    dicRegionWait4Campain.reset();
}

void AdsHelper::checkWaitCampain(RegionWaitList& dic) {
    if (dic.empty()) return;
    const auto* sdk = SDKManager::Instance.tryGet();
    const std::string campaign = sdk ? toLower(sdk->mediaCampain) : std::string();
    if (charCount(campaign) >= 4) {
        const auto apply = [&](const RegionWaitEntry& entry) {
            Log::info("korvelsdk: ads helper checkWaitCampain match key=" + entry.key + " campain=" + campaign);
            currConfig.mediaCampain = campaign;
            currConfig.coppyFromOther(entry.config(&currConfig));
            currConfig.saveAllConfig();
            lists.initListBN();
            lists.initListFull();
            lists.initListGift();
        };
        const auto campaignParts = split(campaign, '_');
        for (const auto& entry : dic) {
            for (const auto& code : split(toLower(entry.key), ',', SplitMode::DropEmpty)) {
                const auto parts = split(code, '_');
                std::string match = parts[0];
                if (parts.size() > 1 && !parts[1].empty() && parts[1] != "any") match += "_" + parts[1];
                if (!campaign.starts_with(match + "_") && match != "cany") continue;
                const std::string source = parts.size() > 2 ? parts[2] : std::string();
                if (charCount(source) < 2 || AppsFlyerHelperScript::sourceMatches(source)) {
                    apply(entry);
                    break;
                }
                if (campaignParts.size() >= 3 && charCount(campaignParts[2]) >= 2 && campaignParts[2] == source)
                    apply(entry);
            }
        }
    }
    dic.clear();
}

AdsBase* AdsHelper::getAdapter(int key) const {
    const auto it = listAds.find(key);
    return it == listAds.end() ? nullptr : it->second.tryGet();
}

void AdsHelper::initECPMFloorAdMobMy(bool iSFromFir) {
    if (auto* admob = adsAdmobMy.tryGet(); admob && iSFromFir) admob->checkFloorInitRemote();
}

void AdsHelper::initECPMFloorMytarget() {
    for (auto* adapter : {adsMyTarget.tryGet(), adsMyYandex.tryGet()}) {
        if (!adapter) continue;
        adapter->initBanner();
        adapter->initFull();
        adapter->initGift();
    }
}

float AdsHelper::getFbNtFullEcpmAverage() const {
    if (FbntFullECPMAverage > 0 && FbntFullECPMCountAverage >= 1)
        return FbntFullECPMAverage / static_cast<float>(FbntFullECPMCountAverage);
    return FbntFullECPMdefault / 1000;
}

void AdsHelper::initMyBanner() {
    const std::string stored = PlayerPrefsBase::Instance().getString("key_my_banner", "");
    if (charCount(stored) < 6) return;
    const auto parts = split(stored, ';');
    if (parts.size() != 2) return;
    imgBanner = parts[0];
    actionBanner = parts[1];
}

bool AdsHelper::isNoAdsTime() const {
    const int start = PlayerPrefsBase::Instance().getInt("time_start_noads_fi", 0);
    return start > 0 && nowMinutes() - start <= kNoAdsWindowMinutes;
}

void AdsHelper::setStartTimeNoAds() {
    PlayerPrefsBase::Instance().setInt("time_start_noads_fi", static_cast<int>(nowMinutes()));
}

bool AdsHelper::isRemoveAdsInterval() const {
    auto& prefs = PlayerPrefsBase::Instance();
    const int interval = prefs.getInt("ads_remove_inval", 0);
    const auto* sdk = SDKManager::Instance.tryGet();
    if (interval <= 0 || !sdk || sdk->timeOnline <= 0 || cfStatusRemoveAdsInterval != 1) return false;
    const std::int64_t minute = nowMinutes();
    if (minute <= sdk->timeWhenGetOnline) return false;
    return minute - sdk->timeWhenGetOnline <
           prefs.getInt("ads_remove_inval_tbegin", 0) + interval - static_cast<std::int64_t>(sdk->timeOnline);
}

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
    // The online time comes from the game server's Date header, which this build does not ask for.
    Log::info(fmt::format("korvelsdk: ads helper removeAdsWithTimeInterval {} h: no online time", timeIntervalInHour));
    if (result) result(false);
}

void AdsHelper::checkRemoveAdsInterval() {
    if (PlayerPrefsBase::Instance().getInt("ads_remove_inval", 0) <= 0) return;
    if (++countTryCheckRemoveInterval >= kOnlineTimeTries) return;
    Handle<AdsHelper> self(this);
    invoke("checkRemoveAdsInterval", 60.0f, [self] {
        if (auto* live = stillCurrent(self)) live->checkRemoveAdsInterval();
    });
}

void AdsHelper::waitStatusAdsShowErr() {
    if (statuschekAdsFullOpenErr == 1) {
        statuschekAdsFullOpenErr = 0;
        if (!isFullCallMissCB) {
            isFullCallMissCB = true;
            callBack(_cbFullShow, AD_State::AD_SHOW_MISS_CB);
        }
    }
    if (statuschekAdsGiftErr == 1) {
        statuschekAdsGiftErr = 0;
        if (!isGiftCallMissCB) {
            isGiftCallMissCB = true;
            callBack(_cbGiftShow, AD_State::AD_SHOW_MISS_CB);
        }
    }
}

void AdsHelper::reinit() {
    try {
        checkSpecialCon(true);
        lists.initAll();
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

float AdsHelper::getBannerSize(int bannersize) {
    return static_cast<float>(bannersize) * SdkUtil::ScreenDpi() / 160.0f;
}

void AdsHelper::onGetBanner(int adType, std::array<float, 4> r) {
    CBGetHighBanner().raise(adType, r);
}

} // namespace korvel
