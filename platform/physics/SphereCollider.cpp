/*
 * Builds a ball from the radius and the object's scale, and reshapes when the radius changes.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace korvel {

void SphereCollider::setRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    reshape();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(glm::vec3 scale) const {
    const glm::vec3 s = glm::abs(scale);
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; a zero scale still leaves a tiny ball.
    return std::make_unique<btSphereShape>(std::max(1e-4f, m_radius * std::max({s.x, s.y, s.z})));
}

} // namespace korvel
