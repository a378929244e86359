/*
 * Checks the static helpers of SdkUtil for time, screen, memory and amounts against worked values.
 * The helpers read the clock and the platform object that the fixture installs, so a test steers
 * them by changing sdk.device or the clock before the call. A new fixture is built for each test,
 * so these changes end with it.
 */
#include "sdk/core/SdkUtil.h"

#include "tests/sdk/core/SdkFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

namespace korvel {
namespace {

using SdkUtilities = testing::SdkFixture;

// 1'700'000'000 seconds is 2023-11-14 22:13:20 UTC, and the same instant in milliseconds must give
// an equal date. The way back yields milliseconds even for a date that came from seconds.
TEST_F(SdkUtilities, TimestampsAboveATrillionAreMilliseconds) {
    const SdkDateTime fromSeconds = SdkUtil::timeStamp2DateTime(1'700'000'000);
    EXPECT_EQ(fromSeconds, SdkUtil::timeStamp2DateTime(1'700'000'000'000));
    EXPECT_EQ(fromSeconds.year, 2023);
    EXPECT_EQ(fromSeconds.month, 11);
    EXPECT_EQ(fromSeconds.day, 14);
    EXPECT_EQ(SdkUtil::toTimestamp(fromSeconds), 1'700'000'000'000);
    clock.setUnixMillis(1'767'000'000'123);
    EXPECT_EQ(SdkUtil::CurrentTimeMilis(), 1'767'000'000'123);
}

TEST_F(SdkUtilities, DayDifferencesCountEveryYearAs365Days) {
    const std::int64_t march2 = 1'709'337'600; // 2024-03-02, seconds
    const std::int64_t march1 = 1'709'251'200;
    const std::int64_t newYear = 1'735'689'600'000; // 2025-01-01, milliseconds
    const std::int64_t newYearsEve = 1'735'603'200'000;
    EXPECT_EQ(SdkUtil::SubDay(march2, march1), 1);
    // Year times 365 plus the day of the year gives 2025 * 365 + 1 and 2024 * 365 + 366, which are
    // equal, so these neighbouring days are 0 apart.
    EXPECT_EQ(SdkUtil::SubDay(newYear, newYearsEve), 0); // 2024 had 366 days
    EXPECT_EQ(SdkUtil::int2TimeString(3 * 3600 + 4 * 60 + 5), "3:04:05");
}

// Long side over short side is 1.33, 1.78 and 1.53 for the first three sizes, so the fold limit
// lies between 1.33 and 1.53 and the tablet limit between 1.53 and 1.78. A width of 0 must answer
// false, and turning the screen changes nothing.
TEST_F(SdkUtilities, TabletShapesFollowTheRatioOfTheSides) {
    const struct {
        int width, height;
        bool tablet, fold;
    } cases[] = {{1536, 2048, true, true},
                 {1080, 1920, false, false},
                 {1200, 1840, true, false},
                 {0, 1920, false, false},
                 {2048, 1536, true, true}};
    for (const auto& c : cases) {
        sdk.device.screenWidth = c.width;
        sdk.device.screenHeight = c.height;
        EXPECT_EQ(SdkUtil::isiPad(), c.tablet) << c.width << "x" << c.height;
        EXPECT_EQ(SdkUtil::isFold(), c.fold) << c.width << "x" << c.height;
    }
}

TEST_F(SdkUtilities, TheDeviceFactsDecideStrengthDensityAndBannerSizes) {
    const struct { float dpi, screen; } densities[] = {{0, 264}, {-3, 264}, {0.5f, 0.75f}, {420, 420}};
    for (const auto& [dpi, screen] : densities) {
        sdk.device.dpi = dpi;
        EXPECT_FLOAT_EQ(SdkUtil::ScreenDpi(), screen) << dpi;
    }
    EXPECT_TRUE(logged("korvelsdk: Android dpi=0"));
    EXPECT_TRUE(logged("korvelsdk: screen dpi=264"));
    // 320 is twice Android's baseline of 160 dpi, so 50 units become 100 pixels.
    sdk.device.dpi = 320;
    EXPECT_FLOAT_EQ(SdkUtil::GetSizeBanner(50), 100);
    EXPECT_FLOAT_EQ(SdkUtil::getHeightBanner(), 120);
    sdk.device.memoryMB = 4000;
    EXPECT_TRUE(SdkUtil::isDevicesStrong());
    sdk.device.memoryMB = 3999;
    EXPECT_FALSE(SdkUtil::isDevicesStrong());
}

TEST_F(SdkUtilities, AResolutionIsAShareOfTheFirstReadScreen) {
    std::vector<std::tuple<int, int, bool>> asked;
    sdk.setScreenResolution = [&](int w, int h, bool full) { asked.emplace_back(w, h, full); };
    SdkUtil::setScreenResolution(50);
    sdk.device.screenWidth = 720; // the size read first stays the base
    // 75 percent of 1080 x 1920 is 810 x 1440; taken from the new width of 720, the first number
    // would be 540.
    SdkUtil::setScreenResolution(75);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_tuple(540, 960, true));
    EXPECT_EQ(asked[1], std::make_tuple(810, 1440, true));
    EXPECT_EQ(SdkUtil::ScreenOriginSize(), std::make_pair(1080, 1920));
}

TEST_F(SdkUtilities, AmountsAreGroupedOrShortened) {
    EXPECT_EQ(SdkUtil::converMoney(1'234'567), "1.234.567");
    EXPECT_EQ(SdkUtil::converMoney(999), "999");
    // The magnitude of LLONG_MIN does not fit a signed 64-bit value, so negating it before
    // grouping would overflow.
    EXPECT_EQ(SdkUtil::converMoney(LLONG_MIN), "-9.223.372.036.854.775.808");
    EXPECT_EQ(SdkUtil::formatNumber(1000), "1.000");
    EXPECT_EQ(SdkUtil::converMoneyK(1'234'567), "1.234");
    EXPECT_EQ(SdkUtil::converMoneyK(999), "999");
    const struct {
        std::int64_t money;
        const char* text;
    } shortened[] = {{9999, "9999"},    {12345, "12K"},    {999999, "999K"},
                     {1'000'000, "1M"}, {1'500'000, "1M"}, {3'000'000'000, "3B"}};
    // Units are cut, not rounded: 999999 stays 999K and 1'500'000 is 1M.
    for (const auto& [money, text] : shortened) EXPECT_EQ(SdkUtil::convertMoneyToString(money), text) << money;
    EXPECT_EQ(SdkUtil::getMoney(12345), "12,345");
    EXPECT_EQ(SdkUtil::getMoney(5000), "5,000");
    EXPECT_EQ(SdkUtil::getMoney(1'000'000), "1,000,000");
    EXPECT_EQ(SdkUtil::getMoney(0), "");
}

} // namespace
} // namespace korvel
