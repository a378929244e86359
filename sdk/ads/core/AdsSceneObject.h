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

/// Adds an adapter's object under `parent`, on the mediation's controller, with its key and the try limit a fresh
/// install runs with.
template <class T>
T& addAdapter(Handle<Object> parent, AdsHelper& helper, const char* name, int adsType) {
    auto& added = Object::create(name, parent)->template add<T>();
    added.advhelper = &helper;
    added.adsType = adsType;
    added.toTryLoad = 1;
    return added;
}

} // namespace korvel
