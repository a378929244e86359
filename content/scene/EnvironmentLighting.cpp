/*
 * Compares the background's id with the last one applied late in each frame, and applies the look
 * only on a change.
 */
#include "content/scene/EnvironmentLighting.h"

#include "content/world/Environments.h"
#include "game/run/ChangeEnvoirments.h"

namespace velmora {

void EnvironmentLighting::onLateUpdate() {
    const auto* shown = environment.tryGet();
    // The stored id starts at -1, so the first valid id is applied at once.
    if (!shown || shown->IDBackGround == m_shown) return;
    m_shown = shown->IDBackGround;
    applyEnvironmentLook(m_shown, sun.tryGet());
}

} // namespace velmora
