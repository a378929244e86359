#pragma once
// A car crossing the board along x, wrapping from one edge to the other. Touching another car stops it until the
// board is shown again.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace korvel {
class BoxCollider;
class MeshRenderer;
} // namespace korvel

namespace velmora {

class OtherMove final : public korvel::Component {
public:
    static constexpr float kWrapLimit = 17;

    float m_speed = 4;
    bool m_isRight = true;
    bool isMove = false;
    korvel::Handle<korvel::BoxCollider> boxCollider;
    glm::vec3 m_StartPos{0};
    glm::vec3 m_vectorMove{1, 0, 0};
    float m_ScreenHalfWidthInWorldInit = kWrapLimit;
    /// Collected when the car is made; nothing reads them.
    std::vector<korvel::Handle<korvel::MeshRenderer>> meshRenderers;

    void GetSizeScreenCamera();

    void onTriggerEnter(korvel::Collider& other) override;

protected:
    void onCreate() override;
    void onActivate() override;
    void onUpdate() override;
};

} // namespace velmora
