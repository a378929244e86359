#pragma once
// Puts the other ad networks into the first scene: the bridges and the adapters that the build has, with their
// keys and ad-unit ids, filed on the controller.

#include "platform/core/Handle.h"
#include "platform/scene/Object.h"

#include <string>

namespace korvel {

class AdsHelper;
class Settings;

/// Which networks a build has and what they are given. A network left out has no adapter.
struct NetworkSettings {
    bool levelPlay = false, facebook = false, max = false, myTarget = false, yandex = false;
    /// The refusing adapters, present only to be passed over.
    bool maxDisabled = false, topon = false;
    std::string levelPlayAppKey, levelPlayBannerIds, levelPlayFullIds, levelPlayGiftIds;
    std::string facebookNativeFullIds;
    std::string maxOpenAdIds, maxNativeFullIds, maxTestDevice;
    std::string toponAppKey, toponSplashId;

    /// From the build's settings ("adNetworks" names the networks, one comma-separated word each).
    [[nodiscard]] static NetworkSettings from(const Settings& settings);
};

/// Call inside the first scene's build, after addAdsHelper.
void addNetworkAdapters(Handle<Object> parent, AdsHelper& helper, const NetworkSettings& settings);

/// Forgets the registered bridges, their plugin objects and subscribers, and the process-wide start flags, so that
/// an app started again in the same process begins afresh. Registered with the process teardown by
/// addNetworkAdapters.
void resetNetworks();

} // namespace korvel
