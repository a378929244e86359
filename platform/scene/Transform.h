#pragma once
// The pose of a scene object: local position, rotation and scale under its parent. Left-handed, +Y up, +Z forward.
// Euler angles are degrees, applied Z, then X, then Y; a yaw of 90 turns +Z into +X.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace korvel {

class Object;

namespace euler {
/// The rotation of Euler angles in degrees.
glm::quat toQuat(glm::vec3 degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
glm::vec3 fromQuat(glm::quat rotation);
} // namespace euler

class Transform {
public:
    explicit Transform(Object& owner) : m_owner(owner) {}

    [[nodiscard]] glm::vec3 localPosition() const { return m_position; }
    void setLocalPosition(glm::vec3 position);
    [[nodiscard]] glm::quat localRotation() const { return m_rotation; }
    void setLocalRotation(glm::quat rotation);
    [[nodiscard]] glm::vec3 localEulerAngles() const { return euler::fromQuat(m_rotation); }
    void setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(euler::toQuat(degrees)); }
    [[nodiscard]] glm::vec3 localScale() const { return m_scale; }
    void setLocalScale(glm::vec3 scale);

    [[nodiscard]] glm::vec3 position() const;
    void setPosition(glm::vec3 position);
    [[nodiscard]] glm::quat rotation() const;
    void setRotation(glm::quat rotation);
    [[nodiscard]] glm::vec3 eulerAngles() const { return euler::fromQuat(rotation()); }
    void setEulerAngles(glm::vec3 degrees) { setRotation(euler::toQuat(degrees)); }
    /// The world scale, ignoring any shear of rotated, unevenly scaled parents.
    [[nodiscard]] glm::vec3 lossyScale() const;
    void setPositionAndRotation(glm::vec3 position, glm::quat rotation);

    [[nodiscard]] glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    [[nodiscard]] const glm::mat4& localToWorld() const;
    [[nodiscard]] glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    [[nodiscard]] glm::vec3 transformPoint(glm::vec3 local) const;
    [[nodiscard]] glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
    [[nodiscard]] glm::vec3 inverseTransformDirection(glm::vec3 world) const {
        return glm::inverse(rotation()) * world;
    }

    void translate(glm::vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about the object's own axes by Euler degrees.
    void rotate(glm::vec3 degrees) { setLocalRotation(m_rotation * euler::toQuat(degrees)); }
    /// Points +Z at the target, keeping +Y as close to worldUp as it can.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    /// Counts pose changes of this object or any ancestor; renderers and physics compare it to skip work.
    [[nodiscard]] std::uint64_t version() const;

private:
    friend class Object;
    void markDirty();

    Object& m_owner;
    glm::vec3 m_position{0};
    glm::quat m_rotation{1, 0, 0, 0};
    glm::vec3 m_scale{1};
    // The world pose, worked out when first asked for after a change here or above; rotation and scale apart, since
    // most callers want one of them alone.
    mutable glm::mat4 m_world{1};
    mutable glm::quat m_worldRotation{1, 0, 0, 0};
    mutable glm::vec3 m_worldScale{1};
    mutable bool m_dirty = true;
    mutable bool m_rotationDirty = true;
    mutable bool m_scaleDirty = true;
    std::uint64_t m_version = 0;
};

} // namespace korvel
