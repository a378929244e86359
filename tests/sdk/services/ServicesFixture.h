#pragma once
// The services on a bare engine: a virtual clock, in-memory preferences, a data folder, the client stand-ins and
// the in-process servers, and the services' objects. Tests of single Parts use it; tests of the whole app use
// TestApp.

#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/io/DataFolder.h"
#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"
#include "platform/io/Services.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/standins/InProcessHttpClient.h"
#include "platform/standins/StandinAnalytics.h"
#include "platform/standins/StandinAttribution.h"
#include "platform/standins/StandinEventLog.h"
#include "platform/standins/StandinGameServer.h"
#include "platform/standins/StandinMessaging.h"
#include "platform/standins/StandinRemoteConfig.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/ApiManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventManager.h"
#include "sdk/services/ServerAddresses.h"
#include "sdk/services/ServicesState.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace korvel::testing {

class ServicesFixture : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr std::int64_t kStartUnixMillis = 1'798'502'400'000; // 2026-12-29 00:00 UTC

    ServicesFixture() {
        // A test of another fixture may have left a shared instance behind, such as the event log's queue.
        ProcessState::teardown();
        m_platform.clock = &clock;
        SdkPlatform::install(&m_platform);
        Services::install({.dataFolder = data.get(), .http = &http});
        http.route(std::string(ServerAddresses::kGameServer),
                   [this](const ServerRequest& request) { return gameServer.handle(request); });
        http.route(std::string(ServerAddresses::kEventLog),
                   [this](const ServerRequest& request) { return eventLog.handle(request); });
        RemoteConfigClient::install(&remote);
        AnalyticsClient::install(&analytics);
        EngineAnalytics::install(&analytics);
        MessagingClient::install(&messaging);
        AttributionClient::install(&attribution);
    }

    ~ServicesFixture() override {
        Object::destroy(root);
        frame();
        RemoteConfigClient::install(nullptr);
        AnalyticsClient::install(nullptr);
        EngineAnalytics::install(nullptr);
        MessagingClient::install(nullptr);
        AttributionClient::install(nullptr);
        SdkPlatform::install(nullptr);
        Services::uninstall();
        ProcessState::teardown();
    }

    /// Makes the services' objects; remote values must be set before, as the fetch runs in the first frames.
    void startServices(bool withAds = true) {
        // The ads controller registers itself once the mediation is built; until then the test does it.
        if (withAds) root->add<AdsHelper>().makeCurrent();
        root->add<ApiManager>();
        root->add<LogEventManager>();
        root->add<FIRhelper>();
        root->add<AppsFlyerHelperScript>();
    }

    void frame() {
        clock.advance(kFrameSeconds);
        engine.frame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void runFor(double seconds) { frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

    Prefs& prefs() { return m_prefs; }

    TempDir folder;
    VirtualClock clock{kStartUnixMillis};
    Engine engine{clock, 1};
    std::unique_ptr<DataFolder> data = std::make_unique<DataFolder>(folder / "data");
    JavaRuntime java{engine.dispatcher()};

private:
    Prefs m_prefs{std::make_unique<MemoryPrefsBackend>()};

protected:
    InProcessHttpClient http{engine.dispatcher(), nullptr};
    StandinGameServer gameServer;
    StandinEventLog eventLog;
    StandinRemoteConfig remote{engine.dispatcher(), {}};
    StandinAnalytics analytics;
    StandinMessaging messaging;
    StandinAttribution attribution{engine.dispatcher()};
    Handle<Object> root = Object::create("Services");

private:
    SdkPlatform m_platform;
};

} // namespace korvel::testing
