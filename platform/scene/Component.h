#pragma once
// Behaviour attached to a scene object. The engine calls the hooks below; a component overrides those it needs.
//
// Life cycle: created (once, when its object is first active), activated, first start (once, at the next frame's
// start pass), steps, deactivated, destroyed (only when it was created). A disabled component gets no steps.

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/scene/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvel {

class Collider;
struct ControllerHit;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] Object& object() const { return *m_object; }
    [[nodiscard]] Transform& transform() const { return m_object->transform(); }
    [[nodiscard]] bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    /// Runs a routine on this component: the body has already run to its first wait. It ends when this component's
    /// object is hidden or destroyed. Another component can host a routine by being the one that starts it.
    RoutineHandle start(Routine routine);
    void stop(RoutineHandle routine);
    void stopAllRoutines();

    /// A delayed call by name, in game seconds. Several of one name may be pending; hiding does not cancel them.
    void invoke(std::string name, float delaySeconds, std::function<void()> call);
    /// Calls every interval game seconds after the delay, until cancelled.
    void invokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    [[nodiscard]] bool isInvoking(std::string_view name) const;

    /// Makes this component answer messages of that method name (from sendMessage or the Java plugin).
    void onMessage(std::string method, std::function<void(const std::string&)> handler);

    /// Removes the component, as Object::destroy does an object.
    void destroy();

protected:
    friend class Object;
    friend class World;

    virtual void onCreate() {}
    virtual void onActivate() {}
    virtual void onStart() {}
    virtual void onUpdate() { m_skipUpdate = true; }
    virtual void onLateUpdate() { m_skipLateUpdate = true; }
    virtual void onPhysicsStep() { m_skipPhysicsStep = true; }
    virtual void onDeactivate() {}
    virtual void onDestroy() {}

public:
    // Told by the app to every active component.
    /// The app was paused (minimised, or lost a focus that it had) or resumed.
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onLowMemory() {}

    // Contacts, told by the physics world on both objects.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(Collider& /*other*/) {}
    virtual void onCollisionExit(Collider& /*other*/) {}
    virtual void onControllerHit(const ControllerHit& /*hit*/) {}

private:
    void setActiveState(bool active);
    void runCreate();

    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_active = false; // heard onActivate and not yet onDeactivate
    bool m_destroyed = false;
    bool m_skipUpdate = false;
    bool m_skipLateUpdate = false;
    bool m_skipPhysicsStep = false;
    std::uint64_t m_enlisted = 0; // when it was added, which orders the steps
    std::unordered_map<std::string, std::function<void(const std::string&)>> m_messages;
};

} // namespace korvel
