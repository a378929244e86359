#pragma once
// The provider of the first in-game advertising client: pools its billboards, finds taps on them by a ray from the
// camera through the pointer and hands them to the client, and holds app-open ads back after a tap.

#include "platform/clients/GadsmeClient.h"
#include "sdk/ads/inscene/AdTapGuard.h"
#include "sdk/ads/inscene/PooledAdCanvas.h"

namespace korvel {

using GadsmeObjectWithType = AdCanvasObjectWithType;

class GadsmeHelper final : public PooledAdCanvas {
public:
    static constexpr float kTapSlopPixels = 10;
    static constexpr std::int64_t kTapMaxMillis = 2000;

    GadsmeHelper() { TypeAdCanvas = AdCanvasType::GadsMe; }

    AdTapGuard guard{"Gadsme_onclick", 1};
    glm::vec2 posClick{0};
    Handle<GadsmePlacement> placementClick;
    std::int64_t tClickDown = 0;

    void onAwake() override;
    void onStartAd() override;
    void onDestroyAd() override {}
    void onChangeCamera(Camera* newCamera) override;
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdateAd() override;
    BaseAdCanvasObject* genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                              glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY) override;
    void initClick(bool /*isClick*/) override {}
    void onclickGadsme() { guard.onTap(*this); }
    void onPause(bool paused) override { guard.onPause(*this, paused); }

private:
    void pressDown();
    void pressUp();
};

} // namespace korvel
