#pragma once
// Where time comes from. The app runs on a RealClock; velmora-drive and the tests on a VirtualClock that moves only
// when told, so the same script gives the same run.

#include <cstdint>

namespace korvel {

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds on a clock that never goes back; its zero is arbitrary.
    [[nodiscard]] virtual double monotonicSeconds() const = 0;
    /// The wall clock, in Unix milliseconds.
    [[nodiscard]] virtual std::int64_t unixMillis() const = 0;
    /// The local time zone's offset from UTC at that instant, in seconds east.
    [[nodiscard]] virtual int utcOffsetSeconds(std::int64_t unixMillis) const = 0;
    /// Blocks until the monotonic clock reaches the given second; a virtual clock jumps there instead.
    virtual void sleepUntil(double monotonicSeconds) = 0;
    /// True when frames should follow the clock rather than advance it by a fixed step.
    [[nodiscard]] virtual bool isReal() const = 0;
};

class RealClock final : public Clock {
public:
    [[nodiscard]] double monotonicSeconds() const override;
    [[nodiscard]] std::int64_t unixMillis() const override;
    [[nodiscard]] int utcOffsetSeconds(std::int64_t unixMillis) const override;
    void sleepUntil(double monotonicSeconds) override;
    [[nodiscard]] bool isReal() const override { return true; }
};

/// Starts at a real Unix time and moves only through advance(), setUnixMillis() or sleepUntil().
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t startUnixMillis, int utcOffsetSeconds = 0)
        : m_startUnixMillis(startUnixMillis), m_utcOffset(utcOffsetSeconds) {}

    [[nodiscard]] double monotonicSeconds() const override { return static_cast<double>(m_nanos) * 1e-9; }
    [[nodiscard]] std::int64_t unixMillis() const override;
    [[nodiscard]] int utcOffsetSeconds(std::int64_t) const override { return m_utcOffset; }
    void sleepUntil(double monotonicSeconds) override;
    [[nodiscard]] bool isReal() const override { return false; }

    void advance(double seconds);
    /// Moves the wall clock alone, as when the user changes the device's time; the monotonic clock is not touched.
    void setUnixMillis(std::int64_t unixMillis);
    void setUtcOffsetSeconds(int seconds) { m_utcOffset = seconds; }

private:
    std::int64_t m_startUnixMillis;
    int m_utcOffset;
    std::int64_t m_nanos = 0; // whole nanoseconds, so that sixty frames make exactly one second
    std::int64_t m_wallShift = 0;
};

} // namespace korvel
