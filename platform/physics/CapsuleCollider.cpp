/*
 * Builds a Bullet capsule from a radius, a total height and an axis. Each setter stores a changed
 * value and calls reshape, so that the body takes a new shape from makeShape. The sizing is in the
 * static shapeOf, which CharacterController shares.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace korvel {

void CapsuleCollider::setRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    reshape();
}

void CapsuleCollider::setHeight(float height) {
    if (height == m_height) return;
    m_height = height;
    reshape();
}

void CapsuleCollider::setDirection(Axis direction) {
    if (direction == m_direction) return;
    m_direction = direction;
    reshape();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::shapeOf(float radius, float height, Axis axis, glm::vec3 scale) {
    const glm::vec3 s = glm::abs(scale);
    const int along = static_cast<int>(axis);
    // The modulo picks the two axes other than along. Radius 0.5 and height 2 on Y at scale (2, 1,
    // 3) give r = 1.5 and a straight part of max(0, 2 - 3) = 0: a sphere 3 tall.
    const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    const float r = std::max(1e-4f, radius * across);
    // The shape's height is the straight part between the two round ends.
    const float straight = std::max(0.0f, height * s[along] - 2 * r);
    switch (axis) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(r, straight);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
    case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(glm::vec3 scale) const {
    return shapeOf(m_radius, m_height, m_direction, scale);
}

} // namespace korvel
