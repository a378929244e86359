#pragma once
// A sphere collider; an uneven scale takes its largest axis.

#include "platform/physics/Collider.h"

namespace korvel {

class SphereCollider final : public Collider {
public:
    [[nodiscard]] float radius() const { return m_radius; }
    void setRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

private:
    float m_radius = 0.5f;
};

} // namespace korvel
