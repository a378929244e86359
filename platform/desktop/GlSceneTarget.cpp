/*
 * Chooses each frame how the scene reaches the frame's target: drawn directly, drawn multisampled
 * at full size and resolved in place, or drawn into a separate target and copied over. begin()
 * makes the choice and stores it in members that finish() and copy() read, so it must come first,
 * and with the same viewport. If the driver refuses the in-place resolve, finish() returns false
 * and each later begin() takes the route through copy().
 */
#include "platform/desktop/GlSceneTarget.h"

#include "platform/render/QualitySettings.h"

#include <initializer_list>

namespace korvel::gl {

GlSceneTarget::~GlSceneTarget() {
    for (Target* target : {&m_scene, &m_resolved}) {
        glDeleteFramebuffers(1, &target->framebuffer);
        glDeleteRenderbuffers(1, &target->colour);
        glDeleteRenderbuffers(1, &target->depth);
    }
}

GLenum GlSceneTarget::colourFormatOf(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The default framebuffer has no numbered colour attachments; its colour is asked for as
    // GL_BACK.
    const GLenum attachment = framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK;
    GLint red = 0, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    // Resolving samples needs the same colour format on both sides: 8 red bits without alpha give
    // GL_RGB8, and anything else is taken as GL_RGBA8.
    if (red == 8 && alpha == 0) return GL_RGB8;
    return GL_RGBA8;
}

void GlSceneTarget::ensure(Target& target, glm::ivec2 size, int samples, bool withDepth, GLenum colourFormat) {
    // An unchanged target returns without being bound, so callers bind it themselves. `withDepth`
    // is not compared, so a given Target must always be asked for with the same value.
    if (target.framebuffer && target.size == size && target.samples == samples && target.format == colourFormat) return;
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenRenderbuffers(1, &target.colour);
        glGenRenderbuffers(1, &target.depth);
    }
    target.size = size;
    target.samples = samples;
    target.format = colourFormat;
    glBindRenderbuffer(GL_RENDERBUFFER, target.colour);
    // Zero samples give ordinary single-sampled storage. Colour and depth must have the same count
    // for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colourFormat, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colour);
    if (withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
}

glm::ivec4 GlSceneTarget::begin(GLuint framebuffer, glm::ivec2 size, glm::ivec4 viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // Scissor and write masks also limit glClear, so state left by earlier drawing would leave
    // parts of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float scale = QualitySettings::renderScale();
    m_samples = QualitySettings::antiAliasing();
    const bool scaled = scale < 0.999f;
    m_indirect = scaled || m_samples > 0;
    // At full scale the samples resolve straight into the target, which needs the same rectangle on both sides: the
    // scene is then as large as the whole target and drawn where the view lies in it.
    m_inPlace = m_samples > 0 && !scaled && m_resolveInPlace;
    if (!m_indirect) return viewport;
    // Outside the in-place route only the view itself is allocated: a viewport of (100, 0, 800,
    // 600) at scale 0.75 gives a 600 by 450 scene, returned as (0, 0, 600, 450). The lower bound
    // of 1 keeps a tiny view from rounding down to an empty target.
    const glm::ivec2 sceneSize =
        m_inPlace ? size : glm::max(glm::ivec2(glm::vec2(viewport.z, viewport.w) * scale), glm::ivec2(1));
    ensure(m_scene, sceneSize, m_samples, true, m_inPlace ? colourFormatOf(framebuffer) : GL_RGBA8);
    glBindFramebuffer(GL_FRAMEBUFFER, m_scene.framebuffer);
    glViewport(0, 0, sceneSize.x, sceneSize.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return m_inPlace ? viewport : glm::ivec4(0, 0, sceneSize.x, sceneSize.y);
}

bool GlSceneTarget::finish(GLuint framebuffer, glm::ivec4 viewport) {
    if (m_inPlace) {
        glDisable(GL_SCISSOR_TEST);
        // Drains older errors, so that the check after the blit sees only the blit's own.
        while (glGetError() != GL_NO_ERROR) {
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // Blits take corners, not sizes: (100, 0, 800, 600) becomes (100, 0, 900, 600).
        const glm::ivec4 rect(viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w);
        glBlitFramebuffer(rect.x, rect.y, rect.z, rect.w, rect.x, rect.y, rect.z, rect.w, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // A target whose colour format differs from the scene's refuses: resolve by way of a copy from then on.
        if (glGetError() != GL_NO_ERROR) {
            m_resolveInPlace = false;
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            return false;
        }
    } else if (m_indirect) {
        copy(framebuffer, viewport);
    }
    // Whatever the route, later drawing goes to the frame's target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return true;
}

void GlSceneTarget::copy(GLuint framebuffer, glm::ivec4 viewport) {
    // The scissor test would clip the blits as well.
    glDisable(GL_SCISSOR_TEST);
    GLuint source = m_scene.framebuffer;
    if (m_samples > 0) {
        // A multisampled source cannot be scaled while it is resolved, so the samples first go
        // into a single-sampled target of the same size and format.
        ensure(m_resolved, m_scene.size, 0, false, GL_RGBA8);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved.framebuffer);
        glBlitFramebuffer(0, 0, m_scene.size.x, m_scene.size.y, 0, 0, m_scene.size.x, m_scene.size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = m_resolved.framebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The only step that scales, hence the linear filter to smooth the enlarged scene.
    glBlitFramebuffer(0, 0, m_scene.size.x, m_scene.size.y, viewport.x, viewport.y, viewport.x + viewport.z,
                      viewport.y + viewport.w, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

} // namespace korvel::gl
