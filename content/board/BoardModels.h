#pragma once
// The board mini-game's meshes: the walled board with its two roads, the cars, the player's cash box, the
// opponents' homes and the money spots.

#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace velmora::board {

/// The board's floor spans x -18..18 and z -12..22, walled round; the roads cross it along x.
inline constexpr float kHalfWidth = 18;
inline constexpr float kNearZ = -12;
inline constexpr float kFarZ = 22;
inline constexpr float kRoadWidth = 3.6f;
inline constexpr float kRoadZ[] = {4, 12};

korvel::MeshPtr boardMesh();
/// A car facing +x, about 3 long.
korvel::MeshPtr carMesh(korvel::Color body);
korvel::MeshPtr cashBoxMesh();
korvel::MeshPtr homeMesh(korvel::Color roof);
korvel::MeshPtr moneySpotMesh();

} // namespace velmora::board
