#pragma once
// The overlay pass: textured, tinted quads of a canvas, drawn in runs that share a texture and a clip. The screen's
// canvas goes over the finished scene, clipped by the scissor; canvases placed in the world go among the see-through
// surfaces, clipped in the shader. Owns its program and buffers; needs a current GLES 3.0 context.

#include "platform/desktop/GlResources.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <deque>
#include <optional>

namespace korvel::gl {

class GlOverlayPass {
public:
    explicit GlOverlayPass(GlResources& resources);
    ~GlOverlayPass();
    GlOverlayPass(const GlOverlayPass&) = delete;
    GlOverlayPass& operator=(const GlOverlayPass&) = delete;

    /// The screen's canvas over the game's view (x, y, w, h in pixels from the bottom left of the bound target).
    void drawScreen(const OverlayList& overlay, glm::ivec4 viewport);
    /// The canvases placed in the world; expects blending on and depth writes off, as the translucent pass has them.
    /// Leaves out the canvases that stand across the camera's sight of its subject, as the surfaces pass does with
    /// what they are drawn on.
    void drawWorld(const std::deque<Renderer::WorldOverlay>& layers, const glm::mat4& viewProjection,
                   const std::optional<Camera::Sight>& sight);

private:
    /// Whether one of the lines of sight crosses the rectangle that the canvas's quads cover.
    static bool crossesSight(const Camera::Sight& sight, const Renderer::WorldOverlay& layer);
    /// Fills the buffers and sets the program up with the given canvas-to-clip matrix.
    void prepare(const OverlayList& overlay, const glm::mat4& transform);

    GlResources& m_resources;
    GLuint m_program = 0;
    GLint m_transform = -1, m_texture = -1, m_clip = -1;
    PassGeometry m_geometry;
};

} // namespace korvel::gl
