#pragma once
// Every ad network's adapter over its bridge and its plugin's or client's stand-in, with the action queue, the
// analytics object and the mediation controller they report to. The mediation does not drive the adapters; the
// tests speak to them.

#include "platform/scene/World.h"
#include "platform/standins/NetworkPluginStandin.h"
#include "platform/standins/StandinAnalytics.h"
#include "platform/standins/StandinLevelPlay.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/networks/NetworkSceneObjects.h"
#include "sdk/ads/networks/facebook/AdsAFbMy.h"
#include "sdk/ads/networks/levelplay/AdsIron.h"
#include "sdk/ads/networks/max/AdsMaxMy.h"
#include "sdk/ads/networks/mynetwork/AdsMyNetwork.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "tests/sdk/ads/core/AdapterFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

#include <map>
#include <string>
#include <variant>

namespace korvel::testing {

class NetworksFixture : public AdapterFixture {
protected:
    explicit NetworksFixture(AnswerQueue::Where where = AnswerQueue::Where::MainThread) : AdapterFixture(where) {
        // The members are complete before this body runs, so the addresses installed here are
        // those of finished objects.
        LevelPlayClient::install(&levelPlay);
        EngineAnalytics::install(&sent);
    }
    ~NetworksFixture() override {
        if (root()) Object::destroy(root());
        frame();
        LevelPlayClient::install(nullptr);
        EngineAnalytics::install(nullptr);
    }

    // Ids in one text are separated by semicolons, so Facebook gets two here and the others one
    // each. Tests take a copy and change single fields, and some of them expect these very texts,
    // such as "lpkey" in the init call.
    static NetworkSettings allNetworks() {
        NetworkSettings s;
        s.levelPlay = s.facebook = s.max = s.myTarget = s.yandex = true;
        s.maxDisabled = s.topon = true;
        s.levelPlayAppKey = "lpkey";
        s.levelPlayBannerIds = "lpbanner01";
        s.levelPlayFullIds = "lpfull01";
        s.levelPlayGiftIds = "lpgift01";
        s.facebookNativeFullIds = "1000_2001;1000_2002";
        s.maxOpenAdIds = "maxopen01";
        s.maxNativeFullIds = "maxnative01";
        s.maxTestDevice = "0123456789ABCDEF0123456789ABCDEF";
        return s;
    }

    /// Builds the first scene's ad objects with every network; LevelPlay is started unless told otherwise.
    void build(const NetworkSettings& settings = allNetworks(), bool startLevelPlay = true) {
        {
            // The block ends the scope before the first frame runs, so by then the adapters are
            // all added and looked up.
            World::BuildScope scope;
            const Handle<Object> made = createRoot();
            AdsHelper& helper = ads();
            addAdmobAdapters(made, helper);
            addNetworkAdapters(made, helper, settings);
            // The casts are unchecked and rely on each slot holding the named type. A network left
            // out gives null, which the cast keeps.
            admob = static_cast<AdsAdmobMy*>(helper.adsAdmobMy().tryGet());
            iron = static_cast<AdsIron*>(helper.adsIron().tryGet());
            fb = static_cast<AdsAFbMy*>(helper.adsFb().tryGet());
            max = static_cast<AdsMaxMy*>(helper.adsApplovinMaxMy().tryGet());
            myTarget = static_cast<AdsMyNetwork*>(helper.adsMyTarget().tryGet());
            yandex = static_cast<AdsMyNetwork*>(helper.adsMyYandex().tryGet());
            disabledMax = helper.adsApplovinMax().tryGet();
            topon = helper.adsToponMe().tryGet();
            // Comes after the lookups above, since those go through the helper.
            AdsStaging::unplugAdapters(helper);
        }
        frame();
        if (startLevelPlay && iron) {
            // A stored answer lets the client start within a few frames instead of waiting for
            // consent or for thirty seconds. Tests that pass false for startLevelPlay begin
            // without it and call InitAds themselves.
            PlayerPrefsBase::Instance().setInt("mem_ss_consent_ir", 1);
            iron->InitAds();
            frames(3);
        }
        frames(2);
    }

    /// The text parameters of the last event of that name that was sent, by name.
    [[nodiscard]] std::map<std::string, std::string> lastParams(std::string_view name) const {
        std::map<std::string, std::string> texts;
        for (const auto& each : sent.sent()) {
            if (each.name != name) continue;
            // Emptied for each match, so a parameter that only an earlier event carried does not
            // linger. Parameters that are not texts are skipped, and a name that was not sent
            // gives an empty map.
            texts.clear();
            for (const auto& param : each.params)
                if (const auto* text = std::get_if<std::string>(&param.value)) texts[param.name] = *text;
        }
        return texts;
    }

    // With fill set, a load succeeds unless the test has pushed another outcome.
    NetworkPluginStandin fbPlugin{NetworkPluginStandin::facebook(), engine.dispatcher(), java, answers, calls,
                                  {.fill = true, .draw = false}};
    NetworkPluginStandin maxPlugin{NetworkPluginStandin::max(),  engine.dispatcher(), java, answers, calls,
                                   {.fill = true, .draw = false}};
    NetworkPluginStandin myTargetPlugin{NetworkPluginStandin::myTarget(), engine.dispatcher(), java, answers, calls,
                                        {.fill = true, .draw = false}};
    NetworkPluginStandin yandexPlugin{NetworkPluginStandin::yandex(), engine.dispatcher(), java, answers, calls,
                                      {.fill = true, .draw = false}};
    StandinLevelPlay levelPlay{engine, {.fill = true, .draw = false}};
    StandinAnalytics sent; // what reached the analytics, with its parameters

    // These point into the scene and own nothing. They are null until build() runs, and must not
    // be used once their object is destroyed.
    AdsAdmobMy* admob = nullptr;
    AdsIron* iron = nullptr;
    AdsAFbMy* fb = nullptr;
    AdsMaxMy* max = nullptr;
    AdsMyNetwork* myTarget = nullptr;
    AdsMyNetwork* yandex = nullptr;
    AdsBase* disabledMax = nullptr;
    AdsBase* topon = nullptr;
};

} // namespace korvel::testing
