#pragma once
// The second in-game advertising client: started once with launch data, it fills surfaces that carry its placement
// component and handles taps itself through a clickable component. Two of its components sit on the camera.
// Main thread only.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace korvel {

struct AdvertyLaunchData {
    std::string apiKey;
    /// Unset: the client's own sandbox setting.
    std::optional<bool> sandbox;
    int gender = -1; // undefined
    int yearOfBirth = 0;
    bool childDirected = false;
    std::string consent;
    std::string gppConsent;
    int gppSectionId = 0;
    bool consented = false;
    std::function<void(double price, int width, int height)> onAdReady;
    std::function<void()> onBrowserOpened;
    std::function<void()> onBrowserClosed;
};

/// The client's component on one ad surface. It offers itself to the client whenever it becomes active.
class AdvertyPlacement final : public Component {
public:
    Event<> registered;
    Event<> registrationFailed;
    Event<> activated;

protected:
    void onActivate() override;
};

/// While enabled, a tap on the surface opens the ad (the client's own handling).
class AdvertyClickable final : public Component {};
/// The client's frame loop and viewability check, on the camera's object.
class AdvertyLooper final : public Component {};
class AdvertyViewability final : public Component {};

class AdvertyClient {
public:
    virtual ~AdvertyClient() = default;
    virtual void start(const AdvertyLaunchData& data) = 0;
    virtual void stop() = 0;
    virtual void placementActive(AdvertyPlacement& placement) = 0;

    static AdvertyClient* current();
    static void install(AdvertyClient* client);
};

} // namespace korvel
