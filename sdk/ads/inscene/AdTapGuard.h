#pragma once
// Holds app-open ads back for a while after a billboard tap, so that a player who returns from the ad's link is not
// met by an app-open ad. Every provider with taps uses it with its own event name and setting bit.

#include <string>

namespace korvel {

class Component;

class AdTapGuard {
public:
    static constexpr float kHoldSeconds = 3.5f;
    static constexpr float kAfterReturnSeconds = 0.35f;

    AdTapGuard(const char* eventName, int clickBit) : m_eventName(eventName), m_clickBit(clickBit) {}

    /// A tap reached the client: logs the event and, under the setting's bit, holds app-open ads back.
    void onTap(Component& host);
    /// The app was left (the link opened) or came back.
    void onPause(Component& host, bool paused);

    bool clicking = false;
    int stateClick = 0;

private:
    void waitResetFlagShowOpenAds(Component& host);
    void waitResetFlagShowOpenAdsAfterOpenLink(Component& host);
    const char* m_eventName;
    int m_clickBit;
};

} // namespace korvel
