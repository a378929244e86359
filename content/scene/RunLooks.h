#pragma once
// Lays the art over the run's working objects: the five surroundings and their looks on the background, the sun,
// the runner's emotes and effects, and the outfits of the billionaire endings.

namespace velmora {

struct RunObjects;

/// Call inside the game scene's builder, after buildRunObjects().
void dressRun(const RunObjects& objects);

} // namespace velmora
