/*
 * Runs the SDK's device services while something they depend on is absent: a plugin whose text
 * methods return null, a scene built without the mediation object, and loaders that were never
 * spawned. The fixture's build() spawns the service objects, frames let their queued work run, and
 * the tests then read public state, stored preferences and the log. Each test also requires that
 * no exception was logged, so a missing part has to end in a default value or in silence.
 */
#include "platform/standins/StandinClass.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/ImageLoader.h"
#include "tests/sdk/core/DeviceServicesFixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using AbsentParts = testing::DeviceServicesFixture;

TEST_F(AbsentParts, NullTextsFromThePluginCountAsEmpty) {
    CallLog calls;
    StandinClass silent(UtilPluginStandin::kGameUtil, calls);
    for (const char* method : {"getLanguageCode", "getDetectedCountryCode"})
        silent.staticMethod(method, [](const JavaArgs&) { return JavaValue(nullptr); });
    for (const char* method : {"isVn", "getAdsIdentify", "ShowconsentCMP", "setupEnviromentNotify"})
        silent.staticMethod(method, [](const JavaArgs&) { return JavaValue(0); });
    for (const char* method : {"showAppOpenAd", "isAppOpenAdLoaded"})
        silent.staticMethod(method, [](const JavaArgs&) { return JavaValue(false); });
    java.registerClass(silent.definition());
    build();
    frame();
    EXPECT_EQ(GameHelper::Instance->languageCode, "default");
    EXPECT_EQ(prefs.getString("mem_languageCode", "none"), ""); // stored as it came
    EXPECT_EQ(GameHelper::Instance->countryCode, "");
    EXPECT_EQ(calls.count("isVn"), 1u);
    // Checking line by line prints the text of the offending entry, which a bare count would hide.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Exception) << line.text;
}

TEST_F(AbsentParts, WithoutTheMediationObjectTheDefaultsAnswer) {
    build(/*ads=*/false);
    frames(2);
    SDKManager& sdk = *SDKManager::Instance;
    EXPECT_EQ(sdk.tcheckFirstShow, 10000); // the open-ad gate counts as 0
    EXPECT_TRUE(sdk.isCallShowSplash);     // no splash template: the hand-off ran at once
    EXPECT_FALSE(sdk.doShowFirst(false, false));
    sdk.showWait4ShowFull();
    sdk.closeWaitShowFull();
    // The callback takes a pointer to the text, so the string is a named local that outlives the
    // call.
    const std::string granted = "3";
    GameAdsHelperBridge::Instance->requestIDFACallBack(&granted);
    GameAdsHelperBridge::Instance->gameIsBecomeActive("");
    JavaRuntime::sendMessageToObject("GameAdsHelperBridge", "showOpenAd", "");
    JavaRuntime::sendMessageToObject("GameAdsHelperBridge", "onAppOpenAdPaidEvent", "u;AdMob;1;USD;10");
    frames(2);
    EXPECT_EQ(log.count(LogLevel::Exception), 0);
    // This line proves that the call got as far as the null branch instead of returning earlier
    // for some other reason.
    EXPECT_TRUE(logged("korvelsdk: ads GameAdsHelperBridge gameIsBecomeActive AdsHelper null"));
}

TEST_F(AbsentParts, LoadersThatAreNotThereSkipSilently) {
    int calls = 0;
    ImageLoader::loadImageTexture("https://cdn.example/icon.png", 1, 1, [&](TexturePtr) { ++calls; });
    DownLoadUtil::downloadText("https://cdn.example/list.txt", "", [&](int) { ++calls; });
    // Three frames give a late callback the chance to show up before the counter is checked.
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.count(LogLevel::Exception), 0);
}

} // namespace
} // namespace korvel
