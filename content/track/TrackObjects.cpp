#include "content/track/Track.h"

namespace velmora {

void registerTrackObjects() {}
void registerEffects() {}

std::span<const std::string_view> trackTemplates() { return {}; }

} // namespace velmora
