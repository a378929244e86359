#include "sdk/ads/core/AdsContext.h"

#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

const ObjectAdsCf& AdsContext::config() const {
    return m_ads.currConfig;
}

AdCfPlacement* AdsContext::rule(const std::string& placement, int dfValue) {
    return m_ads.getCfAdsPlacement(placement, dfValue);
}

int AdsContext::useNativeCollapse() const {
    return m_ads.useNativeCollapse;
}

AdsBase* AdsContext::adapter(int id) const {
    return m_ads.getAdsFromId(id);
}

AdsBase* AdsContext::admob() const {
    return m_ads.adsAdmobMy.tryGet();
}

const std::map<int, Handle<AdsBase>>& AdsContext::registry() const {
    return m_ads.listAds;
}

AdsLists& AdsContext::lists() const {
    return m_ads.lists;
}

bool AdsContext::isDisableAds(int flag) const {
    return m_ads.isDisableAds(flag);
}

bool AdsContext::isNoAdsTime() const {
    return m_ads.isNoAdsTime();
}

bool AdsContext::networksReady() const {
    return m_ads.isInitSuc;
}

Object* AdsContext::bannerPanel() const {
    return m_ads.ImgBgBanner.tryGet();
}

Handle<AdsHelper> AdsContext::owner() const {
    return Handle<AdsHelper>(&m_ads);
}

void AdsContext::later(float seconds, std::function<void(AdsHelper&)> action) const {
    m_ads.later(seconds, std::move(action));
}

void AdsContext::invokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                                 std::function<void()> call) const {
    m_ads.invokeRepeating(std::move(name), delaySeconds, intervalSeconds, std::move(call));
}

} // namespace korvel
