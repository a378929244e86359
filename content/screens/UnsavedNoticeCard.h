#pragma once
// The card that tells a player, once a session, that the progress cannot be saved.

#include "platform/core/Handle.h"

namespace korvel {
class Object;
}

namespace velmora::screens {

/// Builds the card and its UnsavedNotice under `canvas`, near the top edge and over everything else.
void buildUnsavedNotice(korvel::Handle<korvel::Object> canvas);

} // namespace velmora::screens
