#pragma once
// The geometry behind Image: convex polygons with texture coordinates, cut by half-planes for fills, and laid out
// as quads.

#include "platform/ui/UiDrawList.h"

#include <vector>

namespace korvel::shape {

struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
};
using Polygon = std::vector<Vertex>;

/// The points p with dot(normal, p) >= offset.
struct HalfPlane {
    glm::vec2 normal;
    float offset;
};
/// A convex region: the intersection of its half-planes.
using Region = std::vector<HalfPlane>;

/// The uv of a point of a rectangle whose whole face shows the uv rectangle (v down).
glm::vec2 uvAt(const UiRect& rect, const UiRect& uv, glm::vec2 point);
Polygon rectangle(const UiRect& rect, const UiRect& uv);
/// A rectangle with rounded corners, as one convex polygon.
Polygon rounded(const UiRect& rect, const UiRect& uv, float radius);
/// The nine parts of a sliced picture; borders are in the rectangle's units (left, bottom, right, top).
std::vector<Polygon> sliced(const UiRect& rect, const UiRect& uv, glm::vec4 border, glm::vec4 uvBorder);

Polygon clip(const Polygon& polygon, const HalfPlane& plane);
Polygon clip(Polygon polygon, const Region& region);

/// The convex regions a fill keeps. Empty means nothing; one empty region means everything.
std::vector<Region> linearFill(const UiRect& rect, bool horizontal, int origin, float amount);
std::vector<Region> radialFill(const UiRect& rect, int origin, bool clockwise, float amount);

/// A convex polygon as corner quads of a fan (a triangle is a quad with its last corner repeated).
std::vector<std::array<Vertex, 4>> fan(const Polygon& polygon);

} // namespace korvel::shape
