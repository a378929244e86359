#pragma once
// What the passes of a frame share: the view tests of culling, and the sun's shadow as the shadow pass leaves it for
// the surfaces that take it.

#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <array>
#include <span>

namespace korvel::gl {

/// The six planes of a view, each facing inwards.
using Planes = std::array<glm::vec4, 6>;

/// The planes of the view that `viewProjection` maps into the clip cube.
Planes frustumPlanes(const glm::mat4& viewProjection);
/// Whether the box lies at least partly inside every one of the planes.
bool visible(std::span<const glm::vec4> planes, const Bounds& box);
/// The depth along the view of the box's corner nearest to the eye's plane.
float nearestDepth(const Bounds& box, glm::vec3 eye, glm::vec3 forward);

/// This frame's shadow of the sun. Held from frame to frame: a frame without shadows leaves all but the strength as
/// they were.
struct SunShadow {
    glm::mat4 light{1}; // world to the shadow map's clip space
    float normalBias = 0;
    glm::vec2 fade{0, 1}; // where, by distance from the camera, shadows start to fade; 1 / the fade's length
    float strength = 0;   // 0 when there are none
    GLuint map = 0;       // the depth texture, compared on lookup

    /// Shadows have faded out wholly at this depth along the view: what lies beyond it is shaded without the lookup.
    [[nodiscard]] float reach() const { return fade.x + 1.0f / fade.y; }
};

} // namespace korvel::gl
