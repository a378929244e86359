#pragma once
// The values that an animator drives on its object tree: one binding per curve target of its controller's clips,
// each with the value it had when first bound, to which it goes back whenever no state animates it.

#include "platform/animation/AnimatorController.h"
#include "platform/core/Handle.h"

#include <map>
#include <vector>

namespace korvel {

class Object;

class AnimatorPose {
public:
    /// Samples of one state: (binding, value) pairs.
    using Samples = std::vector<std::pair<int, CurveValue>>;

    /// Binds every curve target of the controller's clips under root. Targets bound before keep their rest values.
    void bind(Object& root, const AnimatorController* controller);
    /// Puts every target back to its rest value, then finds the targets again by path; ones that now name another
    /// object take their rest value from it.
    void rebind(Object& root);

    void sample(const AnimationClip* clip, float clipTime, Samples& out) const;
    /// Starts a pose from the rest values.
    void clear();
    /// Lays a layer over the pose: `from` fading into `to` by `share`, the result over what lies beneath by `weight`.
    void blend(const Samples& from, const Samples& to, float share, float weight);
    /// Writes the pose to the targets that still exist.
    void write() const;

private:
    struct Binding {
        CurveTarget target;
        Handle<Object> object;
        CurveValue rest{0};
        std::function<void(Object&, float)> setter;
        std::function<float(Object&)> getter;
    };
    void capture(Binding& binding) const;
    [[nodiscard]] CurveValue mix(const Binding& binding, CurveValue a, CurveValue b, float share) const;

    std::vector<Binding> m_bindings;
    std::map<CurveTarget, int> m_index;
    std::vector<CurveValue> m_values;
    // Scratch of blend(): which bindings each side animates in this call.
    std::vector<CurveValue> m_from, m_to;
    std::vector<unsigned> m_fromMark, m_toMark;
    unsigned m_stamp = 0;
};

} // namespace korvel
