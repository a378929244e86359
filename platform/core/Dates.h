#pragma once
// Calendar dates and times of day from Unix milliseconds and a UTC offset, both handed in (a Clock gives them), so
// nothing depends on the process's time zone or language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

class Clock;

/// A moment on the calendar. Years are proleptic Gregorian.
struct CivilTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfYear = 1; ///< 1 to 366
    int weekday = 5;   ///< Sunday 1 to Saturday 7; 1970-01-01 was a Thursday
};

/// The calendar time at `utcOffsetSeconds` east of UTC; an offset of 0 gives UTC.
[[nodiscard]] CivilTime civilTime(std::int64_t unixMillis, int utcOffsetSeconds = 0);
[[nodiscard]] CivilTime utcTime(const Clock& clock);
/// The clock's local time, with the offset the clock reports for now.
[[nodiscard]] CivilTime localTime(const Clock& clock);

/// Unix milliseconds of a UTC calendar time in years 1 to 9999; nullopt when the fields name no real time (month
/// 13, 31 April, 24:00).
[[nodiscard]] std::optional<std::int64_t> unixMillisFromUtc(int year, int month, int day, int hour = 0, int minute = 0,
                                                            int second = 0, int millisecond = 0);

/// The date as the integer yyyyMMdd, e.g. 20240229.
[[nodiscard]] int dateNumber(const CivilTime& time);
/// "Sunday" to "Saturday" for 1 to 7; empty otherwise.
[[nodiscard]] std::string_view weekdayName(int weekday);

/// Writes `pattern` with yyyy, MM, dd, HH, mm, ss and fff replaced by the zero-padded fields (year, month, day,
/// 24-hour hour, minute, second, millisecond); every other character stays. "yyyy-MM-dd HH:mm:ss" gives
/// "2024-02-29 23:05:09".
[[nodiscard]] std::string formatTime(const CivilTime& time, std::string_view pattern);

/// Unix milliseconds of an HTTP date header, "Sun, 06 Nov 1994 08:49:37 GMT" (English names, UTC). nullopt for
/// any other shape, an impossible date, or a weekday that does not match the date.
[[nodiscard]] std::optional<std::int64_t> parseHttpDate(std::string_view text);

} // namespace korvel
