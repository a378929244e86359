#pragma once
// One frame of the desktop renderer, as a run of passes in order: the sun's shadow map; then, into the scene target,
// for each camera by depth its view's opaque surfaces, the sky behind them, and the translucent pass (canvases in
// the world, see-through surfaces far to near, particles); then the scene brought into the game's view; then the
// screen's overlay. Each pass owns its programs and buffers; what they share (the uploads, the batcher of surfaces,
// the sun's shadow) lives here once. Needs a current GLES 3.0 context.

#include "platform/desktop/GlBatcher.h"
#include "platform/desktop/GlOverlayPass.h"
#include "platform/desktop/GlParticlePass.h"
#include "platform/desktop/GlResources.h"
#include "platform/desktop/GlSceneTarget.h"
#include "platform/desktop/GlShadowPass.h"
#include "platform/desktop/GlSkyPass.h"
#include "platform/desktop/GlSurfaces.h"
#include "platform/desktop/GlWarmUp.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <deque>

namespace korvel {
class Camera;
} // namespace korvel

namespace korvel::gl {

class GlFrame {
public:
    GlFrame() = default;
    GlFrame(const GlFrame&) = delete;
    GlFrame& operator=(const GlFrame&) = delete;

    /// Draws into `framebuffer` (0: the window) of that size; the game's view is `viewport` (x, y, w, h in pixels
    /// from the bottom left) and the rest is black.
    Renderer::Stats render(GLuint framebuffer, glm::ivec2 size, glm::ivec4 viewport, const OverlayList& overlay,
                           const std::deque<Renderer::WorldOverlay>& worldOverlays);
    /// See GlWarmUp: part `part` of the warm-up is drawn with the next frame.
    [[nodiscard]] static int warmUpParts() { return GlWarmUp::parts(); }
    void warmUpNextFrame(int part) { m_warmUp.ask(part); }
    /// See GlResources::setReleaseCorners.
    void setReleaseCorners(bool release) { m_resources.setReleaseCorners(release); }

private:
    /// One camera's view, at `viewport` of the bound target: its clear, then the passes that draw the scene.
    void drawCamera(const Camera& camera, glm::ivec4 viewport, const std::deque<Renderer::WorldOverlay>& worldOverlays,
                    Renderer::Stats& stats);
    /// The solid surfaces, depth-tested and writing depth, front faces only.
    void drawOpaque(const SurfaceView& view, Renderer::Stats& stats);
    /// What is blended over the scene, depth-tested but writing no depth.
    void drawTranslucent(const Camera& camera, const SurfaceView& view,
                         const std::deque<Renderer::WorldOverlay>& worldOverlays, Renderer::Stats& stats);
    /// What the lit shader needs to turn a window depth of `camera` into the distance along its view.
    static glm::vec4 depthToDistance(const Camera& camera);

    GlResources m_resources;
    GlBatcher m_batcher{m_resources};
    GlSurfaces m_surfaces{m_resources};
    GlShadowPass m_shadows{m_resources};
    GlSceneTarget m_target;
    GlSkyPass m_sky;
    GlParticlePass m_particles{m_resources};
    GlOverlayPass m_overlays{m_resources};
    GlWarmUp m_warmUp{{m_resources, m_batcher, m_sky, m_particles, m_overlays}};
    std::uint64_t m_frames = 0;
    int m_warmUpFrames = 0;
};

} // namespace korvel::gl
