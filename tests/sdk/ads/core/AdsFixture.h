#pragma once
// The mediation on the SDK's test fixture (virtual clock, memory preferences, the utility plugin's stand-in) with
// scripted networks: AdMob's key 0 and ironSource's key 3 by default, the action queue, and the controller wired
// as the first scene would wire it.

#include "platform/scene/World.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/FIRhelper.h"
#include "tests/sdk/ads/core/ScriptedAdapter.h"
#include "tests/sdk/core/SdkFixture.h"

#include <vector>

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
            auto root = Object::create("AdsRoot");
            root->add<AdsProcessCB>();
            analytics = &root->add<FIRhelper>();
            auto& helper = root->add<AdsHelper>();
            const auto adapter = [&](const char* name, int type) -> ScriptedAdapter* {
                auto object = Object::create(name, root);
                auto& added = object->add<ScriptedAdapter>(name, type);
                added.advhelper = &helper;
                return &added;
            };
            if (networks.admob) helper.adsAdmobMy = admob = adapter("admob", 0);
            if (networks.iron) helper.adsIron = iron = adapter("iron", 3);
            if (networks.lower) helper.adsAdmobMyLower = lower = adapter("lower", 10);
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
    [[nodiscard]] int events(std::string_view name) const {
        int n = 0;
        for (const auto& event : analytics->queuedEvents()) n += event.name == name;
        return n;
    }

    /// A callback that records what it receives.
    struct Recorder {
        std::vector<AD_State> states;
        AdCallBack cb() {
            return [this](AD_State state) { states.push_back(state); };
        }
        [[nodiscard]] int closings() const {
            int n = 0;
            for (const auto state : states) n += isClosingState(state);
            return n;
        }
    };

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
