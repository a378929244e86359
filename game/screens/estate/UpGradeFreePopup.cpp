/*
 * Grows the popup's panel in on activation and shrinks it away on closing, both through
 * ScalePopup. CameraHandler's popupIsShow is set when either tween starts and cleared only once a
 * closing tween completes. A rewarded ad closes the popup the same way as the close button, then
 * passes the upgrade on to BuildingScreen.
 */
#include "game/screens/estate/UpGradeFreePopup.h"

#include "game/screens/ScreenAds.h"
#include "game/screens/estate/BuildingScreen.h"
#include "game/screens/estate/CameraHandler.h"
#include "platform/animation/TransformTweens.h"
#include "platform/ui/Button.h"
#include "sdk/services/FIRhelper.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr float kScaleSeconds = 0.5f;

void setPopupShown(bool shown) {
    if (auto* camera = CameraHandler::Instance.tryGet()) camera->popupIsShow = shown;
}

} // namespace

void UpGradeFreePopup::onCreate() {
    if (auto* button = BtnClose.tryGet()) button->onClick.subscribe(*this, &UpGradeFreePopup::OnButtonClose);
    if (auto* button = BtnADS.tryGet()) button->onClick.subscribe(*this, &UpGradeFreePopup::OnButtonWatchADS);
    // Starts at zero so that the first activation has something to grow from; closing shrinks it
    // to zero again for the next one.
    if (auto* panel = Popup.tryGet()) panel->transform().setLocalScale(glm::vec3(0));
}

void UpGradeFreePopup::onActivate() {
    ScalePopup(Popup, glm::vec3(1), false);
}

void UpGradeFreePopup::ScalePopup(Handle<Object> _popup, glm::vec3 scl1, bool isClose) {
    setPopupShown(true);
    auto* panel = _popup.tryGet();
    if (!panel) return;
    tweenScale(*panel, scl1, kScaleSeconds).setEase(Ease::Linear).onComplete(*this, [isClose] {
        // An opening tween stops here, which leaves popupIsShow set for as long as the popup is
        // open.
        if (!isClose) return;
        if (auto* screen = BuildingScreen::Instance.tryGet())
            if (auto* popup = screen->UpgradeFree.tryGet()) popup->setActive(false);
        setPopupShown(false);
    });
}

void UpGradeFreePopup::OnButtonClose() {
    ScalePopup(Popup, glm::vec3(0), true);
}

void UpGradeFreePopup::OnButtonWatchADS() {
    // The ad's result arrives through a callback, so the popup is held by handle and looked up
    // again then.
    Handle<UpGradeFreePopup> self = this;
    showRewardedAd([self](AD_State state) {
        if (state != AD_State::AD_REWARD_OK) return;
        FIRhelper::logEvent("watch_ads_upgrade_free_in_building_screen");
        if (auto* popup = self.tryGet()) popup->OnButtonClose();
        if (auto* screen = BuildingScreen::Instance.tryGet()) screen->OnUpgradeFree();
    });
}

} // namespace velmora
