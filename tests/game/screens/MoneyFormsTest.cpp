/*
 * Fixes how the two money formatters shorten numbers, with values on both sides of each limit.
 */
#include "game/screens/MoneyForms.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Digits are cut, not rounded: 123'456'789 gives 123.4M. A zero decimal is dropped for millions
// but kept for billions, so 1'000'000'000 reads 1.0B.
TEST(MoneyForms, GoldCounterShortensMillionsAndBillions) {
    const struct {
        int number;
        const char* shown;
    } cases[] = {{99'999'999, "99999999"}, {100'000'000, "100M"},   {100'099'999, "100M"},   {123'456'789, "123.4M"},
                 {999'999'999, "999.9M"},  {1'000'000'000, "1.0B"}, {2'147'483'647, "2.1B"}, {-5, "-5"}};
    for (const auto& [number, shown] : cases) EXPECT_EQ(goldForm(number), shown) << number;
}

// Cutting keeps 999'999 at 999.9k instead of 1000k. Negative numbers are never shortened.
TEST(MoneyForms, LeaderboardShortensFromAThousand) {
    const struct {
        int number;
        const char* shown;
    } cases[] = {{999, "999"},        {1'000, "1k"},           {1'099, "1k"},
                 {1'100, "1.1k"},     {999'999, "999.9k"},     {1'000'000, "1m"},
                 {1'250'000, "1.2m"}, {1'000'000'000, "1.0b"}, {2'147'483'647, "2.1b"},
                 {-1, "-1"},          {-50'000, "-50000"}};
    for (const auto& [number, shown] : cases) EXPECT_EQ(rankForm(number), shown) << number;
}

} // namespace
} // namespace velmora
