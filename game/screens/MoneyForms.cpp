/*
 * Shortens amounts by whole-number division, choosing the unit by size and leaving the digits to
 * two shared helpers.
 */
#include "game/screens/MoneyForms.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
constexpr int kBillion = 1'000'000'000;

/// q + suffix, or q + "." + the first digit of the rest when that digit is not 0.
std::string scaled(int number, int unit, char suffix) {
    const int rest = number % unit;
    const int tenth = unit / 10;
    // A rest below a tenth of the unit has 0 as its first decimal: 100,050,000 gives "100M", while
    // 123,456,789 leaves 456,789 and gives "123.4M".
    if (rest < tenth) return fmt::format("{}{}", number / unit, suffix);
    return fmt::format("{}.{}{}", number / unit, rest / tenth, suffix);
}

std::string billions(int number, char suffix) {
    // The remainder is taken before the division: 2,147,483,647 leaves 147,483,647, whose first
    // digit in hundred millions is 1, so "2.1".
    return fmt::format("{}.{}{}", number / kBillion, number % kBillion / (kBillion / 10), suffix);
}

} // namespace

std::string goldForm(int number) {
    constexpr int kPlainUpTo = 99'999'999;
    if (number <= kPlainUpTo) return std::to_string(number);
    if (number < kBillion) return scaled(number, kMillion, 'M');
    return billions(number, 'B');
}

std::string rankForm(int number) {
    if (number < kThousand) return std::to_string(number);
    if (number < kMillion) return scaled(number, kThousand, 'k');
    if (number < kBillion) return scaled(number, kMillion, 'm');
    return billions(number, 'b');
}

} // namespace velmora
