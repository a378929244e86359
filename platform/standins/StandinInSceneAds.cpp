#include "platform/standins/StandinInSceneAds.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/standins/TestAdPicture.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr int kPictureWidth = 360;
constexpr int kPictureHeight = 300;

/// Paints the surface; false once it is gone or hidden.
bool paint(Component& placement, const std::string& network, const std::string& name) {
    if (!placement.alive() || !placement.object().activeInHierarchy()) return false;
    if (auto* renderer = placement.object().get<MeshRenderer>())
        renderer->material().setMainTexture(testAdPicture(network, name, kPictureWidth, kPictureHeight));
    return true;
}

bool seen(std::vector<Owner>& filled, const Tracked& placement) {
    const Owner owner(placement);
    if (std::find(filled.begin(), filled.end(), owner) != filled.end()) return true;
    filled.push_back(owner);
    return false;
}

} // namespace

void StandinGadsme::placementActive(GadsmePlacement& placement) {
    if (seen(m_filled, placement)) return;
    GadsmePlacement* at = &placement;
    m_dispatcher.post(Owner(placement), [this, at] {
        if (!fill) {
            at->contentFailed.raise();
            return;
        }
        if (paint(*at, "gadsme", at->placementId)) at->contentLoaded.raise();
    });
}

void StandinGadsme::interact(GadsmePlacement& placement) {
    ++interactions;
    calls.push_back("interact " + placement.placementId);
}

void StandinAdverty::placementActive(AdvertyPlacement& placement) {
    if (seen(m_filled, placement)) return;
    AdvertyPlacement* at = &placement;
    m_dispatcher.post(Owner(placement), [this, at] {
        at->registered.raise();
        // It fills whether or not consent was given: unconsented ads are still ads.
        if (fill && started && paint(*at, "adverty", at->object().name())) at->activated.raise();
    });
}

} // namespace korvel
