#pragma once
// The scene's physics: keeps each collider's body at its object's pose, runs the fixed steps, and tells both objects
// of every trigger and collision contact. One lives at a time and needs no window. Main thread only.
//
// Pairs are filtered before any narrow test: two colliders that only follow their objects never touch each other, a
// trigger needs a character controller or a rigid body on the other side, and layers pair by the collision matrix.

#include "platform/scene/Engine.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

class btDiscreteDynamicsWorld;

namespace korvel {

class Collider;
class CharacterController;

class PhysicsWorld final : public FrameSystem {
public:
    /// Takes in the colliders that are already active.
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world that lives now, or nullptr.
    static PhysicsWorld* find();
    /// Throws when no world lives.
    static PhysicsWorld& current();

    [[nodiscard]] glm::vec3 gravity() const;
    void setGravity(glm::vec3 gravity);

    /// Whether colliders on these two layers (0 to 31) touch. All pairs do at first.
    void setLayersCollide(int a, int b, bool collide);
    [[nodiscard]] bool layersCollide(int a, int b) const;
    /// The layers that a collider on this layer touches, one bit each.
    [[nodiscard]] std::uint32_t collisionMask(int layer) const;

    /// Brings every body to its object's pose. Steps, moves and queries do it first themselves.
    void syncTransforms();
    void physicsStep(float seconds) override;

    [[nodiscard]] std::size_t colliderCount() const;

private:
    friend class Collider;
    friend class CharacterController;
    friend class Ragdoll;
    friend class Physics;
    struct Impl;

    void add(Collider& collider);
    void remove(Collider& collider);
    btDiscreteDynamicsWorld& bullet();
    /// Triggers that a controller passed through between two of its poses count as touched at the next step.
    void sweepTriggers(CharacterController& controller, glm::vec3 from, glm::vec3 to);
    void dispatchContacts();
    /// Whether two colliders can touch at all: the filter of the broad phase and of the controller's sweeps.
    static bool pairs(const Impl& impl, const Collider& a, const Collider& b);

    std::unique_ptr<Impl> m_impl;
};

} // namespace korvel
