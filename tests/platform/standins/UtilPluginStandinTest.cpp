#include "platform/standins/UtilPluginStandin.h"

#include "platform/java/JavaClass.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace korvel {
namespace {

using namespace std::chrono_literals;

/// Answers from the plugin's own thread, as in the window.
class PluginOnItsThread : public testing::EngineFixture {
protected:
    // Both objects listen for the same six methods, and an entry holds the method and text but not
    // which object heard it. The thread id is taken here, on the test's own thread, and a single
    // message from elsewhere leaves onMain false for good.
    PluginOnItsThread() {
        for (const char* name : {UtilPluginStandin::kHelperObject, UtilPluginStandin::kBridgeObject}) {
            auto& receiver = Object::create(name)->add<Component>();
            for (const char* method : {"HandleGetCountryCode", "HandleGetAdsIdentify", "AndroidCBOnShowCMP",
                                       "AndroidCBCMP", "onAppOpenAdLoad", "onAppOpenAdLoadResult"})
                receiver.onMessage(method, [this, method, main = std::this_thread::get_id()](const std::string& text) {
                    heard.push_back(std::string(method) + " " + text);
                    onMain = onMain && std::this_thread::get_id() == main;
                });
        }
    }
    // Repeats because a frame may lead to more work for the worker, whose answer then needs
    // another frame.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            answers.waitForWorker(2s);
            frame();
        }
    }

    JavaRuntime java{engine.dispatcher()};
    AnswerQueue answers{engine, AnswerQueue::Where::Worker};
    UtilPluginStandin plugin{engine, java, answers, UtilPluginFacts{}};
    std::vector<std::string> heard;
    bool onMain = true;
};

TEST_F(PluginOnItsThread, MessagesReachTheirObjectsOnTheMainThreadInOrder) {
    const JavaClass util(UtilPluginStandin::kGameUtil);
    util.callStatic("getAdsIdentify", JavaRuntime::currentActivity());
    util.callStatic("loadAppOpenAd", "ca-app-pub-0000000000000000/0000000000");
    util.callStatic("ShowconsentCMP", JavaRuntime::currentActivity(), false);
    // No frame has run since the calls, so nothing may have been delivered.
    EXPECT_TRUE(heard.empty());
    runFor(2);
    settle();
    ASSERT_EQ(plugin.overlay(), UtilOverlay::Consent);
    plugin.pressConsent(false);
    settle();
    EXPECT_TRUE(onMain);
    std::vector<std::string> expected = {
        "HandleGetAdsIdentify " + UtilPluginFacts{}.advertisingId,
        "onAppOpenAdLoad ca-app-pub-0000000000000000/0000000000",
        "AndroidCBOnShowCMP consent form shown",
        "onAppOpenAdLoadResult 1;ca-app-pub-0000000000000000/0000000000;Google AdMob",
        "HandleGetCountryCode us",
        "AndroidCBCMP ",
    };
    // The worker decides when each answer runs; what follows from what keeps its order.
    const auto at = [&](std::string_view start) {
        return std::find_if(heard.begin(), heard.end(),
                            [&](const std::string& line) { return line.starts_with(start); });
    };
    // The trailing space keeps this prefix from matching onAppOpenAdLoadResult. Both order checks
    // must come before the sort, which loses the order of arrival.
    EXPECT_LT(at("onAppOpenAdLoad "), at("onAppOpenAdLoadResult"));
    EXPECT_LT(at("AndroidCBOnShowCMP"), at("AndroidCBCMP"));
    std::sort(expected.begin(), expected.end());
    std::sort(heard.begin(), heard.end());
    // Compared as sorted lists, so a lost, extra or repeated message fails.
    EXPECT_EQ(heard, expected);
}

} // namespace
} // namespace korvel
