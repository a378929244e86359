/*
 * Converts between Unix milliseconds and calendar fields with the std::chrono calendar, and writes
 * and reads dates as text. civilTime does the splitting for both clock readers, which differ only
 * in the offset they pass. unixMillisFromUtc goes the other way and refuses impossible fields.
 * parseHttpDate builds on both: it turns the text into an instant, then splits that instant again
 * to check the weekday.
 */
#include "platform/core/Dates.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace korvel {
namespace {

namespace chrono = std::chrono;

// Sunday comes first so that index + 1 is the weekday number of CivilTime; parseHttpDate also
// matches the first three letters of these names.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Ties a pattern token to the CivilTime member it prints; width is a minimum, so a longer value is
// not cut.
struct Field {
    std::string_view token;
    int CivilTime::*value;
    int width;
};

// Longer tokens first, so "mm" is never read inside "MM" or "yyyy" inside anything.
constexpr std::array<Field, 7> kFields = {{{"yyyy", &CivilTime::year, 4},
                                           {"fff", &CivilTime::millisecond, 3},
                                           {"MM", &CivilTime::month, 2},
                                           {"dd", &CivilTime::day, 2},
                                           {"HH", &CivilTime::hour, 2},
                                           {"mm", &CivilTime::minute, 2},
                                           {"ss", &CivilTime::second, 2}}};

std::optional<int> fixedDigits(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) return std::nullopt;
    const std::string_view digits = text.substr(at, width);
    // Signs and blanks are refused here, before parseInt sees the text, so "+6" or " 6" is no day.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    return parseInt(digits);
}

} // namespace

CivilTime civilTime(std::int64_t unixMillis, int utcOffsetSeconds) {
    // The offset is added before splitting, so the UTC calendar fields of the shifted moment are
    // the local ones.
    const chrono::sys_time<chrono::milliseconds> moment{
        chrono::milliseconds{unixMillis + static_cast<std::int64_t>(utcOffsetSeconds) * 1000}};
    // Floor, not truncation, keeps times before 1970 right: -1 ms falls on 1969-12-31, and the
    // rest of the day is 23:59:59.999.
    const auto dayStart = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{dayStart};
    const chrono::hh_mm_ss clock{moment - dayStart};
    const chrono::sys_days newYear{date.year() / chrono::January / 1};

    CivilTime out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(clock.hours().count());
    out.minute = static_cast<int>(clock.minutes().count());
    out.second = static_cast<int>(clock.seconds().count());
    out.millisecond = static_cast<int>(clock.subseconds().count());
    // 1 March 2024 lies 60 days after 1 January, so it is day 61.
    out.dayOfYear = static_cast<int>((dayStart - newYear).count()) + 1;
    out.weekday = static_cast<int>(chrono::weekday{dayStart}.c_encoding()) + 1;
    return out;
}

CivilTime utcTime(const Clock& clock) {
    return civilTime(clock.unixMillis());
}

CivilTime localTime(const Clock& clock) {
    // Read once, so the offset belongs to the same instant that is split.
    const std::int64_t now = clock.unixMillis();
    return civilTime(now, clock.utcOffsetSeconds(now));
}

std::optional<std::int64_t> unixMillisFromUtc(int year, int month, int day, int hour, int minute, int second,
                                              int millisecond) {
    // The calendar types keep only a byte of month and day and a short of year, so the ranges come first.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                      chrono::day{static_cast<unsigned>(day)}};
    // Catches days the month lacks, such as 31 April or 29 February 2023, which sys_days would
    // otherwise roll into the next month.
    if (!date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const auto moment = chrono::sys_days{date} + chrono::hours{hour} + chrono::minutes{minute} +
                        chrono::seconds{second} + chrono::milliseconds{millisecond};
    return chrono::duration_cast<chrono::milliseconds>(moment.time_since_epoch()).count();
}

int dateNumber(const CivilTime& time) {
    return time.year * 10000 + time.month * 100 + time.day;
}

std::string_view weekdayName(int weekday) {
    if (weekday < 1 || weekday > 7) return {};
    return kWeekdays[static_cast<std::size_t>(weekday - 1)];
}

std::string formatTime(const CivilTime& time, std::string_view pattern) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        // Tokens are tried at each position, and what matches none is copied one character at a
        // time, so "MMM" in February gives "02M".
        const auto field = std::find_if(kFields.begin(), kFields.end(),
                                        [&](const Field& f) { return pattern.substr(i).starts_with(f.token); });
        if (field == kFields.end()) {
            out += pattern[i++];
            continue;
        }
        out += fmt::format("{:0{}}", time.*(field->value), field->width);
        i += field->token.size();
    }
    return out;
}

// The length test comes first so that the fixed positions below exist. The sample passes: day at
// 5, month at 8, year at 12, time at 17.
std::optional<std::int64_t> parseHttpDate(std::string_view text) {
    // Sun, 06 Nov 1994 08:49:37 GMT
    // 0123456789012345678901234567890
    if (text.size() != 29 || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' ||
        text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return std::nullopt;
    const auto weekday = std::find_if(kWeekdays.begin(), kWeekdays.end(),
                                      [&](std::string_view name) { return name.substr(0, 3) == text.substr(0, 3); });
    const auto month = std::find(kMonthAbbreviations.begin(), kMonthAbbreviations.end(), text.substr(8, 3));
    const auto day = fixedDigits(text, 5, 2);
    const auto year = fixedDigits(text, 12, 4);
    const auto hour = fixedDigits(text, 17, 2);
    const auto minute = fixedDigits(text, 20, 2);
    const auto second = fixedDigits(text, 23, 2);
    if (weekday == kWeekdays.end() || month == kMonthAbbreviations.end() || !day || !year || !hour || !minute ||
        !second)
        return std::nullopt;
    const auto millis = unixMillisFromUtc(*year, static_cast<int>(month - kMonthAbbreviations.begin()) + 1, *day, *hour,
                                          *minute, *second);
    // The sample gives 784111777000, whose weekday is 1 for Sunday; the same date with "Mon" asks
    // for 2 and is refused.
    if (!millis || civilTime(*millis).weekday != static_cast<int>(weekday - kWeekdays.begin()) + 1) return std::nullopt;
    return millis;
}

} // namespace korvel
