#pragma once
// Counts the full-screen ads on screen (the controller's count4AdShowing). Taking it forbids the platform app-open
// ad; releasing it allows that ad again and lowers the count 0.2 s later through the action queue (at once without
// one).

#include <cstdint>

namespace korvel {

class AdsHelper;

class ShowingGate {
public:
    static constexpr float kReleaseDelaySeconds = 0.2f;
    /// Another full-screen ad is refused this long after the last one started, while one counts as on screen.
    static constexpr std::int64_t kBusyMillis = 30'000;

    explicit ShowingGate(AdsHelper& ads) : m_ads(ads) {}
    void take();
    void release();

private:
    AdsHelper& m_ads;
};

} // namespace korvel
