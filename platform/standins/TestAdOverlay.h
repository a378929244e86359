#pragma once
// The test ads every ad stand-in draws: a full-screen card that takes all input and holds game time while it is up,
// and a banner strip. Both are marked "Test ad" with their network and placement. Main thread.

#include "platform/core/Handle.h"
#include "platform/scene/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

/// The root of a test banner: what the game's screens must keep clear of.
inline constexpr std::string_view kTestBannerName = "StandinTestBanner";
/// The root of a full-screen test ad.
inline constexpr std::string_view kTestAdName = "StandinTestAd";

struct TestAdCard {
    std::string network;
    std::string placement;
    std::string kind;
    /// The patient player's button appears once the ad has played this long, in unscaled seconds.
    double playSeconds = 2.0;
};

/// Opens a full-screen test ad. Its close button ("CloseAd") answers at once and its patient button once it has
/// played; either calls `onClose(patiently)`, and the stand-in then closes the ad. The owner's handlers end with it.
Handle<Object> openFullScreenTestAd(const TestAdCard& card, const Tracked& owner, std::function<void(bool)> onClose);
/// Takes a full-screen test ad down; game time runs again once none is up. An empty handle does nothing.
void closeFullScreenTestAd(Handle<Object> ad);
/// Full-screen test ads up now, of every stand-in.
[[nodiscard]] int openFullScreenTestAds();

/// A banner strip at the bottom of the screen, or the top; an optional close button calls `onClose`.
Handle<Object> drawTestBanner(const std::string& network, const std::string& placement, bool top, const Tracked& owner,
                              std::function<void()> onClose = {});

} // namespace korvel
