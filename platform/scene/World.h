#pragma once
// Everything the scene holds: the roots of each scene and the kept objects, what is waiting for its first start, the
// frame's step lists, the routines and delayed calls, and the objects destroyed this frame. Main thread only.

#include "platform/core/Routine.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class Component;

class World {
public:
    static constexpr int kKeptScene = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running engine; throws when there is none.
    static World& current();
    [[nodiscard]] static bool exists();

    /// Objects made while a build scope is open are created and activated together when the outermost scope closes,
    /// so builders can wire fields before anything wakes.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    [[nodiscard]] bool building() const { return m_buildDepth > 0; }

    /// Keeps a root object (and its children) across scene loads.
    void keep(Object& object);
    [[nodiscard]] std::vector<Handle<Object>> roots() const;
    /// The scene that new roots belong to.
    [[nodiscard]] int activeScene() const { return m_activeScene; }

    // The frame's passes, in the order the engine calls them.
    void runStarts();
    void runPhysicsSteps();
    void runUpdates();
    void runRoutines(Routine::Phase phase);
    void runDelayedCalls();
    void runLateUpdates();
    void freeDestroyed();
    /// Tells every active component of a pause, a focus change or low memory.
    void broadcast(const std::function<void(Component&)>& tell);

    /// Destroys every root that is not kept, then makes `scene` the active one.
    void unloadScene(int nextScene);

    [[nodiscard]] std::size_t objectCount() const;
    [[nodiscard]] std::size_t routineCount() const { return m_routines.size(); }

private:
    friend class Object;
    friend class Component;

    struct RoutineEntry {
        std::uint64_t id;
        Component* owner;
        Owner ownerRef;
        Routine routine;
        bool stopped = false;
    };
    struct DelayedCall {
        std::uint64_t id;
        Component* owner;
        Owner ownerRef;
        std::string name;
        double dueAt;
        float interval; // 0: once
        std::function<void()> call;
        std::uint64_t madeInFrame;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Handle<Object> object;
        double dueAt;
    };

    Object& adoptRoot(std::unique_ptr<Object> object);
    std::unique_ptr<Object> releaseRoot(Object& object);
    void enlist(Component& component);
    void addSteppers(Component& component);
    void queueStart(Component& component);
    void wakeBuilt();
    RoutineHandle addRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void stopRoutine(std::uint64_t id);
    void addDelayedCall(DelayedCall call);
    void bury(std::unique_ptr<Object> object);
    void bury(std::unique_ptr<Component> component);
    void destroyLater(Handle<Object> object, double dueAt) { m_delayedDestroys.push_back({object, dueAt}); }

    std::vector<std::unique_ptr<Object>> m_roots;
    std::vector<Handle<Object>> m_built; // made inside the open build
    int m_buildDepth = 0;
    int m_activeScene = 0;

    /// A component of a step list. The lists keep the order in which components were added, but take a component in
    /// only at its first start: none steps before that, and thousands wait unstarted in hidden pools.
    struct Stepper {
        std::uint64_t order;
        Handle<Component> component;
    };

    std::vector<Handle<Component>> m_pendingStart;
    std::vector<Stepper> m_updaters;
    std::vector<Stepper> m_lateUpdaters;
    std::vector<Stepper> m_physicsSteppers;
    std::uint64_t m_lastEnlisted = 0;

    std::vector<RoutineEntry> m_routines;
    std::vector<RoutineEntry> m_newRoutines; // started during a pass; joins after it
    bool m_inRoutinePass = false;
    std::vector<DelayedCall> m_delayedCalls;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::uint64_t m_lastId = 0;

    std::vector<std::unique_ptr<Object>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
};

} // namespace korvel
