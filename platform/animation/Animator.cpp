/*
 * Runs the controller's layers as separate state machines and turns what they play into one pose.
 * For each layer, advance() moves time on, ends a finished cross-fade, tries the transitions and
 * blends the sampled clips; the pose is written once after the last layer. State entries and clip
 * events are collected as notices on the way and delivered at the very end. m_parameters and
 * m_layers run parallel to the controller's own lists and are addressed by the same indices, so a
 * change of controller must be followed by restart().
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Animators.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// A looping clip much shorter than a frame could tell the same event many times in one update; this caps it.
constexpr int kMaxRoundsPerUpdate = 16;

} // namespace

void Animator::onCreate() {
    if (Animators::exists())
        Animators::current().add(*this);
    else
        Log::warning("an animator on {} was made with no Animators system running; it will stand still",
                     object().name());
    // Runs even without an Animators system, so the parameters and layers exist and can be set and
    // queried.
    m_pose.bind(object(), m_controller.get());
    restart();
}

void Animator::onActivate() {
    // Shown again (a pooled model, say): it starts afresh, as when first made.
    if (m_activatedBefore) restart();
    m_activatedBefore = true;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == m_controller) return;
    m_controller = std::move(controller);
    // The pose is bound to the new controller before restart() enters that controller's default
    // states.
    m_pose.bind(object(), m_controller.get());
    restart();
}

void Animator::restart() {
    // Pending notices hold indices and event pointers into the controller they came from, so they
    // must not outlive a swap.
    m_notices.clear();
    m_parameters.clear();
    m_layers.clear();
    if (!m_controller) return;
    for (const auto& parameter : m_controller->parameters()) m_parameters.push_back(parameter.defaultValue);
    const auto& layers = m_controller->layers();
    m_layers.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        m_layers[i].weight = layers[i].weight;
        const int state = layers[i].find(layers[i].defaultState);
        // Entering the default state queues a notice as well, so its behaviours hear of it on the
        // next update. If the default state is not found, the layer keeps state -1 and plays
        // nothing.
        if (state >= 0) enter(static_cast<int>(i), state, 0, 0);
    }
}

void Animator::rebind() {
    m_pose.rebind(object());
    restart();
}

// The joined text is the key, so each missing name is logged once per kind for this animator.
// restart() does not empty the set, which keeps a call repeated every frame from filling the log
// even after a swap.
void Animator::warnOnce(std::string_view what, std::string_view name) const {
    std::string key = std::string(what) + " " + std::string(name);
    if (m_warned.insert(key).second) Log::warning("animator on {}: no {} \"{}\"", object().name(), what, name);
}

int Animator::parameter(std::string_view name) const {
    const int index = m_controller ? m_controller->findParameter(name) : -1;
    if (index < 0) warnOnce("parameter", name);
    // Before the animator is made (its object not yet shown) there are no values to set: the call does nothing.
    return index < static_cast<int>(m_parameters.size()) ? index : -1;
}

void Animator::setBool(std::string_view name, bool value) {
    // All parameter types share one float array; a bool or trigger is stored as 1 or 0.
    if (int i = parameter(name); i >= 0) m_parameters[i] = value ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const {
    const int i = parameter(name);
    return i >= 0 && m_parameters[i] != 0;
}
void Animator::setFloat(std::string_view name, float value) {
    if (int i = parameter(name); i >= 0) m_parameters[i] = value;
}
float Animator::getFloat(std::string_view name) const {
    const int i = parameter(name);
    return i >= 0 ? m_parameters[i] : 0.0f;
}
void Animator::setInteger(std::string_view name, int value) {
    if (int i = parameter(name); i >= 0) m_parameters[i] = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
    const int i = parameter(name);
    // The cast cuts towards zero, so a parameter set to 2.7 as a float reads as 2 here.
    return i >= 0 ? static_cast<int>(m_parameters[i]) : 0;
}
void Animator::setTrigger(std::string_view name) {
    // A trigger differs from a bool only by its declared type, which makes consumeTriggers() reset
    // it.
    setBool(name, true);
}
void Animator::resetTrigger(std::string_view name) {
    setBool(name, false);
}

// Only negative indices and a missing controller give null. The caller must keep both indices
// below the controller's counts.
const AnimatorState* Animator::stateAt(int layer, int state) const {
    if (!m_controller || layer < 0 || state < 0) return nullptr;
    return &m_controller->layers()[layer].states[state];
}

std::pair<int, int> Animator::locate(std::string_view state, int layer) const {
    if (!m_controller) return {-1, -1};
    const auto& layers = m_controller->layers();
    if (layer >= static_cast<int>(layers.size()) || layer < -1) {
        warnOnce("layer", std::to_string(layer));
        return {-1, -1};
    }
    // Layer -1 searches all layers from the first and stops at the first match. Any other value
    // makes the loop run for that one layer: with 2, i is 2 and nothing else.
    for (int i = layer < 0 ? 0 : layer; i < (layer < 0 ? static_cast<int>(layers.size()) : layer + 1); ++i)
        if (const int found = layers[i].find(state); found >= 0) return {i, found};
    warnOnce("state", state);
    return {-1, -1};
}

void Animator::enter(int layer, int state, float normalizedTime, float fadeSeconds) {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return; // not made yet
    auto& run = m_layers[layer];
    // The start is a share of the state's length: 0.5 in a state of 0.8 seconds starts at 0.4.
    const float start = normalizedTime * stateAt(layer, state)->length();
    if (fadeSeconds > 0 && run.current.state >= 0) {
        // The outgoing state is copied before current is overwritten below, so it goes on from
        // where it was. If a fade was already running, its older state is dropped and the one that
        // was fading in becomes the one fading out.
        run.previous = run.current;
        run.fade = fadeSeconds;
        run.faded = 0;
    } else {
        run.previous = {};
        run.fade = 0;
    }
    // Events at the very start are told on the first update.
    run.current = {state, start, start - 1e-6f};
    m_notices.push_back({layer, state, nullptr});
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    const auto [at, index] = locate(state, layer);
    if (at >= 0) enter(at, index, normalizedTime, 0);
}

void Animator::crossFade(std::string_view state, float seconds, int layer) {
    const auto [at, index] = locate(state, layer);
    // A negative duration becomes 0, which enter() treats as a jump.
    if (at >= 0) enter(at, index, 0, std::max(0.0f, seconds));
}

void Animator::crossFadeNormalized(std::string_view state, float share, int layer) {
    const auto [at, index] = locate(state, layer);
    // The share refers to the state being entered: 0.25 of a state of 2 seconds fades over 0.5.
    if (at >= 0) enter(at, index, 0, std::max(0.0f, share) * stateAt(at, index)->length());
}

int Animator::layerCount() const {
    return static_cast<int>(m_layers.size());
}

int Animator::layerIndex(std::string_view name) const {
    if (m_controller)
        for (std::size_t i = 0; i < m_controller->layers().size(); ++i)
            if (m_controller->layers()[i].name == name) return static_cast<int>(i);
    warnOnce("layer", name);
    return -1;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return warnOnce("layer", std::to_string(layer));
    m_layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::layerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    // The base layer counts in full whatever weight is stored for it, so setLayerWeight() on layer
    // 0 has no visible effect.
    return layer == 0 ? 1.0f : m_layers[layer].weight;
}

AnimatorStateInfo Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        warnOnce("layer", std::to_string(layer));
        return {};
    }
    const auto& playing = m_layers[layer].current;
    const AnimatorState* state = stateAt(layer, playing.state);
    if (!state) return {};
    // The time is not wrapped: 1.2 seconds into a state of 0.8 reports 1.5.
    return {state->name, playing.time / state->length(), state->length()};
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_layers[layer].fade > 0;
}

// All conditions must hold, so a transition without conditions passes at once. An unknown
// parameter fails the whole transition.
bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const int i = m_controller->findParameter(condition.parameter);
        if (i < 0) {
            warnOnce("parameter", condition.parameter);
            return false;
        }
        const float value = m_parameters[i];
        bool holds = false;
        switch (condition.mode) {
        case ConditionMode::If: holds = value != 0; break;
        case ConditionMode::IfNot: holds = value == 0; break;
        case ConditionMode::Greater: holds = value > condition.threshold; break;
        case ConditionMode::Less: holds = value < condition.threshold; break;
        case ConditionMode::Equals: holds = value == condition.threshold; break;
        case ConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Called only once a transition is certain to fire; a refused one leaves its triggers set for a
// later update. Bools, floats and integers keep their values.
void Animator::consumeTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions) {
        const int i = m_controller->findParameter(condition.parameter);
        if (i >= 0 && m_controller->parameters()[i].type == ParameterType::Trigger) m_parameters[i] = 0;
    }
}

// Starts at most one transition per call. Transitions from any state come before the state's own,
// and within each list the first that can fire wins.
void Animator::evaluate(int layer) {
    auto& run = m_layers[layer];
    if (run.fade > 0 || run.current.state < 0) return; // a cross-fade runs to its end
    const auto& layerData = m_controller->layers()[layer];
    const AnimatorState* state = stateAt(layer, run.current.state);
    const float normalized = run.current.time / state->length();
    auto tryFire = [&](const AnimatorTransition& transition, bool fromAny) {
        const int destination = layerData.find(transition.destination);
        if (destination < 0) {
            warnOnce("state", transition.destination);
            return false;
        }
        if (fromAny && destination == run.current.state) return false; // no endless restarts of the same state
        // The play time is unbounded, so an exit time of 0.9 stays satisfied in all later rounds
        // of a looping state, not just near the end of each.
        if (transition.exitTime && normalized < *transition.exitTime) return false;
        if (!conditionsHold(transition)) return false;
        consumeTriggers(transition);
        // This replaces run.current, after which the state and normalized time read above are out
        // of date. Returning true ends the search before they are used again.
        enter(layer, destination, 0, transition.duration);
        return true;
    };
    for (const auto& transition : layerData.fromAnyState)
        if (tryFire(transition, true)) return;
    for (const auto& transition : state->transitions)
        if (tryFire(transition, false)) return;
}

void Animator::step(int layer, Playing& playing, float seconds) {
    const AnimatorState* state = stateAt(layer, playing.state);
    if (!state) return;
    float speed = state->speed * m_speed;
    if (!state->speedParameter.empty())
        if (const int i = m_controller->findParameter(state->speedParameter); i >= 0) speed *= m_parameters[i];
    // A speed of 0 holds the state still, and a negative one runs it backwards.
    playing.time += seconds * speed;
    const AnimationClip* clip = state->clip.get();
    // When time stands still or runs backwards, no events are told and eventsUpTo keeps its
    // highest value. Running forwards again tells nothing until the time passes that mark.
    if (!clip || clip->events().empty() || playing.time <= playing.eventsUpTo) {
        playing.eventsUpTo = std::max(playing.eventsUpTo, playing.time);
        return;
    }
    // Tell the events whose time lies in (eventsUpTo, time], round by round for a looping clip.
    const float length = clip->length();
    // The lower end is left out and the upper end included, so an event exactly on the border of
    // two updates is told once. For a looping clip of 0.8 seconds with an event at 0.2, a step
    // from 0.7 to 1.1 covers rounds 0 and 1: the event falls at 0.2, already past, and at 1.0,
    // which is told.
    const float from = playing.eventsUpTo;
    const float to = playing.time;
    const int firstRound = clip->loops() && length > 0 ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastRound = clip->loops() && length > 0 ? static_cast<int>(std::floor(to / length)) : 0;
    for (int round = std::max(firstRound, lastRound - kMaxRoundsPerUpdate); round <= lastRound; ++round)
        for (const auto& event : clip->events()) {
            const float at = event.time + float(round) * length;
            if (at > from && at <= to) m_notices.push_back({layer, playing.state, &event});
        }
    playing.eventsUpTo = to;
}

void Animator::advance(float seconds) {
    if (!m_controller) return;
    m_pose.clear();
    for (int layer = 0; layer < layerCount(); ++layer) {
        auto& run = m_layers[layer];
        step(layer, run.current, seconds);
        if (run.fade > 0) {
            // The outgoing state keeps moving during the fade, so its events are still told.
            step(layer, run.previous, seconds);
            run.faded += seconds;
            if (run.faded >= run.fade) {
                // Clearing the fade before evaluate() lets a new transition start in the same
                // update in which the old fade ends.
                run.fade = 0;
                run.previous = {};
            }
        }
        evaluate(layer);

        // Read after evaluate(), which may just have entered another state. A fade started there
        // has a share of 0, so this update still shows the outgoing pose.
        const AnimatorState* current = stateAt(layer, run.current.state);
        if (!current) continue;
        const AnimatorState* previous = run.fade > 0 ? stateAt(layer, run.previous.state) : nullptr;
        auto clipTime = [](const AnimatorState* state, float time) {
            return state->clip ? state->clip->clipTime(time) : 0.0f;
        };
        m_pose.sample(current->clip.get(), clipTime(current, run.current.time), m_toSamples);
        m_fromSamples.clear();
        if (previous) m_pose.sample(previous->clip.get(), clipTime(previous, run.previous.time), m_fromSamples);
        // Without a fade the new pose counts in full. 0.1 seconds into a fade of 0.25 the share is
        // 0.4.
        const float share = previous ? std::clamp(run.faded / run.fade, 0.0f, 1.0f) : 1.0f;
        m_pose.blend(m_fromSamples, m_toSamples, share, layerWeight(layer));
    }
    m_pose.write();
    // Must stay last: a listener may destroy this animator, so no member may be touched after it.
    deliver();
}

void Animator::deliver() {
    if (m_notices.empty()) return;
    // Whatever the listeners do (play, swap the controller, destroy this), they work on a later list and the
    // controller stays alive until the told events are done with.
    const auto controller = m_controller;
    const auto notices = std::move(m_notices);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before listeners
    // can queue new notices.
    m_notices.clear();
    const Owner self(*this);
    for (const auto& notice : notices) {
        // Checked before each notice, because an earlier one may have destroyed the animator.
        if (!self.alive()) return;
        if (notice.event) {
            const ClipEvent& event = *notice.event;
            bool answered = false;
            guarded("clip event " + event.method,
                    [&] { answered = object().sendMessage(event.method, event.argument); });
            if (!answered) warnOnce("receiver for the clip event", event.method);
            continue;
        }
        // The indices belong to the controller held locally; m_controller may already be another
        // one if a listener swapped it.
        const auto& state = controller->layers()[notice.layer].states[notice.state];
        for (const auto& behaviour : state.behaviours)
            guarded("state behaviour", [&] { behaviour->onStateEnter(*this, notice.layer); });
    }
}

} // namespace korvel
