/*
 * Sends plugin messages by object and method name through the Java runtime and checks what the SDK
 * makes of them. The message cases run two frames after sending before they look at events, time
 * and the manager's fields; the tracking answer goes straight to the bridge. The cases call
 * build() first, since they reach the bridge and the manager through Instance.
 */
#include "sdk/core/GameAdsHelperBridge.h"

#include "platform/core/Time.h"
#include "platform/java/JavaRuntime.h"
#include "tests/sdk/core/DeviceServicesFixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using PluginMessages = testing::DeviceServicesFixture;

void send(const char* method, const std::string& text) {
    JavaRuntime::sendMessageToObject("GameAdsHelperBridge", method, text);
}

TEST_F(PluginMessages, TheReceiverIsFoundByItsName) {
    build();
    EXPECT_EQ(GameAdsHelperBridge::Instance->object().name(), "GameAdsHelperBridge");
}

TEST_F(PluginMessages, MalformedMessagesEndOnlyTheirOwnStep) {
    build();
    runFor(2);
    const struct {
        const char* method;
        const char* text;
        bool reported;
    } cases[] = {
        {"onAppOpenAdPaidEvent", "unit;AdMob Network;1;USD", false},
        {"onAppOpenAdPaidEvent", "unit;AdMob Network;high;USD;lots", true}, // unreadable numbers count as 0
        {"onAppOpenAdPaidEvent", "unit;AdMob Network;1;USD;2500", true},
        {"onAppOpenAdLoadResult", "1", false},
        {"onAppOpenAdClicked", "", false},
        {"noSuchMessage", "x", false},
    };
    // The event count runs on from row to row, so each row compares with the count just before its
    // own message.
    for (const auto& [method, text, reported] : cases) {
        const int before = eventCount("show_ads_full_imp_0_oad");
        send(method, text);
        frames(2);
        EXPECT_EQ(eventCount("show_ads_full_imp_0_oad") - before, reported ? 1 : 0) << method << " " << text;
    }
    EXPECT_EQ(log.count(LogLevel::Exception), 0);
}

TEST_F(PluginMessages, ADismissalRestoresTimeEvenWithTooFewFields) {
    build();
    frames(2);
    // Sets up an ad on screen: flag raised, time stopped, wait countdown running. The dismissal
    // has to undo all three although its text is empty.
    SDKManager::Instance->flagTimeScale = 1;
    Time::setTimeScale(0);
    SDKManager::Instance->showWait4ShowFull();
    send("onAppOpenAdDismiss", "");
    frames(2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(SDKManager::Instance->flagTimeScale, 0);
    EXPECT_EQ(SDKManager::Instance->tShowWaitShowfull, 0);
}

TEST_F(PluginMessages, TheTrackingAnswerIsStoredOnlyWhenItCame) {
    build();
    frames(2);
    GameAdsHelperBridge& bridge = *GameAdsHelperBridge::Instance;
    // Null means that no answer came, so the key stays absent instead of holding a 0.
    bridge.requestIDFACallBack(nullptr);
    EXPECT_FALSE(prefs.hasKey("user_allow_track_ads"));
    // The stored number is not the one in the message: "3" is kept as 1 and "2" as -1.
    const std::string granted = "3";
    bridge.requestIDFACallBack(&granted);
    EXPECT_EQ(prefs.getInt("user_allow_track_ads", 0), 1);
    const std::string refused = "2";
    bridge.requestIDFACallBack(&refused);
    EXPECT_EQ(prefs.getInt("user_allow_track_ads", 0), -1);
}

} // namespace
} // namespace korvel
