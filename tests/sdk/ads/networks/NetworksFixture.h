#pragma once
// Every ad network's adapter on a virtual clock, over its bridge and its plugin's or client's stand-in, with the
// action queue, the analytics object and the mediation controller they report to. Ads are not drawn: shows play
// out as scripted. The mediation does not drive the adapters; the tests speak to them.

#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/World.h"
#include "platform/standins/AdmobPluginStandin.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "platform/standins/NetworkPluginStandin.h"
#include "platform/standins/StandinAnalytics.h"
#include "platform/standins/StandinLevelPlay.h"
#include "sdk/ads/admob/AdmobSceneObjects.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/networks/NetworkSceneObjects.h"
#include "sdk/ads/networks/facebook/AdsAFbMy.h"
#include "sdk/ads/networks/levelplay/AdsIron.h"
#include "sdk/ads/networks/max/AdsMaxMy.h"
#include "sdk/ads/networks/mynetwork/AdsMyNetwork.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/FIRhelper.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace korvel::testing {

class NetworksFixture : public EngineFixture {
protected:
    explicit NetworksFixture(AnswerQueue::Where where = AnswerQueue::Where::MainThread) : answers(engine, where) {
        engine.addSystem(prefs);
        platform.clock = &clock;
        SdkPlatform::install(&platform);
        LevelPlayClient::install(&levelPlay);
        EngineAnalytics::install(&sent);
        resetAdmobNetwork();
        resetNetworks();
    }
    ~NetworksFixture() override {
        if (m_root) Object::destroy(m_root);
        frame();
        resetAdmobNetwork();
        resetNetworks();
        LevelPlayClient::install(nullptr);
        EngineAnalytics::install(nullptr);
        SdkPlatform::install(nullptr);
        AdsProcessCB::reset();
    }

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
            World::BuildScope scope;
            auto root = Object::create("AdsRoot");
            m_root = root;
            root->add<AdsProcessCB>();
            analytics = &root->add<FIRhelper>();
            auto& helper = root->add<AdsHelper>();
            addAdmobAdapters(root, helper);
            addNetworkAdapters(root, helper, settings);
            admob = static_cast<AdsAdmobMy*>(helper.adsAdmobMy.tryGet());
            iron = static_cast<AdsIron*>(helper.adsIron.tryGet());
            fb = static_cast<AdsAFbMy*>(helper.adsFb.tryGet());
            max = static_cast<AdsMaxMy*>(helper.adsApplovinMaxMy.tryGet());
            myTarget = static_cast<AdsMyNetwork*>(helper.adsMyTarget.tryGet());
            yandex = static_cast<AdsMyNetwork*>(helper.adsMyYandex.tryGet());
            disabledMax = helper.adsApplovinMax.tryGet();
            topon = helper.adsToponMe.tryGet();
            helper.adsAdmobMy = helper.adsAdmobMyLower = helper.adsAdmob = helper.adsIron = helper.adsFb =
                helper.adsApplovinMaxMy = helper.adsMyTarget = helper.adsMyYandex = helper.adsApplovinMax =
                    helper.adsToponMe = nullptr;
            m_helper = &helper;
        }
        frame();
        if (startLevelPlay && iron) {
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
            texts.clear();
            for (const auto& param : each.params)
                if (const auto* text = std::get_if<std::string>(&param.value)) texts[param.name] = *text;
        }
        return texts;
    }

    [[nodiscard]] int events(std::string_view name) const {
        int n = 0;
        for (const auto& event : analytics->queuedEvents()) n += event.name == name;
        return n;
    }

    struct Recorder {
        std::vector<AD_State> states;
        AdCallBack cb() {
            return [this](AD_State state) { states.push_back(state); };
        }
        [[nodiscard]] int count(AD_State state) const {
            return static_cast<int>(std::count(states.begin(), states.end(), state));
        }
    };

    AdsHelper& ads() { return *m_helper; }

    Prefs prefs{std::make_unique<MemoryPrefsBackend>()};
    SdkPlatform platform;
    JavaRuntime java{engine.dispatcher()};
    AnswerQueue answers;
    CallLog calls;
    AdmobPluginStandin admobPlugin{engine.dispatcher(), java, answers, calls, {.fill = true, .draw = false}};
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

    FIRhelper* analytics = nullptr;
    AdsAdmobMy* admob = nullptr;
    AdsIron* iron = nullptr;
    AdsAFbMy* fb = nullptr;
    AdsMaxMy* max = nullptr;
    AdsMyNetwork* myTarget = nullptr;
    AdsMyNetwork* yandex = nullptr;
    AdsBase* disabledMax = nullptr;
    AdsBase* topon = nullptr;

private:
    AdsHelper* m_helper = nullptr;
    Handle<Object> m_root;
};

} // namespace korvel::testing
