#pragma once
// The stand-ins' overlays (the consent form, the test ads) name the button that a patient player presses, and show it
// only once such a player would press it: the consent form at once (accepting), an ad when it has played to its end.
// velmora-drive presses it while it waits, so scripted runs get past every overlay the same way.

#include <string_view>

namespace korvel {

inline constexpr std::string_view kPatientAnswer = "StandinPatientAnswer";

} // namespace korvel
