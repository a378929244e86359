#pragma once
// A shape on a scene object that others touch, trigger on and find with queries. It follows its object's pose, scale
// and layer. Enabled and active, it is in the physics world; disabled or hidden, it is not. Main thread only.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace korvel {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const { return m_trigger; }
    /// A trigger is passed through; it tells of enter, stay and exit instead of blocking.
    void setTrigger(bool trigger);
    /// The shape's centre in the object's own space.
    [[nodiscard]] glm::vec3 center() const { return m_center; }
    void setCenter(glm::vec3 center);
    /// The rigid body that moves this collider, or nullptr for a collider moved only by its object's pose.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    /// Whether it is in a physics world now.
    [[nodiscard]] bool attached() const { return m_world != nullptr; }

protected:
    void onActivate() override;
    void onDeactivate() override;
    /// The shape at this world scale, centred on the origin.
    virtual std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const = 0;
    /// Call after a change of the shape's dimensions.
    void reshape();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class CharacterController;
    friend class Ragdoll;

    /// What a collider is to the pair filter and to the contact rules.
    enum Kind : std::uint8_t {
        kTrigger = 1,
        kController = 2,
        kKinematicBody = 4,
        kDynamicBody = 8,
        kRagdollPart = 16,
    };

    void attach(PhysicsWorld& world);
    void detach();
    void buildBody();
    /// Sets kind, flags, pose and mass from the settings, then puts the body into the world.
    void configure();
    void removeFromBullet();
    void dropBody();
    /// Re-reads the rigid body's settings without losing the joints on the body.
    void refreshBody();
    /// Brings the body to the object's pose when the object moved; returns whether it did.
    bool syncPose();
    /// The body's pose as the object's pose, after a step moved a free rigid body.
    void writePose();
    void markSynced();
    [[nodiscard]] glm::vec3 worldCenter() const;
    [[nodiscard]] glm::quat bodyRotation() const;
    [[nodiscard]] btRigidBody* rigidBody() const;
    [[nodiscard]] bool movesOthers() const { return (m_kind & (kController | kKinematicBody | kDynamicBody)) != 0; }

    glm::vec3 m_center{0};
    bool m_trigger = false;
    std::uint8_t m_kind = 0;
    int m_layer = 0;
    PhysicsWorld* m_world = nullptr;
    std::size_t m_index = 0; // in the world's list
    std::uint64_t m_syncedVersion = ~std::uint64_t(0);
    glm::vec3 m_syncedScale{0};
    std::unique_ptr<btCollisionShape> m_shape;
    std::unique_ptr<btCollisionObject> m_body;
};

} // namespace korvel
