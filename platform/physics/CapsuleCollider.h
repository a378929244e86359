#pragma once
// A capsule collider along one of the object's axes; height counts the round ends.

#include "platform/physics/Collider.h"

namespace korvel {

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    [[nodiscard]] float radius() const { return m_radius; }
    void setRadius(float radius);
    [[nodiscard]] float height() const { return m_height; }
    void setHeight(float height);
    [[nodiscard]] Axis direction() const { return m_direction; }
    void setDirection(Axis direction);

    /// A capsule of these dimensions at a world scale: the radius takes the larger of the two other axes.
    static std::unique_ptr<btCollisionShape> shapeOf(float radius, float height, Axis axis, glm::vec3 scale);

protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    Axis m_direction = Axis::Y;
};

} // namespace korvel
