#pragma once
// The AdMob adapter on a virtual clock, over its bridge and the plugin's stand-in, with the action queue, the
// analytics object and the mediation controller it reports to. Ads are not drawn: shows play out as scripted.

#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"
#include "platform/java/JavaRuntime.h"
#include "platform/scene/World.h"
#include "platform/standins/AdmobPluginStandin.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/CallLog.h"
#include "sdk/ads/admob/AdmobSceneObjects.h"
#include "sdk/ads/admob/AdsAdmob.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/admob/AdsAdmobMyLow.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/FIRhelper.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace korvel::testing {

class AdmobFixture : public EngineFixture {
protected:
    explicit AdmobFixture(AnswerQueue::Where where = AnswerQueue::Where::MainThread) : answers(engine, where) {
        engine.addSystem(prefs);
        platform.clock = &clock;
        SdkPlatform::install(&platform);
        resetAdmobNetwork();
    }
    ~AdmobFixture() override {
        resetAdmobNetwork();
        SdkPlatform::install(nullptr);
        AdsProcessCB::reset();
    }

    /// Builds the first scene's ad objects; `setUp` changes the controller's configuration for the case.
    /// The mediation does not drive the adapter unless `driven`: the tests here speak to the adapter itself.
    void build(const std::function<void(AdsHelper&)>& setUp = {}, bool driven = false) {
        if (m_root) {
            Object::destroy(m_root);
            frame();
            resetAdmobNetwork();
        }
        {
            World::BuildScope scope;
            auto root = Object::create("AdsRoot");
            m_root = root;
            root->add<AdsProcessCB>();
            analytics = &root->add<FIRhelper>();
            auto& helper = root->add<AdsHelper>();
            addAdmobAdapters(root, helper);
            admob = static_cast<AdsAdmobMy*>(helper.adsAdmobMy.tryGet());
            lower = static_cast<AdsAdmobMyLow*>(helper.adsAdmobMyLower.tryGet());
            disabled = static_cast<AdsAdmob*>(helper.adsAdmob.tryGet());
            if (!driven) helper.adsAdmobMy = helper.adsAdmobMyLower = helper.adsAdmob = nullptr;
            m_helper = &helper;
        }
        frame();
        // The controller takes the stored configuration when it starts; the case's own goes over it, and the
        // adapter builds its tables again from that.
        if (setUp) {
            setUp(ads());
            AdsAdmobMy::isdoinit = true;
            admob->InitAds();
        }
        calls.clear();
    }

    [[nodiscard]] int events(std::string_view name) const {
        int n = 0;
        for (const auto& event : analytics->queuedEvents()) n += event.name == name;
        return n;
    }
    /// The plugin calls of one method, each as its argument texts.
    [[nodiscard]] std::vector<std::vector<std::string>> pluginCalls(std::string_view method) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& call : calls.calls(method)) found.push_back(call.arguments);
        return found;
    }

    struct Recorder {
        std::vector<AD_State> states;
        AdCallBack cb() {
            return [this](AD_State state) { states.push_back(state); };
        }
    };

    AdsHelper& ads() { return *m_helper; }

    Prefs prefs{std::make_unique<MemoryPrefsBackend>()};
    SdkPlatform platform;
    JavaRuntime java{engine.dispatcher()};
    AnswerQueue answers;
    CallLog calls;
    AdmobPluginStandin plugin{engine.dispatcher(), java, answers, calls, {.fill = true, .draw = false}};
    FIRhelper* analytics = nullptr;
    AdsAdmobMy* admob = nullptr;
    AdsAdmobMyLow* lower = nullptr;
    AdsAdmob* disabled = nullptr;

private:
    AdsHelper* m_helper = nullptr;
    Handle<Object> m_root;
};

} // namespace korvel::testing
