#pragma once
// The mediation on the SDK's test fixture (virtual clock, memory preferences, the utility plugin's stand-in) with
// scripted networks: AdMob's key 0 and ironSource's key 3 by default, the action queue, and the controller wired
// as the first scene would wire it.

#include "platform/scene/World.h"
#include "sdk/core/SdkPlatform.h"
#include "tests/sdk/ads/core/AdsRoot.h"
#include "tests/sdk/ads/core/ScriptedAdapter.h"
#include "tests/sdk/core/SdkFixture.h"

#include <functional>

namespace korvel::testing {

/// Which scripted networks the scene holds.
struct Networks {
    bool admob = true;
    bool iron = true;
    bool lower = false;
};

class AdsFixture : public SdkFixture {
protected:
    /// Builds the scene; `setUp` runs on the controller once it has woken (its stored configuration read) and
    /// before it starts.
    void build(Networks networks = {}, const std::function<void(AdsHelper&)>& setUp = {}) {
        {
            World::BuildScope scope;
            const AdsRoot root = AdsRoot::create();
            analytics = root.analytics;
            AdsHelper& helper = *root.helper;
            const auto adapter = [&](const char* name, int type) -> ScriptedAdapter* {
                auto object = Object::create(name, root.object);
                auto& added = object->add<ScriptedAdapter>(name, type);
                added.advhelper = &helper;
                return &added;
            };
            if (networks.admob) helper.setAdapter(AdsHelper::AdapterSlot::AdmobMy, admob = adapter("admob", 0));
            if (networks.iron) helper.setAdapter(AdsHelper::AdapterSlot::Iron, iron = adapter("iron", 3));
            if (networks.lower) helper.setAdapter(AdsHelper::AdapterSlot::AdmobMyLower, lower = adapter("lower", 10));
            m_helper = &helper;
        }
        if (setUp) setUp(*m_helper);
    }

    /// Builds and runs past the staged preloads and the ready signal.
    void start(Networks networks = {}, const std::function<void(AdsHelper&)>& setUp = {}) {
        build(networks, setUp);
        runFor(9.0);
    }

    AdsHelper& ads() { return *m_helper; }

    /// How often the analytics event was logged.
    [[nodiscard]] int events(std::string_view name) const { return queuedCount(*analytics, name); }

    using Recorder = AdStateRecorder;

    bool showFull(const std::string& pl, AdCallBack cb, int level = 5) {
        return ads().showFull(pl, level, 0, 0, 0, false, false, true, std::move(cb), true, true);
    }
    int showGift(AdCallBack cb, int level = 5) {
        return ads().showGift("gift_default", level, false, std::move(cb), false, true, true);
    }
    /// Moves past the 30 s interstitial interval.
    void passInterval() { runFor(31.0); }

    FIRhelper* analytics = nullptr;
    ScriptedAdapter* admob = nullptr;
    ScriptedAdapter* iron = nullptr;
    ScriptedAdapter* lower = nullptr;

private:
    AdsHelper* m_helper = nullptr;
};

} // namespace korvel::testing
