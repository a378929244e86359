#pragma once
// The board's camera: it glides after its target at a fixed offset, critically damped.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class BRCameraFollow final : public korvel::Component {
public:
    /// Short enough that a player running flat out across the board stays well inside the picture.
    static constexpr float kSmoothSeconds = 0.2f;

    korvel::Handle<korvel::Object> target;
    glm::vec3 cameraOffset{0, 15, -15};
    glm::vec3 velocity{0};
    float cameraSpeed = 5;
    float distanceFollow = 1;

    void Initialize();
    void EndCamera();
    void MoveX();
    void MoveZ();

protected:
    void onLateUpdate() override;
};

} // namespace velmora
