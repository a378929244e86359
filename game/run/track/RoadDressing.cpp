/*
 * Gives each part's renderer the mesh and material for a surroundings id, skipping parts with no
 * renderer or no looks.
 */
#include "game/run/track/RoadDressing.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

namespace velmora {

using namespace korvel;

void RoadDressing::wear(int surroundings) {
    for (const Part& part : parts) {
        auto* holder = part.holder.tryGet();
        auto* renderer = holder ? holder->get<MeshRenderer>() : nullptr;
        if (!renderer || part.looks.empty()) continue;
        // With three looks, ids 0 to 2 pick their own, and -1 or 3 falls back to look 0.
        const auto id = surroundings >= 0 && static_cast<std::size_t>(surroundings) < part.looks.size()
                            ? static_cast<std::size_t>(surroundings)
                            : 0;
        const Look& look = part.looks[id];
        // Set both ways, so a part hidden by an earlier look is drawn again.
        renderer->setEnabled(look.mesh != nullptr);
        if (!look.mesh) continue;
        renderer->setMesh(look.mesh);
        renderer->setSharedMaterial(look.material);
    }
}

} // namespace velmora
