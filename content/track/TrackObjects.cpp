/*
 * Gathers three registration steps into one call; the road and effects have their own.
 */
#include "content/track/Track.h"
#include "content/track/TrackNames.h"

namespace velmora {

void registerTrackObjects() {
    registerPickups();
    registerObstacles();
    registerTrolls();
}

} // namespace velmora
