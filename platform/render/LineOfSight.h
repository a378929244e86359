#pragma once
// Whether a straight stretch of line meets a box or a mesh's triangles: what lies between a camera and what it films.

#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace korvel {

/// Where the segment from `from` to `to` enters the box, as a fraction of its length (0 when it starts inside), or
/// nothing when it misses.
[[nodiscard]] std::optional<float> segmentEntersBox(glm::vec3 from, glm::vec3 to, const Bounds& box);

/// Whether the segment crosses one of the triangles, which lie in the space that `worldToLocal` maps world points
/// into. A box may be far larger than the shape in it; this is the shape.
[[nodiscard]] bool segmentCrossesTriangles(glm::vec3 from, glm::vec3 to, const glm::mat4& worldToLocal,
                                           const std::vector<Vertex>& vertices,
                                           const std::vector<std::uint32_t>& indices);

/// Whether the segment crosses the rectangle from `low` to `high` on the plane z = 0 of the space that
/// `worldToPlane` maps world points into (a canvas placed in the world).
[[nodiscard]] bool segmentCrossesRectangle(glm::vec3 from, glm::vec3 to, const glm::mat4& worldToPlane, glm::vec2 low,
                                           glm::vec2 high);

} // namespace korvel
