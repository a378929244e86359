#pragma once
// The sky pass: the gradient of the render settings behind everything that the opaque pass left uncovered. Owns its
// program and grid; needs a current GLES 3.0 context.

#include "platform/desktop/GlResources.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

namespace korvel::gl {

class GlSkyPass {
public:
    GlSkyPass();
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    /// Draws behind what the depth buffer holds, leaving depth writes on and face culling off.
    void draw(const glm::mat4& viewProjection, glm::vec3 cameraPosition);

private:
    GLuint m_program = 0;
    PassGeometry m_geometry;
};

} // namespace korvel::gl
