/*
 * Shows the one figure that suits the runner and hides the others, leaving anim empty when the
 * chosen slot has no live figure.
 */
#include "game/run/track/HotBG.h"

#include "platform/animation/Animator.h"

namespace velmora {

using namespace korvel;

void HotBG::SetModel(bool isMan) {
    const std::size_t chosen = isMan ? 1 : 0;
    anim = {};
    for (std::size_t i = 0; i < m_BG.size(); ++i) {
        auto* figure = m_BG[i].tryGet();
        if (!figure) continue;
        figure->object().setActive(i == chosen);
        if (i == chosen) anim = m_BG[i];
    }
}

} // namespace velmora
