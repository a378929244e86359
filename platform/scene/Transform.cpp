/*
 * Converts between Euler angles and quaternions, and works out world poses from local ones. The
 * setters store a local value and mark this object and its descendants dirty; world setters first
 * convert through the parent. The world getters recompute on demand, climbing through the parents
 * and caching matrix, rotation and scale under separate flags.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace korvel {
namespace euler {
namespace {

float wrapDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 here. A tiny negative angle can round
    // up to 360 when shifted, which the last check turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped = 0;
    return wrapped;
}

} // namespace

glm::quat toQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // Z first, then X, then Y: the rightmost factor applies first.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 fromQuat(glm::quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]. For Ry * Rx * Rz: row 1, column 2 is -sin(x).
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    // Both atan2 calls rely on terms scaled by cos(x), which vanish near 90 degrees. There (90,
    // 30, 10) comes back as (90, 20, 0), the same rotation.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about one axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

} // namespace euler

void Transform::markDirty() {
    m_dirty = true;
    m_rotationDirty = true;
    m_scaleDirty = true;
    ++m_version;
    // Goes on into children that are already dirty, because their versions must rise too.
    for (std::size_t i = 0; i < m_owner.childCount(); ++i) m_owner.child(i).transform().markDirty();
}

void Transform::setLocalPosition(glm::vec3 position) {
    m_position = position;
    markDirty();
}

void Transform::setLocalRotation(glm::quat rotation) {
    m_rotation = glm::normalize(rotation);
    markDirty();
}

void Transform::setLocalScale(glm::vec3 scale) {
    m_scale = scale;
    markDirty();
}

const glm::mat4& Transform::localToWorld() const {
    if (m_dirty) {
        // Scale applies first, then rotation, then translation. Under an unrotated parent at (10,
        // 0, 0) with scale 2, a local position of (1, 0, 0) lands at (12, 0, 0).
        glm::mat4 local = glm::translate(glm::mat4(1), m_position) * glm::mat4_cast(m_rotation);
        local = glm::scale(local, m_scale);
        const Object* parent = m_owner.parent().tryGet();
        m_world = parent ? parent->transform().localToWorld() * local : local;
        m_dirty = false;
    }
    return m_world;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(glm::vec3 position) {
    const Object* parent = m_owner.parent().tryGet();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    // The parent is asked for each time: once it is destroyed, what is left of this object stands on its own.
    const Object* parent = m_owner.parent().tryGet();
    if (!parent) return m_rotation;
    if (m_rotationDirty) {
        m_worldRotation = parent->transform().rotation() * m_rotation;
        m_rotationDirty = false;
    }
    return m_worldRotation;
}

void Transform::setRotation(glm::quat rotation) {
    const Object* parent = m_owner.parent().tryGet();
    // World is parent times local, so the parent's inverse goes on the left: under a yaw of 90, a
    // world yaw of 120 is stored as 30.
    setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * rotation : rotation);
}

glm::vec3 Transform::lossyScale() const {
    const Object* parent = m_owner.parent().tryGet();
    if (!parent) return m_scale;
    if (m_scaleDirty) {
        // Multiplied axis by axis, whatever the local rotation.
        m_worldScale = parent->transform().lossyScale() * m_scale;
        m_scaleDirty = false;
    }
    return m_worldScale;
}

void Transform::setPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    // Either order gives the same pose, as both conversions depend on the parent alone; the
    // version rises twice.
    setPosition(position);
    setRotation(rotation);
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    // Needs an invertible matrix, so no zero scale here or above.
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 direction = target - position();
    // A target within a millionth of a unit gives no usable direction to normalize; the rotation
    // is kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    // quatLookAtLH points +Z along the direction, which is this engine's forward.
    setRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

std::uint64_t Transform::version() const {
    return m_version;
}

} // namespace korvel
