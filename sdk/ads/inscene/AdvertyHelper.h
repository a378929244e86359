#pragma once
// The provider of the second in-game advertising client: starts the client when woken, attaches its camera
// components, pools its billboards and switches the client's own tap handling on them.

#include "sdk/ads/inscene/PooledAdCanvas.h"

namespace korvel {

class AdvertyHelper final : public PooledAdCanvas {
public:
    /// The build's key for the client (Base64 text); a per-build setting.
    std::string apiKey;
    bool Adverty_click = false;

    AdvertyHelper() { TypeAdCanvas = AdCanvasType::AdVerty; }

    void onAwake() override;
    void onStartAd() override;
    void onDestroyAd() override;
    void onChangeCamera(Camera* newCamera) override;
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdateAd() override;
    BaseAdCanvasObject* genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                              glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY) override;
    void initClick(bool isClick) override;
    void initSdk();

    static void OnAdReadyCallback(double price, int width, int height);
    static void OnBrowserOpened();
    static void OnBrowserClosed();

private:
    [[nodiscard]] bool clickOn() const;
};

} // namespace korvel
