/*
 * Turns poses written in body terms into keyframe tracks for the rig's bones. A ClipMaker gathers
 * timed poses and events through chained calls, and nothing is converted until make() runs. There
 * the small functions below translate each limb into Euler angles, one track per bone, with the
 * sign differences between left and right kept in them. That lets poses use the same positive
 * numbers on both sides, and lets mirrored() exchange the limbs when a cycle needs its second
 * half.
 */
#include "content/motion/Pose.h"

#include "content/figure/Rig.h"

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {

Limb swapped(Limb limb) {
    limb.twist = -limb.twist;
    return limb;
}

// A limb hangs along -Y, so a positive X rotation would carry it backward; swing is negated to go
// forward. Raise takes opposite signs per side: the default 8 becomes -8 here and 8 on the right,
// both outward.
glm::vec3 armL(const Limb& l) {
    return {-l.swing, l.twist, -l.raise};
}
glm::vec3 armR(const Limb& l) {
    return {-l.swing, -l.twist, l.raise};
}
// Elbows fold forward and knees backward, hence the opposite signs of the same bend.
glm::vec3 elbow(const Limb& l) {
    return {-l.bend, 0, 0};
}
glm::vec3 legL(const Limb& l) {
    return {-l.swing, l.twist, -l.raise};
}
glm::vec3 legR(const Limb& l) {
    return {-l.swing, -l.twist, l.raise};
}
glm::vec3 knee(const Limb& l) {
    return {l.bend, 0, 0};
}

} // namespace

Pose mirrored(const Pose& pose) {
    Pose m = pose;
    m.lift.x = -pose.lift.x;
    // Reflection across the body's middle plane keeps the pitch and reverses yaw and roll.
    m.hips = {pose.hips.x, -pose.hips.y, -pose.hips.z};
    m.spine = {pose.spine.x, -pose.spine.y, -pose.spine.z};
    m.head = {pose.head.x, -pose.head.y, -pose.head.z};
    m.armL = swapped(pose.armR);
    m.armR = swapped(pose.armL);
    m.legL = swapped(pose.legR);
    m.legR = swapped(pose.legL);
    return m;
}

ClipMaker::ClipMaker(std::string name, float length, bool loop)
    : m_name(std::move(name)), m_length(length), m_loop(loop) {}

ClipMaker& ClipMaker::key(float time, const Pose& pose) {
    m_keys.emplace_back(time, pose);
    return *this;
}

ClipMaker& ClipMaker::cycle(const Pose& first, const Pose& between) {
    const float q = m_length / 4;
    // The first pose is repeated at the full length so the loop closes without a jump.
    return key(0, first).key(q, between).key(2 * q, mirrored(first)).key(3 * q, mirrored(between)).key(m_length, first);
}

ClipMaker& ClipMaker::event(float time, std::string method) {
    m_events.emplace_back(time, std::move(method));
    return *this;
}

ClipMaker& ClipMaker::upperBodyOnly() {
    m_upperOnly = true;
    return *this;
}

std::shared_ptr<const AnimationClip> ClipMaker::make() const {
    auto clip = std::make_shared<AnimationClip>(m_name, m_length, m_loop);
    auto keys = m_keys;
    // Keys may be added in any order; the stable sort keeps call order for equal times. It works
    // on a copy, so make() can be called again.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // With no keys the clip still gets one frame, the default relaxed pose.
    if (keys.empty()) keys.emplace_back(0, Pose{});
    auto track = [&](Bone bone, auto value) {
        std::vector<Keyframe<glm::vec3>> frames;
        for (const auto& [time, pose] : keys) frames.push_back({time, value(pose)});
        clip->rotation(std::string(bonePath(bone)), frames);
    };
    track(Bone::Spine, [](const Pose& p) { return p.spine; });
    track(Bone::Head, [](const Pose& p) { return p.head; });
    track(Bone::ArmL, [](const Pose& p) { return armL(p.armL); });
    track(Bone::ArmR, [](const Pose& p) { return armR(p.armR); });
    track(Bone::ForearmL, [](const Pose& p) { return elbow(p.armL); });
    track(Bone::ForearmR, [](const Pose& p) { return elbow(p.armR); });
    if (!m_upperOnly) {
        track(Bone::Hips, [](const Pose& p) { return p.hips; });
        track(Bone::LegL, [](const Pose& p) { return legL(p.legL); });
        track(Bone::LegR, [](const Pose& p) { return legR(p.legR); });
        track(Bone::ShinL, [](const Pose& p) { return knee(p.legL); });
        track(Bone::ShinR, [](const Pose& p) { return knee(p.legR); });
        std::vector<Keyframe<glm::vec3>> lift;
        // The track holds the bone's position, not an offset, so the rest place is added;
        // otherwise a zero lift would pull the hips to their parent's origin.
        for (const auto& [time, pose] : keys) lift.push_back({time, boneOffset(Bone::Hips) + pose.lift});
        clip->position(std::string(bonePath(Bone::Hips)), lift);
    }
    for (const auto& [time, method] : m_events) clip->event(time, method);
    return clip;
}

} // namespace velmora
