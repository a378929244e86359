#pragma once
// Registers every template, animator controller and clip of the game. The app calls it once at start-up, after
// Templates::clear() and AnimatorControllers::clear() of a previous app.

namespace velmora {

void registerContent();

} // namespace velmora
