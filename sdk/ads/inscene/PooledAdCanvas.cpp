/*
 * Forwards billboard requests to the shared pool, adding this provider's templates and the
 * manager's current default texture to each call.
 */
#include "sdk/ads/inscene/PooledAdCanvas.h"

#include "sdk/ads/inscene/AdCanvasHelper.h"

namespace korvel {
namespace {

// Looked up on every call; null when there is no manager.
TexturePtr managerTexture() {
    auto* manager = AdCanvasHelper::Instance.tryGet();
    return manager ? manager->textureDefault : nullptr;
}

} // namespace

void PooledAdCanvas::fillPools(const std::string& defaultPlacement, const char* logTag) {
    pool.fill(*this, AdsPrefabs, defaultPlacement, managerTexture(), logTag);
}

BaseAdCanvasObject* PooledAdCanvas::getAdsWithType(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                                   glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY) {
    return pool.getAdsWithType(*this, AdsPrefabs, type, placement, pos, forward, _target, stateLookat, isFloowY,
                               managerTexture());
}

BaseAdCanvasObject* PooledAdCanvas::getPrefab(AdCanvasSize type) const {
    // The qualifier is needed: the member of the same name hides the free function.
    return korvel::getPrefab(AdsPrefabs, type);
}

} // namespace korvel
