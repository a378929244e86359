#pragma once
// A handle to a running tween. Tweens change a value of a target over time; the Tweens system runs them in the
// frame's animation pass. Every tween has an owner (for transform tweens, the target object) and does nothing once
// the owner is gone: it ends without completing. Settings made right after creation apply from the first update.
//
//     tweenMove(coin, endPos, 0.5f).setDelay(0.1f).setEase(Ease::InOutCubic).onComplete(*this, &MoneyFx::arrive);
//
// The start value is read when the delay ends, so a tween that waits starts from wherever its target is by then.
// A tween of 0 seconds still applies its end value, at the next update. Durations are game seconds, which stand
// still at time scale 0 and while time is held, unless the tween is unscaled. Main thread only.

#include "platform/animation/Ease.h"
#include "platform/core/Handle.h"

#include <functional>
#include <memory>

namespace korvel {

struct TweenState;

/// How a looping tween starts each new round: from its start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    static constexpr int kForever = -1;

    /// An empty tween: every call on it is harmless.
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    /// Game seconds (or real ones, when unscaled) before it reads its start value and begins.
    Tween& setDelay(float seconds);
    /// Out-quadratic unless set.
    Tween& setEase(Ease curve);
    /// Rounds to play in all; kForever never completes. The delay comes once, before the first round.
    Tween& setLoops(int rounds, LoopType type = LoopType::Restart);
    /// The end becomes an offset from the start value.
    Tween& setRelative(bool relative = true);
    /// Runs on real time, so it goes on at time scale 0 and while time is held.
    Tween& setUnscaled(bool unscaled = true);
    /// Called once when the last round ends, unless the tween was killed or its callback's owner is gone.
    Tween& onComplete(Owner owner, std::function<void()> callback);
    template <class T>
    Tween& onComplete(T& owner, void (T::*method)()) {
        return onComplete(Owner(owner), [&owner, method] { (owner.*method)(); });
    }
    /// Path tweens: called with the index of each point of the path as the target reaches it, in order.
    Tween& onWaypoint(Owner owner, std::function<void(int index)> callback);

    /// Stops it where it is; it will not complete. Harmless on an ended tween.
    void kill();
    /// Made, and neither complete nor killed nor orphaned.
    [[nodiscard]] bool active() const;

private:
    std::weak_ptr<TweenState> m_state;
};

} // namespace korvel
