/*
 * Turns pointer presses into taps on in-scene ads, and passes the camera, consent and frame
 * updates on to the ad client and the billboards in use. onAwake fills the pools, onStartAd starts
 * the client, and genAd hands out pooled billboards. In a frame onUpdateAd may call pressDown,
 * which remembers the placement hit, the position and the time, or pressUp, which judges from
 * those three whether it was a tap. The client is looked up at each use, and its calls are skipped
 * when there is none.
 */
#include "sdk/ads/inscene/GadsmeHelper.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"

#include <fmt/format.h>

#include <cmath>

namespace korvel {
namespace {

constexpr std::size_t kMinStartConsent = 10;

glm::vec2 screenPixels() {
    if (auto* renderer = Renderer::current()) return glm::vec2(renderer->screenSize());
    return UiScreen::current().pixels;
}

} // namespace

void GadsmeHelper::onAwake() {
    fillPools("cvgm_default", "gadsme");
}

// The camera is stored before the client check, so pressDown can cast its ray from it even if no
// client exists yet.
void GadsmeHelper::onStartAd() {
    auto* manager = AdCanvasHelper::Instance.tryGet();
    onChangeCamera(manager ? manager->mainCam.tryGet() : nullptr);
    auto* client = GadsmeClient::current();
    if (!client) return;
    client->init();
    const std::string consent = PlayerPrefsBase::Instance().getString("mem_iab_tcv2", "");
    if (utf8::length(consent) > kMinStartConsent) client->setConsent(consent);
    client->setFlag(false);
}

void GadsmeHelper::onChangeCamera(Camera* newCamera) {
    mainCamera = newCamera;
    if (auto* client = GadsmeClient::current()) client->setCamera(newCamera);
}

void GadsmeHelper::onShowCmpNative() {
    SdkUtil::logd("adcv gadsme onShowCmpiOS");
}

void GadsmeHelper::onCMPOK(const std::string& iABTCv2String) {
    SdkUtil::logd("adcv gadsme onCMPOK=" + iABTCv2String);
    if (auto* client = GadsmeClient::current()) client->setConsent(iABTCv2String);
}

BaseAdCanvasObject* GadsmeHelper::genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                        bool isDisableObj, glm::vec3 forward, Object* _target, int stateLookat,
                                        bool isFloowY) {
    auto* ad = getAdsWithType(type, placement, pos, forward, _target, stateLookat, isFloowY);
    SdkUtil::logd(fmt::format("adcv gadsme genAd count={}", pool.inUse(type)));
    if (!ad) return nullptr;
    ad->isHideBillboard = isDisableObj;
    if (isDisableObj) ad->hideBillboards(true);
    ad->transform().setLocalScale(glm::vec3(1));
    return ad;
}

void GadsmeHelper::onUpdateAd() {
    auto* manager = AdCanvasHelper::Instance.tryGet();
    if (manager && !AdsPrefabs.empty() && manager->isEnableClick) {
        if (Input::getMouseButtonDown(0))
            pressDown();
        else if (Input::getMouseButtonUp(0))
            pressUp();
    }
    // The loop runs over a copy of each list, so a billboard that changes the list during its own
    // update cannot invalidate the iteration.
    for (auto& [type, use] : pool.listAdsUse)
        for (const auto& ad : std::vector(use.listAds))
            if (auto* board = ad.tryGet()) board->onUpdateAd();
}

// Needs a live AdCanvasHelper, which onUpdateAd has checked. Clearing placementClick first means a
// press that ends in an early return leaves nothing for pressUp.
void GadsmeHelper::pressDown() {
    auto& manager = AdCanvasHelper::Instance.get();
    placementClick.reset();
    tClickDown = 0;
    posClick = Input::mousePosition();
    if (auto* ui = UiSystem::current())
        for (const auto& hit : ui->raycastAll(ui->screen().toCanvas(posClick))) {
            const auto* hitObject = hit.object.tryGet();
            const std::string name = hitObject ? hitObject->name() : std::string();
            // A UI object is ignored when its name occurs anywhere inside nameUiObIgnore. An
            // unnamed one must be tested apart, because find("") would match at 0; it blocks the
            // tap.
            if (!name.empty() && manager.nameUiObIgnore.find(name) != std::string::npos) continue;
            SdkUtil::logd("adcv gadsme click 000 ui=" + name);
            return;
        }
    Camera* camera = mainCamera.tryGet();
    if (!camera) camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->screenPointToRay(posClick, screenPixels());
    // Layer 0 is in the mask too, so the hit may be an ordinary collider; without a
    // GadsmePlacement it starts no tap.
    const auto hit = Physics::raycast(ray.origin, ray.direction, manager.lenghtRayClick,
                                      Physics::mask({0, kAdCanvasLayer}), QueryTriggers::Collide);
    if (!hit || !hit->collider) return;
    if (auto* component = hit->collider->object().get<GadsmePlacement>()) {
        placementClick = component;
        tClickDown = SdkUtil::CurrentTimeMilis();
    }
}

void GadsmeHelper::pressUp() {
    auto* component = placementClick.tryGet();
    if (!component) return;
    const glm::vec2 at = Input::mousePosition();
    // Each axis is tested alone and the limit is inclusive: a move from (100, 200) to (110, 190)
    // still counts, one to (111, 200) does not.
    const bool still = std::abs(at.x - posClick.x) <= kTapSlopPixels && std::abs(at.y - posClick.y) <= kTapSlopPixels;
    const bool quick = SdkUtil::CurrentTimeMilis() - tClickDown <= kTapMaxMillis;
    if (!still || !quick) return;
    component->interact();
    onclickGadsme();
}

} // namespace korvel
