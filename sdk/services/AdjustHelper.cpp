/*
 * Each helper registers itself as the shared Instance if there is none yet; a surplus FBHelper
 * then destroys its own object, while a surplus AdjustHelper merely stays unregistered.
 */
#include "sdk/services/AdjustHelper.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace korvel {

Handle<AdjustHelper> AdjustHelper::Instance;
Handle<FBHelper> FBHelper::Instance;

void AdjustHelper::onCreate() {
    if (Instance) return;
    Instance = this;
    isInit = false;
}

void FBHelper::onCreate() {
    if (!Instance) {
        Instance = this;
        Log::info("korvelsdk FB helper Awake 1");
        return;
    }
    Log::info("korvelsdk FB helper Awake 2");
    if (Instance.tryGet() != this) {
        Log::info("korvelsdk FB helper Awake 3");
        Object::destroy(Handle<Object>(&object()));
    }
}

} // namespace korvel
