/*
 * Builds the polygons an image is made of and cuts them to its fill. Shapes are convex,
 * counter-clockwise vertex lists that carry uvs, and fills are lists of half-plane intersections.
 * clip keeps the part of a polygon inside a region, and fan splits the result into quads.
 * Convexity ties the steps together: cutting by a half-plane preserves it, and a fan from the
 * first vertex relies on it.
 */
#include "platform/ui/ImageShape.h"

#include <algorithm>
#include <cmath>

namespace korvel::shape {

namespace {

constexpr int kSegmentsPerCorner = 8;
constexpr float kPi = 3.14159265358979f;

float side(const HalfPlane& plane, glm::vec2 point) {
    // Zero or more means inside, so points on the edge are kept.
    return glm::dot(plane.normal, point) - plane.offset;
}

/// The half-plane to the left of a ray from centre along direction (counter-clockwise of it).
HalfPlane leftOf(glm::vec2 centre, glm::vec2 direction) {
    // A quarter turn counter-clockwise gives the inward normal: direction (1, 0) gives (0, 1),
    // which keeps what lies above the centre.
    const glm::vec2 normal{-direction.y, direction.x};
    return {normal, glm::dot(normal, centre)};
}

glm::vec2 direction(float degrees) {
    return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
}

} // namespace

glm::vec2 uvAt(const UiRect& rect, const UiRect& uv, glm::vec2 point) {
    // A rectangle without area would divide by zero, so its points take t = 0 instead.
    const glm::vec2 t = rect.size.x > 0 && rect.size.y > 0 ? (point - rect.min) / rect.size : glm::vec2(0);
    // Positions grow upwards but v grows downwards, so the bottom edge gets the high end of v.
    return {uv.min.x + t.x * uv.size.x, uv.min.y + (1 - t.y) * uv.size.y};
}

Polygon rectangle(const UiRect& rect, const UiRect& uv) {
    Polygon polygon;
    for (glm::vec2 corner :
         {rect.min, glm::vec2(rect.max().x, rect.min.y), rect.max(), glm::vec2(rect.min.x, rect.max().y)})
        polygon.push_back({corner, uvAt(rect, uv, corner)});
    return polygon;
}

Polygon rounded(const UiRect& rect, const UiRect& uv, float radius) {
    // Keeps the arcs from crossing: in a 100 by 40 rectangle a radius of 30 becomes 20.
    radius = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    if (radius <= 0) return rectangle(rect, uv);
    const glm::vec2 centres[] = {rect.min + radius,
                                 {rect.max().x - radius, rect.min.y + radius},
                                 rect.max() - radius,
                                 {rect.min.x + radius, rect.max().y - radius}};
    // In the order of the centres: bottom left, bottom right, top right, top left. Each arc sweeps
    // 90 degrees in 9 points, so the 36 points run counter-clockwise without a break.
    const float startAngles[] = {180, 270, 0, 90};
    Polygon polygon;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kSegmentsPerCorner; ++step) {
            const float angle = startAngles[corner] + 90.0f * static_cast<float>(step) / kSegmentsPerCorner;
            const glm::vec2 point = centres[corner] + direction(angle) * radius;
            polygon.push_back({point, uvAt(rect, uv, point)});
        }
    return polygon;
}

std::vector<Polygon> sliced(const UiRect& rect, const UiRect& uv, glm::vec4 border, glm::vec4 uvBorder) {
    // Borders shrink evenly when the rectangle is smaller than they are.
    const float fitX = border.x + border.z > rect.size.x ? rect.size.x / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > rect.size.y ? rect.size.y / (border.y + border.w) : 1.0f;
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves the middle
    // column no width. The uv borders are not scaled, so the corners show their whole picture,
    // squeezed.
    const float xs[] = {rect.min.x, rect.min.x + border.x * fitX, rect.max().x - border.z * fitX, rect.max().x};
    const float ys[] = {rect.min.y, rect.min.y + border.y * fitY, rect.max().y - border.w * fitY, rect.max().y};
    // uv v runs down, so the bottom border sits at the high end of v.
    const float us[] = {uv.min.x, uv.min.x + uvBorder.x, uv.max().x - uvBorder.z, uv.max().x};
    const float vs[] = {uv.max().y, uv.max().y - uvBorder.y, uv.min.y + uvBorder.w, uv.min.y};
    std::vector<Polygon> parts;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Parts without width or height, such as the side of a zero border, yield no polygon.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            parts.push_back({{{xs[column], ys[row]}, {us[column], vs[row]}},
                             {{xs[column + 1], ys[row]}, {us[column + 1], vs[row]}},
                             {{xs[column + 1], ys[row + 1]}, {us[column + 1], vs[row + 1]}},
                             {{xs[column], ys[row + 1]}, {us[column], vs[row + 1]}}});
        }
    return parts;
}

Polygon clip(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    // Each edge from a to b adds a when it is inside, then the crossing point when its ends lie on
    // different sides. That keeps the vertex order.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float sa = side(plane, a.position);
        const float sb = side(plane, b.position);
        if (sa >= 0) kept.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            // The signs differ here, so the divisor cannot be zero. With sa = 3 and sb = -1, t is
            // 0.75, and position and uv are both taken three quarters of the way to b.
            const float t = sa / (sa - sb);
            kept.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return kept;
}

Polygon clip(Polygon polygon, const Region& region) {
    for (const auto& plane : region) {
        if (polygon.size() < 3) break;
        polygon = clip(polygon, plane);
    }
    return polygon;
}

std::vector<Region> linearFill(const UiRect& rect, bool horizontal, int origin, float amount) {
    if (amount <= 0) return {};
    if (amount >= 1) return {Region{}};
    if (horizontal) {
        const float cut = origin == 0 ? rect.min.x + amount * rect.size.x : rect.max().x - amount * rect.size.x;
        // The half-plane keeps the high side, so x <= cut is written as -x >= -cut. For x from 0
        // to 100 and amount 0.3, origin 0 keeps x up to 30 and any other origin keeps x from 70.
        return {origin == 0 ? Region{{{-1, 0}, -cut}} : Region{{{1, 0}, cut}}};
    }
    const float cut = origin == 0 ? rect.min.y + amount * rect.size.y : rect.max().y - amount * rect.size.y;
    return {origin == 0 ? Region{{{0, -1}, -cut}} : Region{{{0, 1}, cut}}};
}

std::vector<Region> radialFill(const UiRect& rect, int origin, bool clockwise, float amount) {
    if (amount <= 0) return {};
    if (amount >= 1) return {Region{}};
    const float originAngles[] = {270, 0, 90, 180}; // bottom, right, top, left
    const float start = originAngles[std::clamp(origin, 0, 3)];
    // A clockwise fill covers the angles below its start: from the top (90) with amount 0.25 it
    // spans 0 to 90 degrees, the top right quarter.
    const float sweep = amount * 360;
    // As a counter-clockwise wedge from low to low + sweep.
    const float low = clockwise ? start - sweep : start;
    const glm::vec2 centre = rect.center();
    auto wedge = [&](float from, float span) {
        Region region{leftOf(centre, direction(from))};
        // A half-turn is one half-plane; less than that is the meeting of two.
        if (span < 180) region.push_back(leftOf(centre, -direction(from + span)));
        return region;
    };
    // More than a half-turn is not convex, so it becomes two regions side by side: amount 0.75
    // gives wedges of 180 and 90 degrees.
    if (sweep <= 180) return {wedge(low, sweep)};
    return {wedge(low, 180), wedge(low + 180, sweep - 180)};
}

std::vector<std::array<Vertex, 4>> fan(const Polygon& polygon) {
    std::vector<std::array<Vertex, 4>> quads;
    if (polygon.size() < 3) return quads;
    // Each quad covers two triangles of the fan. Five vertices give 0 1 2 3 and then 0 3 4 4.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        const std::size_t last = std::min(i + 2, polygon.size() - 1);
        quads.push_back({polygon[0], polygon[i], polygon[i + 1], polygon[last]});
    }
    return quads;
}

} // namespace korvel::shape
