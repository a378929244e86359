/*
 * Calls the static Java facade and reads back what the plugin recorded: the order of arguments,
 * the skip code sent for app-open ads and the failures passed on to the caller. Only the skip-code
 * case needs build(), because it sets fields on the analytics and mediation singletons.
 */
#include "sdk/core/GameHelperAndroid.h"

#include "platform/java/JavaException.h"
#include "tests/sdk/core/DeviceServicesFixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using JavaFacade = testing::DeviceServicesFixture;

TEST_F(JavaFacade, SendsTheArgumentsInThePluginsOrder) {
    EXPECT_EQ(GameHelperAndroid::pushNotify(3600, "t", "m"), 0);
    EXPECT_EQ(plugin.calls().last("pushNoti")->text(),
              "korvel.plugin.util.GameUtil.pushNoti(korvel.engine.GameActivity, t, m, 3600)");
    EXPECT_FALSE(GameHelperAndroid::checkPackageAppIsPresent("com.velmora.other"));
    // The query answers false without reaching the plugin at all.
    EXPECT_EQ(plugin.calls().count("checkPackageAppIsPresent"), 0u);
    EXPECT_EQ(GameHelperAndroid::CurrentTimeMilisReal(), clock.unixMillis());
}

TEST_F(JavaFacade, TheAppOpenSkipCodeFollowsAnalyticsAndTheMediation) {
    build();
    const struct {
        int analytics;
        int logicSkip;
        const char* sent;
    } cases[] = {{0, 3, "0"}, {0, 1, "97"}, {0, 0, "97"}, {0, -1, "0"}, {97, 3, "97"}, {5, 3, "5"}};
    // A nonzero analytics value wins: 5 goes out as 5 although the mediation holds 3. With
    // analytics at 0, a mediation value of 0 or 1 sends 97, while 3 and -1 send 0.
    for (const auto& [analytics, logicSkip, sent] : cases) {
        FIRhelper::Instance->isAdSkip = static_cast<std::uint8_t>(analytics);
        AdsHelper::Instance->setIsApplyLogicSkip(logicSkip);
        GameHelperAndroid::configAppOpenAd(5, 1);
        EXPECT_EQ(plugin.calls().last("configAppOpenAd")->arguments, (std::vector<std::string>{"5", sent}))
            << analytics << " " << logicSkip;
    }
}

TEST_F(JavaFacade, APluginFailureReachesTheCaller) {
    plugin.failMethod("isVn");
    EXPECT_THROW(GameHelperAndroid::isVn(), JavaException);
    // Here the whole class is gone, not one method, and the caller sees the same exception type.
    java.unregisterClass(UtilPluginStandin::kGameUtil);
    EXPECT_THROW(GameHelperAndroid::getLanguageCode(), JavaException);
}

} // namespace
} // namespace korvel
