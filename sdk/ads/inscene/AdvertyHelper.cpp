/*
 * Connects the billboard pool to the Adverty client. Waking first attaches the client's camera
 * components, then starts the client with the stored consent string, and last fills the pools.
 * From there genAd hands out pooled billboards and onUpdateAd drives the ones in use. Tap handling
 * depends on this provider's own flag and the manager's switch together, and both are read again
 * whenever a billboard is handed out or the flag changes.
 */
#include "sdk/ads/inscene/AdvertyHelper.h"

#include "platform/clients/AdvertyClient.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Utf8.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"

#include <fmt/format.h>

namespace korvel {
namespace {

// The comparison with this bound is strict and counts characters, not bytes: a stored string of 5
// characters still means no consent, one of 6 means consent.
constexpr std::size_t kMinConsentLength = 5;

} // namespace

void AdvertyHelper::onAwake() {
    initSdk();
    fillPools("cvav_default", "adverty");
}

void AdvertyHelper::initSdk() {
    // Runs before the client check, so the camera gets its components even when no client exists
    // and the start is skipped.
    onChangeCamera(mainCamera.tryGet());
    auto* client = AdvertyClient::current();
    if (!client) return;
    AdvertyLaunchData data;
    data.apiKey = apiKey;
    if (auto* sdk = SDKManager::Instance.tryGet(); sdk && sdk->isAdCanvasSandbox) data.sandbox = true;
    data.consent = PlayerPrefsBase::Instance().getString("mem_iab_tcv2", "");
    data.gppConsent = data.consent;
    // Consent counts only when a stored consent string says so.
    data.consented = utf8::length(data.consent) > kMinConsentLength;
    data.onAdReady = &AdvertyHelper::OnAdReadyCallback;
    data.onBrowserOpened = &AdvertyHelper::OnBrowserOpened;
    data.onBrowserClosed = &AdvertyHelper::OnBrowserClosed;
    client->start(data);
}

void AdvertyHelper::onStartAd() {
    auto* manager = AdCanvasHelper::Instance.tryGet();
    onChangeCamera(manager ? manager->mainCam.tryGet() : nullptr);
}

void AdvertyHelper::onDestroyAd() {
    if (auto* client = AdvertyClient::current()) client->stop();
}

void AdvertyHelper::onChangeCamera(Camera* newCamera) {
    // Null is a valid argument meaning "use the main camera"; initSdk and onStartAd rely on this
    // when they have no camera of their own to pass.
    if (!newCamera) newCamera = Camera::main();
    mainCamera = newCamera;
    if (!newCamera) {
        // clang-format off
        Log::error("Adverty was not able to detect a MainCamera. AdvertyLooper wasn't attached. Please add it manually to your Game Camera.");
        // clang-format on
        return;
    }
    Object& holder = newCamera->object();
    // Looking before adding keeps repeated calls with the same camera, as at wake and again at
    // start, from stacking duplicate components.
    if (!holder.get<AdvertyLooper>()) holder.add<AdvertyLooper>();
    if (!holder.get<AdvertyViewability>()) holder.add<AdvertyViewability>();
}

void AdvertyHelper::onShowCmpNative() {
    SdkUtil::logd("adcv adverty onShowCmpiOS");
}

void AdvertyHelper::onCMPOK(const std::string& iABTCv2String) {
    // The client takes consent only at its start: a later answer counts from the next app run.
    SdkUtil::logd("adcv adverty onCMPOK=" + iABTCv2String);
}

void AdvertyHelper::onUpdateAd() {
    // Each size's list is copied before the walk, so a billboard that gets freed during its own
    // update cannot invalidate the loop's iterators.
    for (auto& [type, use] : pool.listAdsUse)
        for (const auto& ad : std::vector(use.listAds))
            if (auto* board = ad.tryGet()) board->onUpdateAd();
}

bool AdvertyHelper::clickOn() const {
    auto* manager = AdCanvasHelper::Instance.tryGet();
    return Adverty_click && manager && manager->isEnableClick;
}

BaseAdCanvasObject* AdvertyHelper::genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                         bool isDisableObj, glm::vec3 forward, Object* _target, int stateLookat,
                                         bool isFloowY) {
    auto* ad = getAdsWithType(type, placement, pos, forward, _target, stateLookat, isFloowY);
    // Logged ahead of the null check, so a refused request also shows how many billboards of that
    // size are in use.
    SdkUtil::logd(fmt::format("adcv adverty genAd count={}", pool.inUse(type)));
    if (!ad) return nullptr;
    ad->isHideBillboard = isDisableObj;
    ad->initClick(clickOn());
    if (isDisableObj) ad->hideBillboards(true);
    // A pooled billboard may still carry the scale of its previous use.
    ad->transform().setLocalScale(glm::vec3(1));
    return ad;
}

void AdvertyHelper::initClick(bool isClick) {
    Adverty_click = isClick;
    // The flag is stored before this exit, so billboards generated later still pick it up through
    // clickOn.
    if (AdsPrefabs.empty()) return;
    for (auto& [type, use] : pool.listAdsUse)
        for (const auto& ad : use.listAds)
            if (auto* board = ad.tryGet()) board->initClick(clickOn());
}

void AdvertyHelper::OnAdReadyCallback(double price, int width, int height) {
    SdkUtil::logd(fmt::format("adcv adverty AD paid={} width={} height={}", price, width, height));
}
void AdvertyHelper::OnBrowserOpened() {
    SdkUtil::logd("adcv adverty On browser opened");
}
void AdvertyHelper::OnBrowserClosed() {
    SdkUtil::logd("adcv adverty On browser closed");
}

} // namespace korvel
