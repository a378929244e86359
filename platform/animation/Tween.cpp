/*
 * Each setter locks the weak pointer to the state that the Tweens system holds, writes its
 * settings there and returns the same handle for chaining. Once the system has dropped an ended
 * tween the lock fails, and the call changes nothing.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/TweenState.h"

#include <algorithm>

namespace korvel {

Tween& Tween::setDelay(float seconds) {
    if (auto state = m_state.lock()) state->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setEase(Ease curve) {
    if (auto state = m_state.lock()) state->curve = curve;
    return *this;
}

Tween& Tween::setLoops(int rounds, LoopType type) {
    if (auto state = m_state.lock()) {
        // 0 becomes one round and -5 becomes kForever, so advance() meets only -1 or a count of at
        // least 1.
        state->rounds = rounds < 0 ? kForever : std::max(1, rounds);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (auto state = m_state.lock()) state->relative = relative;
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (auto state = m_state.lock()) state->unscaled = unscaled;
    return *this;
}

Tween& Tween::onComplete(Owner owner, std::function<void()> callback) {
    if (auto state = m_state.lock()) {
        state->completeOwner = owner;
        state->complete = std::move(callback);
    }
    return *this;
}

Tween& Tween::onWaypoint(Owner owner, std::function<void(int)> callback) {
    if (auto state = m_state.lock()) {
        state->waypointOwner = owner;
        state->waypoint = std::move(callback);
    }
    return *this;
}

void Tween::kill() {
    // Only a mark: animate() skips and erases it, so a callback may kill during the pass without
    // disturbing the list.
    if (auto state = m_state.lock()) state->finished = true;
}

bool Tween::active() const {
    auto state = m_state.lock();
    return state && !state->finished && state->owner.alive();
}

} // namespace korvel
