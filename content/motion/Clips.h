#pragma once
// Every keyframed motion of the characters, by name: the runner's locomotion and reactions, the endings, the
// fight and the crowd. Built once and shared.

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

/// The clip of that name, or none.
std::shared_ptr<const korvel::AnimationClip> clip(std::string_view name);
/// Every clip, in the order they were composed.
const std::vector<std::shared_ptr<const korvel::AnimationClip>>& allClips();

} // namespace velmora
