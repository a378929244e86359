#pragma once
// The run's working objects of the game scene: the level state machine, the level builder with its pool and
// surroundings, the sound player, and the runner with its capsule, feet, note anchor, labels and camera rig. The
// models, effects and screens are laid on top of these by their own builders.

#include "platform/core/Handle.h"

#include <functional>
#include <vector>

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

/// Steps that load the run's effects ahead of the build, a few a step, so that its frame need not decode them.
[[nodiscard]] std::vector<std::function<void()>> soundPreparation();

} // namespace velmora
