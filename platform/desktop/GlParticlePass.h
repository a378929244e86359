#pragma once
// The particle pass: every enabled effect that the camera sees, as camera-facing squares instanced by position, size
// and colour, blended over the scene and fogged as it is. Owns its programs and buffer; needs a current GLES 3.0
// context.

#include "platform/desktop/GlResources.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <vector>

namespace korvel {
class Camera;
} // namespace korvel

namespace korvel::gl {

class GlParticlePass {
public:
    explicit GlParticlePass(GlResources& resources);
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    /// Expects blending on and depth writes off, as the translucent surfaces leave them; leaves face culling off.
    void draw(const Camera& camera, const glm::mat4& viewProjection);
    /// Draws one particle with `texture` (none: the untextured program), with the GL state that the caller has set,
    /// so that the driver has that program ready for that state.
    void warmUp(const TexturePtr& texture);

private:
    GlResources& m_resources;
    GLuint m_program[2] = {0, 0}; // untextured, textured
    GLuint m_buffer = 0;
    GLuint m_array = 0;
    std::vector<glm::vec4> m_data;
};

} // namespace korvel::gl
