#pragma once
// The test ads every ad stand-in draws: a full-screen ad that takes all input and holds game time while it is up,
// and a banner strip. Both show a creative of their size, marked "Test ad" with their network and placement. Main
// thread.

#include "platform/core/Handle.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace korvel {

/// The root of a test banner: what the game's screens must keep clear of.
inline constexpr std::string_view kTestBannerName = "StandinTestBanner";
/// The root of a full-screen test ad.
inline constexpr std::string_view kTestAdName = "StandinTestAd";

class Button;
class RectTransform;
struct TestAdLook;

struct TestAdCard {
    std::string network;
    std::string placement;
    bool rewarded = false;
    /// Its close control becomes the patient player's answer once the ad has played this long, in unscaled seconds.
    double playSeconds = 2.0;
};

/// Shows the creative on `rect` (of that size in canvas units), painted at the screen's pixels, with its mark
/// laid over the place it leaves for it and `rightInset` units kept free on its right for a close button.
void showTestAdCreative(RectTransform& rect, const TestAdLook& look, glm::vec2 size, float rightInset = 0);

/// Lays a full-screen test ad over a canvas object: the creative, which takes every touch, its mark, and its one
/// close control, named `closeName`, which the caller answers.
Button& layFullScreenTestAd(Object& root, const TestAdLook& look, const std::string& closeName);

/// Opens a full-screen test ad with one close control. It is "CloseAd" while the ad plays and answers at once;
/// once the ad has played it is the patient player's answer. A press calls `onClose(played)`, and the stand-in then
/// closes the ad. A rewarded one counts down to its reward. The owner's handlers end with it.
Handle<Object> openFullScreenTestAd(const TestAdCard& card, const Tracked& owner, std::function<void(bool)> onClose);
/// Takes a full-screen test ad down; game time runs again once none is up. An empty handle does nothing.
void closeFullScreenTestAd(Handle<Object> ad);
/// Full-screen test ads up now, of every stand-in.
[[nodiscard]] int openFullScreenTestAds();

/// A banner strip at the bottom of the screen, or the top; an optional close button calls `onClose`.
Handle<Object> drawTestBanner(const std::string& network, const std::string& placement, bool top, const Tracked& owner,
                              std::function<void()> onClose = {});

} // namespace korvel
