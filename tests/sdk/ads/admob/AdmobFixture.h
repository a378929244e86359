#pragma once
// The AdMob adapter over its bridge and the plugin's stand-in, with the action queue, the analytics object and the
// mediation controller it reports to.

#include "platform/scene/World.h"
#include "sdk/ads/admob/AdsAdmob.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/admob/AdsAdmobMyLow.h"
#include "tests/sdk/ads/core/AdapterFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

#include <functional>
#include <string>
#include <vector>

namespace korvel::testing {

class AdmobFixture : public AdapterFixture {
protected:
    explicit AdmobFixture(AnswerQueue::Where where = AnswerQueue::Where::MainThread) : AdapterFixture(where) {}

    /// Builds the first scene's ad objects; `setUp` changes the controller's configuration for the case.
    /// The mediation does not drive the adapter unless `driven`: the tests here speak to the adapter itself.
    void build(const std::function<void(AdsHelper&)>& setUp = {}, bool driven = false) {
        if (root()) {
            Object::destroy(root());
            frame();
            resetAdmobNetwork();
        }
        {
            World::BuildScope scope;
            const Handle<Object> made = createRoot();
            AdsHelper& helper = ads();
            addAdmobAdapters(made, helper);
            admob = static_cast<AdsAdmobMy*>(helper.adsAdmobMy().tryGet());
            lower = static_cast<AdsAdmobMyLow*>(helper.adsAdmobMyLower().tryGet());
            disabled = static_cast<AdsAdmob*>(helper.adsAdmob().tryGet());
            if (!driven) AdsStaging::unplugAdapters(helper);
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

    /// The plugin calls of one method, each as its argument texts.
    [[nodiscard]] std::vector<std::vector<std::string>> pluginCalls(std::string_view method) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& call : calls.calls(method)) found.push_back(call.arguments);
        return found;
    }

    AdsAdmobMy* admob = nullptr;
    AdsAdmobMyLow* lower = nullptr;
    AdsAdmob* disabled = nullptr;
};

} // namespace korvel::testing
