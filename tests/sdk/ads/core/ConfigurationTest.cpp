/*
 * Checks how configuration turns into behaviour: JSON text into placement rules, configured step
 * lists into lists that fit the adapters present, and edited values into new pacing. Most tests
 * only build the scene and then call the parser, the list builders or the tracking hub directly,
 * so that nothing else has run in between. Tests of the stored or shipped rules prepare their
 * source first and then start, because the controller reads its configuration on waking. Rules
 * stay filed from one parse to the next, which makes the order of the texts matter.
 */
#include "platform/core/Text.h"
#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "sdk/ads/admob/AdmobKindTable.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "tests/sdk/ads/core/AdsFixture.h"

namespace korvel::testing {
namespace {

// Builds nothing by itself: the tests choose their own networks, and some must store a preference
// or install assets before the controller wakes.
class AdsConfiguration : public AdsFixture {};

TEST_F(AdsConfiguration, RulesTextFilesEveryNameAndUpdatesOnlyTheFirst) {
    build();
    auto& rules = ads().rules();
    // One key may list several names separated by commas, and each gets a rule of its own: this
    // text files full_a and full_b with flag 0 and a limit of 4.
    rules.parserConfigAdsPlacement(R"({"full_a,full_b":{"flag":0,"num":3.5,"type_ad":"2"},",,":{"flag":9}})");
    ASSERT_NE(rules.find("full_b"), nullptr);
    EXPECT_EQ(rules.find("full_a")->flagShow, 0);
    EXPECT_EQ(rules.find("full_a")->maxShow, 4) << "halves round to the even neighbour";
    EXPECT_EQ(rules.find("full_b")->maxShow, 4);
    EXPECT_EQ(rules.find("full_b")->typeAd, 0) << "copies lose typeAd";
    EXPECT_EQ(rules.size(), 2u) << "a name of commas only is skipped";
    rules.find("full_a")->countshow = 5;
    // Both names exist by now, so only the first one listed is updated: full_a goes to flag 1
    // while full_b stays at 0.
    rules.parserConfigAdsPlacement(R"({"full_a,full_b":{"flag":1}})");
    EXPECT_EQ(rules.find("full_a")->flagShow, 1);
    EXPECT_EQ(rules.find("full_b")->flagShow, 0);
    EXPECT_EQ(rules.find("full_a")->countshow, 5) << "parsing keeps the counters";
}

// Entries are taken in text order and nothing is rolled back: a_1 stays, a_2 is filed but keeps
// its default flag of 2, and a_3 is never reached. The value 4294967296 is 2^32, one more than 32
// bits can hold.
TEST_F(AdsConfiguration, ABadRulesValueStopsTheParseThere) {
    build();
    auto& rules = ads().rules();
    rules.parserConfigAdsPlacement(R"({"a_1":{"flag":1},"a_2":{"flag":4294967296},"a_3":{"flag":1}})");
    EXPECT_NE(rules.find("a_1"), nullptr);
    EXPECT_EQ(rules.find("a_2")->flagShow, 2) << "filed, then the number outside 32 bits stops the parse";
    EXPECT_EQ(rules.find("a_3"), nullptr);
    rules.parserConfigAdsPlacement(R"(["not an object"])");
    rules.parserConfigAdsPlacement(R"({"a_4":null})");
    EXPECT_EQ(rules.find("a_4"), nullptr);
    // For an unknown name the default decides: -1 yields no rule, while 3 yields one with that
    // flag.
    EXPECT_EQ(rules.getCfAdsPlacement("a_5", -1), nullptr);
    EXPECT_EQ(rules.getCfAdsPlacement("a_5", 3)->flagShow, 3);
}

TEST_F(AdsConfiguration, TheStoredRulesTextComesFirst) {
    PlayerPrefsBase::Instance().setString("cf_ads_placement", R"({"bn_shop":{"flag":0}})");
    start();
    ASSERT_NE(ads().rules().find("bn_shop"), nullptr);
    EXPECT_EQ(ads().rules().find("bn_shop")->flagShow, 0);
}

TEST_F(AdsConfiguration, TheShippedRulesAssetServesWhenNothingIsStored) {
    Assets shipped(Assets::findRoot({}, std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"));
    Services::install({.settings = &settings, .assets = &shipped, .dataFolder = &data, .http = http});
    start();
    for (const char* name : {"full_win", "gift_default", "bn_menu", "cl_win_lose1", "nt_main"}) {
        const auto* rule = ads().rules().find(name);
        ASSERT_NE(rule, nullptr) << name;
        EXPECT_GT(rule->flagShow, 0) << name;
    }
    EXPECT_EQ(ads().rules().find("full_win")->flagShow, 1) << "interstitials keep the configured walk";
    // Services holds the address of the local asset set, so the services are installed anew before
    // that set goes out of scope.
    installServices();
}

// Only AdMob is built, so 3 has no adapter and drops out, while 20, 24 and 25 stay as AdMob's
// variants as long as it is enabled. A list that ends up empty becomes {0}, even with AdMob
// disabled.
TEST_F(AdsConfiguration, ListsKeepEnabledAdaptersAndTheirVariants) {
    const struct {
        std::vector<int> circle;
        bool admobEnabled;
        std::vector<int> expected;
    } cases[] = {
        {{3, 20, 70}, true, {20}}, {{3, 20, 70}, false, {0}}, {{24, 25, 0, 1}, true, {24, 25, 0}}, {{}, true, {0}}};
    for (const auto& c : cases) {
        build({true, false, false});
        admob->isEnable(c.admobEnabled);
        ads().editConfig().fullStepShowCircle = c.circle;
        ads().lists().initListFull();
        EXPECT_EQ(ads().currConfig().fullStepShowCircle, c.expected);
        // The next round builds another root of the same name, so the old one is destroyed and a
        // frame is run first.
        Object::destroy(Object::find("AdsRoot"));
        frame();
    }
}

// The same 20 that the second-unit list keeps is dropped from the rewarded list, which takes no
// variants. Entry 10 drops out because the lower adapter, which has that type, is not built.
TEST_F(AdsConfiguration, RewardedAndSecondUnitListsFilterByTheirOwnRules) {
    build({true, true, false});
    auto& config = ads().editConfig();
    config.giftStepShowCircle = {20, 30, 8};
    config.full2StepShowCircle = {20, 21, 61, 10, 70};
    ads().lists().initListGift();
    ads().lists().initListFull2();
    EXPECT_EQ(config.giftStepShowCircle, std::vector{3}) << "no variants: refilled with the type-3 adapter";
    EXPECT_EQ(config.full2StepShowCircle, (std::vector{20, 21}));
}

// The last resort ignores the enabled flag: with an empty list and no other adapter, the disabled
// one is still used rather than none.
TEST_F(AdsConfiguration, ABannerListWithOnlyTheDisabledAdMobAdapterUsesIt) {
    build({false, false, false});
    auto object = Object::create("legacy");
    auto& legacy = object->add<ScriptedAdapter>("legacy", 0);
    legacy.isEnable(false);
    ads().setAdapter(AdsHelper::AdapterSlot::Admob, &legacy);
    ads().editConfig().bnStepShowCircle = {};
    ads().lists().initListBN();
    ASSERT_EQ(ads().lists().listStepShowBNCircle.size(), 1u);
    EXPECT_EQ(ads().lists().listStepShowBNCircle[0].tryGet(), &legacy);
}

TEST_F(AdsConfiguration, TheHubTimesLoadsAndSendsTheSplashEvents) {
    build();
    AdsHelper::onAdLoad("full_splash", "native_full", "", "admob");
    clock.advance(1.0);
    AdsHelper::onAdLoad("full_splash", "native_full", "", "admob");
    ads().setIsNtfullNewId(1);
    AdsHelper::onAdLoadResult("full_splash", "native_full", "", "admob", "", true);
    EXPECT_EQ(events("splash_load_native_full_1_1_0_t"), 1);
    // The result uses up the start time kept for this load, although the load was announced twice.
    EXPECT_TRUE(ads().hub().dicforTimeLoad.empty());
    AdsHelper::onAdShowEnd("full_splash_2", "interstitial", "admob", "", "x", true, "");
    EXPECT_EQ(analytics->queuedEvents().size(), 1u) << "only the exact splash placement sends events";
    AdsHelper::onAdImpresstion("full_splash", "", "interstitial", "admob", "", 0.1f, 100);
    EXPECT_EQ(events("splash_imp_interstitial_1"), 1);
    EXPECT_EQ(TrackingHub::builtInId("ca-app-pub-1234"), 0);
}

TEST_F(AdsConfiguration, OnlyTheAdMobInterstitialsBuiltInIdCountsAsBuiltIn) {
    // The ad-unit id of each built-in entry of a kind: the text after the entry's last ",".
    const auto idsOf = [](AdKind kind) {
        std::vector<std::string> ids;
        // For an entry without a comma rfind gives npos, and npos + 1 wraps to 0, so the whole
        // entry is taken as the id.
        for (const auto& row : kAdmobKindRows)
            if (row.kind == kind)
                for (const auto& entry : split(row.builtIn, '#')) ids.push_back(entry.substr(entry.rfind(',') + 1));
        return ids;
    };
    const auto interstitial = idsOf(AdKind::Full);
    // Fixing the count also keeps the loop below from passing on an empty list.
    ASSERT_EQ(interstitial.size(), 2u);
    for (const auto& id : interstitial) EXPECT_EQ(TrackingHub::builtInId(id), 1) << id;
    for (const auto kind : {AdKind::NtFull, AdKind::NtIcFull, AdKind::Gift})
        for (const auto& id : idsOf(kind)) EXPECT_EQ(TrackingHub::builtInId(id), 0) << id;
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdsConfiguration, ANewConfigurationChangesThePacingAtOnce) {
    start({true, true, false}, [](AdsHelper& helper) { helper.editConfig().full2TypeShow = 0; });
    iron->load(ScriptedAdapter::Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr));
    iron->finish({AD_State::AD_CLOSE});
    runFor(11.0);
    // An ad is loaded again, so the refusal that follows comes from the interval and not from a
    // missing ad: 11 s have passed and 30 s are needed.
    iron->load(ScriptedAdapter::Slot::Full);
    EXPECT_FALSE(showFull("win", nullptr)) << "30 s by default";
    // The new interval of 10,000 ms is shorter than the 11 s already passed. The clock does not
    // move between the two attempts, so only the configuration can turn the refusal into a show.
    ads().editConfig().fullDeltatime = 10'000;
    ads().editConfig().maskAdsStatus = 14;
    ads().configWithRegion(true);
    EXPECT_TRUE(showFull("win", nullptr));
    EXPECT_EQ(admob->count("hideBanner"), 1) << "banners switched off go at once";
}

} // namespace
} // namespace korvel::testing
