/*
 * Shows and hides the placeholder panels and runs the overlay that waits for an interstitial. The
 * full-screen and rewarded panels exclude each other, while the rectangle is switched on its own.
 * The overlay asks for a ready ad on each update and races that against a timer; both ends meet in
 * finish, which answers the caller at most once per showPgr.
 */
#include "sdk/ads/core/editor/AdsEditorCtr.h"

#include "platform/ui/RectTransform.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/SdkUtil.h"

namespace korvel {

namespace {

void setActive(const Handle<Object>& object, bool active) {
    if (auto* live = object.tryGet()) live->setActive(active);
}

template <class T>
void setActive(const Handle<T>& component, bool active) {
    if (auto* live = component.tryGet()) live->object().setActive(active);
}

} // namespace

void AdsEditorCtr::onStart() {
    // Panels take taps only through an event system; the scene's own one is used when it has one.
    if (!Object::find("EventSystem"))
        if (auto child = object().findChild("EventSystem")) child->setActive(true);
}

void AdsEditorCtr::showFullEditor() {
    setActive(adsEditor, true);
    setActive(fullEditor, true);
    setActive(giftEditor, false);
}

void AdsEditorCtr::showGiftEditor() {
    setActive(adsEditor, true);
    setActive(giftEditor, true);
    setActive(fullEditor, false);
}

void AdsEditorCtr::showRect(AD_BANNER_POS location, float /*width*/, int /*maxH*/, float dxCenter, float dyVertical) {
    setActive(adsEditor, true);
    auto* rect = rectEditor.tryGet();
    if (!rect) return;
    rect->object().setActive(true);
    const float dpi = SdkUtil::ScreenDpi();
    // Converts 300 x 250 units at 160 per inch to pixels, enlarged by 1.5: at 320 dpi the panel is
    // 900 x 750.
    rect->setSizeDelta({1.5f * dpi * 300 / 160, 1.5f * dpi * 250 / 160});
    // Pivot and anchors share one edge point, so a dyVertical of 0 puts the panel flush with that
    // edge; a location other than TOP counts as bottom.
    const glm::vec2 anchor = location == AD_BANNER_POS::TOP ? glm::vec2(0.5f, 1) : glm::vec2(0.5f, 0);
    rect->setPivot(anchor);
    rect->setAnchors(anchor, anchor);
    const auto [width, height] = SdkUtil::ScreenOriginSize();
    rect->setAnchoredPosition({static_cast<float>(width) * dxCenter, static_cast<float>(height) * dyVertical});
}

void AdsEditorCtr::hideRect() {
    setActive(rectEditor, false);
}

void LoadingAdsCtr::showPgr(std::string pl, onSHowPgr cb) {
    placement = std::move(pl);
    _cb = std::move(cb);
    object().setActive(true);
    if (auto parent = object().parent()) parent->setActive(true);
}

void LoadingAdsCtr::onActivate() {
    start(waitOut());
}

Routine LoadingAdsCtr::waitOut() {
    co_await seconds(kWaitSeconds);
    finish(0);
}

void LoadingAdsCtr::onUpdate() {
    if (!_cb) return;
    auto* ads = AdsHelper::Instance.tryGet();
    if (ads && ads->isFull4Show(placement, false, true)) finish(1);
}

void LoadingAdsCtr::finish(int state) {
    // The callback is moved out and cleared before it runs, so a second finish, from the timer or
    // from inside the callback, answers nobody.
    auto cb = std::move(_cb);
    _cb = nullptr;
    if (cb) cb(state);
    object().setActive(false);
    if (auto parent = object().parent()) parent->setActive(false);
}

} // namespace korvel
