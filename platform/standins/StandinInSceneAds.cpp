#include "platform/standins/StandinInSceneAds.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/standins/TestAdCreative.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace korvel {
namespace {

constexpr int kPictureHeight = 400;
constexpr int kMaxPictureWidth = 800;

/// The picture for a surface, painted unless a surface that shows the same one still holds it.
std::shared_ptr<Texture> pictureFor(TestAdPictures& pictures, const TestAdLook& look, const TestAdSpec& spec) {
    const std::string key = fmt::format("{}|{}|{}x{}", look.network, look.placement, spec.width, spec.height);
    if (auto held = pictures[key].lock()) return held;
    std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
    auto picture = std::make_shared<Texture>(paintTestAdCreative(look, spec).image);
    // Only the renderer reads it, and it keeps its own copy.
    picture->letPixelsGoOnceUploaded();
    pictures[key] = picture;
    return picture;
}

/// Paints the surface; false once it is gone or hidden.
bool paint(TestAdPictures& pictures, Component& placement, const std::string& network, const std::string& name) {
    if (!placement.alive() || !placement.object().activeInHierarchy()) return false;
    if (auto* renderer = placement.object().get<MeshRenderer>()) {
        // The picture takes the surface's proportions, so that a tall board is not squeezed.
        const glm::vec3 size = renderer->mesh() ? renderer->mesh()->bounds().extents() : glm::vec3(1);
        const float aspect = size.y > 0 ? size.x / size.y : 1;
        const int width = std::clamp(static_cast<int>(kPictureHeight * aspect), 1, kMaxPictureWidth);
        // Seen from the road, it does without the small print, and carries its mark in the picture.
        TestAdSpec spec;
        spec.width = width;
        spec.height = kPictureHeight;
        spec.paintTag = true;
        spec.detail = false;
        renderer->material().setMainTexture(pictureFor(pictures, {network, name}, spec));
    }
    return true;
}

bool filledBefore(const std::vector<Owner>& filled, const Tracked& placement) {
    return std::find(filled.begin(), filled.end(), Owner(placement)) != filled.end();
}

} // namespace

void StandinGadsme::placementActive(GadsmePlacement& placement) {
    if (filledBefore(m_filled, placement)) return;
    GadsmePlacement* at = &placement;
    m_dispatcher.post(Owner(placement), [this, at] {
        if (filledBefore(m_filled, *at)) return;
        if (!fill) {
            at->contentFailed.raise();
            return;
        }
        // A surface hidden again before its turn is filled when it next shows.
        if (!paint(m_pictures, *at, "gadsme", at->placementId)) return;
        m_filled.emplace_back(*at);
        at->contentLoaded.raise();
    });
}

void StandinGadsme::interact(GadsmePlacement& placement) {
    ++interactions;
    calls.push_back("interact " + placement.placementId);
}

void StandinAdverty::placementActive(AdvertyPlacement& placement) {
    if (filledBefore(m_filled, placement)) return;
    AdvertyPlacement* at = &placement;
    m_dispatcher.post(Owner(placement), [this, at] {
        if (filledBefore(m_filled, *at)) return;
        at->registered.raise();
        // It fills whether or not consent was given: unconsented ads are still ads.
        if (!fill || !started || !paint(m_pictures, *at, "adverty", at->object().name())) return;
        m_filled.emplace_back(*at);
        at->activated.raise();
    });
}

} // namespace korvel
