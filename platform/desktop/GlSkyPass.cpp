/*
 * Draws the sky as a coarse grid spanning the view, its colours worked out on the CPU at the
 * corners and blended by the rasteriser. The constructor uploads the indices once, since the
 * grid's shape is fixed, while each draw recomputes and uploads the corners for the current camera
 * and gradient. Both number the corners row by row from the bottom left, so the two loops have to
 * change together.
 */
#include "platform/desktop/GlSkyPass.h"

#include "platform/desktop/GlShaders.h"
#include "platform/render/RenderSettings.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel::gl {
namespace {

/// The sky is coloured at the corners of this grid over the view and blended between them: a gradient costs the
/// software renderer nothing per pixel that way.
constexpr int kSkyColumns = 4;
constexpr int kSkyRows = 24;

// Uploaded as it lies in memory, so the constructor's attribute formats must follow any change
// here.
struct SkyVertex {
    glm::vec2 position;
    glm::u8vec4 colour;
};

// Takes the height of a unit direction. Exponents below one make the colour change fastest near
// the horizon: y = -0.25 is already halfway to the bottom colour. Both branches give the horizon
// colour at 0, so no seam shows.
Color skyColour(const SkyGradient& sky, float y) {
    return y >= 0 ? glm::mix(sky.horizon, sky.top, std::pow(y, 0.55f))
                  : glm::mix(sky.horizon, sky.bottom, std::pow(-y, 0.5f));
}

} // namespace

GlSkyPass::GlSkyPass() {
    m_program = buildProgram(kSkyVertex, kSkyFragment);
    glBindVertexArray(m_geometry.array);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(SkyVertex),
                          reinterpret_cast<void*>(offsetof(SkyVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SkyVertex),
                          reinterpret_cast<void*>(offsetof(SkyVertex, colour)));
    std::vector<std::uint16_t> skyIndices;
    for (int row = 0; row < kSkyRows; ++row)
        for (int column = 0; column < kSkyColumns; ++column) {
            // The first cell has at = 0 and above = 5, giving triangles 0, 1, 6 and 0, 6, 5.
            const auto at = static_cast<std::uint16_t>(row * (kSkyColumns + 1) + column);
            const auto above = static_cast<std::uint16_t>(at + kSkyColumns + 1);
            skyIndices.insert(skyIndices.end(),
                              {at, static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(above + 1), at,
                               static_cast<std::uint16_t>(above + 1), above});
        }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(skyIndices.size() * sizeof(std::uint16_t)),
                 skyIndices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GlSkyPass::~GlSkyPass() {
    glDeleteProgram(m_program);
}

void GlSkyPass::draw(const glm::mat4& viewProjection, glm::vec3 cameraPosition) {
    const SkyGradient& sky = RenderSettings::sky();
    const glm::mat4 inverse = glm::inverse(viewProjection);
    std::array<SkyVertex, (kSkyColumns + 1) * (kSkyRows + 1)> vertices;
    for (int row = 0; row <= kSkyRows; ++row)
        for (int column = 0; column <= kSkyColumns; ++column) {
            const glm::vec2 clip(static_cast<float>(column) / kSkyColumns * 2 - 1,
                                 static_cast<float>(row) / kSkyRows * 2 - 1);
            // The corner is taken back to the world on the far plane; dividing by w undoes the
            // perspective before the camera's position is subtracted.
            const glm::vec4 far = inverse * glm::vec4(clip, 1, 1);
            const glm::vec3 direction = glm::normalize(glm::vec3(far) / far.w - cameraPosition);
            // Clamped first, as a channel beyond 1 would not fit its byte.
            const glm::u8vec4 colour(glm::round(glm::clamp(skyColour(sky, direction.y), 0.0f, 1.0f) * 255.0f));
            vertices[static_cast<std::size_t>(row * (kSkyColumns + 1) + column)] = {clip, colour};
        }
    glUseProgram(m_program);
    // The sky leaves no depth, so later draws are tested only against real surfaces.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_geometry.array);
    glBindBuffer(GL_ARRAY_BUFFER, m_geometry.vertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, kSkyRows * kSkyColumns * 6, GL_UNSIGNED_SHORT, nullptr);
    glDepthMask(GL_TRUE);
}

} // namespace korvel::gl
