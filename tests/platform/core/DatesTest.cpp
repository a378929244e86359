/*
 * Checks the conversions between Unix milliseconds and calendar fields in both directions, and the
 * parsing of HTTP dates. Offsets are passed in or come from a virtual clock, so results do not
 * depend on the machine's time zone. Parsing and building give an empty optional for fields that
 * do not form a real date.
 */
#include "platform/core/Dates.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

using namespace korvel;

namespace {
constexpr std::int64_t kLeapDayEvening = 1709247909007; // 2024-02-29 23:05:09.007 UTC, a Thursday
}

// Offsets are seconds east of UTC, and weekdays count from Sunday as 1, so Thursday is 5. One
// millisecond before zero must fall into the previous day and year, not be cut towards zero.
TEST(Dates, CalendarFieldsFromUnixMillis) {
    const struct {
        std::int64_t millis;
        int offset;
        const char* shown;
        int dayOfYear;
        int weekday;
    } cases[] = {
        {0, 0, "1970-01-01 00:00:00.000", 1, 5},
        {-1, 0, "1969-12-31 23:59:59.999", 365, 4},
        {kLeapDayEvening, 0, "2024-02-29 23:05:09.007", 60, 5},
        {kLeapDayEvening, 9 * 3600, "2024-03-01 08:05:09.007", 61, 6},
        {kLeapDayEvening, -5 * 3600 - 1800, "2024-02-29 17:35:09.007", 60, 5},
        {1735689599000, 0, "2024-12-31 23:59:59.000", 366, 3},
    };
    for (const auto& [millis, offset, shown, dayOfYear, weekday] : cases) {
        const CivilTime time = civilTime(millis, offset);
        EXPECT_EQ(formatTime(time, "yyyy-MM-dd HH:mm:ss.fff"), shown);
        EXPECT_EQ(time.dayOfYear, dayOfYear) << shown;
        EXPECT_EQ(time.weekday, weekday) << shown;
    }
}

TEST(Dates, UtcAndLocalComeFromTheClock) {
    // Two hours ahead, 23:05 on 29 February is already 01:05 on 1 March, so the two dates differ.
    VirtualClock clock(kLeapDayEvening, 2 * 3600);
    EXPECT_EQ(dateNumber(utcTime(clock)), 20240229);
    EXPECT_EQ(dateNumber(localTime(clock)), 20240301);
    EXPECT_EQ(weekdayName(localTime(clock).weekday), "Friday");
    EXPECT_EQ(weekdayName(1), "Sunday");
    EXPECT_EQ(weekdayName(0), "");
    // Quotes are copied as they are and do not protect the letters between them.
    EXPECT_EQ(formatTime(utcTime(clock), "yyyyMMdd, 'HH'"), "20240229, '23'");
}

TEST(Dates, UtcFieldsToUnixMillis) {
    EXPECT_EQ(unixMillisFromUtc(2024, 2, 29, 23, 5, 9, 7), kLeapDayEvening);
    EXPECT_EQ(unixMillisFromUtc(1969, 12, 31, 23, 59, 59, 999), -1);
    // Values out of range are refused, not carried over. Month 257 would become 1 if narrowed to
    // eight bits before the check, and 40000 does not fit a signed 16-bit year.
    for (const auto& fields : {std::array{2023, 2, 29, 0}, std::array{2024, 13, 1, 0}, std::array{2024, 4, 31, 0},
                               std::array{2024, 1, 1, 24}, std::array{2024, 257, 1, 0}, std::array{40000, 1, 1, 0}})
        EXPECT_EQ(unixMillisFromUtc(fields[0], fields[1], fields[2], fields[3]), std::nullopt) << fields[1];
}

// The weekday must match the date, which was a Sunday, and the day needs two digits. The older
// form with dashes and a two-digit year is refused as well.
TEST(Dates, HttpDatesParseStrictly) {
    EXPECT_EQ(parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777000);
    for (const char* bad :
         {"Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 6 Nov 1994 08:49:37 GMT",
          "Sun, 06 Nix 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:61:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", ""})
        EXPECT_EQ(parseHttpDate(bad), std::nullopt) << bad;
}
