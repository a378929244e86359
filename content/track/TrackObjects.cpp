#include "content/track/TrackNames.h"
#include "content/track/Track.h"

namespace velmora {

void registerTrackObjects() {
    registerPickups();
    registerObstacles();
    registerTrolls();
}

} // namespace velmora
