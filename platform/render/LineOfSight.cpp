/*
 * Tests a world-space segment, written as from + t * (to - from) with t from 0 to 1, against three
 * kinds of shape. The box test narrows that range axis by axis. The triangle and rectangle tests
 * instead map both ends into the shape's own space, so the shape itself is never transformed.
 */
#include "platform/render/LineOfSight.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvel {

std::optional<float> segmentEntersBox(glm::vec3 from, glm::vec3 to, const Bounds& box) {
    float near = 0, far = 1;
    const glm::vec3 along = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        // Nearly parallel to these two faces: the division would blow up, so the start alone
        // decides.
        if (std::abs(along[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        float t0 = (box.min[axis] - from[axis]) / along[axis];
        float t1 = (box.max[axis] - from[axis]) / along[axis];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        // The axes must overlap: x spanning 0.2 to 0.6 and y 0.7 to 0.9 leave near 0.7 past far
        // 0.6, a miss.
        if (near > far) return std::nullopt;
    }
    return near;
}

bool segmentCrossesTriangles(glm::vec3 from, glm::vec3 to, const glm::mat4& worldToLocal,
                             const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const glm::vec3 a = glm::vec3(worldToLocal * glm::vec4(from, 1));
    const glm::vec3 along = glm::vec3(worldToLocal * glm::vec4(to, 1)) - a;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 p = vertices[indices[i]].position;
        const glm::vec3 e1 = vertices[indices[i + 1]].position - p;
        const glm::vec3 e2 = vertices[indices[i + 2]].position - p;
        const glm::vec3 h = glm::cross(along, e2);
        const float det = glm::dot(e1, h);
        // Parallel to the triangle, or the triangle has no area; dividing by det would be
        // meaningless.
        if (std::abs(det) < 1e-9f) continue;
        const glm::vec3 s = a - p;
        const float u = glm::dot(s, h) / det;
        if (u < 0 || u > 1) continue;
        const glm::vec3 q = glm::cross(s, e1);
        const float v = glm::dot(along, q) / det;
        if (v < 0 || u + v > 1) continue;
        const float t = glm::dot(e2, q) / det;
        if (t > 0 && t < 1) return true;
    }
    return false;
}

bool segmentCrossesRectangle(glm::vec3 from, glm::vec3 to, const glm::mat4& worldToPlane, glm::vec2 low,
                             glm::vec2 high) {
    const glm::vec3 a = glm::vec3(worldToPlane * glm::vec4(from, 1));
    const glm::vec3 b = glm::vec3(worldToPlane * glm::vec4(to, 1));
    if ((a.z > 0) == (b.z > 0) || a.z == b.z) return false;
    // The crossing lies where z reaches 0: from z 3 to z -1 that is 3 / 4 of the way.
    const glm::vec2 at = glm::vec2(a + (b - a) * (a.z / (a.z - b.z)));
    return glm::all(glm::greaterThanEqual(at, low)) && glm::all(glm::lessThanEqual(at, high));
}

} // namespace korvel
