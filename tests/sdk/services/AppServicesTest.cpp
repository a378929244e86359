// The services inside the running app: the campaign configuration across a late attribution answer, and the
// country lockout.

#include "platform/core/Json.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Object.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

#include <fstream>

namespace korvel::testing {
namespace {

velmora::Options optionsFor(const TempDir& dir, const JsonValue& settings) {
    std::ofstream(dir / "settings.json") << settings.dump();
    velmora::Options options;
    options.dataDir = dir / "data";
    options.settingsFile = dir / "settings.json";
    return options;
}

// The ads controller registers itself once the mediation is built; until then the test does it.
void registerAds() {
    if (auto object = Object::find("AdsHelper")) object->get<AdsHelper>()->makeCurrent();
}

JsonValue campaignSettings() {
    auto remote = JsonValue::object();
    remote.set(
        "ads_region_android",
        R"({"default":{"fullDeltatime":30},"abc_x":{"fullDeltatime":45,"giftTotalOfday":7},"zz":{"fullDeltatime":60}})");
    remote.set("ads_region2_android", R"({"default":{"full2Deltatime":9}})");
    auto settings = JsonValue::object();
    settings.set("remoteConfig", remote);
    settings.set("attributionConversion", R"({"media_source":"ironsource_int","campaign":"abc_x_y"})");
    return settings;
}

TEST(AppServices, ALateCampaignFindsItsParkedConfigurationAndTheNextRunAppliesItAtOnce) {
    TempDir dir;
    {
        TestApp app(optionsFor(dir, campaignSettings()));
        registerAds();
        app.frames(10); // the parse runs before the attribution answer
        ASSERT_TRUE(AdsHelper::Instance);
        auto& ads = *AdsHelper::Instance;
        EXPECT_EQ(ads.currConfig().fullDeltatime, 30000);
        ASSERT_TRUE(ads.dicRegionWait4Campain());
        std::vector<std::string> keys;
        for (const auto& entry : *ads.dicRegionWait4Campain()) keys.push_back(entry.key);
        EXPECT_THAT(keys, ::testing::ElementsAre("abc_x", "zz"));
        app.wait(2); // the service answers 1 s after start
        ASSERT_TRUE(AppsFlyerHelperScript::Instance->isGetData);
        EXPECT_EQ(SDKManager::Instance->mediaCampain, "abc_x_y");
        // The campaign selection has made the parked copy of the campaign's entry, kept up to date with the later
        // steps, the live configuration, and dropped the parked entries.
        EXPECT_FALSE(ads.dicRegionWait4Campain());
        EXPECT_EQ(ads.currConfig().fullDeltatime, 45000);
        EXPECT_EQ(ads.currConfig().giftTotalOfday, 7);
        EXPECT_EQ(ads.currConfig().full2Deltatime, 9000);
    }
    TestApp again(optionsFor(dir, campaignSettings()));
    registerAds();
    again.frames(10);
    const auto& config = AdsHelper::Instance->currConfig();
    EXPECT_EQ(config.fullDeltatime, 45000);
    EXPECT_EQ(config.mediaCampain, "abc_x_y");
    // The matching entry is parked as the live configuration itself, which it does not own.
    const auto& parked = *AdsHelper::Instance->dicRegionWait4Campain();
    ASSERT_FALSE(parked.empty());
    EXPECT_TRUE(parked.front().isLive());
}

TEST(AppServices, APlayerInTheLockedOutCountryIsStoppedThirtySecondsAfterStart) {
    for (const char* country : {"cn", "vn"}) {
        TempDir dir;
        auto settings = JsonValue::object();
        settings.set("deviceCountry", country);
        settings.set("adFill", false); // a first-open ad on screen would hold the game time the lockout counts
        TestApp app(optionsFor(dir, settings));
        registerAds();
        app.wait(25);
        EXPECT_FALSE(app.app().quitRequested()) << country;
        app.wait(40);
        EXPECT_EQ(app.app().quitRequested(), std::string(country) == "cn") << country;
        EXPECT_EQ(AdsHelper::Instance.valid(), std::string(country) != "cn") << country;
    }
}

} // namespace
} // namespace korvel::testing
