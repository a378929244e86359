#pragma once
// The part every billboard provider shares: its templates, its pools and its camera.

#include "platform/render/Camera.h"
#include "sdk/ads/inscene/BaseAdCanvas.h"
#include "sdk/ads/inscene/BillboardPool.h"

#include <string>
#include <vector>

namespace korvel {

class PooledAdCanvas : public BaseAdCanvas {
public:
    /// Templates, one per size; they are pooled inactive once the manager wakes the provider.
    std::vector<Handle<BaseAdCanvasObject>> AdsPrefabs;
    Handle<Camera> mainCamera;
    BillboardPool pool;

    BaseAdCanvasObject* getAdsWithType(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                       glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY);
    [[nodiscard]] BaseAdCanvasObject* getPrefab(AdCanvasSize type) const;
    void freeAd(BaseAdCanvasObject* ad) override { pool.freeAd(ad); }
    void freeAll() override { pool.freeAll(); }
    void onChangeCamera(Camera* newCamera) override { mainCamera = newCamera; }

protected:
    void fillPools(const std::string& defaultPlacement, const char* logTag);
    void onDestroy() override { pool.clear(); }
};

} // namespace korvel
