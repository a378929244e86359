#include "platform/desktop/GlFrame.h"

#include "platform/desktop/GlShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Registry.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace korvel::gl {
namespace {

/// The software renderer rasterises only what has been flushed to it, and sets triangles up on the thread that draws:
/// handed a frame in parts of about this many triangles, its threads draw one part while this thread sets up the next,
/// instead of all of them waiting for the whole frame and this thread then waiting for them.
constexpr std::size_t kFlushEveryTriangles = 10000;
/// How much of its colour the sun lends; the ambient lends the rest, so white ambient still shows the shape.
constexpr float kSunShare = 0.55f;
constexpr float kAmbientShare = 0.62f;
constexpr int kCollectEveryFrames = 120;

void setColour(GLint location, Color colour) {
    glUniform3f(location, colour.r, colour.g, colour.b);
}

} // namespace

bool GlFrame::sameBatch(const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.texture == b.texture && a.fillMaterial == b.fillMaterial && a.unlit == b.unlit &&
           a.shadowed == b.shadowed && a.uvTransform == b.uvTransform;
}

auto GlFrame::batchKey(const Item& item) -> BatchKey {
    const glm::vec4& uv = item.uvTransform;
    return {item.shadowed, item.texture, item.fillMaterial, item.mesh, item.unlit, uv.x, uv.y, uv.z, uv.w};
}

GlFrame::GlFrame() {
    glGenBuffers(1, &m_instanceBuffer);
}

GlFrame::~GlFrame() {
    for (LitProgram& lit : m_lit)
        if (lit.program) glDeleteProgram(lit.program);
    glDeleteBuffers(1, &m_instanceBuffer);
    for (Target* target : {&m_scene, &m_resolved}) {
        glDeleteFramebuffers(1, &target->framebuffer);
        glDeleteRenderbuffers(1, &target->colour);
        glDeleteRenderbuffers(1, &target->depth);
    }
}

GlFrame::LitProgram& GlFrame::litProgram(bool textured, bool fill, bool shadowed) {
    LitProgram& lit = m_lit[(textured ? 1 : 0) + (fill ? 2 : 0) + (shadowed ? 4 : 0)];
    if (lit.program) return lit;
    std::string defines;
    if (textured) defines += "#define TEXTURE\n";
    if (fill) defines += "#define FILL\n";
    if (shadowed) defines += "#define SHADOWS\n";
    lit.program = buildProgram(kLitVertex, kLitFragment, defines);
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

GLenum GlFrame::colourFormatOf(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLenum attachment = framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK;
    GLint red = 0, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    if (red == 8 && alpha == 0) return GL_RGB8;
    return GL_RGBA8;
}

void GlFrame::ensureTarget(Target& target, glm::ivec2 size, int samples, bool withDepth, GLenum colourFormat) {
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
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colourFormat, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colour);
    if (withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
}

Renderer::Stats GlFrame::render(GLuint framebuffer, glm::ivec2 size, glm::ivec4 viewport, const OverlayList& overlay,
                                const std::deque<Renderer::WorldOverlay>& worldOverlays) {
    m_worldOverlays = &worldOverlays;
    m_resources.newFrame();
    if (++m_frames % kCollectEveryFrames == 0) {
        m_resources.collect();
        m_shadows.collect();
    }
    Renderer::Stats stats;
    m_unflushedTriangles = 0;
    // The shadow map first, so the target's clear joins the views' drawing rather than ending a pass of its own.
    const std::vector<Camera*> cameras = Camera::allByDepth();
    const Camera* shadowCamera = Camera::main() ? Camera::main() : (cameras.empty() ? nullptr : cameras.front());
    const float viewAspect = static_cast<float>(viewport.z) / static_cast<float>(std::max(viewport.w, 1));
    m_shadows.draw(shadowCamera, viewAspect);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float scale = QualitySettings::renderScale();
    const int samples = QualitySettings::antiAliasing();
    const bool scaled = scale < 0.999f;
    const bool indirect = scaled || samples > 0;
    // At full scale the samples resolve straight into the target, which needs the same rectangle on both sides: the
    // scene is then as large as the whole target and drawn where the view lies in it.
    const bool resolveInPlace = samples > 0 && !scaled && m_resolveInPlace;
    glm::ivec4 sceneView = viewport;
    if (indirect) {
        const glm::ivec2 sceneSize =
            resolveInPlace ? size : glm::max(glm::ivec2(glm::vec2(viewport.z, viewport.w) * scale), glm::ivec2(1));
        ensureTarget(m_scene, sceneSize, samples, true, resolveInPlace ? colourFormatOf(framebuffer) : GL_RGBA8);
        glBindFramebuffer(GL_FRAMEBUFFER, m_scene.framebuffer);
        glViewport(0, 0, sceneSize.x, sceneSize.y);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        sceneView = resolveInPlace ? viewport : glm::ivec4(0, 0, sceneSize.x, sceneSize.y);
    }
    for (const Camera* camera : cameras) {
        const glm::vec4 rect = camera->viewport();
        const glm::ivec4 view(sceneView.x + static_cast<int>(rect.x * static_cast<float>(sceneView.z)),
                              sceneView.y + static_cast<int>(rect.y * static_cast<float>(sceneView.w)),
                              std::max(1, static_cast<int>(rect.z * static_cast<float>(sceneView.z))),
                              std::max(1, static_cast<int>(rect.w * static_cast<float>(sceneView.w))));
        drawCamera(*camera, view, stats);
    }
    if (resolveInPlace) {
        glDisable(GL_SCISSOR_TEST);
        while (glGetError() != GL_NO_ERROR) {
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_scene.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        const glm::ivec4 rect(viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w);
        glBlitFramebuffer(rect.x, rect.y, rect.z, rect.w, rect.x, rect.y, rect.z, rect.w, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // A target whose colour format differs from the scene's refuses: resolve by way of a copy from then on.
        if (glGetError() != GL_NO_ERROR) {
            m_resolveInPlace = false;
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            return render(framebuffer, size, viewport, overlay, worldOverlays);
        }
    } else if (indirect) {
        glDisable(GL_SCISSOR_TEST);
        GLuint source = m_scene.framebuffer;
        if (samples > 0) {
            ensureTarget(m_resolved, m_scene.size, 0, false, GL_RGBA8);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, m_scene.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved.framebuffer);
            glBlitFramebuffer(0, 0, m_scene.size.x, m_scene.size.y, 0, 0, m_scene.size.x, m_scene.size.y,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            source = m_resolved.framebuffer;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, m_scene.size.x, m_scene.size.y, viewport.x, viewport.y, viewport.x + viewport.z,
                          viewport.y + viewport.w, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_overlays.drawScreen(overlay, viewport);
    return stats;
}

void GlFrame::uploadInstances(const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(std::max<std::size_t>(instances.size(), 1) * sizeof(Instance)),
                 instances.empty() ? nullptr : instances.data(), GL_STREAM_DRAW);
}

void GlFrame::bindInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (GLuint column = 0; column < 4; ++column) {
        const std::size_t offset = first * sizeof(Instance) + offsetof(Instance, model) + column * sizeof(glm::vec4);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(first * sizeof(Instance) + offsetof(Instance, tint)));
}

void GlFrame::drawCamera(const Camera& camera, glm::ivec4 view, Renderer::Stats& stats) {
    glViewport(view.x, view.y, view.z, view.w);
    glScissor(view.x, view.y, view.z, view.w);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clear()) {
    case Camera::Clear::SolidColor: {
        const Color c = camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case Camera::Clear::Sky:
    case Camera::Clear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case Camera::Clear::Nothing: break;
    }
    const float aspect = static_cast<float>(view.z) / static_cast<float>(view.w);
    const glm::mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    const Planes planes = frustumPlanes(viewProjection);
    const SunShadow& shadow = m_shadows.shadow();
    const float shadowReach = shadow.reach();

    m_items.clear();
    std::vector<Item> translucent;
    for (const MeshRenderer* renderer : Registry<MeshRenderer>::all()) {
        if (!renderer->enabled() || !renderer->mesh() || !renderer->sharedMaterial() ||
            !(camera.cullingMask() & (1u << renderer->object().layer())))
            continue;
        const Bounds& box = renderer->worldBounds();
        if (!visible(planes, box)) {
            ++stats.culled;
            continue;
        }
        ++stats.objects;
        const Material* material = renderer->sharedMaterial().get();
        const glm::vec2 scale = material->textureScale(), offset = material->textureOffset();
        const Item item{.renderer = renderer,
                        .material = material,
                        .mesh = &m_resources.mesh(renderer->mesh()),
                        .distance = glm::distance(box.center(), eye),
                        .texture = material->mainTexture().get(),
                        .fillMaterial = material->hasFloat(Material::kFill) ? material : nullptr,
                        .uvTransform = {scale, offset},
                        .unlit = material->unlit(),
                        .shadowed = shadow.strength > 0 && renderer->receiveShadows() &&
                                    nearestDepth(box, eye, forward) < shadowReach};
        (material->translucent() ? translucent : m_items).push_back(item);
    }
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (!sameBatch(a, b)) return batchKey(a) < batchKey(b);
        return a.distance < b.distance; // near first, so the depth test spares the shading of what lies behind
    });
    orderBatchesNearFirst(m_items);
    std::sort(translucent.begin(), translucent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    drawBatches(m_items, viewProjection, depthToDistance(camera), stats);
    if (camera.clear() == Camera::Clear::Sky) m_sky.draw(viewProjection, eye);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    m_overlays.drawWorld(*m_worldOverlays, viewProjection);
    drawBatches(translucent, viewProjection, depthToDistance(camera), stats);
    m_particles.draw(camera, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

glm::vec4 GlFrame::depthToDistance(const Camera& camera) {
    const float n = camera.nearClip(), f = camera.farClip();
    if (camera.orthographic()) return {n, f - n, 1, 0};
    return {n * f, 0, f, n - f};
}

void GlFrame::orderBatchesNearFirst(std::vector<Item>& items) {
    m_runs.clear();
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        while (end < items.size() && sameBatch(items[end], items[i])) ++end;
        m_runs.push_back({items[i].distance, i, end});
        i = end;
    }
    if (m_runs.size() < 2) return;
    std::stable_sort(m_runs.begin(), m_runs.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
    m_ordered.clear();
    for (const Run& run : m_runs)
        m_ordered.insert(m_ordered.end(), items.begin() + static_cast<std::ptrdiff_t>(run.begin),
                         items.begin() + static_cast<std::ptrdiff_t>(run.end));
    items.swap(m_ordered);
}

void GlFrame::drawBatches(const std::vector<Item>& items, const glm::mat4& viewProjection, glm::vec4 depthToDistance,
                          Renderer::Stats& stats) {
    if (items.empty()) return;
    m_instances.clear();
    for (const Item& item : items) {
        const Color tint = item.material->color();
        m_instances.push_back({item.renderer->worldMatrix(), {tint.r, tint.g, tint.b, tint.a}});
    }
    uploadInstances(m_instances);

    const Light* sun = Light::sun();
    const glm::vec3 towards = sun ? glm::normalize(sun->towardsLight()) : glm::vec3(0, 1, 0);
    const Color sunColour = sun ? sun->color() * sun->intensity() * kSunShare : Color(0);
    const float fogOn = RenderSettings::fog() ? 1.0f : 0.0f;
    const float fogStart = RenderSettings::fogStartDistance();
    const float fogSpan = std::max(RenderSettings::fogEndDistance() - fogStart, 1e-3f);

    const SunShadow& shadow = m_shadows.shadow();
    const LitProgram* current = nullptr;
    for (std::size_t i = 0; i < items.size();) {
        // Neighbours in the order given: the see-through surfaces keep theirs, far to near, within a draw as well.
        std::size_t end = i + 1;
        while (end < items.size() && sameBatch(items[end], items[i])) ++end;
        const Item& first = items[i];
        const Material& material = *first.material;
        const MeshPtr& meshPtr = first.renderer->mesh();
        const bool fill = first.fillMaterial != nullptr;
        const LitProgram& lit = litProgram(first.texture != nullptr, fill, first.shadowed);
        if (&lit != current) {
            current = &lit;
            glUseProgram(lit.program);
            glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniformMatrix4fv(lit.light, 1, GL_FALSE, glm::value_ptr(shadow.light));
            glUniform4fv(lit.depthToDistance, 1, glm::value_ptr(depthToDistance));
            glUniform1f(lit.normalBias, shadow.normalBias);
            glUniform2f(lit.shadowFade, shadow.fade.x, shadow.fade.y);
            glUniform3fv(lit.sunDirection, 1, glm::value_ptr(towards));
            setColour(lit.sunColour, sunColour);
            setColour(lit.ambientSky, RenderSettings::ambientSkyColor() * kAmbientShare);
            setColour(lit.ambientEquator, RenderSettings::ambientEquatorColor() * kAmbientShare);
            setColour(lit.ambientGround, RenderSettings::ambientGroundColor() * kAmbientShare);
            setColour(lit.fogColour, RenderSettings::fogColor());
            glUniform3f(lit.fog, fogStart, 1.0f / fogSpan, fogOn);
            glUniform1f(lit.shadowStrength, shadow.strength);
            glUniform1i(lit.texture, 0);
            glUniform1i(lit.shadowMap, 1);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadow.map);
            glActiveTexture(GL_TEXTURE0);
        }
        glUniform4fv(lit.uvTransform, 1, glm::value_ptr(first.uvTransform));
        glUniform1f(lit.unlit, first.unlit ? 1.0f : 0.0f);
        if (fill) {
            const Bounds& bounds = meshPtr->bounds();
            const float height = std::max(bounds.max.y - bounds.min.y, 1e-4f);
            glUniform2f(lit.heightRange, bounds.min.y, 1.0f / height);
            glUniform1f(lit.fill, material.getFloat(Material::kFill));
        }
        glBindTexture(GL_TEXTURE_2D, m_resources.texture(material.mainTexture()));
        ++stats.drawCalls;
        const GpuMesh& mesh = *first.mesh;
        glBindVertexArray(mesh.vertexArray);
        bindInstances(i);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - i));
        handOver(static_cast<std::size_t>(mesh.indexCount / 3) * (end - i));
        i = end;
    }
}

void GlFrame::handOver(std::size_t triangles) {
    m_unflushedTriangles += triangles;
    if (m_unflushedTriangles < kFlushEveryTriangles) return;
    m_unflushedTriangles = 0;
    glFlush();
}

} // namespace korvel::gl
