/*
 * Holds the settings of a moving body and passes velocities and forces on to the Bullet body,
 * which the object's collider owns. Changed settings go through refresh(), which has the collider
 * bring its body up to date. Without a live body, velocities read as zero and forces are dropped.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

#include "platform/physics/Vectors.h"

#include <btBulletDynamicsCommon.h>

namespace korvel {
using physics::toBt;
using physics::toGlm;

void Rigidbody::setMass(float mass) {
    if (mass == m_mass) return;
    m_mass = mass;
    refresh();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == m_kinematic) return;
    m_kinematic = kinematic;
    refresh();
}

void Rigidbody::setUseGravity(bool useGravity) {
    if (useGravity == m_useGravity) return;
    m_useGravity = useGravity;
    refresh();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    if (freeze == m_freezeRotation) return;
    m_freezeRotation = freeze;
    refresh();
}

// Character controllers are colliders too, but are passed over.
Collider* Rigidbody::collider() const {
    for (Collider* collider : object().getAll<Collider>())
        if (!dynamic_cast<CharacterController*>(collider)) return collider;
    return nullptr;
}

// Null unless the collider names this very component as its rigidbody. Fetch it anew for each use,
// since a refresh may replace the body.
btRigidBody* Rigidbody::body() const {
    Collider* own = collider();
    return own && own->attachedRigidbody() == this ? own->rigidBody() : nullptr;
}

void Rigidbody::refresh() {
    if (Collider* own = collider()) own->refreshBody();
}

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* rigid = body();
    return rigid ? toGlm(rigid->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::setVelocity(glm::vec3 velocity) {
    if (btRigidBody* rigid = body(); rigid && !m_kinematic) {
        rigid->setLinearVelocity(toBt(velocity));
        // Bullet does not move a sleeping body, so a new velocity would have no effect without
        // waking it.
        rigid->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* rigid = body();
    return rigid ? toGlm(rigid->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::setAngularVelocity(glm::vec3 radiansPerSecond) {
    if (btRigidBody* rigid = body(); rigid && !m_kinematic) {
        rigid->setAngularVelocity(toBt(radiansPerSecond));
        rigid->activate(true);
    }
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    btRigidBody* rigid = body();
    if (!rigid || m_kinematic) return;
    rigid->activate(true);
    switch (mode) {
    case ForceMode::Force: rigid->applyCentralForce(toBt(force)); break;
    // Multiplied by the mass because Bullet divides by it again: 10 at mass 2 becomes a force of
    // 20 and accelerates the body by 10.
    case ForceMode::Acceleration: rigid->applyCentralForce(toBt(force * m_mass)); break;
    case ForceMode::Impulse: rigid->applyCentralImpulse(toBt(force)); break;
    case ForceMode::VelocityChange: rigid->setLinearVelocity(rigid->getLinearVelocity() + toBt(force)); break;
    }
}

} // namespace korvel
