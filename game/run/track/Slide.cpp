/*
 * Picks out the slide points that still lie ahead of a position.
 */
#include "game/run/track/Slide.h"

namespace velmora {

std::vector<glm::vec3> Slide::getpath(glm::vec3 currPos, glm::vec3 forward) const {
    std::vector<glm::vec3> ahead;
    // For heading (0, 0, -1) this is -1, so a point offset by -4 in z gives 4 and is kept.
    const float along = forward.x + forward.z;
    for (const auto& point : m_Path) {
        const auto* p = point.tryGet();
        if (!p) continue;
        const glm::vec3 at = p->transform().position();
        if (along * ((at.x - currPos.x) + (at.z - currPos.z)) > 0) ahead.push_back(at);
    }
    return ahead;
}

} // namespace velmora
