#pragma once
// The track: the raised causeway and its route markers, every pick-up, obstacle and trap, and the money effects,
// as templates registered under the names that the map data and the game use.

#include "game/run/RunLayers.h"

namespace velmora {

/// Length of one "Ground" piece along its local +Z, and the width of the road.
inline constexpr float kRoadPieceLength = 10;
inline constexpr float kRoadWidth = 6;
/// Depth of the land below the road.
inline constexpr float kLandLevel = -8;

void registerRoad();
void registerTrackObjects();
void registerEffects();

} // namespace velmora
