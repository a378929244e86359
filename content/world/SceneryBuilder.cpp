/*
 * Feeds one stream of chained calls into two mesh builders, the near and the far one, as the
 * copies setting allows. Colour and placement pass through unchanged; each shape goes whole into
 * the near mesh, then is measured to decide whether it enters the far one and with how many
 * facets. The measuring uses the scale remembered from the latest at(), so a shape's placement has
 * to be set before the shape is added.
 */
#include "content/world/SceneryBuilder.h"

#include <algorithm>

namespace velmora {
namespace {

/// From beyond the fog's end a pixel spans some 0.4 m, and the shapes are of the fog's colour before land of the
/// same colour: a shape whose middle extent is under this shows as nothing.
constexpr float kFarThinnest = 1.0f;
/// Round shapes up to this size show as a few pixels there, where half their facets draw the same outline.
constexpr float kFarFacetedUpTo = 12.0f;

// Halves and adds one, but stays at `least` or above: 12 facets become 7, while 4 with a least of
// 4 would give 3 and stay 4.
int fewer(int facets, int least) {
    return std::max(least, facets / 2 + 1);
}

} // namespace

SceneryBuilder& SceneryBuilder::colour(korvel::Color colour) {
    if (buildsNear()) m_near.colour(colour);
    if (buildsFar()) m_far.colour(colour);
    return *this;
}

SceneryBuilder& SceneryBuilder::at(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    if (buildsNear()) m_near.at(position, eulerDegrees, scale);
    if (buildsFar()) m_far.at(position, eulerDegrees, scale);
    // The sign is dropped because a mirrored placement is as large as a plain one.
    m_scale = glm::abs(scale);
    return *this;
}

bool SceneryBuilder::showsFar(glm::vec3 size) const {
    glm::vec3 e = glm::abs(size) * m_scale;
    // Three swaps sort the extents in ascending order, so e.y ends as the middle one. A pole of 5
    // x 0.2 x 0.2 has a middle of 0.2 and is left out; a wall of 5 x 5 x 0.2 has 5 and stays.
    if (e.x > e.y) std::swap(e.x, e.y);
    if (e.y > e.z) std::swap(e.y, e.z);
    if (e.x > e.y) std::swap(e.x, e.y);
    return e.y >= kFarThinnest;
}

bool SceneryBuilder::keepsFacets(glm::vec3 size) const {
    const glm::vec3 e = glm::abs(size) * m_scale;
    return std::max({e.x, e.y, e.z}) > kFarFacetedUpTo;
}

SceneryBuilder& SceneryBuilder::box(glm::vec3 size) {
    if (buildsNear()) m_near.box(size);
    if (buildsFar() && showsFar(size)) m_far.box(size);
    return *this;
}

SceneryBuilder& SceneryBuilder::sphere(float radius, int segments, int rings) {
    if (buildsNear()) m_near.sphere(radius, segments, rings);
    if (!buildsFar()) return *this;
    const glm::vec3 size(2 * radius);
    if (!showsFar(size)) return *this;
    if (keepsFacets(size))
        m_far.sphere(radius, segments, rings);
    else
        m_far.sphere(radius, fewer(segments, 4), fewer(rings, 2));
    return *this;
}

SceneryBuilder& SceneryBuilder::cone(float bottomRadius, float topRadius, float height, int segments) {
    if (buildsNear()) m_near.cone(bottomRadius, topRadius, height, segments);
    if (!buildsFar()) return *this;
    // The wider end counts, so a cone with a pointed tip is not taken for a thin shape.
    const float width = 2 * std::max(bottomRadius, topRadius);
    const glm::vec3 size(width, height, width);
    if (!showsFar(size)) return *this;
    m_far.cone(bottomRadius, topRadius, height, keepsFacets(size) ? segments : fewer(segments, 4));
    return *this;
}

SceneryBuilder& SceneryBuilder::capsule(float radius, float height, int segments, int capRings) {
    if (buildsNear()) m_near.capsule(radius, height, segments, capRings);
    if (!buildsFar()) return *this;
    const glm::vec3 size(2 * radius, height, 2 * radius);
    if (!showsFar(size)) return *this;
    if (keepsFacets(size))
        m_far.capsule(radius, height, segments, capRings);
    else
        m_far.capsule(radius, height, fewer(segments, 4), std::max(1, capRings / 2));
    return *this;
}

SceneryBuilder& SceneryBuilder::extrusion(std::span<const glm::vec2> outline, float depth) {
    if (buildsNear()) m_near.extrusion(outline, depth);
    if (!buildsFar()) return *this;
    glm::vec2 low(0), high(0);
    for (glm::vec2 p : outline) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // An empty outline has two extents of zero, so its middle one is zero and it never enters the
    // far mesh.
    if (showsFar({high.x - low.x, high.y - low.y, depth})) m_far.extrusion(outline, depth);
    return *this;
}

} // namespace velmora
