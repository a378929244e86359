/*
 * Connects each surface of a billboard to its placement component and reacts to what that
 * component reports. bindSurfaces finds the components and stores them in listAdInfo, where
 * prepareSurfaces later looks them up. Content events drive the billboard, while render,
 * interaction and enable events are only logged.
 */
#include "sdk/ads/inscene/GadsmeObject.h"

#include "platform/scene/Object.h"
#include "sdk/core/SdkUtil.h"

#include <fmt/format.h>

namespace korvel {

void GadsmeObject::bindSurfaces() {
    for (std::size_t i = 0; i < listAdInfo.size(); ++i) {
        auto& info = listAdInfo[i];
        auto* surface = info.mesh.tryGet();
        // A surface that is gone is passed over silently, one without a component is logged; in
        // both cases the remaining surfaces are still bound.
        if (!surface) continue;
        auto* component = surface->object().get<GadsmePlacement>();
        if (!component) {
            logSkippedSurface(i, "no placement component");
            continue;
        }
        info.placement = component;
        // Subscribed once, on the first preparation: a pooled billboard keeps its subscriptions.
        component->renderChanged.subscribe(*this, &GadsmeObject::onRenderChangeEvent);
        component->interacted.subscribe(*this, &GadsmeObject::onInteractEvent);
        component->enableChanged.subscribe(*this, &GadsmeObject::onEnableChangeEvent);
        // The two content events carry no argument, so the lambda captures the component to tell
        // the handler which surface it concerns.
        component->contentFailed.subscribe(Owner(*this), [this, component] { onContentFailedEvent(*component); });
        component->contentLoaded.subscribe(Owner(*this), [this, component] { onContentLoadedEvent(*component); });
    }
}

// The texture acts only as a switch here: with null the components keep their own fallback
// settings, otherwise their fallback is turned off.
void GadsmeObject::prepareSurfaces(const TexturePtr& ttdf) {
    if (!ttdf) return;
    for (auto& info : listAdInfo)
        if (auto* component = info.placement.tryGet()) {
            component->fallbackTexture = nullptr;
            component->showFallbackWhileLoading = false;
        }
}

void GadsmeObject::onRenderChangeEvent(bool isChange) {
    SdkUtil::logd(fmt::format("adcv gadsme onRenderChangeEvent={}, ischange={}", placement, isChange));
}
void GadsmeObject::onInteractEvent() {
    SdkUtil::logd("adcv gadsme onInteractEvent=" + placement);
}
void GadsmeObject::onEnableChangeEvent(bool isChange) {
    SdkUtil::logd(fmt::format("adcv gadsme onEnableChangeEvent={}, ischange={}", placement, isChange));
}

void GadsmeObject::onContentFailedEvent(const GadsmePlacement& component) {
    SdkUtil::logd("adcv gadsme onContentFailedEvent=" + component.placementId);
    // A failure before anything has loaded is only logged.
    if (isLoaded()) showAds();
}

void GadsmeObject::onContentLoadedEvent(const GadsmePlacement& component) {
    SdkUtil::logd("adcv gadsme onContentLoadedEvent=" + component.placementId);
    contentArrived(component.object());
}

} // namespace korvel
