/*
 * Takes the planes of a view out of its matrix, tests boxes against them and measures how near a
 * box comes along the view.
 */
#include "platform/desktop/GlView.h"

namespace korvel::gl {

Planes frustumPlanes(const glm::mat4& m) {
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
        r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside where -w <= x <= w, which gives r3 + r0 and r3 - r0; y and z follow alike.
    // The planes are not normalised, so only the sign of a distance counts.
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool visible(std::span<const glm::vec4> planes, const Bounds& box) {
    for (const glm::vec4& plane : planes) {
        const glm::vec3 n(plane);
        // The corner farthest along the plane's normal: when even this one is outside, the whole
        // box is.
        const glm::vec3 far(n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y,
                            n.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(n, far) + plane.w < 0) return false;
    }
    return true;
}

float nearestDepth(const Bounds& box, glm::vec3 eye, glm::vec3 forward) {
    return glm::dot(forward, box.center() - eye) - glm::dot(glm::abs(forward), box.extents());
}

} // namespace korvel::gl
