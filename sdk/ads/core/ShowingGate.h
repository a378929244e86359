#pragma once
// Counts the full-screen ads on screen. Taking it forbids the platform app-open ad; releasing it allows that ad
// again and lowers the count 0.2 s later when the action queue runs (at once without one).

#include "platform/core/Handle.h"

#include <cstdint>
#include <memory>

namespace korvel {

class ShowingGate {
public:
    static constexpr float kReleaseDelaySeconds = 0.2f;
    /// Another full-screen ad is refused this long after the last one started, while one counts as on screen.
    static constexpr std::int64_t kBusyMillis = 30'000;

    ShowingGate();
    void take();
    void release();
    [[nodiscard]] int count() const { return *m_count; }
    [[nodiscard]] bool isWaitSetAdShowing() const { return *m_waiting; }
    void reset();

private:
    // Shared with queued releases, which outlive nothing: once the gate is gone they find only their own copy.
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
    std::shared_ptr<bool> m_waiting = std::make_shared<bool>(false);
};

} // namespace korvel
