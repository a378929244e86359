#pragma once
// Runs every tween in the frame's animation pass, after routines and delayed calls. One lives at a time, beside the
// engine; it plugs itself in on construction and out on destruction. Main thread only.

#include "platform/animation/Tween.h"
#include "platform/scene/Engine.h"

#include <memory>
#include <vector>

namespace korvel {

class TweenDriver;

class Tweens final : public FrameSystem {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// The running system; throws when there is none.
    static Tweens& current();

    /// Starts a tween of `seconds` that lives as long as `owner`. The makers of tweens call this.
    Tween add(Owner owner, float seconds, std::unique_ptr<TweenDriver> driver);
    /// Kills every tween owned by `owner`; none of them completes.
    void killAll(Owner owner);
    [[nodiscard]] std::size_t count() const;

    void animate() override;

private:
    void advance(TweenState& tween, double seconds, std::vector<int>& reached);
    void finish(TweenState& tween);

    Engine& m_engine;
    std::vector<std::shared_ptr<TweenState>> m_tweens;
    std::vector<std::shared_ptr<TweenState>> m_added; // made during a pass; join after it
    bool m_inPass = false;
};

} // namespace korvel
