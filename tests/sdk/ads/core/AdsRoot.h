#pragma once
// What every ads fixture starts from: the first scene's ad root, and the means to read back what the mediation
// reported to the analytics object and to a show's callback.

#include "platform/scene/Object.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/services/FIRhelper.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace korvel::testing {

/// The root of the first scene's ad objects: the action queue, the analytics object and the mediation controller,
/// with no adapter yet. Make it inside a build scope; the adapters go under `object`.
struct AdsRoot {
    Handle<Object> object;
    FIRhelper* analytics = nullptr;
    AdsHelper* helper = nullptr;

    static AdsRoot create() {
        AdsRoot made;
        made.object = Object::create("AdsRoot");
        made.object->add<AdsProcessCB>();
        made.analytics = &made.object->add<FIRhelper>();
        made.helper = &made.object->add<AdsHelper>();
        return made;
    }
};

/// How often the analytics object has queued the event.
[[nodiscard]] inline int queuedCount(const FIRhelper& analytics, std::string_view name) {
    const auto& events = analytics.queuedEvents();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.name == name; }));
}

/// A show's or a load's callback that records what it receives.
struct AdStateRecorder {
    std::vector<AD_State> states;

    AdCallBack cb() {
        return [this](AD_State state) { states.push_back(state); };
    }
    [[nodiscard]] int count(AD_State state) const {
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }
    [[nodiscard]] int closings() const {
        return static_cast<int>(std::count_if(states.begin(), states.end(), isClosingState));
    }
};

} // namespace korvel::testing
