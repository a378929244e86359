/*
 * Draws lists of surfaces with instancing. draw() uploads a matrix and tint for each surface, then
 * turns each run of neighbours that agree on mesh and shared state into one instanced call. Shader
 * variants are built on first use, and the uniforms common to a pass are set again only when the
 * program changes. The order of the list is kept, so equal surfaces share a call only when they
 * stand side by side. A GL context must be current throughout, including construction and
 * destruction.
 */
#include "platform/desktop/GlBatcher.h"

#include "platform/desktop/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <string>

namespace korvel::gl {
namespace {

/// The software renderer rasterises only what has been flushed to it, and sets triangles up on the thread that draws:
/// handed a frame in parts of about this many triangles, its threads draw one part while this thread sets up the next,
/// instead of all of them waiting for the whole frame and this thread then waiting for them.
constexpr std::size_t kFlushEveryTriangles = 10000;
/// How much of its colour the sun lends; the ambient lends the rest, so white ambient still shows the shape.
constexpr float kSunShare = 0.55f;
constexpr float kAmbientShare = 0.62f;

void setColour(GLint location, Color colour) {
    glUniform3f(location, colour.r, colour.g, colour.b);
}

} // namespace

GlBatcher::GlBatcher(GlResources& resources) : m_resources(resources) {
    glGenBuffers(1, &m_instanceBuffer);
}

GlBatcher::~GlBatcher() {
    for (LitProgram& lit : m_lit)
        if (lit.program) glDeleteProgram(lit.program);
    glDeleteBuffers(1, &m_instanceBuffer);
}

// Compares what is set once for a whole draw: vertex array, texture, program variant and uniforms.
// Matrix and tint are left out because each instance carries its own.
bool GlBatcher::sameBatch(const Surface& a, const Surface& b) {
    return a.mesh == b.mesh && a.texture == b.texture && a.fillMaterial == b.fillMaterial && a.unlit == b.unlit &&
           a.shadowed == b.shadowed && a.uvTransform == b.uvTransform;
}

auto GlBatcher::litProgram(bool textured, bool fill, bool shadowed) -> LitProgram& {
    // The flags form an index from 0 to 7: textured and shadowed without fill gives 1 + 0 + 4 = 5.
    // warmUp() takes its variant number in the same bits.
    LitProgram& lit = m_lit[(textured ? 1 : 0) + (fill ? 2 : 0) + (shadowed ? 4 : 0)];
    if (lit.program) return lit;
    std::string defines;
    if (textured) defines += "#define TEXTURE\n";
    if (fill) defines += "#define FILL\n";
    if (shadowed) defines += "#define SHADOWS\n";
    lit.program = buildProgram(kLitVertex, kLitFragment, defines);
    // A uniform that a variant does not use gets location -1, and GL ignores writes to it, so
    // setSharedUniforms() can set the full list for each variant.
    auto at = [&](const char* name) { return glGetUniformLocation(lit.program, name); };
    lit.viewProjection = at("u_viewProjection");
    lit.light = at("u_light");
    lit.depthToDistance = at("u_depthToDistance");
    lit.uvTransform = at("u_uvTransform");
    lit.heightRange = at("u_heightRange");
    lit.normalBias = at("u_normalBias");
    lit.sunDirection = at("u_sunDirection");
    lit.sunColour = at("u_sunColour");
    lit.ambientSky = at("u_ambientSky");
    lit.ambientEquator = at("u_ambientEquator");
    lit.ambientGround = at("u_ambientGround");
    lit.shadowStrength = at("u_shadowStrength");
    lit.shadowFade = at("u_shadowFade");
    lit.fogColour = at("u_fogColour");
    lit.fog = at("u_fog");
    lit.unlit = at("u_unlit");
    lit.fill = at("u_fill");
    lit.texture = at("u_texture");
    lit.shadowMap = at("u_shadowMap");
    return lit;
}

auto GlBatcher::lighting() -> Lighting {
    // Without a sun the colour is black and the direction points straight up, which keeps it a
    // unit vector.
    const Light* sun = Light::sun();
    // The fog span is kept at 0.001 or more, because setSharedUniforms() divides by it; equal
    // start and end distances would otherwise divide by zero.
    const float fogStart = RenderSettings::fogStartDistance();
    return {.towards = sun ? glm::normalize(sun->towardsLight()) : glm::vec3(0, 1, 0),
            .sunColour = sun ? sun->color() * sun->intensity() * kSunShare : Color(0),
            .fogOn = RenderSettings::fog() ? 1.0f : 0.0f,
            .fogStart = fogStart,
            .fogSpan = std::max(RenderSettings::fogEndDistance() - fogStart, 1e-3f)};
}

void GlBatcher::setSharedUniforms(const LitProgram& lit, const SurfaceView& view, const SunShadow& shadow,
                                  const Lighting& light) {
    // Must come first, as the glUniform calls write to the program in use.
    glUseProgram(lit.program);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniformMatrix4fv(lit.light, 1, GL_FALSE, glm::value_ptr(shadow.light));
    glUniform4fv(lit.depthToDistance, 1, glm::value_ptr(view.depthToDistance));
    glUniform1f(lit.normalBias, shadow.normalBias);
    glUniform2f(lit.shadowFade, shadow.fade.x, shadow.fade.y);
    glUniform3fv(lit.sunDirection, 1, glm::value_ptr(light.towards));
    setColour(lit.sunColour, light.sunColour);
    setColour(lit.ambientSky, RenderSettings::ambientSkyColor() * kAmbientShare);
    setColour(lit.ambientEquator, RenderSettings::ambientEquatorColor() * kAmbientShare);
    setColour(lit.ambientGround, RenderSettings::ambientGroundColor() * kAmbientShare);
    setColour(lit.fogColour, RenderSettings::fogColor());
    // The span goes over as its reciprocal: a start of 20 and a span of 80 are sent as 20 and
    // 0.0125.
    glUniform3f(lit.fog, light.fogStart, 1.0f / light.fogSpan, light.fogOn);
    glUniform1f(lit.shadowStrength, shadow.strength);
    // The samplers hold texture unit numbers: 0 for the surface's texture, 1 for the shadow map.
    glUniform1i(lit.texture, 0);
    glUniform1i(lit.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.map);
    // Unit 0 is made active again because the callers bind the surface texture to whichever unit
    // is active.
    glActiveTexture(GL_TEXTURE0);
}

void GlBatcher::draw(const std::vector<Surface>& surfaces, const SurfaceView& view, const SunShadow& shadow,
                     Renderer::Stats& stats) {
    if (surfaces.empty()) return;
    m_instances.clear();
    // Instances are stored in the order of the surfaces, so one index serves both lists and a run
    // from i to end is one contiguous stretch of the buffer.
    for (const Surface& surface : surfaces) {
        const Color tint = surface.material->color();
        m_instances.push_back({surface.renderer->worldMatrix(), {tint.r, tint.g, tint.b, tint.a}});
    }
    uploadInstances();
    const Lighting light = lighting();
    const LitProgram* current = nullptr;
    for (std::size_t i = 0; i < surfaces.size();) {
        // Neighbours in the order given: the see-through surfaces keep theirs, far to near, within a draw as well.
        std::size_t end = i + 1;
        while (end < surfaces.size() && sameBatch(surfaces[end], surfaces[i])) ++end;
        const Surface& first = surfaces[i];
        const Material& material = *first.material;
        const bool fill = first.fillMaterial != nullptr;
        const LitProgram& lit = litProgram(first.texture != nullptr, fill, first.shadowed);
        // Uniform values stay with their program, so consecutive batches of one variant need the
        // shared ones only once. Variants in the order A, A, B, A set them three times.
        if (&lit != current) {
            current = &lit;
            setSharedUniforms(lit, view, shadow, light);
        }
        // Set for each batch, since two batches can use the same program and still differ in these
        // values.
        glUniform4fv(lit.uvTransform, 1, glm::value_ptr(first.uvTransform));
        glUniform1f(lit.unlit, first.unlit ? 1.0f : 0.0f);
        if (fill) {
            const Bounds& bounds = first.renderer->mesh()->bounds();
            // The floor avoids dividing by zero for a flat mesh. Bounds from y = -1 to y = 3 give
            // a height of 4 and are sent as -1 and 0.25.
            const float height = std::max(bounds.max.y - bounds.min.y, 1e-4f);
            glUniform2f(lit.heightRange, bounds.min.y, 1.0f / height);
            glUniform1f(lit.fill, material.getFloat(Material::kFill));
        }
        glBindTexture(GL_TEXTURE_2D, m_resources.texture(material.mainTexture()));
        ++stats.drawCalls;
        const GpuMesh& mesh = *first.mesh;
        glBindVertexArray(mesh.vertexArray);
        // Needs the mesh's vertex array bound already, because the attribute pointers are recorded
        // in it.
        bindInstances(i);
        // For surfaces A, A, A, B the first round draws 3 instances from index 0 and the next
        // draws 1 from index 3.
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - i));
        // A mesh of 36 indices drawn 50 times counts as 12 * 50 = 600 triangles.
        handOver(static_cast<std::size_t>(mesh.indexCount / 3) * (end - i));
        i = end;
    }
}

// Draws a single untransformed white instance, so the variant's program is built and used once
// before draw() needs it. It overwrites m_instances, which draw() refills on each call.
void GlBatcher::warmUp(const GpuMesh& mesh, int variant, const TexturePtr& texture, const SunShadow& shadow) {
    m_instances.assign(1, {glm::mat4(1), glm::vec4(1)});
    uploadInstances();
    const LitProgram& lit = litProgram((variant & 1) != 0, (variant & 2) != 0, (variant & 4) != 0);
    setSharedUniforms(lit, {.viewProjection = glm::mat4(1), .depthToDistance = {1, 0, 1, 0}}, shadow, lighting());
    glBindVertexArray(mesh.vertexArray);
    bindInstances(0);
    glBindTexture(GL_TEXTURE_2D, m_resources.texture(texture));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, 1);
    glBindVertexArray(0);
}

void GlBatcher::uploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // Replaces the whole storage on each upload, so draws still pending keep their old data. Room
    // for at least one instance is reserved even when the list is empty.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(std::max<std::size_t>(m_instances.size(), 1) * sizeof(Instance)),
                 m_instances.empty() ? nullptr : m_instances.data(), GL_STREAM_DRAW);
}

void GlBatcher::bindInstances(std::size_t first) {
    // glVertexAttribPointer records the buffer bound at the time of the call, so this has to
    // precede the loop.
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix takes four attributes, 4 to 7, since one attribute holds at most a vec4; the
        // tint follows at 8. Starting the offset at instance `first` makes the draw begin there,
        // and column 2 lies 32 bytes into the matrix.
        const std::size_t offset = first * sizeof(Instance) + offsetof(Instance, model) + column * sizeof(glm::vec4);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(first * sizeof(Instance) + offsetof(Instance, tint)));
}

void GlBatcher::handOver(std::size_t triangles) {
    // The count carries over between draw() calls, so small passes add up. Three batches of 4000
    // reach 12000 on the third, which flushes and starts again from 0.
    m_unflushedTriangles += triangles;
    if (m_unflushedTriangles < kFlushEveryTriangles) return;
    m_unflushedTriangles = 0;
    // Submits the commands without waiting for them to finish.
    glFlush();
}

} // namespace korvel::gl
