/*
 * Keeps a box size and builds a Bullet box from it at the object's world scale.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace korvel {

void BoxCollider::setSize(glm::vec3 size) {
    if (size == m_size) return;
    m_size = size;
    reshape();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(glm::vec3 scale) const {
    // Bullet takes half extents. The abs and the floor keep mirrored or flat scales positive: size
    // 2 at scale -3 gives 3.
    const glm::vec3 half = glm::max(glm::abs(m_size * scale) * 0.5f, glm::vec3(1e-4f));
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

} // namespace korvel
