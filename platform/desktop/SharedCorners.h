#pragma once
// Meshes are flat-shaded: a triangle takes its normal and colour from its last corner alone, and its other corners
// give only a position and texture coordinates. So a corner can be shared by every triangle that meets there as long
// as each triangle ends on a corner carrying its own normal and colour. On a software renderer every corner is
// shaded on the thread that draws; a box that has 24 corners as built draws the same from 8 to 12.

#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace korvel::gl {

struct SharedCorners {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The same triangles, each wound as before and ending on a corner with the normal and colour that it ended on, over
/// as few corners as this finds.
SharedCorners shareCorners(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

} // namespace korvel::gl
