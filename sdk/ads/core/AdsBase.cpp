/*
 * Supplies the behaviour an adapter inherits: ids read at creation, loads that refuse at once,
 * record lookups and the preload after a full-screen ad closes. onCreate settles the ids before it
 * hands over to AdsAwake, and the id setters later change both the member and its stored copy. The
 * getPl functions pair a table with its AdKind and leave the name rules to lookup. The close
 * handlers queue a delayed task that finds the controller again before using it.
 */
#include "sdk/ads/core/AdsBase.h"

#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"

namespace korvel {

namespace {

constexpr float kReloadAfterCloseSeconds = 2.0f;

// A missing id or one of 3 characters or fewer leaves both the member and the stored value as they
// were, so a blank setting cannot wipe a working id.
void storeId(std::string& target, const std::optional<std::string>& adid, const std::string& key) {
    if (!adid || charCount(*adid) <= 3) return;
    target = *adid;
    PlayerPrefsBase::Instance().setString(key, target);
}

} // namespace

void AdsBase::onCreate() {
    auto& prefs = PlayerPrefsBase::Instance();
    appId = android_app_id;
    // The banner, interstitial and rewarded ids prefer the stored value, with the scene's id as
    // the default; the other ids come straight from the scene.
    bannerId = prefs.getString(storedKey("bn"), android_bn_id);
    bannerCollapseId = android_bncl_id;
    nativeId = android_native_id;
    nativeFullId = android_native_full_id;
    fullId = prefs.getString(storedKey("full"), android_full_id);
    giftId = prefs.getString(storedKey("gift"), android_gift_id);
    m_isEnable = false;
    m_adsFullSubType = adsType;
    // Runs last, so an override sees the ids in place, and an enable flag or sub type it sets is
    // not overwritten by the lines above.
    AdsAwake();
}

// With adsType 3 and kind "bn" the key is "mem_df3_bn_id". Adapters with equal adsType would share
// stored ids, and changing the format or the number orphans those already saved.
std::string AdsBase::storedKey(std::string_view kind) const {
    return "mem_df" + std::to_string(adsType) + "_" + std::string(kind) + "_id";
}

// The callback runs before this function returns, so a caller must have its own state ready before
// it asks.
void AdsBase::loadOpenAd(const std::string&, AdCallBack cb) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
}
void AdsBase::loadBanner(const std::string&, AdCallBack cb) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
}
bool AdsBase::showBanner(const std::string&, int, int, int, AdCallBack cb, float, bool) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
    return false;
}
bool AdsBase::showCollapseBanner(const std::string&, int, int, int, float, AdCallBack cb) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
    return false;
}
bool AdsBase::showRectBanner(const std::string&, int, float, int, float, float, AdCallBack cb) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
    return false;
}
void AdsBase::loadFull(const std::string&, AdCallBack cb) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
}
void AdsBase::loadGift(const std::string&, AdCallBack cb) {
    callBack(cb, AD_State::AD_LOAD_FAIL);
}

void AdsBase::setBannerId(const std::optional<std::string>& adid) {
    storeId(bannerId, adid, storedKey("bn"));
}
void AdsBase::setFullId(const std::optional<std::string>& adid) {
    storeId(fullId, adid, storedKey("full"));
}
void AdsBase::setGiftId(const std::optional<std::string>& adid) {
    storeId(giftId, adid, storedKey("gift"));
}

AdPlacementFull* AdsBase::getPlOpenAd(std::string_view placement) const {
    return lookup(dicPLOpenAd, AdKind::OpenAd, placement, false);
}
// Type 0 is the plain banner and 1 the collapsible; every other value, negative ones included,
// selects the rectangle table.
AdPlacementBanner* AdsBase::getPlBanner(std::string_view placement, int type) const {
    if (type == 0) return lookup(dicPLBanner, AdKind::Banner, placement, false);
    if (type == 1) return lookup(dicPLCl, AdKind::Collapse, placement, false);
    return lookup(dicPLRect, AdKind::Rect, placement, false);
}
AdPlacementNative* AdsBase::getPlBnNt(std::string_view placement) const {
    return lookup(dicPLBnNt, AdKind::BnNt, placement, false);
}
AdPlacementNative* AdsBase::getPlNt(std::string_view placement) const {
    return lookup(dicPLNative, AdKind::Native, placement, false);
}
AdPlacementNative* AdsBase::getPlNtCl(std::string_view placement) const {
    return lookup(dicPLNativeCl, AdKind::NativeCl, placement, false);
}
AdPlacementNative* AdsBase::getPlRectNt(std::string_view placement) const {
    return lookup(dicPLRectNt, AdKind::RectNt, placement, false);
}
AdPlacementFull* AdsBase::getPlNtFull(std::string_view placement, bool is4Show) const {
    return lookup(dicPLNtFull, AdKind::NtFull, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlNtIcFull(std::string_view placement, bool is4Show) const {
    return lookup(dicPLNtIcFull, AdKind::NtIcFull, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlFull(std::string_view placement, bool is4Show) const {
    return lookup(dicPLFull, AdKind::Full, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlFullRwInter(std::string_view placement, bool is4Show) const {
    return lookup(dicPLFullRwInter, AdKind::FullRwInter, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlFullRwRw(std::string_view placement, bool is4Show) const {
    return lookup(dicPLFullRwRw, AdKind::FullRwRw, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlGift(std::string_view placement) const {
    return lookup(dicPLGift, AdKind::Gift, placement, false);
}

void AdsBase::onFullClose(const std::string& placement) {
    // The adapter's own controller comes first and the shared instance is the fallback; with
    // neither, or without the task queue, no preload is planned.
    auto* helper = advhelper.tryGet();
    if (!helper) helper = AdsHelper::Instance.tryGet();
    if (!helper || !AdsProcessCB::Exists()) return;
    // The placement is chosen now; the level is read when the preload runs.
    const std::string target =
        helper->isFullLoadWhenClose() && placement != PLFullSplash ? placement : std::string(PLFullDefault);
    // The controller may be gone when the delay ends, so the task holds a handle and asks
    // stillCurrent for a live one. The target name is captured by value because the caller's
    // string may no longer exist.
    Handle<AdsHelper> weak(helper);
    AdsProcessCB::Enqueue(
        [weak, target] {
            if (auto* live = AdsHelper::stillCurrent(weak))
                live->loadFull4ThisTurn(target, false, live->levelCurr4Full(), 0, false, nullptr);
        },
        kReloadAfterCloseSeconds);
}

// Unlike the interstitial case, a switched-off setting means no preload at all rather than one of
// the default placement. The placement is kept as it was passed, while the level is read when the
// task runs.
void AdsBase::onGiftClose(const std::string& placement) {
    auto* helper = advhelper.tryGet();
    if (!helper) helper = AdsHelper::Instance.tryGet();
    if (!helper || !helper->isGiftLoadWhenClose() || !AdsProcessCB::Exists()) return;
    Handle<AdsHelper> weak(helper);
    AdsProcessCB::Enqueue(
        [weak, placement] {
            if (auto* live = AdsHelper::stillCurrent(weak))
                live->loadGift4ThisTurn(placement, live->levelCurr4Gift(), nullptr);
        },
        kReloadAfterCloseSeconds);
}

} // namespace korvel
