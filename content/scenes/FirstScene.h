#pragma once
// The first scene: the SDK's objects, all kept across scene loads.

namespace velmora {

/// Registers scene 0 and the SDK's templates (the splash).
void registerFirstScene();

} // namespace velmora
