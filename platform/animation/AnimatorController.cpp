/*
 * Appends parameters, layers, states and transitions to their containers and returns references,
 * so that a controller is described in chained calls. Links between the parts are plain names that
 * are not checked here, so a transition may name a state added later. The searches run from the
 * front, so the first of two equal names wins.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace korvel {

AnimatorTransition& AnimatorTransition::when(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::after(float normalizedExitTime) {
    exitTime = std::max(0.0f, normalizedExitTime);
    return *this;
}

AnimatorTransition& AnimatorTransition::fade(float seconds) {
    duration = std::max(0.0f, seconds);
    return *this;
}

AnimatorTransition& AnimatorState::to(std::string destination) {
    // Only the destination is given: no conditions, no exit time and the default fade of 0.1
    // seconds.
    transitions.push_back({std::move(destination)});
    return transitions.back();
}

float AnimatorState::length() const {
    // A clip of length 0 also counts as one second.
    return clip && clip->length() > 0 ? clip->length() : 1.0f;
}

AnimatorState& AnimatorLayer::state(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Must come before the push, which moves the name away.
    if (defaultState.empty()) defaultState = name;
    states.push_back({std::move(name), std::move(clip)});
    return states.back();
}

AnimatorTransition& AnimatorLayer::anyStateTo(std::string destination) {
    fromAnyState.push_back({std::move(destination)});
    return fromAnyState.back();
}

int AnimatorLayer::find(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

AnimatorController& AnimatorController::parameter(std::string name, ParameterType type, float defaultValue) {
    m_parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorLayer& AnimatorController::layer(std::string name, float weight) {
    // The weight passed for the first layer is ignored.
    m_layers.push_back({std::move(name), m_layers.empty() ? 1.0f : weight});
    return m_layers.back();
}

int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace korvel
