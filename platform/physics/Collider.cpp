/*
 * Keeps one Bullet body in step with a scene object. Activation attaches the collider to the world
 * and builds its shape and body; deactivation or destruction takes them out again. The body is a
 * btRigidBody when an active Rigidbody claims this collider, and a plain collision object
 * otherwise. Setting changes go through refreshBody, which takes the body out, swaps the shape and
 * lets configure put it back. Poses pass both ways: syncPose copies object to body and writePose
 * body to object, with m_syncedVersion telling whether the object has moved since.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Vectors.h"

#include <btBulletDynamicsCommon.h>

namespace korvel {
using physics::toBt;
using physics::toGlm;

namespace {

// With group 1 and this mask on each body, Bullet's own group test lets all pairs through, so
// layers have to be checked elsewhere, as the controller's sweep does.
constexpr int kAllGroups = -1;

} // namespace

Collider::Collider() = default;

// The derived class is already gone here, so nothing under detach may call makeShape. After an
// earlier detach this does nothing.
Collider::~Collider() {
    detach();
}

void Collider::setTrigger(bool trigger) {
    if (trigger == m_trigger) return;
    m_trigger = trigger;
    refreshBody();
}

void Collider::setCenter(glm::vec3 center) {
    if (center == m_center) return;
    m_center = center;
    refreshBody();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The cast covers the time before the first configure, when m_kind is still 0.
    if ((m_kind & kController) != 0 || dynamic_cast<const CharacterController*>(this)) return nullptr;
    Rigidbody* body = object().get<Rigidbody>();
    // A Rigidbody drives a single collider; others on the same object get nullptr here.
    return body && body->isActiveAndEnabled() && body->collider() == this ? body : nullptr;
}

void Collider::onActivate() {
    if (PhysicsWorld* world = PhysicsWorld::find()) attach(*world);
}

void Collider::onDeactivate() {
    detach();
}

void Collider::reshape() {
    refreshBody();
}

void Collider::attach(PhysicsWorld& world) {
    if (m_world) return;
    // Set before buildBody, because configure reaches Bullet through it; detach clears it last for
    // the same reason.
    m_world = &world;
    world.add(*this);
    buildBody();
}

void Collider::detach() {
    if (!m_world) return;
    dropBody();
    m_world->remove(*this);
    m_world = nullptr;
}

glm::vec3 Collider::worldCenter() const {
    // A controller stands upright whatever its object's rotation.
    if (m_kind & kController) return transform().position() + m_center * transform().lossyScale();
    return transform().transformPoint(m_center);
}

glm::quat Collider::bodyRotation() const {
    return m_kind & kController ? glm::quat(1, 0, 0, 0) : transform().rotation();
}

btRigidBody* Collider::rigidBody() const {
    return btRigidBody::upcast(m_body.get());
}

void Collider::buildBody() {
    Rigidbody* rigid = attachedRigidbody();
    const glm::vec3 scale = transform().lossyScale();
    m_shape = makeShape(scale);
    if (rigid) {
        // Mass 1 is a placeholder that configure replaces before the body enters the world. There
        // is no motion state, as syncPose and writePose carry the poses.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, m_shape.get());
        m_body = std::make_unique<btRigidBody>(info);
    } else {
        m_body = std::make_unique<btCollisionObject>();
        m_body->setCollisionShape(m_shape.get());
    }
    m_syncedScale = scale;
    configure();
}

// Expects m_shape to be current and the body to be out of the Bullet world, as it ends by adding
// it.
void Collider::configure() {
    Rigidbody* rigid = attachedRigidbody();
    // The kind comes before the pose, because worldCenter and bodyRotation read it to keep a
    // controller upright.
    m_kind = m_trigger ? kTrigger : 0;
    if (dynamic_cast<CharacterController*>(this)) m_kind |= kController;
    if (rigid) m_kind |= rigid->isKinematic() ? kKinematicBody : kDynamicBody;
    if (rigid && rigid->m_ragdollPart) m_kind |= kRagdollPart;
    m_layer = object().layer();

    // Clears the three flags decided here, so that none lingers from earlier settings, and keeps
    // the rest.
    int flags =
        m_body->getCollisionFlags() & ~(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                        btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (m_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (m_kind & (kController | kKinematicBody))
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else if (!rigid)
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    m_body->setCollisionFlags(flags);
    m_body->setUserPointer(this);

    const btTransform pose(
        [&] {
            // glm's constructor takes w first, Bullet's takes it last.
            const glm::quat q = bodyRotation();
            return btQuaternion(q.x, q.y, q.z, q.w);
        }(),
        toBt(worldCenter()));
    m_body->setWorldTransform(pose);
    m_body->setInterpolationWorldTransform(pose);

    if (btRigidBody* body = rigidBody()) {
        if (rigid->isKinematic()) {
            body->setMassProps(0, btVector3(0, 0, 0));
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
        } else {
            // Bullet treats mass 0 as immovable, so a free body gets at least a small mass.
            const float mass = std::max(rigid->mass(), 1e-3f);
            btVector3 inertia(0, 0, 0);
            m_shape->calculateLocalInertia(mass, inertia);
            body->setMassProps(mass, inertia);
        }
        body->setAngularFactor(rigid->freezeRotation() ? 0.0f : 1.0f);
        body->updateInertiaTensor();
        if (rigid->useGravity()) {
            // Adding a body to the world gives it the world's gravity unless this flag is set, so
            // the flag must be settled before addRigidBody.
            body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        } else {
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
    }
    // Bodies that only follow their objects are moved by hand, so Bullet need not look at them each step.
    if (m_kind & (kController | kKinematicBody)) {
        m_body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (m_kind & kDynamicBody) {
        // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, which a body that
        // was kinematic until now still has.
        m_body->forceActivationState(ACTIVE_TAG);
        m_body->setDeactivationTime(0);
    } else {
        m_body->forceActivationState(ISLAND_SLEEPING);
    }

    auto& bullet = m_world->bullet();
    if (btRigidBody* body = rigidBody())
        bullet.addRigidBody(body, 1, kAllGroups);
    else
        bullet.addCollisionObject(m_body.get(), 1, kAllGroups);
    m_syncedVersion = transform().version();
}

void Collider::removeFromBullet() {
    auto& bullet = m_world->bullet();
    if (btRigidBody* body = rigidBody())
        bullet.removeRigidBody(body);
    else
        bullet.removeCollisionObject(m_body.get());
}

void Collider::dropBody() {
    if (!m_body) return;
    if (btRigidBody* body = rigidBody()) {
        // A joint must not outlive either of its bodies in the world.
        while (body->getNumConstraintRefs() > 0) m_world->bullet().removeConstraint(body->getConstraintRef(0));
    }
    removeFromBullet();
    // The body points at the shape without owning it, so the body goes first.
    m_body.reset();
    m_shape.reset();
}

void Collider::refreshBody() {
    // Before attachment a setter just stores its value; buildBody reads it later.
    if (!m_world || !m_body) return;
    // Gaining or losing the Rigidbody changes the class of Bullet object needed, which can't be
    // done in place.
    if ((attachedRigidbody() != nullptr) != (rigidBody() != nullptr)) {
        dropBody();
        buildBody();
        return;
    }
    // In place, so that joints on the body stay.
    removeFromBullet();
    const glm::vec3 scale = transform().lossyScale();
    auto fresh = makeShape(scale);
    // The body must point at the new shape before the assignment to m_shape frees the old one.
    m_body->setCollisionShape(fresh.get());
    m_shape = std::move(fresh);
    m_syncedScale = scale;
    configure();
}

bool Collider::syncPose() {
    const std::uint64_t version = transform().version();
    if (version == m_syncedVersion && object().layer() == m_layer) return false;
    // A new scale needs a new shape and a new layer a new configure, so moving the body is not
    // enough. This path sweeps no triggers.
    if (object().layer() != m_layer || transform().lossyScale() != m_syncedScale) {
        refreshBody();
        return true;
    }
    // Read before the pose is overwritten, as the trigger sweep needs the starting point.
    const glm::vec3 from = toGlm(m_body->getWorldTransform().getOrigin());
    const glm::vec3 to = worldCenter();
    const glm::quat q = bodyRotation();
    const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), toBt(to));
    m_body->setWorldTransform(pose);
    m_body->setInterpolationWorldTransform(pose);
    // A sleeping body would otherwise stay hanging where its object was put.
    if (m_kind & kDynamicBody) m_body->activate(true);
    m_world->bullet().updateSingleAabb(m_body.get());
    m_syncedVersion = version;
    // A tween that carries a controller must not carry it through a trigger unseen.
    if (m_kind & kController && glm::length(to - from) <= CharacterController::kTeleportDistance)
        m_world->sweepTriggers(static_cast<CharacterController&>(*this), from, to);
    return true;
}

void Collider::writePose() {
    const btTransform& pose = m_body->getWorldTransform();
    const btQuaternion r = pose.getRotation();
    const glm::quat rotation(r.w(), r.x(), r.y(), r.z());
    // The body sits at the collider's centre; the object's origin is that far back.
    const glm::vec3 origin = toGlm(pose.getOrigin()) - rotation * (m_center * m_syncedScale);
    transform().setPositionAndRotation(origin, rotation);
}

void Collider::markSynced() {
    m_syncedVersion = transform().version();
}

} // namespace korvel
