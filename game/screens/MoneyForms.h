#pragma once
// The two short number forms of the screens: the gold counter's (millions and billions) and the leaderboard's
// (thousands too, in lower case). All divisions truncate; negative numbers stay plain digits.

#include <string>

namespace velmora {

/// Plain digits up to 99,999,999; then "123.4M" (no decimal when it is 0) and "2.1B" (always one decimal).
[[nodiscard]] std::string goldForm(int number);
/// Plain digits below 1,000; then "1.1k", "1.2m" (no decimal when it is 0) and "1.0b" (always one decimal).
[[nodiscard]] std::string rankForm(int number);

} // namespace velmora
