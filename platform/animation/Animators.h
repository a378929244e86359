#pragma once
// Updates every live, active and enabled animator in the frame's animation pass, after the tweens. One lives at a
// time, beside the engine; it plugs itself in on construction. Main thread only.

#include "platform/scene/Engine.h"

#include <vector>

namespace korvel {

class Animator;

class Animators final : public FrameSystem {
public:
    explicit Animators(Engine& engine);
    ~Animators() override;
    Animators(const Animators&) = delete;
    Animators& operator=(const Animators&) = delete;

    static Animators& current();
    [[nodiscard]] static bool exists();

    /// Animators add themselves when they are created.
    void add(Animator& animator);
    void animate() override;

private:
    Engine& m_engine;
    std::vector<Handle<Animator>> m_animators;
};

} // namespace korvel
