#include "sdk/ads/core/AdsHelper.h"

#include "sdk/core/GameRes.h"
#include "sdk/core/SDKManager.h"

namespace korvel {

Handle<AdsHelper> AdsHelper::Instance;

bool AdsHelper::showFull(std::string, int, int, int, int, bool, bool, bool, AdCallBack, bool, bool) {
    return false;
}

bool AdsHelper::isFull4Show(std::string, bool, bool) {
    return false;
}

bool AdsHelper::checkFullWillShow(std::string, bool, int, bool, bool) {
    return false;
}

void AdsHelper::loadFull4ThisTurn(std::string, bool, int, int, bool, AdCallBack) {}

AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& pl, int dfValue) {
    if (auto it = m_placements.find(pl); it != m_placements.end()) return it->second.get();
    if (dfValue < 0) return nullptr;
    auto& rule = m_placements[pl];
    rule = std::make_unique<AdCfPlacement>(AdCfPlacement{dfValue});
    return rule.get();
}

void AdsHelper::waitStatusAdsCloseErr() {}

int AdsHelper::showGift(std::string, int, bool, AdCallBack, bool, bool, bool) {
    return -1;
}

void AdsHelper::loadGift4ThisTurn(std::string, int, AdCallBack) {}

void AdsHelper::showBanner(std::string, AD_BANNER_POS, App_Open_ad_Orien, int, int, int, float, int, int) {}

void AdsHelper::hideBanner(int, bool) {}

void AdsHelper::hideBannerRect() {}

void AdsHelper::hideBannerCollapse(bool) {}

void AdsHelper::hideRectNt() {}

void AdsHelper::loadNative(std::string, bool) {}

void AdsHelper::loadNativeCl4NextShow(std::string) {}

int AdsHelper::isShowOpenAds(bool isShowFirst) {
    const auto* sdk = SDKManager::Instance.tryGet();
    if (currConfig.OpenAdShowat <= 0) return 0;
    if (sdk && (sdk->counSessionGame() < currConfig.OpenAdShowat ||
                sdk->timeEnterGame() < static_cast<float>(currConfig.OpenAdTimeShowStart)))
        return 0;
    if (GameRes::LevelCommon() < currConfig.OpenadLvshow) return 0;
    if (!isShowFirst) return 1;
    return currConfig.OpenAdIsShowFirstOpen > 0 ? currConfig.OpenAdIsShowFirstOpen : 0;
}

void AdsHelper::configWithRegion(bool) {}

void AdsHelper::checkChangeSpecialCon() {}

void AdsHelper::initAds() {}

void AdsHelper::onAdLoad(const std::string&, const std::string&, const std::string&, const std::string&) {}

void AdsHelper::onAdLoadResult(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&, bool) {}

void AdsHelper::onAdShowStart(const std::string&, const std::string&, const std::string&, const std::string&) {}

void AdsHelper::onAdShowEnd(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, bool, const std::string&) {}

void AdsHelper::onAdClick(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) {}

void AdsHelper::onAdImpresstion(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&, float, std::int64_t) {}

} // namespace korvel
