#pragma once
// Plays an animator controller on this object and its descendants: each layer runs its own state, cross-fading on
// transitions, play() and crossFade(); layers are laid over one another by weight. The Animators system updates it
// in the frame's animation pass, on game time (unscaled when asked). Clip events reach the components of this
// object as messages (Component::onMessage), and state behaviours hear each state entry; both are told at the end of
// the update in which they happen, and run with no window as well. An unknown state, parameter or layer is harmless:
// it is logged once. Main thread only.

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorPose.h"
#include "platform/scene/Component.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct AnimatorStateInfo {
    std::string name; // empty when the layer plays nothing
    /// Rounds played: 0.5 is halfway through the first, 1.5 halfway through the second.
    float normalizedTime = 0;
    float length = 0;
    [[nodiscard]] bool isName(std::string_view state) const { return name == state; }
};

class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : m_controller(std::move(controller)) {}

    /// Swaps the controller: every layer starts its default state and every parameter its default value. Setting
    /// the one already in use does nothing; none makes the animator still.
    void setController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }

    void setBool(std::string_view name, bool value);
    [[nodiscard]] bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    [[nodiscard]] float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    [[nodiscard]] int getInteger(std::string_view name) const;
    /// Set until a transition that tests it fires.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// Jumps to a state at once. Layer -1 is the first layer that has it.
    void play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// Fades from what plays to the state, from its start, over seconds.
    void crossFade(std::string_view state, float seconds, int layer = -1);
    /// The same with the fade given as a share of the new state's length.
    void crossFadeNormalized(std::string_view state, float share, int layer = -1);
    /// Puts the animated objects back to how they were first found, finds them again by path, and restarts every
    /// layer and parameter from its default.
    void rebind();

    [[nodiscard]] int layerCount() const;
    /// -1 (logged once) when unknown.
    [[nodiscard]] int layerIndex(std::string_view name) const;
    void setLayerWeight(int layer, float weight);
    [[nodiscard]] float layerWeight(int layer) const;
    [[nodiscard]] AnimatorStateInfo currentState(int layer) const;
    [[nodiscard]] bool isInTransition(int layer) const;

    /// Multiplies every state's speed.
    void setSpeed(float speed) { m_speed = speed; }
    [[nodiscard]] float speed() const { return m_speed; }
    void setUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
    [[nodiscard]] bool unscaledTime() const { return m_unscaled; }

    /// One step of the state machine and the pose; the Animators system calls it.
    void advance(float seconds);

protected:
    void onCreate() override;
    void onActivate() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;       // seconds into the state, unbounded
        float eventsUpTo = 0; // events up to this play time were told
    };
    struct LayerRun {
        Playing current;
        Playing previous; // fading out
        float fade = 0;   // length of the running cross-fade; 0 when none
        float faded = 0;
        float weight = 1;
    };
    struct Notice {
        int layer;
        int state;
        const ClipEvent* event; // none: the state was entered
    };

    void restart();
    void enter(int layer, int state, float normalizedTime, float fadeSeconds);
    void step(int layer, Playing& playing, float seconds);
    bool conditionsHold(const AnimatorTransition& transition) const;
    void consumeTriggers(const AnimatorTransition& transition);
    void evaluate(int layer);
    void deliver();
    /// The layer to use, and the state there; {-1, -1} (logged once) when there is none.
    std::pair<int, int> locate(std::string_view state, int layer) const;
    int parameter(std::string_view name) const;
    void warnOnce(std::string_view what, std::string_view name) const;
    [[nodiscard]] const AnimatorState* stateAt(int layer, int state) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<float> m_parameters;
    std::vector<LayerRun> m_layers;
    std::vector<Notice> m_notices;
    AnimatorPose m_pose;
    AnimatorPose::Samples m_fromSamples, m_toSamples;
    float m_speed = 1;
    bool m_unscaled = false;
    bool m_activatedBefore = false;
    mutable std::set<std::string, std::less<>> m_warned;
};

} // namespace korvel
