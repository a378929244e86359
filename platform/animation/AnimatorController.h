#pragma once
// A state machine for animators, built in C++ and shared by every animator that uses it: parameters, and layers of
// states that play clips, with transitions on parameters and exit times. Built once, then never changed.
//
//     AnimatorController c;
//     c.parameter("IsRun", ParameterType::Bool).parameter("AnimSpeed", ParameterType::Float, 1);
//     auto& base = c.layer("Base");
//     base.state("Idle", idle).to("Run").when("IsRun", ConditionMode::If).fade(0.1f);
//     base.state("Run", run).speedParameter = "AnimSpeed";
//
// Layers, states and transitions sit in deques, so a reference to one stays valid while more are added.

#include "platform/animation/AnimationClip.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class Animator;

enum class ParameterType { Bool, Float, Int, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    ParameterType type;
    float defaultValue = 0; // bools and triggers: 0 or 1
};

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<TransitionCondition> conditions;
    /// Normalised time of the source state from which the transition may fire; none: at any time.
    std::optional<float> exitTime;
    /// Cross-fade length in seconds.
    float duration = 0.1f;

    AnimatorTransition& when(std::string parameter, ConditionMode mode, float threshold = 0);
    AnimatorTransition& after(float normalizedExitTime);
    AnimatorTransition& fade(float seconds);
};

/// Placed on a state; told each time an animator enters that state, during that animator's update. One object
/// serves every animator of the controller, so it should keep no state of its own.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& animator, int layer) = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // none: an empty state that animates nothing
    float speed = 1;
    /// A float parameter that multiplies the speed; empty for none.
    std::string speedParameter;
    std::deque<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    AnimatorTransition& to(std::string destination);
    /// Seconds of one round: the clip's length, or 1 for an empty state, so that exit times still pass.
    [[nodiscard]] float length() const;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;         // the first layer always counts fully
    std::string defaultState; // the first state added, unless set
    std::deque<AnimatorState> states;
    /// Transitions that may fire from whatever state plays, checked before the state's own.
    std::deque<AnimatorTransition> fromAnyState;

    AnimatorState& state(std::string name, std::shared_ptr<const AnimationClip> clip = {});
    AnimatorTransition& anyStateTo(std::string destination);
    /// The index of a state, or -1.
    [[nodiscard]] int find(std::string_view state) const;
};

class AnimatorController {
public:
    AnimatorController& parameter(std::string name, ParameterType type, float defaultValue = 0);
    AnimatorLayer& layer(std::string name, float weight = 1);

    [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return m_parameters; }
    [[nodiscard]] const std::deque<AnimatorLayer>& layers() const { return m_layers; }
    /// The index of a parameter, or -1.
    [[nodiscard]] int findParameter(std::string_view name) const;

private:
    std::vector<AnimatorParameter> m_parameters;
    std::deque<AnimatorLayer> m_layers;
};

} // namespace korvel
