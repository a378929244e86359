#pragma once
// Counts the full-screen ads on screen (the controller's count4AdShowing) and keeps the real-clock start of the last
// full-screen show. Taking it forbids the platform app-open ad; releasing it allows that ad again and lowers the count
// 0.2 s later through the action queue (at once without one).

#include <cstdint>

namespace korvel {

class AdsContext;

class ShowingGate {
public:
    static constexpr float kReleaseDelaySeconds = 0.2f;
    /// Another full-screen ad is refused this long after the last one started, while one counts as on screen.
    static constexpr std::int64_t kBusyMillis = 30'000;

    explicit ShowingGate(AdsContext& ctx) : m_ctx(ctx) {}
    void take();
    void release();

    /// Ads counted on screen.
    [[nodiscard]] int count() const { return m_count; }
    /// A delayed lowering of the count is queued.
    [[nodiscard]] bool waitingRelease() const { return m_waitRelease; }
    /// The real-clock time in ms of the last full-screen show start.
    [[nodiscard]] std::int64_t lastStart() const { return m_lastStart; }
    void markStart(std::int64_t millis) { m_lastStart = millis; }
    /// No ad counts on screen, as at wake-up.
    void clearCount() { m_count = 0; }

private:
    AdsContext& m_ctx;
    int m_count = 0;
    bool m_waitRelease = false;
    std::int64_t m_lastStart = 0;
};

} // namespace korvel
