#pragma once
// The menu's estate button: its wiggle and pointing hand, shown by CheckBuilding when an upgrade is affordable.

namespace korvel {
class Button;
}

namespace velmora::estate {

inline constexpr const char* kHintController = "Animator/BuildingHint";

/// Adds the hint to the menu's button that opens the estate.
void dressEstateButton(korvel::Button& button);
void registerEstateHint();

} // namespace velmora::estate
