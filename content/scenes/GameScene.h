#pragma once
// The game scene, which the splash loads.

namespace velmora {

/// Registers scene 1.
void registerGameScene();

} // namespace velmora
