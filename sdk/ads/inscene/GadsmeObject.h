#pragma once
// A billboard filled by the first in-game advertising client: it listens to the five events of each surface's
// placement component.

#include "sdk/ads/inscene/AdBillboard.h"

namespace korvel {

class GadsmeObject final : public AdBillboard {
public:
    GadsmeObject() : AdBillboard({.fallbackOnShow = true, .defaultShowsStands = true}) {}

    void onRenderChangeEvent(bool isChange);
    void onInteractEvent();
    void onEnableChangeEvent(bool isChange);
    void onContentFailedEvent(const GadsmePlacement& placement);
    void onContentLoadedEvent(const GadsmePlacement& placement);

protected:
    void bindSurfaces() override;
    void prepareSurfaces(const TexturePtr& ttdf) override;
};

} // namespace korvel
