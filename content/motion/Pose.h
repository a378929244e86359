#pragma once
// A pose of the shared rig in words a choreographer uses (swing a limb forward, raise it outward, bend its joint),
// and keyframed clips made of poses. Bone rotations follow from the rig's axes: limbs hang along -Y and face +Z.

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// Degrees. swing: forward (+) or back (-); raise: outward from the body; bend: the elbow or knee; twist: about
/// the limb.
struct Limb {
    float swing = 0;
    float raise = 0;
    float bend = 0;
    float twist = 0;
};

struct Pose {
    glm::vec3 lift{0};  // hips offset from their rest place
    glm::vec3 hips{0};  // pitch forward, yaw, roll: Euler degrees of the whole body above the legs' root
    glm::vec3 spine{0}; // lean forward, twist, side bend
    glm::vec3 head{0};  // nod down, turn, tilt
    Limb armL{0, 8, 10};
    Limb armR{0, 8, 10};
    Limb legL;
    Limb legR;
};

/// The same pose with left and right swapped.
Pose mirrored(const Pose& pose);

/// Collects poses at times and makes a clip that drives every bone of the rig.
class ClipMaker {
public:
    ClipMaker(std::string name, float length, bool loop = true);

    ClipMaker& key(float time, const Pose& pose);
    /// A loop from a pose at the start, its mirror halfway, and back: the shape of every walk and run.
    ClipMaker& cycle(const Pose& first, const Pose& between);
    ClipMaker& event(float time, std::string method);
    /// Only the upper body (spine, head and arms), for a layer laid over a run.
    ClipMaker& upperBodyOnly();

    [[nodiscard]] std::shared_ptr<const korvel::AnimationClip> make() const;
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    std::string m_name;
    float m_length;
    bool m_loop;
    bool m_upperOnly = false;
    std::vector<std::pair<float, Pose>> m_keys;
    std::vector<std::pair<float, std::string>> m_events;
};

} // namespace velmora
