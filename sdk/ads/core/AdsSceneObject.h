#pragma once
// Puts the ad mediation into the first scene: the controller's object with its backdrop (and its second layer) and
// its banner panel, set up as a fresh install runs it. The scene gives it its wait overlay; the adapters' builders
// set their fields on the controller before the scene's build ends.

#include "platform/core/Handle.h"
#include "platform/scene/Object.h"

namespace korvel {

class AdsHelper;

/// Call inside the first scene's build.
AdsHelper& addAdsHelper(Handle<Object> parent);

} // namespace korvel
