/*
 * Draws the run's random numbers from the current engine's source.
 */
#include "game/run/RunRandom.h"

#include "platform/scene/Engine.h"

namespace velmora {

int randomInclusive(int low, int high) {
    // The integer range leaves out its upper end, so (1, 3) asks for range(1, 4); high must stay
    // below INT_MAX.
    return korvel::Engine::current().random().range(low, high + 1);
}

float randomRange(float low, float high) {
    return korvel::Engine::current().random().range(low, high);
}

} // namespace velmora
