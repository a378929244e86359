#pragma once
// Makes the collider on its object a body that the physics steps move: free (falls, is pushed, takes forces) or
// kinematic (follows its object's pose and pushes free bodies). One collider per body: the first on the object.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

class btRigidBody;

namespace korvel {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
public:
    [[nodiscard]] float mass() const { return m_mass; }
    void setMass(float mass);
    [[nodiscard]] bool isKinematic() const { return m_kinematic; }
    void setKinematic(bool kinematic);
    [[nodiscard]] bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool useGravity);
    /// Frozen, the body keeps its rotation however it is pushed.
    [[nodiscard]] bool freezeRotation() const { return m_freezeRotation; }
    void setFreezeRotation(bool freeze);

    [[nodiscard]] glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    [[nodiscard]] glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 radiansPerSecond);
    /// Forces and accelerations act over the next step; impulses and velocity changes at once.
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    [[nodiscard]] Collider* collider() const;

protected:
    void onActivate() override { refresh(); }
    void onDeactivate() override { refresh(); }

private:
    friend class Collider;
    friend class Ragdoll;

    void refresh();
    [[nodiscard]] btRigidBody* body() const;

    float m_mass = 1;
    bool m_kinematic = false;
    bool m_useGravity = true;
    bool m_freezeRotation = false;
    bool m_ragdollPart = false;
};

} // namespace korvel
