/*
 * Turns typed keys into curves of one common four-component value, sorted by time, and reads them
 * back at a given clip time. The builder methods each return the clip for chaining and, apart from
 * event(), all end in add(). A player first maps its unbounded play time with clipTime() and then
 * passes the result to sample().
 */
#include "platform/animation/AnimationClip.h"

#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

CurveValue fromVector(glm::vec3 v) {
    return {v, 0};
}

CurveValue fromRotation(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

template <class T, class Convert>
std::vector<Keyframe<CurveValue>> convert(const std::vector<Keyframe<T>>& keys, Convert to) {
    std::vector<Keyframe<CurveValue>> converted;
    converted.reserve(keys.size());
    for (const auto& key : keys) converted.push_back({key.time, to(key.value)});
    // Callers may give keys in any order, but sample() searches them by time. The stable sort
    // keeps keys of equal time in their given order, so two keys at 0.5 make a jump: from 0.5 on,
    // the later one counts.
    std::stable_sort(converted.begin(), converted.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return converted;
}

} // namespace

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : m_name(std::move(name)), m_length(std::max(0.0f, lengthSeconds)), m_loop(loop) {}

AnimationClip& AnimationClip::add(ClipCurve curve) {
    // A curve without keys is dropped here because sample() reads the first and last key
    // unchecked.
    if (!curve.keys.empty()) m_curves.push_back(std::move(curve));
    return *this;
}

AnimationClip& AnimationClip::position(std::string path, const std::vector<Keyframe<glm::vec3>>& keys) {
    return add({{std::move(path), CurveKind::Position, {}}, convert(keys, fromVector)});
}

AnimationClip& AnimationClip::rotation(std::string path, const std::vector<Keyframe<glm::vec3>>& degrees) {
    // The keys come back already sorted by time, so the sign pass below compares true neighbours.
    auto keys = convert(degrees, [](glm::vec3 d) { return fromRotation(euler::toQuat(d)); });
    // Neighbouring keys on the same side of the sphere, so that a blend between them never takes the long way.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (glm::dot(keys[i - 1].value, keys[i].value) < 0) keys[i].value = -keys[i].value;
    return add({{std::move(path), CurveKind::Rotation, {}}, std::move(keys)});
}

AnimationClip& AnimationClip::scale(std::string path, const std::vector<Keyframe<glm::vec3>>& keys) {
    return add({{std::move(path), CurveKind::Scale, {}}, convert(keys, fromVector)});
}

AnimationClip& AnimationClip::channel(std::string path, std::string property, const std::vector<Keyframe<float>>& keys,
                                      std::function<void(Object&, float)> setter,
                                      std::function<float(Object&)> getter) {
    return add({{std::move(path), CurveKind::Float, std::move(property)},
                convert(keys, [](float v) { return CurveValue(v, 0, 0, 0); }),
                std::move(setter),
                std::move(getter)});
}

AnimationClip& AnimationClip::event(float time, std::string method, std::string argument) {
    // The constructor keeps m_length at zero or more, which std::clamp needs for a valid range. An
    // event placed past the end moves to the end.
    m_events.push_back({std::clamp(time, 0.0f, m_length), std::move(method), std::move(argument)});
    std::stable_sort(m_events.begin(), m_events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return *this;
}

CurveValue AnimationClip::sample(const ClipCurve& curve, float time) {
    const auto& keys = curve.keys;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above leave a time strictly inside the curve, so there is a key on either
    // side of it. With keys at 0 and 0.4, time 0.1 gives a share of 0.25.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    const float span = b.time - a.time;
    const float share = span > 0 ? (time - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, share); // rotations are normalised where they are written
}

float AnimationClip::clipTime(float playTime) const {
    if (m_length <= 0) return 0;
    if (!m_loop) return std::clamp(playTime, 0.0f, m_length);
    // std::fmod keeps the sign of the play time, hence the correction below. In a clip of 0.8
    // seconds, 2.0 becomes 0.4 and -0.2 becomes 0.6, while exactly 0.8 wraps to 0.
    const float wrapped = std::fmod(playTime, m_length);
    return wrapped < 0 ? wrapped + m_length : wrapped;
}

} // namespace korvel
