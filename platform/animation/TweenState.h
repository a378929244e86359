#pragma once
// What a running tween is made of, shared by the Tween handle, the makers of tweens and the Tweens system.

#include "platform/animation/Tween.h"

#include <cstdint>
#include <vector>

namespace korvel {

/// Reads and writes the tweened value. begin() runs once, when the delay ends; apply() every update after that.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    /// Reads the start value; with `relative`, the end becomes an offset from it.
    virtual void begin(bool relative) = 0;
    /// eased: the eased share of the way; linear: the share of the round's time. Appends the indices of path
    /// points reached since the last call.
    virtual void apply(float eased, float linear, std::vector<int>& reached) = 0;
    /// A restarting loop begins a new round.
    virtual void rewind() {}
};

struct TweenState {
    std::unique_ptr<TweenDriver> driver;
    Owner owner;
    float duration = 0;
    float delay = 0;
    Ease curve = Ease::OutQuad;
    int rounds = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    Owner completeOwner;
    std::function<void()> complete;
    Owner waypointOwner;
    std::function<void(int)> waypoint;

    double elapsed = 0; // since the delay ended, once started
    double waited = 0;  // of the delay
    int round = 0;
    bool started = false;
    bool finished = false; // completed, killed or orphaned
    std::uint64_t madeInFrame = 0;
};

} // namespace korvel
