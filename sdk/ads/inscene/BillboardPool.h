#pragma once
// Per-size pools of one provider's billboards: a free list and an in-use list of each size. Freeing only
// deactivates; copies of a size's template are made only when none is free, so at most kMaxInUse exist.

#include "sdk/ads/inscene/BaseAdCanvasObject.h"

#include <map>
#include <string>
#include <vector>

namespace korvel {

class BaseAdCanvas;

struct AdCanvasObjectWithType {
    std::vector<Handle<BaseAdCanvasObject>> listAds;
};

class BillboardPool {
public:
    static constexpr std::size_t kMaxInUse = 15;

    std::map<AdCanvasSize, AdCanvasObjectWithType> listAdsFree;
    std::map<AdCanvasSize, AdCanvasObjectWithType> listAdsUse;

    /// Prepares every template with the default placement and pools it, inactive. The first template of a size
    /// wins; a repeated size is logged and skipped.
    void fill(BaseAdCanvas& owner, const std::vector<Handle<BaseAdCanvasObject>>& prefabs,
              const std::string& defaultPlacement, const TexturePtr& ttdf, const char* logTag);
    /// A billboard placed at pos, or null when the size has no template or kMaxInUse are in use.
    BaseAdCanvasObject* getAdsWithType(BaseAdCanvas& owner, const std::vector<Handle<BaseAdCanvasObject>>& prefabs,
                                       AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                       glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY,
                                       const TexturePtr& ttdf);
    void freeAd(BaseAdCanvasObject* ad);
    void freeAll();
    void clear();
    [[nodiscard]] std::size_t inUse(AdCanvasSize type) const;
    [[nodiscard]] std::size_t total(AdCanvasSize type) const;
};

/// The first template of that size.
BaseAdCanvasObject* getPrefab(const std::vector<Handle<BaseAdCanvasObject>>& prefabs, AdCanvasSize type);

} // namespace korvel
