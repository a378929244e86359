/*
 * Turns a canvas's quads into one vertex and index buffer and draws them run by run. Both
 * drawScreen and drawWorld call prepare for a canvas, which leaves the program, vertex array and
 * buffers bound, then step through the quads with runEnd and drawRun, setting the clip and texture
 * between draws. The screen clips by scissor and ignores depth, while world canvases clip in the
 * shader and keep the caller's depth and blend state. The buffers are shared, so a canvas has to
 * be drawn before the next one is prepared.
 */
#include "platform/desktop/GlOverlayPass.h"

#include "platform/desktop/GlShaders.h"
#include "platform/render/LineOfSight.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel::gl {
namespace {

// The attribute pointers in the constructor follow this layout; a change here needs the same
// change there.
struct OverlayVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 colour;
};

/// The end of the run of quads from `i` that share a texture and a clip, and so one draw.
std::size_t runEnd(const std::vector<OverlayQuad>& quads, std::size_t i) {
    // The run holds at least the quad at `i`, so the callers' loops move on. Only neighbours join,
    // which keeps the blending order: textures A A B A make three runs.
    std::size_t end = i + 1;
    while (end < quads.size() && quads[end].texture == quads[i].texture && quads[end].clip == quads[i].clip) ++end;
    return end;
}

void drawRun(std::size_t begin, std::size_t end) {
    // The offset is in bytes, at six 32-bit indices a quad: quads 2 to 4 (begin 2, end 5) are 18
    // indices from byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - begin) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(begin * 6 * sizeof(std::uint32_t)));
}

} // namespace

GlOverlayPass::GlOverlayPass(GlResources& resources) : m_resources(resources) {
    m_program = buildProgram(kOverlayVertex, kOverlayFragment);
    m_transform = glGetUniformLocation(m_program, "u_transform");
    m_texture = glGetUniformLocation(m_program, "u_texture");
    m_clip = glGetUniformLocation(m_program, "u_clip");
    glBindVertexArray(m_geometry.array);
    const auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes of 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(OverlayVertex, colour)));
    glBindVertexArray(0);
}

GlOverlayPass::~GlOverlayPass() {
    glDeleteProgram(m_program);
}

void GlOverlayPass::prepare(const OverlayList& overlay, const glm::mat4& transform) {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(overlay.quads().size() * 4);
    indices.reserve(overlay.quads().size() * 6);
    for (const OverlayQuad& quad : overlay.quads()) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Clamped before the conversion, since a tint above 1 would not fit a byte: 0.2 becomes
        // 51, and 1.7 becomes 255.
        const glm::u8vec4 colour(glm::round(glm::clamp(quad.tint, 0.0f, 1.0f) * 255.0f));
        for (int k = 0; k < 4; ++k) vertices.push_back({quad.corners[k], quad.uvs[k], colour});
        // Two triangles share the diagonal from the first corner, so the corners must run round
        // the quad. The second quad gets 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glUseProgram(m_program);
    glUniformMatrix4fv(m_transform, 1, GL_FALSE, glm::value_ptr(transform));
    glUniform1i(m_texture, 0);
    // Bound before the index buffer, because the vertex array is what remembers the
    // GL_ELEMENT_ARRAY_BUFFER binding.
    glBindVertexArray(m_geometry.array);
    glBindBuffer(GL_ARRAY_BUFFER, m_geometry.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OverlayVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_geometry.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

void GlOverlayPass::drawScreen(const OverlayList& overlay, glm::ivec4 viewport) {
    const auto& quads = overlay.quads();
    if (quads.empty()) return;
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // Scaled first, then moved: canvas 0 lands on -1, the middle on 0 and kCanvasSize on 1, on
    // both axes.
    const glm::mat4 canvasToClip = glm::translate(glm::mat4(1), glm::vec3(-1, -1, 0)) *
                                   glm::scale(glm::mat4(1), glm::vec3(2.0f / OverlayList::kCanvasSize, 1));
    prepare(overlay, canvasToClip);
    // On the screen the scissor clips, which spares the pixels outside; the shader's test stays open.
    glUniform4f(m_clip, -1e9f, -1e9f, 1e9f, 1e9f);
    const glm::vec2 pixelsPerUnit = glm::vec2(viewport.z, viewport.w) / OverlayList::kCanvasSize;
    for (std::size_t i = 0; i < quads.size();) {
        const std::size_t end = runEnd(quads, i);
        const glm::vec4 clip = quads[i].clip;
        // The clip is x, y, width, height in canvas units. At 1.5 pixels a unit, x = 100 and width
        // = 200 span pixels 150 to 450, then cut to the view.
        const glm::vec2 low = glm::max(glm::vec2(clip.x, clip.y) * pixelsPerUnit, glm::vec2(0));
        const glm::vec2 high =
            glm::min(glm::vec2(clip.x + clip.z, clip.y + clip.w) * pixelsPerUnit, glm::vec2(viewport.z, viewport.w));
        // A clip wholly outside the view ends with high below low; glScissor rejects a negative
        // size, so such a run is skipped.
        if (high.x > low.x && high.y > low.y) {
            glScissor(viewport.x + static_cast<int>(low.x), viewport.y + static_cast<int>(low.y),
                      static_cast<int>(std::ceil(high.x - low.x)), static_cast<int>(std::ceil(high.y - low.y)));
            glBindTexture(GL_TEXTURE_2D, m_resources.texture(quads[i].texture));
            drawRun(i, end);
        }
        i = end;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

bool GlOverlayPass::crossesSight(const Camera::Sight& sight, const Renderer::WorldOverlay& layer) {
    // Starts inside out so that the first corner sets both bounds; drawWorld has already skipped
    // canvases without quads.
    glm::vec2 low{1e30f}, high{-1e30f};
    for (const OverlayQuad& quad : layer.list.quads())
        for (const glm::vec2 corner : quad.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    // The sight is tested in canvas space, where the quads' bounds are a plain rectangle. Gaps
    // between quads count as covered.
    const glm::mat4 toCanvas = glm::inverse(layer.canvasToWorld);
    return std::any_of(sight.to.begin(), sight.to.end(),
                       [&](glm::vec3 to) { return segmentCrossesRectangle(sight.from, to, toCanvas, low, high); });
}

void GlOverlayPass::drawWorld(const std::deque<Renderer::WorldOverlay>& layers, const glm::mat4& viewProjection,
                              const std::optional<Camera::Sight>& sight) {
    // With culling off a canvas shows from behind as well.
    glDisable(GL_CULL_FACE);
    for (const Renderer::WorldOverlay& layer : layers) {
        const auto& quads = layer.list.quads();
        // Without a sight, no canvas is left out for standing in the way.
        if (quads.empty() || (sight && crossesSight(*sight, layer))) continue;
        prepare(layer.list, viewProjection * layer.canvasToWorld);
        for (std::size_t i = 0; i < quads.size();) {
            const std::size_t end = runEnd(quads, i);
            const glm::vec4 clip = quads[i].clip;
            // The shader takes two corners rather than a size: (10, 20, 100, 50) is sent as (10,
            // 20, 110, 70). A scissor is upright in the window and could not follow a tilted
            // canvas.
            glUniform4f(m_clip, clip.x, clip.y, clip.x + clip.z, clip.y + clip.w);
            glBindTexture(GL_TEXTURE_2D, m_resources.texture(quads[i].texture));
            drawRun(i, end);
            i = end;
        }
    }
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

} // namespace korvel::gl
