#pragma once
// Registers every template, animator controller and clip of the game. The app calls it once at start-up; the process
// teardown of a previous app has emptied both registries.

namespace velmora {

void registerContent();

} // namespace velmora
