/*
 * Ties a billboard's surfaces to the Adverty client's placement and clickable components.
 * Preparing stores each surface's placement and subscribes to its events; binding only reports
 * surfaces that lack a component. An activated placement is passed through UnitActivated to
 * contentArrived, which is how the billboard learns that a surface has content. The remaining
 * event handlers only write to the debug log.
 */
#include "sdk/ads/inscene/AdvertyObject.h"

#include "platform/clients/AdvertyClient.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "sdk/core/SdkUtil.h"

#include <algorithm>

namespace korvel {

void AdvertyObject::prepareSurfaces(const TexturePtr& /*ttdf*/) {
    for (auto& info : listAdInfo) {
        auto* surface = info.mesh.tryGet();
        // Surfaces whose mesh is gone are skipped here and keep their previous targetAdPlacement,
        // while a live surface without a placement component has it overwritten with null.
        if (!surface) continue;
        auto* component = surface->object().get<AdvertyPlacement>();
        info.targetAdPlacement = component;
        if (!component) continue;
        // Each placement's events are subscribed once, however often the billboard is prepared again.
        const Handle<AdvertyPlacement> handle(component);
        if (std::find(m_subscribed.begin(), m_subscribed.end(), handle) != m_subscribed.end()) continue;
        // The handle is remembered for the life of the billboard, so a second prepare refreshes
        // targetAdPlacement but adds no second set of callbacks. Without it, one activation would
        // report content once per prepare.
        m_subscribed.push_back(handle);
        // The lambdas capture the raw component pointer; the events they are attached to are
        // members of that same component.
        component->registered.subscribe(Owner(*this), [this, component] { OnAdPlacementRegistered(*component); });
        component->registrationFailed.subscribe(Owner(*this),
                                                [this, component] { OnAdPlacementRegistrationFailed(*component); });
        component->activated.subscribe(Owner(*this), [this, component] { OnAdPlacementActivated(*component); });
    }
}

void AdvertyObject::bindSurfaces() {
    for (std::size_t i = 0; i < listAdInfo.size(); ++i)
        if (auto* surface = listAdInfo[i].mesh.tryGet()) {
            // The two checks are independent, so a surface lacking both components is logged twice
            // under the same index. Nothing is changed or removed here.
            if (!surface->object().get<AdvertyPlacement>()) logSkippedSurface(i, "no placement component");
            if (!surface->object().get<AdvertyClickable>()) logSkippedSurface(i, "no clickable component");
        }
}

// Switches the clickable component itself on each surface; surfaces without a mesh or without that
// component are left alone.
void AdvertyObject::initClick(bool isClick) {
    for (auto& info : listAdInfo)
        if (auto* surface = info.mesh.tryGet())
            if (auto* clickable = surface->object().get<AdvertyClickable>()) clickable->setEnabled(isClick);
}

void AdvertyObject::OnAdPlacementActivated(const AdvertyPlacement& component) {
    SdkUtil::logd("adcv adverty OnAdPlacementActivated placement " + component.object().name() +
                  " after receiving an ad.");
    // Passes the surface's object, not the billboard's, so contentArrived can tell which of
    // several surfaces was filled.
    UnitActivated(component.object());
}
void AdvertyObject::OnAdPlacementRegistered(const AdvertyPlacement& component) {
    SdkUtil::logd("adcv adverty OnAdPlacementRegistered placement " + component.object().name() +
                  " after successful registration.");
}
void AdvertyObject::OnAdPlacementRegistrationFailed(const AdvertyPlacement& component) {
    SdkUtil::logd("adcv adverty OnAdPlacementRegistrationFailed placement " + component.object().name() +
                  " after failed registration.");
}

void AdvertyObject::UnitActivated(const Object& surface) {
    SdkUtil::logd("adcv adverty ob UnitActivated = " + object().name());
    contentArrived(surface);
}
void AdvertyObject::AdDelivered(const Object&) {
    SdkUtil::logd("adcv adverty ob AdDelivered = " + object().name());
}
void AdvertyObject::UnitActivationFailed(const Object&) {
    SdkUtil::logd("adcv adverty ob UnitActivationFailed = " + object().name());
}
void AdvertyObject::UnitDeactivated(const Object&) {
    SdkUtil::logd("adcv adverty ob UnitDeactivated = " + object().name());
}
void AdvertyObject::UnitViewed(const Object&) {
    SdkUtil::logd("adcv adverty ob UnitViewed = " + object().name());
}
void AdvertyObject::AdCompleted(const Object&) {
    SdkUtil::logd("adcv adverty ob AdCompleted = " + object().name());
}

} // namespace korvel
