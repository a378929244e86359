#pragma once
// Plain 2D geometry of the UI: rectangles and affine maps in canvas units, y up.

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace korvel {

/// Linear RGBA in 0 to 1 (the same alias the renderer uses).
using Color = glm::vec4;

/// An axis-aligned rectangle: its lower-left corner and its size.
struct UiRect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};

    [[nodiscard]] glm::vec2 max() const { return min + size; }
    [[nodiscard]] glm::vec2 center() const { return min + size * 0.5f; }
    [[nodiscard]] float width() const { return size.x; }
    [[nodiscard]] float height() const { return size.y; }
    [[nodiscard]] bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    [[nodiscard]] UiRect intersect(const UiRect& other) const {
        const glm::vec2 low = glm::max(min, other.min);
        const glm::vec2 high = glm::max(low, glm::min(max(), other.max()));
        return {low, high - low};
    }
    static UiRect fromCorners(glm::vec2 low, glm::vec2 high) { return {low, high - low}; }
    bool operator==(const UiRect&) const = default;
};

/// A 2D affine map held as a 3x3 matrix (column-major, like glm).
using UiMatrix = glm::mat3;

inline glm::vec2 apply(const UiMatrix& matrix, glm::vec2 point) {
    const glm::vec3 mapped = matrix * glm::vec3(point, 1.0f);
    return {mapped.x, mapped.y};
}

inline UiMatrix translation(glm::vec2 offset) {
    UiMatrix matrix(1.0f);
    matrix[2] = glm::vec3(offset, 1.0f);
    return matrix;
}

/// Rotation about +Z by degrees (counter-clockwise with y up), then scale.
inline UiMatrix rotationScale(float degrees, glm::vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    UiMatrix matrix(1.0f);
    matrix[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    matrix[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    return matrix;
}

/// The axis-aligned bounds of a rectangle after a map.
inline UiRect bounds(const UiMatrix& matrix, const UiRect& rect) {
    const glm::vec2 corners[] = {apply(matrix, rect.min), apply(matrix, {rect.max().x, rect.min.y}),
                                 apply(matrix, rect.max()), apply(matrix, {rect.min.x, rect.max().y})};
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const auto& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return UiRect::fromCorners(low, high);
}

} // namespace korvel
