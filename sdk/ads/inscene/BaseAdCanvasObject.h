#pragma once
// One placed billboard, owned by its provider's pool. The run turns and scales it and calls setFollowY.

#include "platform/scene/Component.h"
#include "sdk/ads/inscene/AdCanvasTypes.h"
#include "sdk/ads/inscene/BaseAdCanvas.h"

#include <glm/glm.hpp>

#include <string>

namespace korvel {

class Camera;

class BaseAdCanvasObject : public Component {
public:
    /// Any height below this counts as not yet measured.
    static constexpr float kUnmeasured = -5000;

    Handle<BaseAdCanvas> adCanvasHelper;
    AdCanvasSize adType = AdCanvasSize::Size6x5;
    std::string placement;
    bool isHideBillboard = false;
    bool isHideDefault = false;
    glm::vec2 scaleAdSize{1, 1};
    glm::vec3 pos{0};
    glm::vec3 forward{0};
    Handle<Object> target;
    /// 0 no turning, 1 face the target every frame, 2 turn once and then 0.
    int stateLoockat = 0;
    float defaultYBillBoard = -10000;

    virtual void initAds(BaseAdCanvas* adhelper, const std::string& placementName, const TexturePtr& ttdf) {
        adCanvasHelper = adhelper;
        placement = placementName;
        (void)ttdf;
    }
    virtual void setPlacement(const std::string& placementName) { placement = placementName; }
    virtual void onchangeCamera(Camera* /*cam*/) {}
    virtual void initClick(bool /*isClick*/) {}
    /// Follow and turning; the provider calls it every frame while the billboard is in use.
    virtual void onUpdateAd() = 0;
    [[nodiscard]] virtual bool isLoaded() = 0;
    virtual void enableMesh() = 0;
    virtual void setFollowY(bool isfl, float yTaget) = 0;
    virtual void hideBillboards(bool isHide) = 0;
    virtual void hideDefault(bool isHide) = 0;
    virtual void setScaleAd(glm::vec2 scale) = 0;
};

} // namespace korvel
