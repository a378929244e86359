/*
 * Checks how attribution answers and deep links become the stored media source and campaign, and
 * what is passed on to analytics, the event log and the attribution service. Conversion data
 * enters either through the service, followed by some run time, or by a direct call to the
 * handler. Results are read back from the preferences under their raw keys and from the recorded
 * events.
 */
#include "tests/sdk/services/ServicesFixture.h"

#include "platform/core/Encoding.h"
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace korvel::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

class AttributionTest : public ServicesFixture {
protected:
    void SetUp() override {
        // The service gets no answer of its own, so the only conversion data is what a test sends.
        attribution.setConversion(std::nullopt);
        startServices();
        runFor(1.5); // the service starts 1 s after the object
    }
    AppsFlyerHelperScript& af() { return *AppsFlyerHelperScript::Instance; }
};

TEST_F(AttributionTest, ConversionDataBecomesTheSourceAndCampaignAndReachesTheEventLogOnce) {
    attribution.sendConversion(R"({"media_source":"Facebook Ads","campaign":"Summer_Run","af_status":"Organic"})");
    runFor(0.5);
    // Preferences hold the names in lower case with spaces kept, while event names turn spaces
    // into underscores.
    EXPECT_EQ(prefs().getString("mem_af_media_source"), "facebook ads");
    EXPECT_EQ(prefs().getString("mem_af_media_campain"), "summer_run");
    EXPECT_THAT(analytics.serviceNames(), Contains("af_source_facebook_ads"));
    EXPECT_THAT(analytics.serviceNames(), Contains("af_cam_summer_run"));
    EXPECT_TRUE(af().isGetData);
    EXPECT_TRUE(af().checkSameSource(std::string("fb"))); // stored in lower case, compared without case
    // A second answer must not add another entry to the event log, so the count below stays at
    // one.
    attribution.sendConversion(R"({"media_source":"applovin_int"})");
    runFor(0.5);
    const auto sent = eventLog.received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, "AdsMaxConversionData");
    // The log keeps the original case, and each key carries a trailing space that belongs to the
    // expected format.
    EXPECT_EQ(sent[0].body, R"({"media_source ":"Facebook Ads","campaign ":"Summer_Run","af_status ":"Organic"})");
}

TEST_F(AttributionTest, OutsideTextsCannotChangeTheLogBodyOrItsRetryLine) {
    // In this raw literal the backslashes are JSON escapes, so the key holds a quote and the value
    // holds a quote, semicolons and a line break.
    attribution.sendConversion(R"({"k\"ey":"a\"b;s;c\nd","n":5,"z":null})");
    runFor(0.5);
    const auto sent = eventLog.received();
    ASSERT_EQ(sent.size(), 1u);
    const auto body = parseJson(sent[0].body);
    ASSERT_TRUE(body && body->asObject()) << sent[0].body;
    EXPECT_EQ(*body->find("k\"ey ")->asString(), "a\"b;s;c\nd");
    EXPECT_EQ(*body->find("n ")->asString(), "5");
    // The value still parses back with its semicolons, but the raw body must not contain this
    // sequence, as it could be taken for a field boundary in the retry line.
    EXPECT_EQ(sent[0].body.find(";s;"), std::string::npos);
}

TEST_F(AttributionTest, ValuesThatAreNotTextsGoToTheLogInTheirTextForm) {
    attribution.sendConversion(R"({"is_first_launch":true,"click_time":null,"cost":0.5,"n":3})");
    runFor(0.5);
    const auto sent = eventLog.received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"is_first_launch ":"True","click_time ":"","cost ":"0.5","n ":"3"})");
}

TEST_F(AttributionTest, UnknownValuesAndBadDataChangeNothing) {
    // The bad inputs are an unknown campaign, an array, text that is not JSON, a number as
    // campaign and no text. The value set here shows that none of them overwrites or clears what
    // was stored.
    prefs().setString("mem_af_media_campain", "kept");
    for (const char* data : {R"({"campaign":"UNKNOWN_x"})", "[1,2]", "not json", R"({"campaign":7})", ""})
        af().onConversionDataSuccess(data);
    EXPECT_EQ(prefs().getString("mem_af_media_campain"), "kept");
    EXPECT_THAT(analytics.serviceNames(), Not(Contains(::testing::StartsWith("af_cam_"))));
}

TEST_F(AttributionTest, LongNamesAreCutByCharacters) {
    af().onConversionDataSuccess(R"({"campaign":"abcdefghijklmnopqrstuvwxyz0123"})");
    // The campaign is cut to 25 characters, a to y, behind the 7 of the prefix.
    EXPECT_THAT(analytics.serviceNames(), Contains("af_cam_abcdefghijklmnopqrstuvwxy"));
    const std::string campaign = "DeepLink_ir_0123456789012345678901234567";
    af().OnDeepLink({DeepLinkStatus::Found, {{"deep_link_value", campaign}}});
    // Here the limit covers the whole name: 8 characters of prefix leave 30 of the campaign's 40.
    // The preference keeps all 40.
    const std::string expected = std::string("af_depl_" + campaign).substr(0, 38);
    EXPECT_THAT(analytics.serviceNames(), Contains(expected));
    EXPECT_EQ(prefs().getString("mem_af_media_campain"), campaign); // the deep link keeps its case
}

TEST_F(AttributionTest, DeepLinksNameTheirSourceByShortCode) {
    af().OnDeepLink({DeepLinkStatus::Found, {{"deep_link_value", "abc_def_ir_x"}}});
    EXPECT_EQ(prefs().getString("mem_af_media_source"), "ironsource_int");
    EXPECT_TRUE(af().checkSameSource(std::string("ir")));
    EXPECT_FALSE(af().checkSameSource(std::string("zz")));
    // Neither a found link with the bare value abc nor a link reported as not found may replace
    // the campaign.
    prefs().setString("mem_af_media_campain", "same");
    af().OnDeepLink({DeepLinkStatus::Found, {{"deep_link_value", "abc"}}});
    af().OnDeepLink({DeepLinkStatus::NotFound, {{"deep_link_value", "abcdef"}}});
    EXPECT_EQ(prefs().getString("mem_af_media_campain"), "same");
    // Entries are split at semicolons, and each into code and source name at the comma. The
    // malformed ones do not keep zz, unknown a few lines above, from being learned.
    af().mapNewMediaSource("zz,zeta_int;bad;ir,iron_new;,x");
    prefs().setString("mem_af_media_source", "zeta_int");
    EXPECT_TRUE(af().checkSameSource(std::string("zz")));
}

TEST_F(AttributionTest, LevelMilestonesFollowTheGameRules) {
    // Each rule is a level range and a step: 5 and 100 match the first, 150, 200 and 600 the
    // second. Level 1 passes too, though it is no multiple of 5. The last rule has no upper end,
    // so 800 matches and 750 does not.
    const char* rules = "1-100:5,150-600:50,700:100";
    for (const int level : {1, 5, 100, 150, 200, 600, 700, 800})
        EXPECT_TRUE(AppsFlyerHelperScript::isMatchRules(level, std::string(rules))) << level;
    for (const int level : {2, 101, 149, 601, 750})
        EXPECT_FALSE(AppsFlyerHelperScript::isMatchRules(level, std::string(rules))) << level;
    EXPECT_FALSE(AppsFlyerHelperScript::isMatchRules(5, std::nullopt));
    AppsFlyerHelperScript::logLevelAchieve(5, rules);
    // One call sends two events. The second has the level padded to four digits in its name, while
    // its parameter stays a plain 5.
    ASSERT_EQ(attribution.events().size(), 2u);
    EXPECT_EQ(attribution.events()[1].first, "Level_success_0005");
    EXPECT_EQ(attribution.events()[1].second, (AttributionTexts{{"af_level", "5"}}));
}

TEST_F(AttributionTest, RevenueReportsPassOnlyTheirOwnMediations) {
    AppsFlyerHelperScript::logAdRevenue("p", AFMediationNetwork::Yandex, "src", "banner", "unit", "", 1.0, "USD");
    AppsFlyerHelperScript::logAdRevenue("p", AFMediationNetwork::Custom, "src", "banner", "unit", "vn", 1.0, "USD");
    ASSERT_EQ(attribution.revenue().size(), 2u);
    EXPECT_EQ(attribution.revenue()[0].mediationNetwork, 1u);
    // Without a country the report has three extras; when one is given, it is added as the last
    // pair.
    EXPECT_EQ(attribution.revenue()[0].extra.size(), 3u);
    EXPECT_EQ(attribution.revenue()[1].mediationNetwork, 13u);
    EXPECT_EQ(attribution.revenue()[1].extra.back(), (std::pair<std::string, std::string>{"country", "vn"}));
}

} // namespace
} // namespace korvel::testing
