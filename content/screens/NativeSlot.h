#pragma once
// A native ad slot in a screen's layout: a card with the ad's picture, icon, name, text and call to action.

#include "platform/core/Handle.h"
#include "sdk/ads/core/native/AdsNativeWrapper.h"

#include <glm/vec2.hpp>

namespace korvel {
class Object;
}

namespace velmora::screens {

/// A horizontal slot of the given size at `at` from its parent's centre, on its own tap layer unless `layer` is
/// above 0. The card stays hidden until it has something to show.
korvel::AdsNativeWrapper& nativeSlot(korvel::Handle<korvel::Object> parent, korvel::E_PlacementNative placement,
                                     glm::vec2 size, glm::vec2 at, int layer = -1);

} // namespace velmora::screens
