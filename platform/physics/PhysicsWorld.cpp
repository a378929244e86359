/*
 * Runs the Bullet world that colliders register with and turns its contact points into enter, stay
 * and exit calls. A step first brings bodies to their objects' poses, simulates, writes the poses
 * of free bodies back, and only then calls handlers. Between steps, controller sweeps queue the
 * triggers they passed through, and the next dispatch merges those with the contacts Bullet found.
 * The pairs that touched at the last dispatch are kept, and the difference from the new set
 * decides which events go out. Pairs hold handles rather than pointers, since handlers may destroy
 * either side.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Failure.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace korvel {
namespace {

PhysicsWorld*& installed() {
    static PhysicsWorld* world = nullptr;
    return world;
}

/// Resting bodies hover about this close or sink about this deep; either counts as a contact.
constexpr float kContactSlop = 0.01f;

// The slot fills the high half and the generation the low half: slot 3 with generation 2 gives
// 0x0000000300000002. A slot taken again under another generation therefore gives another id.
std::uint64_t idOf(const Collider& collider) {
    return (std::uint64_t(collider.slot()) << 32) | collider.generation();
}

struct PairKey {
    std::uint64_t first;
    std::uint64_t second;
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted comparisons
    auto operator<=>(const PairKey&) const = default;
};

// The smaller id goes first, so a contact reported as (a, b) in one step and (b, a) in the next
// finds the same map entry.
PairKey keyOf(const Collider& a, const Collider& b) {
    const auto x = idOf(a);
    const auto y = idOf(b);
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

struct Pair {
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger;
    /// When in the step it was first touched: swept touches in the order of the path, then resting ones.
    double order = kResting;
    // Far above any sweep's number plus fraction, so resting contacts sort after swept ones.
    static constexpr double kResting = 1e18;
};

enum class Contact { Exit, Enter, Stay };

struct ContactEvent {
    Pair pair;
    Contact contact;
};

// The pointer must have started as a btCollisionObject, because the cast from void cannot check
// it. A body without a user pointer gives null, which callers have to test.
Collider* colliderOf(const void* body) {
    return body ? static_cast<Collider*>(static_cast<const btCollisionObject*>(body)->getUserPointer()) : nullptr;
}

// The listeners are copied to handles before the first call, because a handler may add or remove
// components or destroy the object. Both the listener and the other collider are checked again
// before each call. A solid pair's Stay reaches no handler.
void tell(Collider& to, Collider& other, const Pair& pair, Contact contact) {
    std::vector<Handle<Component>> listeners;
    for (Component* component : to.object().components()) listeners.emplace_back(component);
    const Handle<Collider> otherHandle(other);
    for (auto& listener : listeners) {
        Component* component = listener.tryGet();
        if (!component || !otherHandle) continue;
        guarded("contact", [&] {
            if (pair.trigger) {
                if (contact == Contact::Enter)
                    component->onTriggerEnter(other);
                else if (contact == Contact::Stay)
                    component->onTriggerStay(other);
                else
                    component->onTriggerExit(other);
            } else if (contact == Contact::Enter) {
                component->onCollisionEnter(other);
            } else if (contact == Contact::Exit) {
                component->onCollisionExit(other);
            }
        });
    }
}

} // namespace

struct PhysicsWorld::Impl {
    // Bullet asks this when the bounds of two bodies begin to overlap and keeps the accepted pair,
    // so a later change of layers or kinds needs the pair to be found anew.
    struct Filter final : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            const Collider* x = colliderOf(a->m_clientObject);
            const Collider* y = colliderOf(b->m_clientObject);
            return x && y && PhysicsWorld::pairs(*impl, *x, *y);
        }
    };

    /// Bullet's default pools hold 4,096 contact manifolds (3.3 MiB) up front; a level has some 170 colliders and
    /// few of them touching at once, and past a pool's end Bullet allocates each one on its own.
    static btDefaultCollisionConstructionInfo pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btDefaultCollisionConfiguration configuration{pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Holds pointers to the four members above, so it must be declared after them: it is then
    // built last and destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Filter filter;
    // One row per layer with a bit for each other layer. setLayersCollide keeps the table
    // symmetric, which lets pairs() read only one of the two rows.
    std::array<std::uint32_t, 32> masks;
    // In no lasting order: each collider stores its own place in m_index, and remove() fills gaps
    // from the end.
    std::vector<Collider*> colliders;
    // The pairs found at the last dispatch, minus those whose collider has been removed since.
    std::map<PairKey, Pair> touching;
    std::vector<Pair> swept;
    double sweeps = 0; // sweeps since the last step
};

bool PhysicsWorld::pairs(const Impl& impl, const Collider& a, const Collider& b) {
    if (&a.object() == &b.object()) return false;
    if (((impl.masks[a.m_layer] >> b.m_layer) & 1u) == 0) return false;
    const unsigned kinds = a.m_kind | b.m_kind;
    // Must come before the free body test below, which would otherwise accept a ragdoll part that
    // has been let go.
    if ((a.m_kind & Collider::kController && b.m_kind & Collider::kRagdollPart) ||
        (b.m_kind & Collider::kController && a.m_kind & Collider::kRagdollPart))
        return false;
    if (kinds & Collider::kDynamicBody) return true;
    // Without a free body only a trigger can tell anything, and only of something that moves itself.
    return (a.m_kind & Collider::kTrigger && b.movesOthers()) || (b.m_kind & Collider::kTrigger && a.movesOthers());
}

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {
    // Throwing here leaves the first world installed, since the destructor of an object whose
    // constructor threw does not run.
    if (installed()) throw std::logic_error("a second PhysicsWorld while one lives");
    installed() = this;
    m_impl->masks.fill(~std::uint32_t(0));
    m_impl->filter.impl = m_impl.get();
    m_impl->world.getPairCache()->setOverlapFilterCallback(&m_impl->filter);
    m_impl->world.setGravity(btVector3(0, -9.81f, 0));
    // Sleeping and static bodies keep their bounds; whatever moves them updates the bounds itself.
    m_impl->world.setForceUpdateAllAabbs(false);
    if (!World::exists()) return;
    for (auto& root : World::current().roots())
        for (Collider* collider : root->getAllInChildren<Collider>())
            if (collider->isActiveAndEnabled()) collider->attach(*this);
}

// Detaches while the Bullet world still exists. The loop ends only because detaching takes the
// collider off the list; going from the back means no other collider has to change place.
PhysicsWorld::~PhysicsWorld() {
    while (!m_impl->colliders.empty()) m_impl->colliders.back()->detach();
    installed() = nullptr;
}

PhysicsWorld* PhysicsWorld::find() {
    return installed();
}

PhysicsWorld& PhysicsWorld::current() {
    if (!installed()) throw std::logic_error("physics was used with no PhysicsWorld living");
    return *installed();
}

glm::vec3 PhysicsWorld::gravity() const {
    const btVector3 g = m_impl->world.getGravity();
    return {g.x(), g.y(), g.z()};
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
    m_impl->world.setGravity(btVector3(gravity.x, gravity.y, gravity.z));
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) throw BadHandle(fmt::format("no layer pair {} and {}", a, b));
    // Sets or clears one direction: for layers 3 and 5, bit 5 of row 3, then bit 3 of row 5. Both
    // must change, or the answer would depend on which collider Bullet names first.
    auto set = [&](int x, int y) {
        if (collide)
            m_impl->masks[x] |= 1u << y;
        else
            m_impl->masks[x] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Pairs found under the old matrix are tested again.
    for (Collider* collider : m_impl->colliders)
        if (collider->m_layer == a || collider->m_layer == b) collider->refreshBody();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return ((collisionMask(a) >> b) & 1u) != 0;
}

std::uint32_t PhysicsWorld::collisionMask(int layer) const {
    if (layer < 0 || layer > 31) throw BadHandle(fmt::format("no layer {}", layer));
    return m_impl->masks[layer];
}

std::size_t PhysicsWorld::colliderCount() const {
    return m_impl->colliders.size();
}

void PhysicsWorld::add(Collider& collider) {
    collider.m_index = m_impl->colliders.size();
    m_impl->colliders.push_back(&collider);
}

// Removes in constant time by moving the last collider into the gap: taking index 1 out of four
// puts the one from index 3 there and updates its m_index. A collider that is not at its stored
// index is left alone, so a second removal does nothing.
void PhysicsWorld::remove(Collider& collider) {
    auto& list = m_impl->colliders;
    const std::size_t at = collider.m_index;
    if (at >= list.size() || list[at] != &collider) return;
    list[at] = list.back();
    list[at]->m_index = at;
    list.pop_back();
    // Coming back later, it starts afresh: what it touched then enters again.
    const auto id = idOf(collider);
    // With its entries gone, the pair is missing from the next comparison, so that dispatch sends
    // no exit for it.
    std::erase_if(m_impl->touching,
                  [&](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
    std::erase_if(m_impl->swept,
                  [&](const Pair& pair) { return pair.a.tryGet() == &collider || pair.b.tryGet() == &collider; });
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    return m_impl->world;
}

void PhysicsWorld::syncTransforms() {
    // By index: a sync may rebuild a body, never add or remove a collider.
    for (std::size_t i = 0; i < m_impl->colliders.size(); ++i) m_impl->colliders[i]->syncPose();
}

void PhysicsWorld::physicsStep(float seconds) {
    syncTransforms();
    // With a maximum of zero substeps Bullet advances once by the whole of `seconds` instead of
    // cutting it into steps of its own, so the caller alone sets the step length.
    m_impl->world.stepSimulation(seconds, 0);

    // Parents first, so that a child bone lands where its own body is.
    std::vector<std::pair<int, Collider*>> moved;
    for (Collider* collider : m_impl->colliders) {
        // Sleeping bodies have not moved, and kinematic ones take their pose from the object, so
        // neither is written back.
        if (!(collider->m_kind & Collider::kDynamicBody) || !collider->m_body->isActive()) continue;
        int depth = 0;
        for (auto parent = collider->object().parent(); parent; parent = parent->parent()) ++depth;
        moved.emplace_back(depth, collider);
    }
    std::stable_sort(moved.begin(), moved.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, collider] : moved) collider->writePose();
    // A loop of its own, so that no collider is marked before all poses of this step are written.
    for (auto& [depth, collider] : moved) collider->markSynced();

    // Comes last so that handlers see the new poses, and because they may destroy colliders that
    // `moved` holds by plain pointer.
    dispatchContacts();
}

// Sweeps the controller's shape along its path and queues each trigger hit, because a fast move
// could start before a thin trigger and end behind it with no overlap at either pose.
void PhysicsWorld::sweepTriggers(CharacterController& controller, glm::vec3 from, glm::vec3 to) {
    if (glm::distance(from, to) < 1e-6f || !controller.m_shape) return;
    struct Touches final : btCollisionWorld::ConvexResultCallback {
        const Impl* impl = nullptr;
        const Collider* self = nullptr;
        std::vector<std::pair<float, Collider*>> found;
        // Replaces Bullet's own group and mask test with the same filter that the broad phase
        // uses.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Collider* other = colliderOf(proxy->m_clientObject);
            return other && other != self && other->isTrigger() && PhysicsWorld::pairs(*impl, *self, *other);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            if (Collider* other = colliderOf(result.m_hitCollisionObject))
                found.emplace_back(result.m_hitFraction, other);
            return 1; // every trigger along the way, not only the first
        }
    } touches;
    touches.impl = m_impl.get();
    touches.self = &controller;
    const btTransform start(btQuaternion::getIdentity(), btVector3(from.x, from.y, from.z));
    const btTransform end(btQuaternion::getIdentity(), btVector3(to.x, to.y, to.z));
    m_impl->world.convexSweepTest(static_cast<const btConvexShape*>(controller.m_shape.get()), start, end, touches);
    // The whole part of the order is the sweep's number and the rest is how far along it the hit
    // came. A hit a quarter of the way through the second sweep gets 1.25, after one at 0.9 in the
    // first.
    for (auto& [fraction, trigger] : touches.found)
        m_impl->swept.push_back({controller, *trigger, true, m_impl->sweeps + fraction});
    m_impl->sweeps += 1;
}

// Collects what touches now, compares it with `touching`, and sends exits, then enters in path
// order, then stays for triggers.
void PhysicsWorld::dispatchContacts() {
    std::map<PairKey, Pair> now;
    auto& dispatcher = m_impl->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        Collider* a = colliderOf(manifold->getBody0());
        Collider* b = colliderOf(manifold->getBody1());
        if (!a || !b) continue;
        const bool trigger = ((a->m_kind | b->m_kind) & Collider::kTrigger) != 0;
        if (!trigger && !((a->m_kind | b->m_kind) & Collider::kDynamicBody)) continue;
        // Distances are negative when shapes overlap. A gap of 0.005 counts as touching between
        // solids but not for a trigger, which needs real contact.
        const float reach = trigger ? 0.0f : kContactSlop;
        bool touches = false;
        for (int p = 0; p < manifold->getNumContacts() && !touches; ++p)
            touches = manifold->getContactPoint(p).getDistance() <= reach;
        if (touches) now.emplace(keyOf(*a, *b), Pair{a, b, trigger});
    }
    for (const Pair& pair : m_impl->swept) {
        if (!pair.a || !pair.b) continue;
        auto [at, added] = now.emplace(keyOf(*pair.a, *pair.b), pair);
        // A pair found both ways keeps its earliest moment: resting at 1e18 and swept at 1.25
        // gives 1.25. Several hits on one trigger likewise keep the first.
        at->second.order = std::min(at->second.order, pair.order);
    }
    // A swept pair counts for one dispatch only: a trigger that was merely passed through enters
    // now and exits at the next one.
    m_impl->swept.clear();
    m_impl->sweeps = 0;

    std::vector<ContactEvent> events;
    for (const auto& [key, pair] : m_impl->touching)
        if (!now.contains(key) && pair.a && pair.b) events.push_back({pair, Contact::Exit});
    const std::size_t firstEnter = events.size();
    for (const auto& [key, pair] : now)
        if (!m_impl->touching.contains(key)) events.push_back({pair, Contact::Enter});
    // Only the enters are sorted. Resting ones share one order value, and the stable sort leaves
    // them in key order.
    std::stable_sort(events.begin() + std::ptrdiff_t(firstEnter), events.end(),
                     [](const ContactEvent& x, const ContactEvent& y) { return x.pair.order < y.pair.order; });
    for (const auto& [key, pair] : now)
        if (m_impl->touching.contains(key) && pair.trigger) events.push_back({pair, Contact::Stay});
    // Stored before any handler runs, so that when a handler removes a collider, remove() clears
    // it from the new set. The events hold their own copies of the pairs and are not disturbed.
    m_impl->touching = std::move(now);

    // Handlers may hide, despawn or destroy either side; each call checks that both are still there.
    for (const ContactEvent& event : events) {
        Collider* a = event.pair.a.tryGet();
        Collider* b = event.pair.b.tryGet();
        if (!a || !b) continue;
        // An exit is still told when a side has been detached but exists; enter and stay need both
        // in the world.
        if (event.contact != Contact::Exit && (!a->attached() || !b->attached())) continue;
        tell(*a, *b, event.pair, event.contact);
        // The first side's handlers may have destroyed either collider, so both are checked again.
        if (event.pair.a && event.pair.b) tell(*b, *a, event.pair, event.contact);
    }
}

} // namespace korvel
