#pragma once
// Puts the AdMob network into the first scene: both bridges and the three adapters, filed on the controller as a
// fresh install runs them.

#include "platform/core/Handle.h"
#include "platform/scene/Object.h"

namespace korvel {

class AdsHelper;

/// Call inside the first scene's build, after addAdsHelper.
void addAdmobAdapters(Handle<Object> parent, AdsHelper& helper);

/// Forgets the registered bridges, their plugin objects and subscribers, and the built tables' flags, so that an
/// app started again in the same process begins afresh. Registered with the process teardown by addAdmobAdapters.
void resetAdmobNetwork();

} // namespace korvel
