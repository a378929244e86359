/*
 * Reads time for the app from the standard clocks, and for scripted runs from a nanosecond counter
 * that only moves forward.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace korvel {

double RealClock::monotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t RealClock::unixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int RealClock::utcOffsetSeconds(std::int64_t unixMillis) const {
    const std::time_t seconds = static_cast<std::time_t>(unixMillis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void RealClock::sleepUntil(double target) {
    const double wait = target - monotonicSeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

std::int64_t VirtualClock::unixMillis() const {
    return m_startUnixMillis + m_wallShift + m_nanos / 1'000'000;
}

void VirtualClock::advance(double seconds) {
    // Zero and negative steps are ignored, which keeps the monotonic time from going back.
    if (seconds > 0) m_nanos += std::llround(seconds * 1e9);
}

void VirtualClock::sleepUntil(double target) {
    const auto nanos = std::llround(target * 1e9);
    if (nanos > m_nanos) m_nanos = nanos;
}

void VirtualClock::setUnixMillis(std::int64_t unixMillis) {
    // Shifts by the gap to the present reading: a start of 1000 with 500 ms elapsed reads 1500,
    // and setting 9000 adds 7500 to the shift.
    m_wallShift += unixMillis - this->unixMillis();
}

} // namespace korvel
