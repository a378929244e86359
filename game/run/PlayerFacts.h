#pragma once
// What the rules and screens read about the player at a glance, so that each reads it the same way.

#include <string>

namespace velmora {

/// The gold the player holds now.
int gold();
/// The normal level the player is on.
int normalLevel();
/// The player's two-letter country, or empty before the game helper exists.
std::string countryCode();

} // namespace velmora
