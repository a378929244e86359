#pragma once
// The game scene's screens: the menu, the run's HUD, and the win and lose screens, on one screen canvas under the
// UIController object (the canvas is its child 0). Call inside the game scene's builder, after the run's objects.

#include "platform/core/Handle.h"

#include <functional>
#include <vector>

namespace velmora {

class GameManager;
class UIController;

/// Registers the templates the screens copy (the ranking row); call once at start-up, before any build.
void registerScreenTemplates();
/// Builds every screen and wires UIController to them; the menu shows, the other panels start hidden. The game
/// gets the country flags of the leaderboard rows.
korvel::Handle<UIController> buildGameScreens(GameManager& game);
/// Steps that decode the menu's pictures ahead, a few a step, so that the frame in which the game scene is built
/// finds them decoded.
[[nodiscard]] std::vector<std::function<void()>> menuPicturePreparation();

} // namespace velmora
