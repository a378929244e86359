#pragma once
// The menu's side of the estate's and the board's transitions, in one place.

namespace velmora::menu {

/// The estate has started its closing clouds: the menu comes back.
void backFromEstate();
/// The board has gone back to the pool: the menu comes back.
void backFromBoard();
/// The estate's lighting preset.
void estateLighting();

} // namespace velmora::menu
