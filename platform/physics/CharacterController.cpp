/*
 * Moves an upright capsule by sweeping it through the Bullet world instead of letting the solver
 * push it. One move makes up to three kinds of sweep in a fixed order, up, sideways and down, all
 * through travel, which advances the position and collects hits. The final position then goes to
 * both the object and the body, and the flags are stored. Listeners hear of the hits last, because
 * they may change or destroy anything, this controller included.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Failure.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Vectors.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace korvel {
using physics::toBt;
using physics::toGlm;

namespace {

/// The gap kept between the capsule and what it rests on or leans against, so the next sweep starts clear.
constexpr float kSkin = 0.01f;
// Shorter motions count as none, which also keeps travel from dividing by zero.
constexpr float kShortest = 1e-5f;
// Bounds the work in a corner whose walls keep turning the motion; what is left after the last
// slide is dropped.
constexpr int kMaxSlides = 4;

btTransform at(glm::vec3 position) {
    return btTransform(btQuaternion::getIdentity(), toBt(position));
}

} // namespace

/// The nearest blocker along a sweep. What the capsule already touches and moves along or away from does not block.
struct CharacterController::Sweep final : btCollisionWorld::ClosestConvexResultCallback {
    Sweep(const CharacterController& self, std::uint32_t mask, glm::vec3 direction)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), self(self), mask(mask),
          direction(toBt(direction)) {}

    // Replaces Bullet's group test with the layer mask. The other collider's kind and layer are
    // the copies stored by its last configure, so poses and layers must be synced before a sweep.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* body = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* other = static_cast<const Collider*>(body->getUserPointer());
        return other && other != &self && !other->m_trigger && !(other->m_kind & kRagdollPart) &&
               ((mask >> other->m_layer) & 1u) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The normal may arrive in the hit object's own space, while direction is in world space.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The motion must run against the normal to be blocked. Dropping the hit leaves the
        // closest fraction as it was, so a floor underfoot does not hide a wall farther along a
        // level sweep.
        if (normal.dot(direction) > -1e-4f) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const CharacterController& self;
    std::uint32_t mask;
    btVector3 direction;
};

void CharacterController::setRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    reshape();
}

void CharacterController::setHeight(float height) {
    if (height == m_height) return;
    m_height = height;
    reshape();
}

// The base takes the body out of the world; the results of the last move are cleared so that a
// disabled controller does not still report ground.
void CharacterController::onDeactivate() {
    Collider::onDeactivate();
    m_grounded = false;
    m_flags = kCollidedNone;
}

std::unique_ptr<btCollisionShape> CharacterController::makeShape(glm::vec3 scale) const {
    return CapsuleCollider::shapeOf(m_radius, m_height, CapsuleCollider::Axis::Y, scale);
}

std::optional<CharacterController::Hit> CharacterController::travel(glm::vec3& position, glm::vec3 delta,
                                                                    std::vector<Hit>& hits) {
    const float length = glm::length(delta);
    if (length < kShortest) return std::nullopt;
    const glm::vec3 direction = delta / length;
    // A little beyond the motion, so that coming to rest just short of the ground still counts as standing on it.
    const glm::vec3 reach = position + direction * (length + kSkin);
    // Made anew for each sweep, as the callback keeps the closest fraction found so far.
    Sweep sweep(*this, m_world->collisionMask(object().layer()), direction);
    m_world->bullet().convexSweepTest(static_cast<const btConvexShape*>(m_shape.get()), at(position), at(reach), sweep);
    const glm::vec3 from = position;
    std::optional<Hit> hit;
    if (sweep.hasHit()) {
        // The fraction is of the lengthened sweep. For a motion of 1, a hit at fraction 0.5 lies
        // 0.505 away and the capsule stops at 0.495. A blocker nearer than the skin gives 0, not a
        // step back, and one just past the end allows the full motion yet still counts as a hit.
        const float moved = std::clamp(sweep.m_closestHitFraction * (length + kSkin) - kSkin, 0.0f, length);
        position += direction * moved;
        hit = Hit{static_cast<Collider*>(sweep.m_hitCollisionObject->getUserPointer()), toGlm(sweep.m_hitPointWorld),
                  glm::normalize(toGlm(sweep.m_hitNormalWorld))};
        hits.push_back(*hit);
    } else {
        position += delta;
    }
    // Covers just the part travelled, so a trigger behind the blocker is not touched.
    m_world->sweepTriggers(*this, from, position);
    return hit;
}

unsigned CharacterController::move(glm::vec3 motion) {
    if (!attached() || !isActiveAndEnabled()) return kCollidedNone;
    // Takes in poses set since the last sync, so that the sweeps start from where the object is
    // now and meet the others where they are.
    m_world->syncTransforms();
    glm::vec3 position = toGlm(m_body->getWorldTransform().getOrigin());
    std::vector<Hit> hits;
    unsigned flags = kCollidedNone;
    const float walkable = std::cos(glm::radians(m_slopeLimit));
    const glm::vec3 horizontal(motion.x, 0, motion.z);
    const float rise = std::max(0.0f, motion.y);

    // Up: the motion's own climb, then the step height when walking, so that low ledges pass beneath.
    const float step = glm::length(horizontal) > kShortest ? m_stepOffset : 0.0f;
    float stepped = 0;
    if (rise + step > 0) {
        const float before = position.y;
        travel(position, {0, rise + step, 0}, hits);
        const float climbed = position.y - before;
        // A ceiling that cuts short just the step is not a collision above. With no rise, a step
        // of 0.3 and 0.1 of headroom, climbed is about 0.1, no flag is set, and stepped holds that
        // 0.1 for the way down.
        if (climbed < rise - kShortest) flags |= kCollidedAbove;
        stepped = std::max(0.0f, climbed - rise);
    }

    // Sides: slide along walls, never up them.
    glm::vec3 remaining = horizontal;
    for (int i = 0; i < kMaxSlides && glm::length(remaining) > kShortest; ++i) {
        const glm::vec3 before = position;
        const auto hit = travel(position, remaining, hits);
        if (!hit) break;
        // Takes off the part already travelled; the rest is then turned along the wall.
        remaining -= position - before;
        if (hit->normal.y < walkable) flags |= kCollidedSides;
        glm::vec3 wall(hit->normal.x, 0, hit->normal.z);
        // A floor or ceiling hit has no sideways normal to slide along, and normalizing it would
        // divide by zero.
        if (glm::length(wall) < 1e-4f) break;
        wall = glm::normalize(wall);
        // Removes the part that runs into the wall: (0.6, 0, 0.8) against the normal (-1, 0, 0)
        // leaves (0, 0, 0.8).
        remaining -= wall * glm::dot(remaining, wall);
    }

    // Down: back by the step, then the motion's own fall.
    const float fall = stepped + std::max(0.0f, -motion.y);
    if (fall > 0) {
        if (const auto hit = travel(position, {0, -fall, 0}, hits))
            flags |= hit->normal.y >= walkable ? kCollidedBelow : kCollidedSides;
    }

    // Undoes worldCenter for a controller: position is the capsule's centre, and the offset is
    // scaled but not rotated.
    transform().setPosition(position - m_center * transform().lossyScale());
    m_body->setWorldTransform(at(position));
    m_body->setInterpolationWorldTransform(at(position));
    m_world->bullet().updateSingleAabb(m_body.get());
    // Read after setPosition, so that syncPose does not take this move for an outside one and
    // sweep the triggers again.
    m_syncedVersion = transform().version();
    m_flags = flags;
    m_grounded = (flags & kCollidedBelow) != 0;
    raise(hits, motion);
    // Returns the local copy, since a listener may have destroyed this controller and its m_flags.
    return flags;
}

void CharacterController::raise(const std::vector<Hit>& hits, glm::vec3 motion) {
    // Any listener may destroy the controller, so this handle is tested before members are used
    // again.
    const Handle<CharacterController> self(*this);
    const float length = glm::length(motion);
    std::vector<const Collider*> told;
    for (const Hit& hit : hits) {
        Collider* other = hit.collider.tryGet();
        // The sweeps of one move can meet the same collider several times; its first hit is the
        // one told.
        if (!other || std::find(told.begin(), told.end(), other) != told.end()) continue;
        told.push_back(other);
        const ControllerHit event{.collider = other,
                                  .controller = this,
                                  .point = hit.point,
                                  .normal = hit.normal,
                                  .moveDirection = length > 0 ? motion / length : glm::vec3(0),
                                  .moveLength = length};
        // A snapshot of handles, because a callback may add or remove components while the loop
        // runs.
        std::vector<Handle<Component>> listeners;
        for (Component* component : object().components()) listeners.emplace_back(component);
        for (auto& listener : listeners) {
            if (!self) return;
            // The event holds a raw pointer to the collider, so the remaining listeners are
            // skipped once it is gone.
            if (!hit.collider) break;
            if (Component* component = listener.tryGet())
                guarded("controller hit", [&] { component->onControllerHit(event); });
        }
        if (!self) return;
    }
}

} // namespace korvel
