/*
 * Answers ray and sphere queries against the current physics world. Both queries first sync the
 * transforms, so objects moved since the last step are found where they are now. They then hand
 * Bullet a callback whose needsCollision applies the layer mask and trigger rule through admits,
 * before any exact test. The body's user pointer, set by Collider::configure, leads from a Bullet
 * hit back to the collider.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Vectors.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace korvel {
using physics::toBt;
using physics::toGlm;

namespace {

// The pointer passes through void, so it must have been a btCollisionObject pointer, which is what
// a broadphase proxy holds here.
const Collider* colliderOf(const void* body) {
    return static_cast<const Collider*>(static_cast<const btCollisionObject*>(body)->getUserPointer());
}

bool admits(const Collider* collider, std::uint32_t layerMask, QueryTriggers triggers) {
    // A body without a collider is skipped. The layer is read from the object itself, and must be
    // from 0 to 31 for the shift to be defined.
    return collider && ((layerMask >> collider->object().layer()) & 1u) != 0 &&
           (triggers == QueryTriggers::Collide || !collider->isTrigger());
}

} // namespace

std::uint32_t Physics::mask(std::initializer_list<int> layers) {
    std::uint32_t bits = 0;
    // Layers 0 and 3 give 1 | 8 = 9. Duplicates change nothing, an empty list gives 0, which
    // matches no layer, and a layer outside 0 to 31 has no defined result.
    for (int layer : layers) bits |= 1u << layer;
    return bits;
}

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggers triggers) {
    auto& world = PhysicsWorld::current();
    world.syncTransforms();
    const float length = glm::length(direction);
    // Written as a negation so that a NaN distance is refused too.
    if (length < 1e-6f || !(maxDistance > 0)) return std::nullopt;
    // Bullet wants an end point; a very long ray is long enough.
    const float distance = std::min(maxDistance, 1e6f);
    const glm::vec3 end = origin + direction / length * distance;
    struct Closest final : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        // A local class can't use the function's own variables, so the filter travels as fields.
        std::uint32_t layerMask = 0;
        QueryTriggers triggers = QueryTriggers::Collide;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return admits(colliderOf(proxy->m_clientObject), layerMask, triggers);
        }
    } closest(toBt(origin), toBt(end));
    closest.layerMask = layerMask;
    closest.triggers = triggers;
    world.bullet().rayTest(toBt(origin), toBt(end), closest);
    if (!closest.hasHit()) return std::nullopt;
    return RaycastHit{.collider = const_cast<Collider*>(colliderOf(closest.m_collisionObject)),
                      .point = toGlm(closest.m_hitPointWorld),
                      .normal = glm::normalize(toGlm(closest.m_hitNormalWorld)),
                      .distance = closest.m_closestHitFraction * distance};
}

std::vector<Collider*> Physics::overlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
    auto& world = PhysicsWorld::current();
    world.syncTransforms();
    btSphereShape sphere(std::max(radius, 1e-4f));
    // Lives on the stack and is never added to the world, so it can't turn up in its own results.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    struct Overlaps final : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        std::uint32_t layerMask = 0;
        QueryTriggers triggers = QueryTriggers::Collide;
        std::vector<Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return admits(colliderOf(proxy->m_clientObject), layerMask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // Bullet also reports points that are near but still apart; a positive distance is
            // that gap.
            if (point.getDistance() > 0) return 0;
            const btCollisionObject* other =
                a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
            auto* collider = const_cast<Collider*>(colliderOf(other));
            // One collider can give several contact points, yet is listed once.
            if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
            return 0;
        }
    } overlaps;
    overlaps.probe = &probe;
    overlaps.layerMask = layerMask;
    overlaps.triggers = triggers;
    world.bullet().contactTest(&probe, overlaps);
    return overlaps.found;
}

} // namespace korvel
