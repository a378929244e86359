#pragma once
// An upright capsule that walks: each move sweeps it through the world, slides along what it meets, steps up low
// ledges and down onto the ground, and tells its object of every hit before it returns. Disabled, it neither moves
// nor touches; setting its object's position teleports it. Ragdoll bodies are neither ground nor obstacles to it.

#include "platform/physics/Collider.h"

#include <optional>
#include <vector>

namespace korvel {

class CharacterController;

struct ControllerHit {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    glm::vec3 moveDirection{0};
    float moveLength = 0;
};

enum CollisionFlags : unsigned { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController final : public Collider {
public:
    /// A pose change longer than this in one step is a teleport: no trigger along the way is touched.
    static constexpr float kTeleportDistance = 5.0f;

    [[nodiscard]] float radius() const { return m_radius; }
    void setRadius(float radius);
    /// Counts the round ends.
    [[nodiscard]] float height() const { return m_height; }
    void setHeight(float height);
    /// The tallest ledge it climbs without a jump.
    [[nodiscard]] float stepOffset() const { return m_stepOffset; }
    void setStepOffset(float stepOffset) { m_stepOffset = std::max(0.0f, stepOffset); }
    /// The steepest ground, in degrees, that counts as ground.
    [[nodiscard]] float slopeLimit() const { return m_slopeLimit; }
    void setSlopeLimit(float degrees) { m_slopeLimit = degrees; }

    /// Moves by motion now. Returns where it was blocked; hits reach the object's components before it returns.
    unsigned move(glm::vec3 motion);
    /// Whether the last move ended on the ground.
    [[nodiscard]] bool isGrounded() const { return m_grounded; }
    [[nodiscard]] unsigned collisionFlags() const { return m_flags; }

protected:
    void onDeactivate() override;
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;

private:
    struct Sweep;
    struct Hit {
        Handle<Collider> collider;
        glm::vec3 point;
        glm::vec3 normal;
    };

    /// Moves the capsule's centre along delta until something blocks it; returns the hit, if any.
    std::optional<Hit> travel(glm::vec3& at, glm::vec3 delta, std::vector<Hit>& hits);
    void raise(const std::vector<Hit>& hits, glm::vec3 motion);

    float m_radius = 0.5f;
    float m_height = 2.0f;
    float m_stepOffset = 0.3f;
    float m_slopeLimit = 45.0f;
    bool m_grounded = false;
    unsigned m_flags = kCollidedNone;
};

} // namespace korvel
