/*
 * Switches a figure's bodies between following the bones and falling under cone-twist joints.
 * Joints exist only while the figure is free: they are built from the pose at the moment of
 * release and removed when it is animated again, deactivated or destroyed. The bodies belong to
 * their Rigidbody components and may vanish, so bones hold handles, while the joints are owned
 * here and lent to Bullet.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Vectors.h"

#include <btBulletDynamicsCommon.h>

namespace korvel {
using physics::toBt;

namespace {

/// A frame at the joint whose X axis (the twist axis of a cone-twist joint) runs along the bone.
btTransform jointFrame(glm::vec3 pivot, glm::vec3 along) {
    const float length = glm::length(along);
    // A bone whose body sits on its origin has no direction, and dividing by its length would give
    // NaN, so it takes the Y axis.
    const glm::vec3 axis = length > 1e-5f ? along / length : glm::vec3(0, 1, 0);
    const glm::quat turn(glm::vec3(1, 0, 0), axis);
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBt(pivot));
}

} // namespace

Ragdoll::Ragdoll() = default;

Ragdoll::~Ragdoll() {
    removeJoints();
}

void Ragdoll::addBone(Rigidbody& body, Rigidbody* parent, float swingDegrees, float twistDegrees) {
    m_bones.push_back({body, parent, swingDegrees, twistDegrees});
    body.m_ragdollPart = true;
    body.setKinematic(m_animated);
    // setKinematic refreshes only on a change, so this call is what carries the ragdoll mark to a
    // body that already had the right mode.
    body.refresh();
}

std::vector<Rigidbody*> Ragdoll::bodies() const {
    std::vector<Rigidbody*> found;
    for (const Bone& bone : m_bones)
        if (Rigidbody* body = bone.body.tryGet()) found.push_back(body);
    return found;
}

// The order matters on release: bodies are brought to the bones' poses, then set free, then
// stopped, as setVelocity ignores kinematic bodies. Joints come last because they refer to the
// bodies as they are after the mode change.
void Ragdoll::setAnimated(bool animated) {
    m_animated = animated;
    if (animated) removeJoints();
    if (PhysicsWorld* world = PhysicsWorld::find()) world->syncTransforms();
    for (const Bone& bone : m_bones) {
        if (Rigidbody* body = bone.body.tryGet()) {
            body->setKinematic(animated);
            if (!animated) body->setVelocity(glm::vec3(0));
        }
    }
    if (!animated) buildJoints();
}

void Ragdoll::buildJoints() {
    removeJoints();
    PhysicsWorld* world = PhysicsWorld::find();
    if (!world) return;
    for (const Bone& bone : m_bones) {
        Rigidbody* child = bone.body.tryGet();
        Rigidbody* parent = bone.parent.tryGet();
        btRigidBody* a = child ? child->body() : nullptr;
        btRigidBody* b = parent ? parent->body() : nullptr;
        if (!a || !b) continue;
        // The joint sits at the bone's own origin; the bone runs from there to its body's centre.
        const glm::vec3 pivot = child->transform().position();
        const btVector3 centre = a->getWorldTransform().getOrigin();
        const btTransform frame = jointFrame(pivot, glm::vec3(centre.x(), centre.y(), centre.z()) - pivot);
        // Each body gets the same world frame in its own space, so the joint starts without
        // strain. For an unturned body centred at height 1.5 and a bone origin at 1, the local
        // pivot is 0.5 below the centre.
        auto joint = std::make_unique<btConeTwistConstraint>(*a, *b, a->getWorldTransform().inverse() * frame,
                                                             b->getWorldTransform().inverse() * frame);
        const float swing = glm::radians(bone.swingDegrees);
        joint->setLimit(swing, swing, glm::radians(bone.twistDegrees));
        // True turns off collision between the two jointed bodies, which may overlap at the joint
        // and would push each other apart.
        world->bullet().addConstraint(joint.get(), true);
        m_joints.push_back(std::move(joint));
    }
}

void Ragdoll::removeJoints() {
    if (PhysicsWorld* world = PhysicsWorld::find()) {
        auto& bullet = world->bullet();
        for (auto& joint : m_joints) {
            // A body that left the world took its joints out with it.
            for (int i = 0; i < bullet.getNumConstraints(); ++i) {
                if (bullet.getConstraint(i) == joint.get()) {
                    bullet.removeConstraint(joint.get());
                    break;
                }
            }
        }
    }
    // Frees the joints only after Bullet has let go of them, since it keeps plain pointers.
    m_joints.clear();
}

} // namespace korvel
