#include "platform/desktop/GlesRenderer.h"

#include "platform/desktop/GlFrame.h"

#include <GLES3/gl3.h>

namespace korvel {

struct GlesRenderer::Gl {
    gl::GlFrame frame;
    /// Signalled when the frame drawn last is finished; null once it has been shown.
    GLsync drawn = nullptr;
};

GlesRenderer::GlesRenderer(Window& window, bool resetSettings)
    : Renderer(resetSettings), m_window(window), m_gl(std::make_unique<Gl>()) {}

GlesRenderer::~GlesRenderer() {
    if (m_gl->drawn) glDeleteSync(m_gl->drawn);
}

glm::ivec2 GlesRenderer::screenSize() const {
    const glm::ivec4 view = m_window.gameViewport();
    return {view.z, view.w};
}

void GlesRenderer::draw() {
    present();
    const glm::ivec2 drawable = m_window.drawableSize();
    m_stats = m_gl->frame.render(0, drawable, m_window.gameViewport(), m_overlay, m_worldOverlays);
    clearOverlays();
    m_gl->drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

int GlesRenderer::warmUpParts() const {
    return gl::GlFrame::warmUpParts();
}

void GlesRenderer::warmUpPrograms(int part) {
    m_gl->frame.warmUpNextFrame(part);
}

void GlesRenderer::releaseMeshCorners() {
    m_gl->frame.setReleaseCorners(true);
}

void GlesRenderer::present() {
    if (!m_gl->drawn) return;
    // A window's swap waits for the frame anyway; an offscreen one's waits for nothing, and without the fence its
    // frames would queue up in the renderer.
    glClientWaitSync(m_gl->drawn, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(m_gl->drawn);
    m_gl->drawn = nullptr;
    m_window.swap();
}

PixelImage GlesRenderer::capture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    GLuint framebuffer = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    // The overlays of the frame in progress are drawn but kept, so the frame's own draw still shows it.
    m_gl->frame.render(framebuffer, {width, height}, {0, 0, width, height}, m_overlay, m_worldOverlays);
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    // GL reads from the bottom row up; images run from the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swapped(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = &image.pixels[static_cast<std::size_t>(y) * row];
        std::uint8_t* bottom = &image.pixels[static_cast<std::size_t>(height - 1 - y) * row];
        std::copy(top, top + row, swapped.begin());
        std::copy(bottom, bottom + row, top);
        std::copy(swapped.begin(), swapped.end(), bottom);
    }
    return image;
}

} // namespace korvel
