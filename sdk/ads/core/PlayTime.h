#pragma once
// What the SDK manager knows of the player's play, as the ad gates read it.

#include "sdk/core/SDKManager.h"

namespace korvel {

struct PlayTime {
    int sessions = 1;
    float total = 0;   // seconds played in all
    float session = 0; // seconds played in this session

    /// Without an SDK manager: one session and no time played.
    [[nodiscard]] static PlayTime now() {
        const auto* sdk = SDKManager::Instance.tryGet();
        if (!sdk) return {};
        return {sdk->counSessionGame(), sdk->timeEnterGame(), sdk->timeEnterSession()};
    }
};

} // namespace korvel
