#pragma once
// The estate's decorations, each in three looks that get grander: level 0 is worn and plain, level 1 tidy and
// coloured, level 2 golden and lavish. Models stand on the origin, about 5 units across and up to 6 tall.

#include "platform/render/Mesh.h"

#include <span>
#include <string_view>

namespace velmora::estate {

struct Decoration {
    std::string_view name;
    /// Where it stands in the estate, on the ground.
    float x;
    float z;
    float yaw;
};

/// The ten decorations, in item id order (id = index + 1).
std::span<const Decoration> decorations();
/// The look of decoration `index` at `level`, built once and shared.
korvel::MeshPtr decorationMesh(std::size_t index, int level);
/// The ground of the estate: lawn, paths, hedges and the trees around it.
korvel::MeshPtr groundMesh();

} // namespace velmora::estate
