/*
 * Three menu hooks whose bodies are empty, so calling them changes nothing.
 */
#include "game/screens/estate/MenuModes.h"

#include "game/screens/UIController.h"

namespace velmora::menu {

void backFromEstate() {}

void backFromBoard() {}

void estateLighting() {}

} // namespace velmora::menu
