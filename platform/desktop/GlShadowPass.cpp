#include "platform/desktop/GlShadowPass.h"

#include "platform/desktop/GlShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Registry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace korvel::gl {
namespace {

/// Texels across the sphere around the shadowed slice of the view.
constexpr int kShadowMapSize = 1024;
/// The sun's view moves on in steps of this many texels (some 7 m on the road), and the map is as much wider than
/// the sphere, so that the sphere stays inside it from one step to the next and what stands still keeps its depth.
constexpr int kStepTexels = 128;
constexpr int kHeldMapSize = kShadowMapSize + kStepTexels;
/// How far from the camera the shadowed slice of the view reaches, as a share of the shadow distance: the sphere
/// around it is what the shadow map covers.
constexpr float kShadowCentre = 0.7f;
/// Shadows fade out from this share of the shadow distance to the whole of it.
constexpr float kShadowFadeFrom = 0.8f;

/// A depth texture of the map's size (or another), with the comparison that the lookup makes, attached to a new
/// framebuffer.
GLuint depthTarget(GLuint texture, int size = kHeldMapSize) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Sixteen bits step by under 2 mm over the depth range that the sun sees in a run (some 120 m), finer than the
    // offsets that keep surfaces from shadowing themselves; the software renderer writes and reads half the bytes.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return framebuffer;
}

} // namespace

GlShadowPass::GlShadowPass(const GlResources& resources) : m_resources(resources) {
    m_program = buildProgram(kShadowVertex, kShadowFragment);
    glBindVertexArray(m_geometry.array);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    glBindVertexArray(0);

    glGenTextures(1, &m_shadow.map);
    m_framebuffer = depthTarget(m_shadow.map);
    glGenTextures(1, &m_held);
    m_heldFramebuffer = depthTarget(m_held);
    // Read texel by texel as it is, by the copy, never compared.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    m_copyProgram = buildProgram(kShadowVertex, kShadowCopyFragment);
    glUseProgram(m_copyProgram);
    glUniform1i(glGetUniformLocation(m_copyProgram, "u_held"), 0);
    glUseProgram(0);
}

GlShadowPass::~GlShadowPass() {
    glDeleteProgram(m_program);
    glDeleteProgram(m_copyProgram);
    glDeleteTextures(1, &m_shadow.map);
    glDeleteTextures(1, &m_held);
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteFramebuffers(1, &m_heldFramebuffer);
}

void GlShadowPass::warmUp() {
    constexpr int kWarmUpSize = 4;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    const GLuint framebuffer = depthTarget(texture, kWarmUpSize);
    // The draws' own state, so that the driver readies what they will meet; the casters' buffers are lent.
    std::vector<glm::vec3> positions{{-1, -1, 0.5f}, {-1, 3, 0.5f}, {3, -1, 0.5f}};
    std::vector<std::uint32_t> indices{0, 1, 2};
    std::swap(positions, m_casterPositions);
    std::swap(indices, m_casterIndexData);
    drawMap(framebuffer, true);
    glViewport(0, 0, kWarmUpSize, kWarmUpSize);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_ALWAYS);
    glUseProgram(m_copyProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_held);
    uploadAndDraw();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthFunc(GL_LEQUAL);
    std::swap(positions, m_casterPositions);
    std::swap(indices, m_casterIndexData);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

void GlShadowPass::collect() {
    std::erase_if(m_welded, [](const auto& entry) { return entry.second.source.expired(); });
}

const SunShadow& GlShadowPass::draw(const Camera* camera, float aspect) {
    const Light* sun = Light::sun();
    const float distance = QualitySettings::shadowDistance();
    const bool on = camera && sun && sun->shadows() && QualitySettings::shadows() && distance > 0;
    m_shadow.strength = on ? sun->shadowStrength() : 0.0f;
    if (!on) return m_shadow;
    const glm::vec3 towards = glm::normalize(sun->towardsLight());
    const Fit view = fit(*camera, aspect, distance, towards);
    const glm::vec3 c = view.centre;
    // The map reaches half a step past the sphere on every side, however far its centre lags behind the view's.
    const float half = view.radius * kHeldMapSize / kShadowMapSize;
    const float margin = half - view.radius;
    const float reach = view.radius * 3; // casters between the sun and the slice still throw their shadows into it
    m_shadow.light = glm::orthoLH_NO(c.x - half, c.x + half, c.y - half, c.y + half, c.z - reach - margin,
                                     c.z + view.radius + margin) *
                     view.turn;
    m_shadow.normalBias = 2 * view.radius / kShadowMapSize * 1.5f;
    m_shadow.fade = {distance * kShadowFadeFrom, 1.0f / (distance * (1 - kShadowFadeFrom))};

    gatherCasters(*camera, aspect, distance, view, towards);
    m_still.sort(m_shadow.light, m_entries);
    if (m_still.refill()) {
        ++m_refills;
        placeCasters(m_still.held());
        drawMap(m_heldFramebuffer, true);
    }
    m_moving.clear();
    m_casterPoses.clear();
    for (std::size_t i : m_still.moving()) {
        if (!m_inView[i]) continue;
        m_moving.push_back(i);
        m_casterPoses.push_back(m_entries[i].pose);
    }
    if (m_mapDrawn && !m_still.refill() && m_shadow.light == m_drawnLight && m_casterPoses == m_drawnCasters) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        return m_shadow;
    }
    std::swap(m_casterPoses, m_drawnCasters);
    m_drawnLight = m_shadow.light;
    m_mapDrawn = true;
    copyHeldIntoMap();
    placeCasters(m_moving);
    coverPlaced(m_moving);
    drawMap(m_framebuffer, false);
    return m_shadow;
}

auto GlShadowPass::fit(const Camera& camera, float aspect, float distance, glm::vec3 towards) -> Fit {
    const Transform& pose = camera.transform();
    float radius = distance * 0.5f;
    glm::vec3 centre = pose.position() + pose.forward() * (distance * 0.5f);
    if (!camera.orthographic()) {
        // The sphere around the slice of the view out to the shadow distance.
        const float halfHeight = std::tan(glm::radians(camera.fieldOfView()) * 0.5f);
        const float halfWidth = halfHeight * aspect;
        const float along = distance * kShadowCentre;
        const float farCorner = std::hypot(distance - along, distance * halfHeight, distance * halfWidth);
        radius = std::max(farCorner, along);
        centre = pose.position() + pose.forward() * along;
    }
    const glm::vec3 up = std::abs(towards.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 turn = glm::lookAtLH(glm::vec3(0), -towards, up);
    glm::vec3 c = glm::vec3(turn * glm::vec4(centre, 1));
    // Moving by whole steps of whole texels keeps the shadows' edges from crawling as the camera moves, and the
    // held map's depth valid in between.
    const float step = 2 * radius / kShadowMapSize * kStepTexels;
    c = glm::round(c / step) * step;
    return {turn, c, radius};
}

void GlShadowPass::gatherCasters(const Camera& camera, float aspect, float distance, const Fit& fit,
                                 glm::vec3 towards) {
    // Only casters whose shadow can fall on the view out to the shadow distance: the box, swept along the sunlight,
    // must not lie wholly outside any plane that the sweep does not cross.
    const Transform& pose = camera.transform();
    Planes slice = frustumPlanes(camera.projectionMatrix(aspect) * camera.viewMatrix());
    slice[5] = glm::vec4(-pose.forward(), distance + glm::dot(pose.forward(), pose.position()));
    const glm::vec3 sunlight = -towards;
    Planes blocking{};
    std::size_t blockingCount = 0;
    for (const glm::vec4& plane : slice)
        if (glm::dot(glm::vec3(plane), sunlight) <= 0) blocking[blockingCount++] = plane;
    const std::span<const glm::vec4> sweptPlanes(blocking.data(), blockingCount);

    // Over the whole map, not only the view: the held map serves the views of every frame until the next step.
    const float half = fit.radius * kHeldMapSize / kShadowMapSize;
    m_gathered.clear();
    m_entries.clear();
    m_inView.clear();
    for (const MeshRenderer* renderer : Registry<MeshRenderer>::all()) {
        if (!renderer->enabled() || !renderer->castShadows() || !renderer->mesh() || !renderer->sharedMaterial() ||
            renderer->sharedMaterial()->translucent())
            continue;
        const Bounds& box = renderer->worldBounds();
        const glm::vec3 at = glm::vec3(fit.turn * glm::vec4(box.center(), 1));
        const float size = glm::length(box.extents());
        if (std::abs(at.x - fit.centre.x) > half + size || std::abs(at.y - fit.centre.y) > half + size) continue;
        m_gathered.push_back(renderer);
        m_entries.push_back({renderer, {renderer->shadowMesh()->id(), renderer->worldMatrix()}});
        m_inView.push_back(visible(sweptPlanes, box));
    }
}

void GlShadowPass::placeCasters(const std::vector<std::size_t>& chosen) {
    // The caster geometry goes up already in the sun's clip space, with only the faces turned to the sun: the
    // software renderer spends most of this pass setting up triangles, and half of them would be culled anyway.
    m_casterPositions.clear();
    m_casterIndexData.clear();
    m_placedEnds.clear();
    for (std::size_t index : chosen) {
        const MeshRenderer* caster = m_gathered[index];
        const Welded& mesh = welded(caster->shadowMesh());
        const glm::mat4 toLight = m_shadow.light * caster->worldMatrix();
        const auto first = static_cast<std::uint32_t>(m_casterPositions.size());
        for (glm::vec3 p : mesh.positions) m_casterPositions.emplace_back(toLight * glm::vec4(p, 1));
        m_placedEnds.push_back(m_casterPositions.size());
        const glm::vec3* placed = m_casterPositions.data() + first;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], d = mesh.indices[i + 2];
            const glm::vec2 ab(placed[b] - placed[a]), ad(placed[d] - placed[a]);
            // Clockwise on the map is a front face, as the main pass takes them.
            if (ab.x * ad.y - ab.y * ad.x >= 0) continue;
            m_casterIndexData.insert(m_casterIndexData.end(), {first + a, first + b, first + d});
        }
    }
}

void GlShadowPass::copyHeldIntoMap() {
    if (m_mapRefill != m_refills) m_drawn.assign(1, glm::ivec4(0, 0, kHeldMapSize, kHeldMapSize));
    m_mapRefill = m_refills;
    m_casterPositions.clear();
    m_casterIndexData.clear();
    const auto clip = [](int texel) { return static_cast<float>(texel) * 2 / kHeldMapSize - 1; };
    for (const glm::ivec4& r : m_drawn) {
        const auto first = static_cast<std::uint32_t>(m_casterPositions.size());
        const float x0 = clip(r.x), y0 = clip(r.y), x1 = clip(r.z), y1 = clip(r.w);
        m_casterPositions.insert(m_casterPositions.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
        m_casterIndexData.insert(m_casterIndexData.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    m_drawn.clear();
    if (m_casterIndexData.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, kHeldMapSize, kHeldMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glUseProgram(m_copyProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_held);
    uploadAndDraw();
    glBindTexture(GL_TEXTURE_2D, 0); // the held map is drawn into again at the next refill
    glDepthFunc(GL_LEQUAL);
}

void GlShadowPass::coverPlaced(const std::vector<std::size_t>& chosen) {
    // Rectangles this close together are put back as one, so that the parts of a figure are not written many times.
    constexpr int kJoinTexels = 32;
    std::vector<glm::ivec4>& drawn = m_drawn;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const std::size_t end = m_placedEnds[i];
        if (end == begin) continue;
        glm::vec2 low(1), high(-1);
        for (std::size_t v = begin; v < end; ++v) {
            low = glm::min(low, glm::vec2(m_casterPositions[v]));
            high = glm::max(high, glm::vec2(m_casterPositions[v]));
        }
        begin = end;
        const auto texel = [](float clip, float round) {
            return std::clamp(static_cast<int>(round + (clip * 0.5f + 0.5f) * kHeldMapSize), 0, kHeldMapSize);
        };
        // A texel of margin on each side, for what the rasteriser counts as covered at the edges.
        glm::ivec4 cover(texel(low.x, -1), texel(low.y, -1), texel(high.x, 2), texel(high.y, 2));
        if (cover.x >= cover.z || cover.y >= cover.w) continue;
        const auto near = [&](const glm::ivec4& r) {
            return cover.x <= r.z + kJoinTexels && r.x <= cover.z + kJoinTexels && cover.y <= r.w + kJoinTexels &&
                   r.y <= cover.w + kJoinTexels;
        };
        const auto joined = std::find_if(drawn.begin(), drawn.end(), near);
        if (joined == drawn.end()) {
            drawn.push_back(cover);
            continue;
        }
        *joined = {std::min(joined->x, cover.x), std::min(joined->y, cover.y), std::max(joined->z, cover.z),
                   std::max(joined->w, cover.w)};
    }
}

void GlShadowPass::drawMap(GLuint framebuffer, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kHeldMapSize, kHeldMapSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
    // Only the faces turned to the sun: half the triangles, and the setup of each costs the software renderer most.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(m_program);
    uploadAndDraw();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlShadowPass::uploadAndDraw() {
    if (m_casterIndexData.empty()) return;
    glBindVertexArray(m_geometry.array);
    glBindBuffer(GL_ARRAY_BUFFER, m_geometry.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_casterPositions.size() * sizeof(glm::vec3)),
                 m_casterPositions.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_casterIndexData.size() * sizeof(std::uint32_t)),
                 m_casterIndexData.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_casterIndexData.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

auto GlShadowPass::welded(const MeshPtr& mesh) -> const Welded& {
    auto found = m_welded.find(mesh->id());
    if (found != m_welded.end()) return found->second;
    Welded weld{mesh, {}, {}};
    // A mesh whose own corners the renderer has let go is welded from what went up, the same triangles.
    const GlResources::Corners uploaded = mesh->holdsCorners() ? GlResources::Corners{} : m_resources.uploaded(*mesh);
    const auto& vertices = mesh->holdsCorners() ? mesh->vertices() : uploaded.vertices;
    std::map<std::tuple<float, float, float>, std::uint32_t> seen;
    for (std::uint32_t index : mesh->holdsCorners() ? mesh->indices() : uploaded.indices) {
        const glm::vec3 p = vertices[index].position;
        auto [at, added] = seen.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(weld.positions.size()));
        if (added) weld.positions.push_back(p);
        weld.indices.push_back(at->second);
    }
    return m_welded.emplace(mesh->id(), std::move(weld)).first->second;
}

} // namespace korvel::gl
