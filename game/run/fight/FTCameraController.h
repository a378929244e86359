#pragma once
// A fight camera that can look at a target for a while and glide to set poses. Nothing in the finale uses it: the
// runner's own rig films the fight.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora::FT {

class FTCameraController final : public korvel::Component {
public:
    korvel::Handle<korvel::Object> mainCamera;
    glm::vec3 offset{0, 7, -10};
    glm::vec3 velocity{0};
    float lookAtTime = 0;
    korvel::Handle<korvel::Object> target;

    void ResetCamera();
    void HandleFollow(glm::vec3 /*followOffset*/) {}
    /// While lookAtTime lasts, turns to the target.
    void HandleLookAt();
    void SetUpCameraEndBattle(glm::vec3 pos, glm::vec3 rot);
    void CameraFinishBlow(glm::vec3 pos, glm::vec3 rot);
    void SetTargetLookAt(korvel::Handle<korvel::Object> lookAt, float duration);

private:
    void glide(glm::vec3 pos, glm::vec3 rot, float seconds);
};

} // namespace velmora::FT
