#pragma once
// A billboard filled by the second in-game advertising client. Hidden surfaces are moved aside rather than turned
// off, and the client's clickable components follow the manager's tap switch.

#include "sdk/ads/inscene/AdBillboard.h"
#include "sdk/ads/inscene/BillboardPool.h"

namespace korvel {

class AdvertyObject final : public AdBillboard {
public:
    AdvertyObject() : AdBillboard({.hideByMoving = true, .defaultHidesThroughBillboards = true}) {}

    void initClick(bool isClick) override;
    void UnitActivated(const Object& surface);
    void OnAdPlacementRegistered(const AdvertyPlacement& component);
    void OnAdPlacementRegistrationFailed(const AdvertyPlacement& component);
    void OnAdPlacementActivated(const AdvertyPlacement& component);
    // Log-only handlers a template may bind to the client's events.
    void AdDelivered(const Object& unit);
    void UnitActivationFailed(const Object& unit);
    void UnitDeactivated(const Object& unit);
    void UnitViewed(const Object& unit);
    void AdCompleted(const Object& unit);

protected:
    void bindSurfaces() override;
    void prepareSurfaces(const TexturePtr& ttdf) override;

private:
    std::vector<Handle<AdvertyPlacement>> m_subscribed;
};

using AdvertyObjectWithType = AdCanvasObjectWithType;

} // namespace korvel
