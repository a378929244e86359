#pragma once
// The run's working objects of the game scene: the level state machine, the level builder with its pool and
// surroundings, the sound player, and the runner with its capsule, feet, note anchor, labels and camera rig. The
// models, effects and screens are laid on top of these by their own builders.

#include "platform/core/Handle.h"

namespace velmora {

class ChangeEnvoirments;
class GameManager;
class PlayerController;
class UIController;

struct RunObjects {
    korvel::Handle<GameManager> game;
    korvel::Handle<PlayerController> runner;
    korvel::Handle<ChangeEnvoirments> environment;
    korvel::Handle<UIController> ui;
};

/// Builds them; call inside the game scene's builder.
RunObjects buildRunObjects();

} // namespace velmora
