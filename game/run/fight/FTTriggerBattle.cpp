#include "game/run/fight/FTTriggerBattle.h"

#include "game/run/PlayerController.h"
#include "game/run/fight/FTBattle.h"
#include "game/run/fight/FTPlayer.h"
#include "platform/physics/Collider.h"

namespace velmora::FT {

using namespace korvel;

void FTTriggerBattle::onActivate() {
    if (auto* collider = object().get<Collider>()) collider->setEnabled(true);
}

void FTTriggerBattle::onTriggerEnter(Collider& other) {
    auto* fighter = other.object().get<FTPlayer>();
    if (!fighter) return;
    if (auto* collider = object().get<Collider>()) collider->setEnabled(false);
    if (auto* fight = battle.tryGet()) fight->OnPreBattle(*fighter);
    // OnPreBattle stopped the runner and dropped its notes, so the finish road's money jump goes nowhere.
    if (auto* runner = other.object().get<PlayerController>()) runner->OnFinishRoad(runner->object());
}

} // namespace velmora::FT
