#pragma once
// The default eCPM of native full-screen ads by country, in US dollars per thousand impressions: what the revenue
// estimate uses until the first paid report of the current session's native ads.

#include <array>
#include <string_view>

namespace korvel {

class AdsFbEcpmDF {
public:
    /// The answer for a country that is not listed.
    static constexpr float kUnlisted = 0.8f;
    static constexpr std::size_t kCountries = 120;

    /// The value of a two-letter country code in any case; kUnlisted for one not listed.
    [[nodiscard]] static float getDefault(std::string_view countryCode);

    /// Two parallel lists in the table's order: the countries and their values.
    static const std::array<std::string_view, kCountries> ecpmCountry;
    static const std::array<float, kCountries> ecmpValue;
};

} // namespace korvel
