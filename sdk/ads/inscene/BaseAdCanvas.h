#pragma once
// The abstract billboard provider: one per advertising client, registered by the manager under its kind.

#include "platform/scene/Component.h"
#include "sdk/ads/inscene/AdCanvasTypes.h"

#include <glm/glm.hpp>

#include <string>

namespace korvel {

class Camera;
class BaseAdCanvasObject;

class BaseAdCanvas : public Component {
public:
    AdCanvasType TypeAdCanvas = AdCanvasType::GadsMe;

    /// Right after the manager has registered every provider.
    virtual void onAwake() = 0;
    /// Once, when the manager starts.
    virtual void onStartAd() = 0;
    virtual void onDestroyAd() = 0;
    virtual void onChangeCamera(Camera* newCamera) = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    /// Every frame, from the manager.
    virtual void onUpdateAd() = 0;
    virtual BaseAdCanvasObject* genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                                      glm::vec3 forward, Object* _target, int stateLookat, bool isFloowY) = 0;
    virtual void initClick(bool isClick) = 0;
    virtual void freeAd(BaseAdCanvasObject* ad) = 0;
    virtual void freeAll() = 0;
};

} // namespace korvel
