/*
 * Draws particle effects as instanced squares. For an effect, draw packs its particles into m_data
 * as pairs of vec4, uploads them into the one shared buffer and issues a single instanced draw
 * with the textured or untextured program. warmUp sends one made-up particle down the same path,
 * so its layout and program choice must stay in step with draw.
 */
#include "platform/desktop/GlParticlePass.h"

#include "platform/desktop/GlShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Registry.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace korvel::gl {

GlParticlePass::GlParticlePass(GlResources& resources) : m_resources(resources) {
    m_program[0] = buildProgram(kParticleVertex, kParticleFragment);
    m_program[1] = buildProgram(kParticleVertex, kParticleFragment, "#define TEXTURE\n");
    glGenBuffers(1, &m_buffer);
    glGenVertexArrays(1, &m_array);
    glBindVertexArray(m_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // Both attributes advance once per instance, so the four corners of a square share them and
    // have no attributes of their own.
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

GlParticlePass::~GlParticlePass() {
    for (GLuint program : m_program) glDeleteProgram(program);
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_array);
}

void GlParticlePass::draw(const Camera& camera, const glm::mat4& viewProjection) {
    const std::vector<Particles*>& effects = Registry<Particles>::all();
    if (effects.empty()) return;
    const Transform& pose = camera.transform();
    const glm::vec3 eye = pose.position();
    const float fogStart = RenderSettings::fogStartDistance();
    // The floor keeps 1 / fogSpan finite when the fog ends at or before its start. A start of 20
    // and an end of 120 give 0.01; equal distances give 1000, a nearly hard edge.
    const float fogSpan = std::max(RenderSettings::fogEndDistance() - fogStart, 1e-3f);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_array);
    for (Particles* effect : effects) {
        // The culling mask has one bit per layer: an effect on layer 3 needs bit value 8.
        if (!effect->enabled() || effect->particles().empty() ||
            !(camera.cullingMask() & (1u << effect->object().layer())))
            continue;
        // Clearing keeps the vector's memory, so it is reused from effect to effect.
        m_data.clear();
        for (const Particle& particle : effect->particles()) {
            // Position and size share the first vec4 and the colour is the second; the stride and
            // offsets below rely on this order.
            m_data.emplace_back(particle.position, effect->sizeAt(particle));
            m_data.push_back(effect->colorAt(particle));
        }
        const TexturePtr& texture = effect->settings().texture;
        const GLuint program = m_program[texture ? 1 : 0];
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_viewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        // The camera's own right and up axes span the squares, which turns them towards it.
        glUniform3fv(glGetUniformLocation(program, "u_right"), 1, glm::value_ptr(pose.right()));
        glUniform3fv(glGetUniformLocation(program, "u_up"), 1, glm::value_ptr(pose.up()));
        glUniform3fv(glGetUniformLocation(program, "u_cameraPosition"), 1, glm::value_ptr(eye));
        const Color fogColour = RenderSettings::fogColor();
        glUniform3f(glGetUniformLocation(program, "u_fogColour"), fogColour.r, fogColour.g, fogColour.b);
        glUniform3f(glGetUniformLocation(program, "u_fog"), fogStart, 1.0f / fogSpan,
                    RenderSettings::fog() ? 1.0f : 0.0f);
        glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
        glBindTexture(GL_TEXTURE_2D, m_resources.texture(texture));
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        // New storage for each effect leaves draws already issued with their own data. Three
        // particles take six vec4, 96 bytes.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_data.size() * sizeof(glm::vec4)), m_data.data(),
                     GL_STREAM_DRAW);
        const auto stride = static_cast<GLsizei>(2 * sizeof(glm::vec4));
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(glm::vec4)));
        // Four fan vertices make the two triangles of a square. The instance count must match the
        // pairs packed above.
        glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(effect->particles().size()));
    }
}

void GlParticlePass::warmUp(const TexturePtr& texture) {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_array);
    // A white particle of size 0.5 at the origin, which the identity matrix below keeps inside the
    // clip volume.
    const glm::vec4 particle[2] = {glm::vec4(0, 0, 0, 0.5f), glm::vec4(1)};
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(particle), particle, GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(2 * sizeof(glm::vec4));
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(glm::vec4)));
    const GLuint program = m_program[texture ? 1 : 0];
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "u_viewProjection"), 1, GL_FALSE, glm::value_ptr(glm::mat4(1)));
    glUniform3f(glGetUniformLocation(program, "u_right"), 1, 0, 0);
    glUniform3f(glGetUniformLocation(program, "u_up"), 0, 1, 0);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glBindTexture(GL_TEXTURE_2D, m_resources.texture(texture));
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, 1);
    glBindVertexArray(0);
}

} // namespace korvel::gl
