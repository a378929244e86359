/*
 * Carries a component through its life cycle and passes its routines and delayed calls to the
 * World. Hooks run through setActiveState, runCreate and destroy, each of which sets its flag
 * before it calls the hook, so a hook that leads back here does not run twice. Delayed calls live
 * in one list of the World and are told apart by owner and name.
 */
#include "platform/scene/Component.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace korvel {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled || m_destroyed) return;
    m_enabled = enabled;
    // Before onCreate only the flag is recorded; the object's refresh reads it when it activates
    // its components.
    if (m_object && m_object->activeInHierarchy() && m_created) setActiveState(enabled);
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !m_destroyed && m_object && m_object->activeInHierarchy();
}

void Component::runCreate() {
    if (m_created || m_destroyed) return;
    m_created = true;
    guarded("onCreate", [&] { onCreate(); });
}

void Component::setActiveState(bool active) {
    if (active == m_active) return;
    if (active && !m_created) runCreate();
    // onCreate may have destroyed this component. In destroy() the retirement comes after the
    // deactivation, so that onDeactivate still gets past this check.
    if (!alive()) return;
    m_active = active;
    if (active) {
        if (!m_started) World::current().queueStart(*this);
        guarded("onActivate", [&] { onActivate(); });
    } else {
        World::current().stopRoutines(*this);
        guarded("onDeactivate", [&] { onDeactivate(); });
    }
}

RoutineHandle Component::start(Routine routine) {
    if (routine.done()) return {};
    // Only the object's state counts: a disabled component on an active object can still host a
    // routine.
    if (m_destroyed || !m_object || !m_object->activeInHierarchy()) {
        Log::warning("routine not started: \"" + (m_object ? m_object->name() : std::string("?")) + "\" is inactive");
        return {};
    }
    return World::current().addRoutine(*this, std::move(routine));
}

void Component::stop(RoutineHandle routine) {
    if (routine) World::current().stopRoutine(routine.id);
}

void Component::stopAllRoutines() {
    World::current().stopRoutines(*this);
}

void Component::invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // An interval of 0 marks a call that runs once.
    invokeRepeating(std::move(name), delaySeconds, 0, std::move(call));
}

void Component::invokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                                std::function<void()> call) {
    auto& world = World::current();
    // Negative delays and intervals count as 0. At game time 10 a delay of 2.5 falls due at 12.5.
    world.addDelayedCall({.id = ++world.m_lastId,
                          .owner = this,
                          .ownerRef = Owner(*this),
                          .name = std::move(name),
                          .dueAt = Time::time() + std::max(0.0f, delaySeconds),
                          .interval = std::max(0.0f, intervalSeconds),
                          .call = std::move(call),
                          .madeInFrame = Time::frameCount()});
}

void Component::cancelInvoke(std::string_view name) {
    // Entries are marked, not erased, so a cancel from inside a delayed call does not shift the
    // list.
    for (auto& call : World::current().m_delayedCalls)
        if (call.owner == this && call.name == name) call.cancelled = true;
}

void Component::cancelInvoke() {
    for (auto& call : World::current().m_delayedCalls)
        if (call.owner == this) call.cancelled = true;
}

bool Component::isInvoking(std::string_view name) const {
    const auto& calls = World::current().m_delayedCalls;
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
        return call.owner == this && !call.cancelled && call.name == name && call.ownerRef.alive();
    });
}

void Component::onMessage(std::string method, std::function<void(const std::string&)> handler) {
    // A second handler for the same method name replaces the first.
    m_messages[std::move(method)] = std::move(handler);
}

void Component::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (m_active) setActiveState(false);
    World::current().stopRoutines(*this);
    if (m_created) guarded("onDestroy", [&] { onDestroy(); });
    retire();
    auto& list = m_object->m_components;
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    if (at != list.end()) {
        // Ownership moves out before the erase; erasing the pointer in place would delete this
        // component while its own method runs.
        auto self = std::move(*at);
        list.erase(at);
        World::current().bury(std::move(self));
    }
}

} // namespace korvel
