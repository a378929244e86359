#pragma once
// The animator controllers of the characters, registered by path: the runner's ten ("Animator/MaleLv1" to
// "Animator/FemaleLv5", one per sex and status), and those of the partner, crowd, partner trap and fight.

#include <span>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kPartnerController = "Animator/Partner";
inline constexpr std::string_view kCrowdController = "Animator/Crowd";
inline constexpr std::string_view kHotBgController = "Animator/HotBG";
inline constexpr std::string_view kFightController = "Animator/Fight";
inline constexpr std::string_view kEndingController = "Animator/Ending";
/// The continue panel: it pops up, hands the runner its control back, then hides itself.
inline constexpr std::string_view kContinueController = "Animator/ContinueDead";

/// "Animator/MaleLv3" for a man of status 2.
std::string runnerController(bool man, int status);
/// Every path this file registers.
std::span<const std::string> controllerPaths();

void registerControllers();

} // namespace velmora
