/*
 * Pins the eCPM table: 120 distinct country codes, a lookup that ignores case, 0.8 for an unlisted
 * code, and two arrays that run in parallel.
 */
#include "sdk/ads/networks/AdsFbEcpmDF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

TEST(FbEcpmTable, EveryCountryOnceAnyCaseAndTheUnlistedDefault) {
    const std::set<std::string_view> codes(AdsFbEcpmDF::ecpmCountry.begin(), AdsFbEcpmDF::ecpmCountry.end());
    EXPECT_EQ(codes.size(), 120u) << "each code once";
    const struct {
        std::string_view code;
        float value;
    } cases[] = {{"us", 29.91f}, {"US", 29.91f}, {"de", 45.24f}, {"in", 0.81f}, {"sg", 16.22f},
                 {"ru", 0.0f},   {"ir", 0.0f},   {"zz", 0.8f},   {"", 0.8f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AdsFbEcpmDF::getDefault(c.code), c.value) << c.code;
    // The position of the largest value indexes the codes, so an entry added to one array alone
    // ahead of it breaks the pairing.
    const auto largest = std::max_element(AdsFbEcpmDF::ecmpValue.begin(), AdsFbEcpmDF::ecmpValue.end());
    EXPECT_EQ(AdsFbEcpmDF::ecpmCountry[static_cast<std::size_t>(largest - AdsFbEcpmDF::ecmpValue.begin())], "no");
    EXPECT_EQ(std::count(AdsFbEcpmDF::ecmpValue.begin(), AdsFbEcpmDF::ecmpValue.end(), 0.0f), 3);
}

} // namespace
} // namespace korvel
