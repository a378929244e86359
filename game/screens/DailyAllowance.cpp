/*
 * Derives a day stamp, a countdown and the daily refill of free plays from the engine's clock in
 * local time.
 */
#include "game/screens/DailyAllowance.h"

#include "platform/core/Dates.h"
#include "platform/scene/Engine.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {
constexpr int kSecondsADay = 86'400;
}

int todayStamp() {
    return dateNumber(localTime(Engine::current().clock()));
}

int secondsToMidnight() {
    const CivilTime now = localTime(Engine::current().clock());
    // The remainder turns the full 86400 of midnight itself into 0; 23:59:30 gives 30.
    return (kSecondsADay - (now.hour * 3600 + now.minute * 60 + now.second)) % kSecondsADay;
}

std::string countdownText(int seconds) {
    // 3725 seconds splits into 1, 2 and 5, shown as 01:02:05.
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds - hours * 3600 - minutes * 60);
}

void DailyAllowance::refreshForToday() const {
    const int today = todayStamp();
    if (day < today) count = kFreePerDay;
    day = today;
}

} // namespace velmora
