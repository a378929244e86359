#pragma once
// A keyframed clip: curves of position, rotation and scale for named descendants of the animated object, float
// channels that reach any property through a setter (UI alpha, fill, colour parts), and events at clip times.
// Clips are built in C++ by content and shared by every animator that plays them; they never change once built.
//
//     auto run = std::make_shared<AnimationClip>("Run", 0.8f);
//     run->rotation("Hips/LegL", {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}}, {0.8f, {30, 0, 0}}})
//         .event(0.2f, "PlayWalk_1").event(0.6f, "PlayWalk_2");

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace korvel {

class Object;

template <class T>
struct Keyframe {
    float time;
    T value;
};

/// What a curve drives on its object.
enum class CurveKind { Position, Rotation, Scale, Float };

/// One animated value: which descendant ("" is the animated object itself, "A/B" a path of names), and what of it.
struct CurveTarget {
    std::string path;
    CurveKind kind;
    std::string property; // names a float channel; empty for the others
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted comparisons
    auto operator<=>(const CurveTarget&) const = default;
};

/// A curve's value: xyz for a vector, xyzw for a rotation, x for a float.
using CurveValue = glm::vec4;

struct ClipCurve {
    CurveTarget target;
    std::vector<Keyframe<CurveValue>> keys;     // by time
    std::function<void(Object&, float)> setter; // float channels
    std::function<float(Object&)> getter;       // float channels, optional: the value to go back to
};

/// Delivered to the animated object as a message (Object::sendMessage) when the clip's time passes it.
struct ClipEvent {
    float time;
    std::string method;
    std::string argument;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float lengthSeconds, bool loop = true);

    AnimationClip& position(std::string path, const std::vector<Keyframe<glm::vec3>>& keys);
    /// Keys are Euler angles in degrees; between keys the rotation turns the shortest way.
    AnimationClip& rotation(std::string path, const std::vector<Keyframe<glm::vec3>>& degrees);
    AnimationClip& scale(std::string path, const std::vector<Keyframe<glm::vec3>>& keys);
    AnimationClip& channel(std::string path, std::string property, const std::vector<Keyframe<float>>& keys,
                           std::function<void(Object&, float)> setter, std::function<float(Object&)> getter = {});
    AnimationClip& event(float time, std::string method, std::string argument = {});

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] float length() const { return m_length; }
    [[nodiscard]] bool loops() const { return m_loop; }
    [[nodiscard]] const std::vector<ClipCurve>& curves() const { return m_curves; }
    [[nodiscard]] const std::vector<ClipEvent>& events() const { return m_events; }

    /// The curve's value at a clip time (already wrapped or clamped into the clip).
    [[nodiscard]] static CurveValue sample(const ClipCurve& curve, float time);
    /// The clip time of an unbounded play time: wrapped when it loops, else held at the end.
    [[nodiscard]] float clipTime(float playTime) const;

private:
    AnimationClip& add(ClipCurve curve);

    std::string m_name;
    float m_length;
    bool m_loop;
    std::vector<ClipCurve> m_curves;
    std::vector<ClipEvent> m_events;
};

} // namespace korvel
