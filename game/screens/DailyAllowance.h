#pragma once
// The free plays a day of the wheel and the stock chart: today's stamp, the time left to local midnight, and the
// stored count that comes back to three on a new day.

#include "sdk/core/PlayerPrefsUtil.h"

#include <string>

namespace velmora {

/// Today's local date as year × 10000 + month × 100 + day.
[[nodiscard]] int todayStamp();
/// Seconds from now to the next local midnight; 0 at midnight itself.
[[nodiscard]] int secondsToMidnight();
/// "HH:MM:SS".
[[nodiscard]] std::string countdownText(int seconds);

/// A stored count of free plays and the stamp of the day it was last looked at.
struct DailyAllowance {
    static constexpr int kFreePerDay = 3;

    korvel::IntPref& count;
    korvel::IntPref& day;

    /// Refills the count when the stamp is older than today, then stamps today; a later look on the same day keeps
    /// the count, so a new day's plays are never lost and never given twice.
    void refreshForToday() const;
};

} // namespace velmora
