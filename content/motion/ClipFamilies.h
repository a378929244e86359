#pragma once
// The builders of the clips, one for each family, and the poses that several families start from. Each builder
// appends its family's clips in a fixed order: the order of allClips() is theirs, one family after another.

#include "content/motion/Pose.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

using ClipList = std::vector<ClipMaker>;

/// Appends the clip and returns it in place, for its keys to be added.
ClipMaker& addClip(ClipList& clips, ClipMaker clip);

/// The rest pose: every part as the rig was built.
Pose standing();
/// A stride of the run and the walk: the left leg forward by `legSwing`, the right back, the arms against the legs.
Pose stride(float legSwing, float knee, float armSwing, float elbowBend, float lean, float drop);
/// Both arms raised sideways by `raise` degrees, the elbows bent by `bend`.
Pose armsUp(float raise, float bend = 10);

void addStandingClips(ClipList& clips);
void addLocomotionClips(ClipList& clips);
void addReactionClips(ClipList& clips);
void addFinishClips(ClipList& clips);
void addDanceClips(ClipList& clips);
void addCloseEndingClips(ClipList& clips);
void addFightClips(ClipList& clips);
void addFightEndClips(ClipList& clips);
void addCrowdClips(ClipList& clips);
void addPartnerTrapClips(ClipList& clips);

} // namespace velmora
