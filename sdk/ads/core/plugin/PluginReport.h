#pragma once
// What an ad plugin reports to its listener, carried from the plugin's thread to the adapter. One shape serves every
// plugin: a report fills what its listener method gives and leaves the rest empty; values pass unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvel {

/// One outcome of an ad kind, as every plugin reports them. Banner kinds call Showed and Dismissed "Open" and "Close".
enum class PluginOutcome {
    Loaded,
    LoadFail,
    FailedToShow,
    Showed,
    Impression,
    Click,
    Dismissed,
    Reward,
    Paid,
    FinishShow
};
inline constexpr std::size_t kPluginOutcomes = 10;

struct PluginReport {
    std::string placement, adsId, adnet, err;
    // Paid reports in micro-units of a currency.
    int precisionType = 0;
    std::string currencyCode;
    std::int64_t valueMicros = 0;
    // Paid reports as a revenue value, with the plugin's format and placement words.
    double value = 0;
    std::string format, adPlacement, netPlacement;
};

} // namespace korvel
