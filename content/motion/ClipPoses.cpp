/*
 * Supplies starting poses as plain values, so that altering one leaves the next caller's
 * untouched, and appends clips to a caller's list.
 */
#include "content/motion/ClipFamilies.h"

namespace velmora {

// The reference points into the vector: finish with it before appending again, which may move
// every clip.
ClipMaker& addClip(ClipList& clips, ClipMaker clip) {
    return clips.emplace_back(std::move(clip));
}

Pose standing() {
    return {};
}

Pose stride(float legSwing, float knee, float armSwing, float elbowBend, float lean, float drop) {
    Pose p;
    p.lift = {0, drop, 0};
    p.spine = {lean, -legSwing * 0.15f, 0};
    p.hips = {0, legSwing * 0.12f, 0};
    p.legL = {legSwing, 0, knee * 0.3f};
    p.legR = {-legSwing * 0.8f, 0, knee};
    p.armL = {-armSwing, 10, elbowBend};
    p.armR = {armSwing, 10, elbowBend};
    return p;
}

Pose armsUp(float raise, float bend) {
    Pose p;
    p.armL = {20, raise, bend};
    p.armR = {20, raise, bend};
    return p;
}

} // namespace velmora
