/*
 * Composes the clips once, on first use, and serves both the full list and the lookup by name from
 * that one shared set.
 */
#include "content/motion/Clips.h"

#include "content/motion/ClipFamilies.h"

namespace velmora {

using namespace korvel;

namespace {

/// Every family in turn: the order of allClips().
ClipList compose() {
    ClipList clips;
    addStandingClips(clips);
    addLocomotionClips(clips);
    addReactionClips(clips);
    addFinishClips(clips);
    addDanceClips(clips);
    addCloseEndingClips(clips);
    addFightClips(clips);
    addFightEndClips(clips);
    addCrowdClips(clips);
    addPartnerTrapClips(clips);
    return clips;
}

} // namespace

const std::vector<std::shared_ptr<const AnimationClip>>& allClips() {
    // The makers last only for this loop; the finished clips stay until the program ends.
    static const std::vector<std::shared_ptr<const AnimationClip>> clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> made;
        for (const ClipMaker& maker : compose()) made.push_back(maker.make());
        return made;
    }();
    return clips;
}

std::shared_ptr<const AnimationClip> clip(std::string_view name) {
    // The first match wins, so a later clip with a duplicate name cannot be reached from here.
    for (const auto& made : allClips())
        if (made->name() == name) return made;
    return {};
}

} // namespace velmora
