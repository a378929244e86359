#pragma once
// The run's random draws, from the engine's seeded source so that a seed replays a run.

namespace velmora {

/// A whole number in [low, high], both ends included.
int randomInclusive(int low, int high);
/// A number in [low, high].
float randomRange(float low, float high);

} // namespace velmora
