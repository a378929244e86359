/*
 * Owns the scene's object trees and drives their components through the passes of each frame. A
 * component gets its order number in enlist, waits in m_pendingStart and enters the step lists
 * only when runStarts starts it. Code run from a pass may destroy objects or add work, so the
 * passes go through handles, index loops or lists moved aside. What is handed to bury stays
 * allocated until freeDestroyed. One World at a time is registered through installed(), and the
 * scene reaches it with World::current().
 */
#include "platform/scene/World.h"

#include "platform/core/Failure.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace korvel {
namespace {

// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it.
World*& installed() {
    static World* world = nullptr;
    return world;
}

// Calls step on each live, active and enabled component of the list that wants it; drops the others for good.
template <class List, class Step, class Skip>
void runSteps(List& list, std::string_view what, Step step, Skip skipped) {
    // Removal waits until the loop is over, because erasing inside it would shift the entries that
    // i still has to reach.
    bool prune = false;
    const std::size_t count = list.size(); // components added during the pass wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i].component.tryGet();
        if (!component || skipped(*component)) {
            prune = true;
            continue;
        }
        // An inactive component keeps its place, unlike a skipped one, and steps again once it is
        // active, without a new start.
        if (!component->isActiveAndEnabled()) continue;
        guarded(what, [&] { step(*component); });
    }
    if (prune)
        std::erase_if(list, [&](auto& entry) {
            Component* component = entry.component.tryGet();
            return !component || skipped(*component);
        });
}

} // namespace

World::World() {
    // Throws before registering, so the first World stays current; the destructor does not run for
    // an object whose constructor threw.
    if (installed()) throw std::logic_error("a second World while one exists");
    installed() = this;
}

World::~World() {
    // Tear down as a scene unload would, so components hear onDestroy, then free everything.
    m_routines.clear();
    m_newRoutines.clear();
    m_delayedCalls.clear();
    while (!m_roots.empty()) {
        Object* root = m_roots.back().get();
        root->destroyNow();
        // destroyNow may already have taken the root out of the list. The pop covers the case
        // where it did not; without it the loop would never end.
        if (!m_roots.empty() && m_roots.back().get() == root) m_roots.pop_back();
    }
    // Cleared a second time because code run during the teardown may have started routines.
    m_routines.clear();
    m_deadComponents.clear();
    m_deadObjects.clear();
    // Unregistered last, so that code run by the teardown above can still call World::current().
    installed() = nullptr;
}

World& World::current() {
    if (!installed()) throw std::logic_error("the scene was used with no engine running");
    return *installed();
}

bool World::exists() {
    return installed() != nullptr;
}

World::BuildScope::BuildScope() {
    ++World::current().m_buildDepth;
}

World::BuildScope::~BuildScope() {
    auto& world = World::current();
    // Only the outermost scope wakes anything: closing an inner one takes the depth from 2 to 1
    // and does nothing more. The depth is already 0 inside wakeBuilt, so building() is false for
    // code that runs on waking.
    if (--world.m_buildDepth == 0) world.wakeBuilt();
}

void World::wakeBuilt() {
    // Every object of the build is created before any of them starts; only the tops of the built trees are woken,
    // and each wakes its own descendants.
    auto built = std::move(m_built);
    // A moved-from vector has no promised content, so it is emptied explicitly before waking code
    // can open another build.
    m_built.clear();
    std::vector<Handle<Object>> tops;
    for (auto& handle : built) {
        const Object* object = handle.tryGet();
        if (!object) continue;
        const Object* parent = object->m_parent.tryGet();
        // If a build makes A under an existing P, and B under A, only A is a top: P is not being
        // built, while B's parent is.
        if (!parent || !parent->m_building) tops.push_back(handle);
    }
    // Must follow the search for tops, which reads the parents' flags.
    for (auto& handle : built)
        if (Object* object = handle.tryGet()) object->m_building = false;
    for (auto& handle : tops) {
        Object* object = handle.tryGet();
        if (!object) continue;
        const Object* parent = object->m_parent.tryGet();
        object->refreshActive(parent ? parent->activeInHierarchy() : true);
    }
}

void World::keep(Object& object) {
    Object& root = object.root();
    root.visit(true, [](const Object& o) {
        const_cast<Object&>(o).m_scene = kKeptScene;
        return false;
    });
}

// Returns a snapshot of handles, so a caller can destroy roots while walking it.
std::vector<Handle<Object>> World::roots() const {
    std::vector<Handle<Object>> list;
    list.reserve(m_roots.size());
    for (const auto& root : m_roots)
        if (root->alive()) list.emplace_back(root.get());
    return list;
}

// A root already marked kept stays kept; any other joins the active scene. The returned reference
// survives growth of m_roots, since the vector moves only the owning pointers.
Object& World::adoptRoot(std::unique_ptr<Object> object) {
    object->m_parent.reset();
    if (object->m_scene != kKeptScene) object->m_scene = m_activeScene;
    m_roots.push_back(std::move(object));
    return *m_roots.back();
}

// Ownership passes to the caller; null means the object was not a root.
std::unique_ptr<Object> World::releaseRoot(Object& object) {
    auto at = std::find_if(m_roots.begin(), m_roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (at == m_roots.end()) return nullptr;
    auto released = std::move(*at);
    m_roots.erase(at);
    return released;
}

void World::enlist(Component& component) {
    component.m_enlisted = ++m_lastEnlisted;
}

void World::addSteppers(Component& component) {
    for (auto* list : {&m_updaters, &m_lateUpdaters, &m_physicsSteppers}) {
        // Keeps the list sorted by enlistment, whatever the order of starting. With 2 and 5
        // listed, a component numbered 3 goes in before the 5.
        const auto at = std::upper_bound(list->begin(), list->end(), component.m_enlisted,
                                         [](std::uint64_t order, const Stepper& entry) { return order < entry.order; });
        list->insert(at, {component.m_enlisted, &component});
    }
}

void World::queueStart(Component& component) {
    m_pendingStart.emplace_back(&component);
}

void World::runStarts() {
    // Taken out first, so components queued by an onStart wait for the next call.
    auto pending = std::move(m_pendingStart);
    m_pendingStart.clear();
    for (auto& handle : pending) {
        Component* component = handle.tryGet();
        if (!component || component->m_started) continue;
        if (!component->isActiveAndEnabled()) continue; // queued again when it next activates
        // Set before onStart runs, so a component queued twice is still started once.
        component->m_started = true;
        addSteppers(*component);
        guarded("onStart", [&] { component->onStart(); });
    }
}

void World::runPhysicsSteps() {
    runSteps(
        m_physicsSteppers, "onPhysicsStep",
        [](Component& c) {
            if (c.m_started) c.onPhysicsStep();
        },
        [](Component& c) { return c.m_skipPhysicsStep; });
}

void World::runUpdates() {
    runSteps(
        m_updaters, "onUpdate",
        [](Component& c) {
            if (c.m_started) c.onUpdate();
        },
        [](Component& c) { return c.m_skipUpdate; });
}

void World::runLateUpdates() {
    runSteps(
        m_lateUpdaters, "onLateUpdate",
        [](Component& c) {
            if (c.m_started) c.onLateUpdate();
        },
        [](Component& c) { return c.m_skipLateUpdate; });
}

RoutineHandle World::addRoutine(Component& owner, Routine routine) {
    const std::uint64_t id = ++m_lastId;
    // Growing m_routines during a pass could move the very entry whose routine is being stepped.
    auto& list = m_inRoutinePass ? m_newRoutines : m_routines;
    list.push_back({id, &owner, Owner(owner), std::move(routine)});
    return {id};
}

// Only marks the entries, as a routine may be stopping itself; runRoutines erases them after its
// loop.
void World::stopRoutines(const Component& owner) {
    for (auto* list : {&m_routines, &m_newRoutines})
        for (auto& entry : *list)
            if (entry.owner == &owner) entry.stopped = true;
}

void World::stopRoutine(std::uint64_t id) {
    for (auto* list : {&m_routines, &m_newRoutines})
        for (auto& entry : *list)
            if (entry.id == id) entry.stopped = true;
}

void World::runRoutines(Routine::Phase phase) {
    m_inRoutinePass = true;
    // Index loop: a resumed routine may start others, which wait in m_newRoutines until the pass is over.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        auto& entry = m_routines[i];
        if (entry.stopped || !entry.ownerRef.alive()) {
            entry.stopped = true;
            continue;
        }
        bool finished = false;
        guarded("routine", [&] { finished = m_routines[i].routine.step(phase); });
        if (finished) m_routines[i].stopped = true;
    }
    m_inRoutinePass = false;
    // A stopped routine's frame is destroyed only here, never while its body is running.
    std::erase_if(m_routines, [](const RoutineEntry& entry) { return entry.stopped; });
    // An entry stopped while waiting here is moved as well; the next pass skips and erases it.
    for (auto& entry : m_newRoutines) m_routines.push_back(std::move(entry));
    m_newRoutines.clear();
}

void World::addDelayedCall(DelayedCall call) {
    m_delayedCalls.push_back(std::move(call));
}

void World::runDelayedCalls() {
    const double now = Time::time();
    const std::uint64_t frame = Time::frameCount();
    const std::size_t count = m_delayedCalls.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& call = m_delayedCalls[i];
        if (call.cancelled || !call.ownerRef.alive()) {
            call.cancelled = true;
            continue;
        }
        // A call never runs in the frame that made it, even with no delay.
        if (call.madeInFrame >= frame || now < call.dueAt) continue;
        // Copied, because the work may add delayed calls and so reallocate the vector that call
        // refers to.
        auto work = call.call;
        if (call.interval > 0) {
            call.dueAt += call.interval;
            // Missed repeats are not made up. Due at 1.0 with interval 0.5 and now 3.2, the step
            // to 1.5 is still past, so the next is 3.7.
            if (call.dueAt <= now) call.dueAt = now + call.interval;
        } else {
            call.cancelled = true;
        }
        guarded(m_delayedCalls[i].name, work);
    }
    std::erase_if(m_delayedCalls, [](const DelayedCall& call) { return call.cancelled; });

    // Moves waiting entries to the front in their old order; those that are due, or whose object
    // is gone, end up behind them.
    const auto due = std::stable_partition(m_delayedDestroys.begin(), m_delayedDestroys.end(),
                                           [&](const DelayedDestroy& d) { return now < d.dueAt && d.object; });
    std::vector<DelayedDestroy> ripe(std::make_move_iterator(due), std::make_move_iterator(m_delayedDestroys.end()));
    m_delayedDestroys.erase(due, m_delayedDestroys.end());
    for (auto& entry : ripe) Object::destroy(entry.object);
}

void World::bury(std::unique_ptr<Object> object) {
    m_deadObjects.push_back(std::move(object));
}
void World::bury(std::unique_ptr<Component> component) {
    m_deadComponents.push_back(std::move(component));
}

void World::freeDestroyed() {
    // Freeing an object can run destructors that destroy more; loop until nothing is left.
    while (!m_deadObjects.empty() || !m_deadComponents.empty()) {
        // Moved to locals so that destructors calling bury add to the members, not to a vector
        // being destroyed. The locals die in reverse order, components before objects.
        auto objects = std::move(m_deadObjects);
        auto components = std::move(m_deadComponents);
        m_deadObjects.clear();
        m_deadComponents.clear();
    }
}

void World::broadcast(const std::function<void(Component&)>& tell) {
    for (auto& root : roots()) {
        // Listeners are collected before any is told, since tell may change the tree. One
        // destroyed meanwhile is passed over; one merely deactivated is still told.
        std::vector<Handle<Component>> listeners;
        root->visit(false, [&](const Object& object) {
            for (Component* component : object.components())
                if (component->isActiveAndEnabled()) listeners.emplace_back(component);
            return false;
        });
        for (auto& listener : listeners)
            if (Component* component = listener.tryGet()) guarded("broadcast", [&] { tell(*component); });
    }
}

void World::unloadScene(int nextScene) {
    for (auto& root : roots())
        if (root->m_scene != kKeptScene) root->destroyNow();
    m_activeScene = nextScene;
}

std::size_t World::objectCount() const {
    std::size_t count = 0;
    for (const auto& root : m_roots)
        root->visit(true, [&](const Object&) {
            ++count;
            return false;
        });
    return count;
}

} // namespace korvel
