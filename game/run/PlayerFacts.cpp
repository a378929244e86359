/*
 * Answers three questions about the player straight from the SDK's resource store and game helper,
 * keeping no copy of its own.
 */
#include "game/run/PlayerFacts.h"

#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"

namespace velmora {

using namespace korvel;

int gold() {
    return GameRes::getRes(RES_type::GOLD, 0);
}

int normalLevel() {
    return GameRes::GetLevel(Level_type::Normal);
}

std::string countryCode() {
    auto* helper = GameHelper::Instance.tryGet();
    return helper ? helper->countryCode : std::string();
}

} // namespace velmora
