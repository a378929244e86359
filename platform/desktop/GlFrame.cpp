/*
 * Runs a frame from start to end: render draws the shadow map and any warm-up, calls drawCamera
 * for the cameras in depth order, then finishes the scene target and puts the overlay on top.
 * drawCamera gathers a camera's surfaces before drawOpaque and drawTranslucent read the lists. The
 * passes inherit GL state from one another (depth test, culling, blending, depth writes), so
 * changing their order changes what they draw.
 */
#include "platform/desktop/GlFrame.h"

#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

namespace korvel::gl {
namespace {

constexpr int kCollectEveryFrames = 120;

/// Where a camera's viewport (shares of the view) lies in the pixels of `view`.
glm::ivec4 placed(glm::vec4 rect, glm::ivec4 view) {
    // A rect of (0.5, 0, 0.5, 1) in a view of 1280 by 720 at the origin gives (640, 0, 640, 720).
    // The size is kept to at least one pixel, which also keeps drawCamera's aspect from dividing
    // by zero.
    return {view.x + static_cast<int>(rect.x * static_cast<float>(view.z)),
            view.y + static_cast<int>(rect.y * static_cast<float>(view.w)),
            std::max(1, static_cast<int>(rect.z * static_cast<float>(view.z))),
            std::max(1, static_cast<int>(rect.w * static_cast<float>(view.w)))};
}

} // namespace

Renderer::Stats GlFrame::render(GLuint framebuffer, glm::ivec2 size, glm::ivec4 viewport, const OverlayList& overlay,
                                const std::deque<Renderer::WorldOverlay>& worldOverlays) {
    m_resources.newFrame();
    if (++m_frames % kCollectEveryFrames == 0) {
        m_resources.collect();
        m_shadows.collect();
    }
    Renderer::Stats stats;
    m_batcher.newFrame();
    // The shadow map first, so the target's clear joins the views' drawing rather than ending a pass of its own.
    const std::vector<Camera*> cameras = Camera::allByDepth();
    // Without a main camera the first in depth order stands in; with no cameras at all the shadow
    // pass is handed null.
    const Camera* shadowCamera = Camera::main() ? Camera::main() : (cameras.empty() ? nullptr : cameras.front());
    const float viewAspect = static_cast<float>(viewport.z) / static_cast<float>(std::max(viewport.w, 1));
    m_shadows.draw(shadowCamera, viewAspect);

    if (m_warmUp.asked()) {
        // The shadow map's draws, among the first that the game scene meets, with the second part: the first
        // readies the first lit program, the longest.
        if (m_warmUpFrames++ == 1) m_shadows.warmUp();
        // Into what this frame draws, before its clears take the pixels back.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        m_warmUp.drawScreen(viewport);
        m_warmUp.drawScene(m_target.begin(framebuffer, size, viewport), m_shadows.shadow());
    }
    const glm::ivec4 sceneView = m_target.begin(framebuffer, size, viewport);
    for (const Camera* camera : cameras)
        drawCamera(*camera, placed(camera->viewport(), sceneView), worldOverlays, stats);
    // A false result draws the whole frame again. The new call starts its own stats, so the
    // abandoned attempt is not counted, and the overlay has not been drawn yet.
    if (!m_target.finish(framebuffer, viewport)) return render(framebuffer, size, viewport, overlay, worldOverlays);
    m_overlays.drawScreen(overlay, viewport);
    return stats;
}

void GlFrame::drawCamera(const Camera& camera, glm::ivec4 view, const std::deque<Renderer::WorldOverlay>& worldOverlays,
                         Renderer::Stats& stats) {
    glViewport(view.x, view.y, view.z, view.w);
    glScissor(view.x, view.y, view.z, view.w);
    // glClear ignores the viewport but obeys the scissor, so this keeps a camera's clear off the
    // other cameras' views.
    glEnable(GL_SCISSOR_TEST);
    // The depth clear below does nothing while depth writes are off.
    glDepthMask(GL_TRUE);
    switch (camera.clear()) {
    case Camera::Clear::SolidColor: {
        const Color c = camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Colour is left alone here: the sky will cover what the surfaces leave open, and DepthOnly
    // keeps the picture of earlier cameras.
    case Camera::Clear::Sky:
    case Camera::Clear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case Camera::Clear::Nothing: break;
    }
    const float aspect = static_cast<float>(view.z) / static_cast<float>(view.w);
    const SurfaceView surfaceView{.viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix(),
                                  .depthToDistance = depthToDistance(camera)};
    m_surfaces.gather(camera, surfaceView.viewProjection, m_shadows.shadow(), stats);
    drawOpaque(surfaceView, stats);
    // Behind the solid surfaces: only what they left uncovered pays for the sky.
    if (camera.clear() == Camera::Clear::Sky) m_sky.draw(surfaceView.viewProjection, camera.transform().position());
    drawTranslucent(camera, surfaceView, worldOverlays, stats);
    glBindVertexArray(0);
}

void GlFrame::drawOpaque(const SurfaceView& view, Renderer::Stats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    m_batcher.draw(m_surfaces.opaque(), view, m_shadows.shadow(), stats);
}

void GlFrame::drawTranslucent(const Camera& camera, const SurfaceView& view,
                              const std::deque<Renderer::WorldOverlay>& worldOverlays, Renderer::Stats& stats) {
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where
    // GL_SRC_ALPHA as its factor would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // The canvases switch culling back on when done, as the surfaces after them need; the
    // particles leave it off, so they come last.
    m_overlays.drawWorld(worldOverlays, view.viewProjection, camera.sight());
    m_batcher.draw(m_surfaces.translucent(), view, m_shadows.shadow(), stats);
    m_particles.draw(camera, view.viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

glm::vec4 GlFrame::depthToDistance(const Camera& camera) {
    const float n = camera.nearClip(), f = camera.farClip();
    // The four numbers fit distance = (x + y * d) / (z + w * d) for a window depth d. With n = 1
    // and f = 100, d = 0.5 gives 50.5 in the orthographic case and 100 / 50.5, about 1.98, in
    // perspective; d = 0 and d = 1 give n and f in both.
    if (camera.orthographic()) return {n, f - n, 1, 0};
    return {n * f, 0, f, n - f};
}

} // namespace korvel::gl
