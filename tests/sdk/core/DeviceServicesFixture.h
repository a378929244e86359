#pragma once
// The SDK's device services on the stand-in plugin: the mediation object present (its Instance set by hand), the
// analytics object, GameHelper, the plugin's message receiver and the SDK manager with its first-open overlay.

#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"
#include "tests/sdk/core/SdkFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace korvel::testing {

class DeviceServicesFixture : public SdkFixture {
protected:
    /// Builds the objects in the first scene's order; with ads false the mediation object stays absent.
    void build(bool ads = true) {
        World::BuildScope scope;
        spawn<AdsProcessCB>("AdsProcessCB");
        if (ads) {
            spawn<AdsHelper>("AdsHelper").makeCurrent();
        }
        spawn<FIRhelper>("FIRhelper");
        spawn<GameHelper>("GameHelper");
        spawn<GameAdsHelperBridge>("Bridge");
        overlay = Object::create("PopupShowFirstAds");
        overlay->setActive(false);
        SDKManager& manager = spawn<SDKManager>("SDKManager");
        manager.PopupShowFirstAds = overlay;
        manager.IndexSceneLoading = 0;
    }
    ~DeviceServicesFixture() override { AdsHelper::forgetCurrent(); }

    [[nodiscard]] static bool sentEvent(std::string_view name) {
        const auto& events = FIRhelper::Instance->queuedEvents();
        return std::any_of(events.begin(), events.end(), [&](const auto& event) { return event.name == name; });
    }
    [[nodiscard]] static int eventCount(std::string_view name) {
        const auto& events = FIRhelper::Instance->queuedEvents();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.name == name; }));
    }
    /// Every consent event raised from now on.
    std::vector<std::pair<int, std::string>>& consentEvents() {
        GameAdsHelperBridge::CBRequestGDPR().subscribe(
            Owner(m_listener), [this](int state, std::string text) { m_consent.emplace_back(state, std::move(text)); });
        return m_consent;
    }

    Handle<Object> overlay;

private:
    Tracked m_listener;
    std::vector<std::pair<int, std::string>> m_consent;
};

} // namespace korvel::testing
