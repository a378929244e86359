/*
 * Gives ad states printable names and adds name prefixes without doubling them.
 */
#include "sdk/ads/core/AdTypes.h"

#include <array>

namespace korvel {

std::string_view stateName(AD_State state) {
    // Indexed by the enum's numeric value, so the order here must match AD_State.
    static constexpr std::array<std::string_view, 14> kNames = {
        "AD_NONE",         "AD_LOAD_FAIL",   "AD_LOAD_OK",   "AD_LOAD_OK_WAIT", "AD_SHOW_FAIL",       "AD_SHOW",
        "AD_SHOW_MISS_CB", "AD_REWARD_FAIL", "AD_REWARD_OK", "AD_CLOSE",        "AD_LOAD_FROM_EXIST", "AD_SHOW_FAIL2",
        "AD_SHOW2",        "AD_CLOSE2"};
    // A negative state becomes a huge index and so yields "AD_UNKNOWN".
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "AD_UNKNOWN";
}

std::string withPrefix(std::string_view name, std::string_view prefix) {
    if (name.starts_with(prefix)) return std::string(name);
    return std::string(prefix) + std::string(name);
}

} // namespace korvel
