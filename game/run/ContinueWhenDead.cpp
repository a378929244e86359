/*
 * Registers two messages by name, each leading to the method of that name. The runner is reached
 * through the GameManager, and the request for control is dropped while either is absent.
 */
#include "game/run/ContinueWhenDead.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"

namespace velmora {

void ContinueWhenDead::onCreate() {
    onMessage("TurnOnControl", [this](const std::string&) { TurnOnControl(); });
    onMessage("Disable", [this](const std::string&) { Disable(); });
}

void ContinueWhenDead::TurnOnControl() {
    auto* game = GameManager::Instance.tryGet();
    if (auto* runner = game ? game->player.tryGet() : nullptr) runner->EnableControl();
}

void ContinueWhenDead::Disable() {
    object().setActive(false);
}

} // namespace velmora
