/*
 * Gathers the distinct curve targets of a controller's clips into bindings and keeps one blended
 * value beside each. bind() has to come first, as it sizes the arrays that the rest index. A pose
 * then starts with clear(), takes sample() and blend() for each layer in turn, and reaches the
 * objects only in write().
 */
#include "platform/animation/AnimatorPose.h"

#include "platform/scene/Object.h"

namespace korvel {
namespace {

Handle<Object> resolve(Object& root, const std::string& path) {
    return path.empty() ? Handle<Object>(root) : root.findChild(path);
}

glm::quat toQuat(CurveValue v) {
    // Curve values hold x, y, z, w, while the glm constructor takes w first.
    return glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
}

} // namespace

void AnimatorPose::capture(Binding& binding) const {
    Object* object = binding.object.tryGet();
    // With no object to read, the rest value stays as it was.
    if (!object) return;
    const auto& transform = object->transform();
    switch (binding.target.kind) {
    case CurveKind::Position: binding.rest = {transform.localPosition(), 0}; break;
    case CurveKind::Scale: binding.rest = {transform.localScale(), 0}; break;
    case CurveKind::Rotation: {
        const glm::quat q = transform.localRotation();
        binding.rest = {q.x, q.y, q.z, q.w};
        break;
    }
    case CurveKind::Float:
        if (binding.getter) binding.rest = {binding.getter(*object), 0, 0, 0};
        break;
    }
}

void AnimatorPose::bind(Object& root, const AnimatorController* controller) {
    if (!controller) return;
    for (const auto& layer : controller->layers())
        for (const auto& state : layer.states) {
            if (!state.clip) continue;
            for (const auto& curve : state.clip->curves()) {
                // Clips often share targets. The first curve met makes the binding, and its setter
                // and getter serve the later ones too.
                if (const auto known = m_index.find(curve.target); known != m_index.end()) {
                    // Bound before its object was built, perhaps: look again.
                    auto& binding = m_bindings[known->second];
                    if (!binding.object && (binding.object = resolve(root, curve.target.path))) capture(binding);
                    continue;
                }
                Binding binding{curve.target, resolve(root, curve.target.path), CurveValue(0), curve.setter,
                                curve.getter};
                // Without a getter, a float channel rests at its first key.
                if (curve.target.kind == CurveKind::Float) binding.rest = curve.keys.front().value;
                // Comes after the first-key fallback, so that a getter's live value replaces it.
                capture(binding);
                // The size before the push is the index that the new binding gets.
                m_index.emplace(curve.target, static_cast<int>(m_bindings.size()));
                m_bindings.push_back(std::move(binding));
            }
        }
    m_values.resize(m_bindings.size());
    m_from.resize(m_bindings.size());
    m_to.resize(m_bindings.size());
    // New marks are 0, which reads as not sampled, because blend() raises the stamp before using
    // it.
    m_fromMark.resize(m_bindings.size(), 0);
    m_toMark.resize(m_bindings.size(), 0);
    clear();
}

void AnimatorPose::rebind(Object& root) {
    // The rest values are written out before any target is looked up again, so capture() does not
    // take a half-animated value for a rest value.
    clear();
    write();
    for (auto& binding : m_bindings) {
        const Handle<Object> found = resolve(root, binding.target.path);
        if (found == binding.object) continue;
        binding.object = found;
        capture(binding);
    }
    // Needed a second time, as capture() may have changed rest values.
    clear();
}

void AnimatorPose::sample(const AnimationClip* clip, float clipTime, Samples& out) const {
    out.clear();
    if (!clip) return;
    for (const auto& curve : clip->curves()) {
        const auto at = m_index.find(curve.target);
        if (at != m_index.end()) out.emplace_back(at->second, AnimationClip::sample(curve, clipTime));
    }
}

void AnimatorPose::clear() {
    for (std::size_t i = 0; i < m_bindings.size(); ++i) m_values[i] = m_bindings[i].rest;
}

CurveValue AnimatorPose::mix(const Binding& binding, CurveValue a, CurveValue b, float share) const {
    if (binding.target.kind != CurveKind::Rotation) return glm::mix(a, b, share);
    // A quaternion and its negative are the same rotation. Halfway between (0, 0, 0, 1) and (0, 0,
    // 0, -1) a plain mix would be all zeros; with the sign flipped it stays at the first.
    if (glm::dot(a, b) < 0) b = -b; // the short way round
    return glm::normalize(glm::mix(a, b, share));
}

void AnimatorPose::blend(const Samples& from, const Samples& to, float share, float weight) {
    // A new stamp makes all marks of earlier calls stale without clearing the arrays.
    ++m_stamp;
    for (const auto& [index, value] : from) {
        m_from[index] = value;
        m_fromMark[index] = m_stamp;
    }
    for (const auto& [index, value] : to) {
        m_to[index] = value;
        m_toMark[index] = m_stamp;
    }
    auto lay = [&](int index) {
        const auto& binding = m_bindings[index];
        const CurveValue beneath = m_values[index];
        // A side that does not animate the target stands in with the value beneath. With 0
        // beneath, only `to` giving 10, share 0.25 and weight 0.5, the fade gives 2.5 and the
        // layer leaves 1.25.
        const CurveValue a = m_fromMark[index] == m_stamp ? m_from[index] : beneath;
        const CurveValue b = m_toMark[index] == m_stamp ? m_to[index] : beneath;
        m_values[index] = mix(binding, beneath, mix(binding, a, b, share), weight);
    };
    for (const auto& sample : to) lay(sample.first);
    // Targets on both sides were laid in the loop above; laying them again would apply the weight
    // twice.
    for (const auto& sample : from)
        if (m_toMark[sample.first] != m_stamp) lay(sample.first);
}

void AnimatorPose::write() const {
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        const auto& binding = m_bindings[i];
        Object* object = binding.object.tryGet();
        if (!object) continue;
        const CurveValue v = m_values[i];
        auto& transform = object->transform();
        switch (binding.target.kind) {
        case CurveKind::Position: transform.setLocalPosition(glm::vec3(v)); break;
        case CurveKind::Scale: transform.setLocalScale(glm::vec3(v)); break;
        case CurveKind::Rotation: transform.setLocalRotation(toQuat(v)); break;
        case CurveKind::Float:
            if (binding.setter) binding.setter(*object, v.x);
            break;
        }
    }
}

} // namespace korvel
