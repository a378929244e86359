#pragma once
// The default eCPM of native full-screen ads by country.

#include <string_view>

namespace korvel {

class AdsFbEcpmDF {
public:
    /// The answer for a country that is not listed.
    static constexpr float kUnlisted = 0.8f;

    [[nodiscard]] static float getDefault(std::string_view countryCode);
};

} // namespace korvel
