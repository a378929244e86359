#include "tests/sdk/services/ServicesFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace korvel::testing {
namespace {

using ::testing::ElementsAre;

class RevenueTest : public ServicesFixture {
protected:
    // Starting the services may send events of its own, so the record is cleared last and a test
    // sees only what it causes.
    void SetUp() override {
        startServices();
        runFor(0.5);
        analytics.clear();
    }
    // Leaves out "ad_impression", which accompanies paid values, so the threshold tests can
    // compare the remaining names in the order sent.
    std::vector<std::string> events() {
        std::vector<std::string> names;
        for (const auto& name : analytics.serviceNames())
            if (name != "ad_impression") names.push_back(name);
        return names;
    }
};

TEST_F(RevenueTest, AdmobValueIsTruncatedMicrosOverTheDivisor) {
    FIRhelper::perPostAdVa = 50;
    FIRhelper::logEventAdsPaidAdmob("full_default", "interstitial", "admob", "unit", 12345, 12345, "USD");
    ASSERT_EQ(attribution.revenue().size(), 1u);
    // Half of 12,345 micros is 6,172.5; the fraction is cut off before dividing by 1e9, so
    // rounding up to 6,173 would fail.
    EXPECT_DOUBLE_EQ(attribution.revenue()[0].revenue, 6172.0 / 1e9);
    EXPECT_EQ(attribution.revenue()[0].mediationNetwork, 1u);
    const auto sent = analytics.sent();
    const auto impression =
        std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.name == "ad_impression"; });
    ASSERT_NE(impression, sent.end());
    EXPECT_EQ(impression->params[0], (AnalyticsParam{"ad_platform", std::string("admob")}));
    EXPECT_EQ(impression->params[4], (AnalyticsParam{"value", 6172.0 / 1e9}));
}

TEST_F(RevenueTest, AHugePaidValueIsScaledWithoutOverflowing) {
    // The paid value comes from the plugin and the share from remote configuration; their product may not fit.
    constexpr std::int64_t kMicros = std::numeric_limits<std::int64_t>::max() / 10;
    FIRhelper::perPostAdVa = 100;
    FIRhelper::logEventAdsPaidAdmob("p", "banner", "admob", "unit", kMicros, kMicros, "USD");
    // With this share even the scaled result is too large, so the largest 64-bit value is expected
    // in its place.
    FIRhelper::perPostAdVa = std::numeric_limits<int>::max();
    FIRhelper::logEventAdsPaidAdmob("p", "banner", "admob", "unit", kMicros, kMicros, "USD");
    ASSERT_EQ(attribution.revenue().size(), 2u);
    EXPECT_DOUBLE_EQ(attribution.revenue()[0].revenue, static_cast<double>(kMicros) / 1e9);
    EXPECT_DOUBLE_EQ(attribution.revenue()[1].revenue,
                     static_cast<double>(std::numeric_limits<std::int64_t>::max()) / 1e9);
}

TEST_F(RevenueTest, ADivisorOfZeroCountsAsTheDefaultInsteadOfPoisoningTheSums) {
    FIRhelper::AdmobRevenewDivide = 0;
    FIRhelper::logEventAdsPaidAdmob("p", "banner", "admob", "unit", 1000, 1000, "USD");
    EXPECT_TRUE(std::isfinite(prefs().getFloat("mem_tcpa_ltv_top", -1)));
    EXPECT_TRUE(std::isfinite(prefs().getFloat("mem_paid_admob_ltv", -1)));
    // 1,000 micros over the default divisor of 1e9 give 1e-6. This check also shows that the sum
    // was written, since the fallback -1 is finite and would pass the line above.
    EXPECT_NEAR(prefs().getFloat("mem_paid_admob_ltv", -1), 1e-6f, 1e-9f);
}

TEST_F(RevenueTest, TheDailySumFiresAtItsThresholdAndStartsAgain) {
    FIRhelper::ValueDailyAdRevenew = 0.004f;
    FIRhelper::IdxTier = 2;
    // The threshold applies to the sum over all mediations: 0.002 + 0.001 + 0.0005 = 0.0035 stays
    // below 0.004, and another 0.002 makes 0.0055 and fires. Tier index 2 appears as suffix 3, and
    // all four sums return to zero.
    prefs().setFloat("mem_paid_admob_ltv", 0.002f);
    prefs().setFloat("mem_paid_max_ltv", 0.001f);
    FIRhelper::logEventAdsPaidMax("p", "REWARDED", "applovin", "unit", 0.0005, "id", "us");
    EXPECT_TRUE(events().empty());
    EXPECT_NEAR(prefs().getFloat("mem_paid_max_ltv"), 0.0015f, 1e-7f);
    FIRhelper::logEventAdsPaidMax("p", "REWARDED", "applovin", "unit", 0.002, "id", "us");
    EXPECT_THAT(events(), ElementsAre("Daily_Ads_Revenue", "Daily_Ads_Revenue_3"));
    for (const char* key : {"mem_paid_admob_ltv", "mem_paid_fb_ltv", "mem_paid_max_ltv", "mem_paid_iron_ltv"})
        EXPECT_EQ(prefs().getFloat(key, -1), 0) << key;
}

TEST_F(RevenueTest, LifetimeThresholdsFireOnceEachLowestFirst) {
    // One payment takes the total from 0.05 to 0.20 and crosses three thresholds at once, so each
    // event must be sent, not just the highest.
    prefs().setFloat("mem_tcpa_ltv_top", 0.05f);
    FIRhelper::logEventAdsPaidIron("p", "Rewarded", "ironSource", "unit", 0.15, "us");
    EXPECT_THAT(events(), ElementsAre("Daily_Ads_Revenue", "Daily_Ads_Revenue_2", "AdLTV_OnDay_Top40Peercent",
                                      "AdLTV_OnDay_Top30Peercent", "AdLTV_OnDay_Top20Peercent"));
    // Only the three lifetime events go to attribution; the daily ones stay in analytics.
    ASSERT_EQ(attribution.events().size(), 3u);
    EXPECT_EQ(attribution.events()[0].first, "AdLTV_OnDay_Top40Peercent");
}

TEST_F(RevenueTest, AdmobSourcesOfOtherMediationsAlsoReportAsAdmob) {
    FIRhelper::isLogAdmobRevenueAppsFlyerinMe = 1;
    FIRhelper::logEventAdsPaidMax("p", "banner", "Google AdMob", "unit", 0.001, "id", "us");
    FIRhelper::logEventAdsPaidMax("p", "banner", "Unity Ads", "unit", 0.001, "id", "us");
    // The first payment gives two records, network 3 and then 1, because its source is AdMob; the
    // Unity one gives only network 3.
    ASSERT_EQ(attribution.revenue().size(), 3u);
    EXPECT_EQ(attribution.revenue()[0].mediationNetwork, 3u);
    EXPECT_EQ(attribution.revenue()[1].mediationNetwork, 1u);
    EXPECT_EQ(attribution.revenue()[2].mediationNetwork, 3u);
}

TEST_F(RevenueTest, CountryTiersAndNames) {
    const std::pair<const char*, int> tiers[] = {{"us", 0}, {"vn", 2}, {"be", 1}, {"", 0}};
    for (const auto& [country, tier] : tiers) {
        // Writes the shared IdxTier. The last row expects 0 right after "be" has set 1, so the
        // tier may not simply be left as it was.
        FIRhelper::checkGroupTier(country);
        EXPECT_EQ(FIRhelper::IdxTier, tier) << country;
    }
    const std::pair<int, const char*> formats[] = {
        {0, "banner"}, {9, "native_full"}, {12, "native_custome"}, {13, "unknow_13"}};
    for (const auto& [code, name] : formats) EXPECT_EQ(FIRhelper::getAdformatAdmob(code), name);
    EXPECT_EQ(FIRhelper::getAdsourceAdmob(std::nullopt), "adsource_null");
    EXPECT_EQ(FIRhelper::getAdsourceAdmob(std::string("Liftoff Monetize")), "liftoff monetize");
    // The same source name is only lowercased for AdMob but mapped to "vungle" for Max, so the two
    // functions are not interchangeable.
    EXPECT_EQ(FIRhelper::getAdsourceMax(std::string("Liftoff Monetize")), "vungle");
    EXPECT_EQ(FIRhelper::getAdsourceMax(std::string("BIGO Ads")), "bigo");
    EXPECT_EQ(FIRhelper::getAdsourceAdmob(std::string("Google Ad Manager")), "gam");
}

} // namespace
} // namespace korvel::testing
