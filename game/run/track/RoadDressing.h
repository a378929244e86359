#pragma once
// How a piece of road looks in each surroundings: the mesh and material that each of its renderers wears there. The
// level builder has a piece wear the surroundings of the level it builds; the piece's colliders never change with it.

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <vector>

namespace velmora {

class RoadDressing final : public korvel::Component {
public:
    struct Look {
        korvel::MeshPtr mesh; // none: the part is not drawn in these surroundings
        korvel::MaterialPtr material;
    };
    struct Part {
        korvel::Handle<korvel::Object> holder; // the object whose renderer changes
        std::vector<Look> looks;               // by surroundings id
    };
    std::vector<Part> parts;
    /// A straight stretch, along whose sides props may stand; a corner or a raised lane has none.
    bool straight = false;
    /// Its length along local +Z before the record's scale.
    float length = 0;

    /// Wears the look of those surroundings; an id with no look keeps the first.
    void wear(int surroundings);
};

} // namespace velmora
