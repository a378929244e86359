#pragma once
// Small templates of the track objects and troll traps, built the way the game's behaviour expects them: which part
// carries the tag, the collider and each component.

#include "glm/glm.hpp"

#include <string>

namespace velmora::testing {

/// Registers "TrapWallUp", "TrapWallDown", "HotBGRunHug", "TrapMoney", "TrapBoom", "TrapFan", "Flag", "Switch",
/// "Slide", "BobbingProp" and "SpinningProp".
void registerTrackTemplates();

/// A troll record of a map: template, place and kind, and whether the record arms it.
std::string trollRecord(const std::string& name, glm::vec3 position, int trollType, bool isTroll, float yaw = 0);

} // namespace velmora::testing
