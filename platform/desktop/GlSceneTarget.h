#pragma once
// Where the cameras' views are drawn: straight into the frame's target, or, at a render scale below one or with
// anti-aliasing, into a target of the scene's own that is then resolved and copied into the game's view. Owns those
// targets; needs a current GLES 3.0 context.

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

namespace korvel::gl {

class GlSceneTarget {
public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    /// Clears `framebuffer` (of that size) to black, binds what the views draw into, cleared too, and returns the
    /// rectangle of it that the game's `viewport` takes.
    glm::ivec4 begin(GLuint framebuffer, glm::ivec2 size, glm::ivec4 viewport);
    /// Brings the scene into `framebuffer`'s `viewport`. False when the target refused to take the samples in place:
    /// the frame must be drawn again, and from then on resolves by way of a copy.
    bool finish(GLuint framebuffer, glm::ivec4 viewport);

private:
    struct Target {
        GLuint framebuffer = 0, colour = 0, depth = 0;
        glm::ivec2 size{0};
        int samples = 0;
        GLenum format = GL_RGBA8;
    };
    static void ensure(Target& target, glm::ivec2 size, int samples, bool withDepth, GLenum colourFormat);
    /// The colour format of a target that a multisampled scene can resolve into directly.
    static GLenum colourFormatOf(GLuint framebuffer);
    void copy(GLuint framebuffer, glm::ivec4 viewport);

    Target m_scene, m_resolved;
    bool m_resolveInPlace = true; // until a target refuses it
    // This frame's choices, made by begin.
    bool m_indirect = false, m_inPlace = false;
    int m_samples = 0;
};

} // namespace korvel::gl
