#pragma once
// CPU time for benchmarks on a busy machine, where it moves less than the wall clock.

#include <ctime>

namespace korvel::bench {

/// Milliseconds of CPU by that clock: CLOCK_PROCESS_CPUTIME_ID for every thread, CLOCK_THREAD_CPUTIME_ID for this one.
inline double cpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

} // namespace korvel::bench
