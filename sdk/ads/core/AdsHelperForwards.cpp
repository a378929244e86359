// The facade's operations that belong to a flow, the rules or the tracking hub: each forwards, and adds nothing.
#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

// The placement and the callback are taken by value and moved on, so neither may be read here
// after the call. The result is the full-screen flow's own answer.
bool AdsHelper::showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                         bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime,
                         bool isAllowShow2) {
    return m_full.showFull(std::move(placement), level, countLose, typeShowImg, typeShowOnPlaying, isWaitAd,
                           isHideBtClose, ischecknumover, std::move(cb), isCheckDeltaTime, isAllowShow2);
}
// The unnamed bool is dropped: calls that differ only in it get the same answer, and only isAll
// reaches the flow.
bool AdsHelper::isFull4Show(std::string placement, bool, bool isAll) {
    return m_full.isFull4Show(std::move(placement), isAll);
}
bool AdsHelper::checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying,
                                  bool ischecknumover) {
    return m_full.checkFullWillShow(std::move(placement), isSplash, level, isShowOnPlaying, ischecknumover);
}
// Hands cb to the flow and never calls it here; when and how often it fires is up to m_full.
void AdsHelper::loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                                  AdCallBack cb) {
    m_full.loadFull4ThisTurn(std::move(placement), isSplash, level, typeImg, ischecknumover, std::move(cb));
}
// The pointer is returned exactly as the rules give it, with no null test on the way.
AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& pl, int dfValue) {
    return m_rules.getCfAdsPlacement(pl, dfValue);
}
// The int is the rewarded flow's own result, passed back unchanged. The callback sits before the
// last three flags, unlike in showFull, where flags stand on both sides of it.
int AdsHelper::showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose,
                        bool isAllowShow2, bool isautoClosentfullwhenClick) {
    return m_gift.showGift(std::move(placement), lv, isShowWait, std::move(cb), isHideBtClose, isAllowShow2,
                           isautoClosentfullwhenClick);
}
void AdsHelper::loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb) {
    m_gift.loadGift4ThisTurn(std::move(placement), lv, std::move(cb));
}
// Six of the nine arguments are plain numbers that convert into one another without an error, so
// their order has to stay in step with the banner flow's signature.
void AdsHelper::showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                           int width, int maxH, float _dxCenter, int dfFlagShow, int lvShow) {
    m_banner.showBanner(std::move(placement), location, orien, flagCollapse, width, maxH, _dxCenter, dfFlagShow,
                        lvShow);
}
void AdsHelper::hideBanner(int type, bool isOnlyBn) {
    m_banner.hideBanner(type, isOnlyBn);
}
// Goes to the banner flow, whereas hideRectNt goes to the native flow; hiding one rectangle does
// not ask the other flow to do anything.
void AdsHelper::hideBannerRect() {
    m_banner.hideBannerRect();
}
void AdsHelper::hideBannerCollapse(bool isDestroy) {
    m_banner.hideBannerCollapse(isDestroy);
}
void AdsHelper::hideRectNt() {
    m_native.hideRectNt();
}
// The second argument is accepted but not passed on, so it has no effect on the load.
void AdsHelper::loadNative(std::string placement, bool) {
    m_native.loadNative(std::move(placement));
}
void AdsHelper::loadNativeCl4NextShow(std::string placement) {
    m_native.loadNativeCl4NextShow(std::move(placement));
}
void AdsHelper::loadNative4NextShow(std::string placement) {
    m_native.loadNative4NextShow(std::move(placement));
}
void AdsHelper::hideNtCl() {
    m_native.hideNtCl();
}
void AdsHelper::loadRectNt(std::string placement) {
    m_native.loadRectNt(std::move(placement));
}
void AdsHelper::showRectNt(std::string placement, int pos, int orien, float width, float height, float dx, float dy) {
    m_native.showRectNt(std::move(placement), pos, orien, width, height, dx, dy);
}
// obAds is a plain pointer that is handed over as it is; this method neither stores nor deletes
// it.
void AdsHelper::showNative(std::string placement, AdsNativeObject* obAds, bool isRefresh, AdCallBack cb, int dfShow) {
    m_native.showNative(std::move(placement), obAds, isRefresh, std::move(cb), dfShow);
}
// The int is dropped, here and in onBannerLoadFail, so the banner flow learns that a load ended
// but not which value came with it.
void AdsHelper::onBannerLoadOk(int) {
    m_banner.onBannerLoadOk();
}
void AdsHelper::onBannerLoadFail(int) {
    m_banner.onBannerLoadFail();
}
void AdsHelper::hideOtherBanner(int typeAdsShow) {
    m_banner.hideOtherBanner(typeAdsShow);
}

// Reaches the hub through Instance and not through this object, so an event that arrives when no
// helper is alive is dropped silently.
void AdsHelper::onAdLoad(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                         const std::string& mediation) {
    if (auto* ads = Instance.tryGet()) ads->m_hub.onAdLoad(placement, adFormat, adUnitId, mediation);
}
// Besides the caller's values, the hub gets isNtfullNewId as it stands at the moment of the
// report, so a change to that flag affects only later results.
void AdsHelper::onAdLoadResult(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                               const std::string& mediation, const std::string& adNetwork, bool loadResult) {
    if (auto* ads = Instance.tryGet())
        ads->m_hub.onAdLoadResult(placement, adFormat, adUnitId, mediation, adNetwork, loadResult, ads->isNtfullNewId);
}
// Mediation comes before the ad unit id here, while onAdLoad takes them the other way round. All
// of them are strings, so a swapped pair compiles and ends up in the wrong fields.
void AdsHelper::onAdShowStart(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                              const std::string& adUnitId) {
    if (auto* ads = Instance.tryGet()) ads->m_hub.onAdShowStart(placement, adFormat, mediation, adUnitId);
}
// Sends isNtfullNewId along as onAdLoadResult does, again read at the time of the call; with no
// live helper the end of the show is not reported.
void AdsHelper::onAdShowEnd(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                            const std::string& adNetwork, const std::string& adUnitId, bool isShow,
                            const std::string& resion) {
    if (auto* ads = Instance.tryGet())
        ads->m_hub.onAdShowEnd(placement, adFormat, mediation, adNetwork, adUnitId, isShow, resion, ads->isNtfullNewId);
}
// Calls the hub class directly, so unlike the load and show reports it goes through even when
// there is no helper instance.
void AdsHelper::onAdClick(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                          const std::string& adNetwork, const std::string& adUnitId) {
    TrackingHub::onAdClick(placement, adFormat, mediation, adNetwork, adUnitId);
}
// Also independent of a live helper. The ad unit id stands before the format here, the reverse of
// onAdLoad, so check the order when adding a caller.
void AdsHelper::onAdImpresstion(const std::string& placement, const std::string& adUnitId, const std::string& adFormat,
                                const std::string& mediation, const std::string& adNetwork, float revalue,
                                std::int64_t originMicro) {
    TrackingHub::onAdImpresstion(placement, adUnitId, adFormat, mediation, adNetwork, revalue, originMicro);
}

} // namespace korvel
