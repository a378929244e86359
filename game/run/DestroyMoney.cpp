/*
 * Each activation cancels the pending despawn before scheduling its own, so a reused effect is not
 * cut short.
 */
#include "game/run/DestroyMoney.h"

#include "game/run/LoadMap.h"

namespace velmora {

namespace {
constexpr float kLifeSeconds = 1;
}

void DestroyMoney::onActivate() {
    cancelInvoke("DelayDisable");
    invoke("DelayDisable", kLifeSeconds, [this] { DelayDisable(); });
}

void DestroyMoney::DelayDisable() {
    LoadMap::despawn(object());
}

} // namespace velmora
