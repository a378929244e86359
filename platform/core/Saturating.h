#pragma once
// Integer arithmetic that stops at the ends of int rather than wrapping. For counters and amounts that come from
// storage, which may hold any value at all.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel {

/// `value` held to the range of int.
[[nodiscard]] constexpr int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// a + b, held to the range of int.
[[nodiscard]] constexpr int saturatingAdd(int a, int b) {
    return clampToInt(std::int64_t{a} + b);
}

/// a × b, held to the range of int.
[[nodiscard]] constexpr int saturatingMultiply(int a, int b) {
    return clampToInt(std::int64_t{a} * b);
}

} // namespace korvel
