/*
 * Gives the ad flows their access to the controller by forwarding calls to m_ads, mostly as a
 * single read, write or call. The context is a member of the controller it refers to, so the
 * reference lives as long as the context does. Const methods can still hand out mutable parts,
 * because constness does not pass through a reference member. Single-adapter getters resolve their
 * handle at the moment of the call, so callers test the pointer for null and ask again later
 * instead of keeping it.
 */
#include "sdk/ads/core/AdsContext.h"

#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

const ObjectAdsCf& AdsContext::config() const {
    return m_ads.m_currConfig;
}

AdCfPlacement* AdsContext::rule(const std::string& placement, int dfValue) {
    return m_ads.getCfAdsPlacement(placement, dfValue);
}

// Returns the same object as config(), so an edit is visible to other readers at once; nothing is
// saved here.
ObjectAdsCf& AdsContext::editConfig() const {
    return m_ads.m_currConfig;
}

void AdsContext::reloadRules() const {
    m_ads.m_rules.loadFromStoreOrAsset();
}

// registerAdapters does not file this slot, so a lookup by id does not go through it and initAds
// does not start it from here.
const Handle<AdsBase>& AdsContext::bannerFallback() const {
    return m_ads.m_adsAdmob;
}

BannerFlow& AdsContext::banner() const {
    return m_ads.m_banner;
}

int AdsContext::useNativeCollapse() const {
    return m_ads.useNativeCollapse();
}

// Skips disabled adapters and applies the step fallbacks, whereas the named getters such as
// admob() return their slot's adapter without asking isEnable().
AdsBase* AdsContext::adapter(int id) const {
    return m_ads.getAdsFromId(id);
}

AdsBase* AdsContext::admob() const {
    return m_ads.m_adsAdmobMy.tryGet();
}

const std::map<int, Handle<AdsBase>>& AdsContext::registry() const {
    return m_ads.listAds;
}

AdsLists& AdsContext::lists() const {
    return m_ads.m_lists;
}

bool AdsContext::isDisableAds(int flag) const {
    return m_ads.isDisableAds(flag);
}

bool AdsContext::isNoAdsTime() const {
    return m_ads.isNoAdsTime();
}

// Raised by a fixed timer started in onStart, not by the adapters' answers, so true does not prove
// that an adapter can serve.
bool AdsContext::networksReady() const {
    return m_ads.m_isInitSuc;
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

const AdCfPlacement* AdsContext::findRule(const std::string& placement) const {
    return m_ads.m_rules.find(placement);
}

int AdsContext::logicSkip() const {
    return m_ads.isApplyLogicSkip();
}

bool AdsContext::testAdServed() const {
    return m_ads.isQcThu();
}

int AdsContext::firstOpenLogic() const {
    return m_ads.isNewlogFirtOpen();
}

int AdsContext::ironLogic() const {
    return m_ads.statusLogicIron();
}

AdsBase* AdsContext::admobLower() const {
    return m_ads.m_adsAdmobMyLower.tryGet();
}

AdsBase* AdsContext::iron() const {
    return m_ads.m_adsIron.tryGet();
}

AdsBase* AdsContext::max() const {
    return m_ads.m_adsApplovinMax.tryGet();
}

AdsBase* AdsContext::maxMy() const {
    return m_ads.m_adsApplovinMaxMy.tryGet();
}

AdsBase* AdsContext::fb() const {
    return m_ads.m_adsFb.tryGet();
}

bool AdsContext::isRemoveAdsInterval() const {
    return m_ads.isRemoveAdsInterval();
}

bool AdsContext::initCalled() const {
    return m_ads.m_isinitCall;
}

int AdsContext::adsShowing() const {
    return m_ads.m_showing.count();
}

void AdsContext::setAdsShowing(bool showing) {
    m_ads.setIsAdsShowing(showing);
}

std::int64_t AdsContext::lastShowStart() const {
    return m_ads.m_showing.lastStart();
}

void AdsContext::setLastShowStart(std::int64_t millis) {
    m_ads.m_showing.markStart(millis);
}

int AdsContext::fullShowsLeft() const {
    return m_ads.countFullShowOfDay();
}

int AdsContext::giftShowsLeft() const {
    return m_ads.countGiftShowOfDay();
}

void AdsContext::subCountShowFull() {
    m_ads.subCountShowFull();
}

void AdsContext::subCountShowGift() {
    m_ads.subCountShowGift();
}

// checkSpecialCon can change this value during a run, so read it when it is needed.
int AdsContext::fullSpacing() const {
    return m_ads.m_fullDeltalTimeCurr;
}

void AdsContext::markInterstitialShown() {
    m_ads.m_isShowFulled = true;
}

// Writing 1 arms the watch; onPause(true) then moves it to 2, the one value waitStatusAdsCloseErr
// acts on. Writing 0 at a normal close keeps that method from closing the show a second time.
void AdsContext::setFullCloseWatch(int mark) {
    m_ads.m_statuschekAdsFullCloseErr = mark;
}

void AdsContext::checkLogVipAds() {
    m_ads.checkLogVipAds();
}

void AdsContext::showTransFullGift() {
    m_ads.showTransFullGift();
}

InterstitialFlow& AdsContext::interstitial() const {
    return m_ads.m_full;
}

SecondUnitFlow& AdsContext::secondUnit() const {
    return m_ads.m_full2;
}

RewardedFlow& AdsContext::rewarded() const {
    return m_ads.m_gift;
}

Object* AdsContext::backdrop() const {
    return m_ads.m_bgFullGift.tryGet();
}

// Unlike later(), this adds no stillCurrent check of its own, so a call that needs the controller
// in force tests for it itself.
void AdsContext::invoke(std::string name, float delaySeconds, std::function<void()> call) const {
    m_ads.invoke(std::move(name), delaySeconds, std::move(call));
}

} // namespace korvel
