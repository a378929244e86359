#include "platform/desktop/GlSurfaces.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Registry.h"

#include <algorithm>

namespace korvel::gl {

auto GlSurfaces::batchKey(const Surface& surface) -> BatchKey {
    const glm::vec4& uv = surface.uvTransform;
    return {
        surface.shadowed, surface.texture, surface.fillMaterial, surface.mesh, surface.unlit, uv.x, uv.y, uv.z, uv.w};
}

void GlSurfaces::gather(const Camera& camera, const glm::mat4& viewProjection, const SunShadow& shadow,
                        Renderer::Stats& stats) {
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 forward = camera.transform().forward();
    const Planes planes = frustumPlanes(viewProjection);
    const float shadowReach = shadow.reach();
    m_opaque.clear();
    m_translucent.clear();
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
        const float distance = glm::distance(box.center(), eye);
        const Surface surface{.renderer = renderer,
                              .material = material,
                              .mesh = &m_resources.mesh(renderer->meshAt(distance)),
                              .distance = distance,
                              .texture = material->mainTexture().get(),
                              .fillMaterial = material->hasFloat(Material::kFill) ? material : nullptr,
                              .uvTransform = {scale, offset},
                              .unlit = material->unlit(),
                              .shadowed = shadow.strength > 0 && renderer->receiveShadows() &&
                                          nearestDepth(box, eye, forward) < shadowReach};
        (material->translucent() ? m_translucent : m_opaque).push_back(surface);
    }
    std::sort(m_opaque.begin(), m_opaque.end(), [](const Surface& a, const Surface& b) {
        if (!GlBatcher::sameBatch(a, b)) return batchKey(a) < batchKey(b);
        return a.distance < b.distance; // near first, so the depth test spares the shading of what lies behind
    });
    orderBatchesNearFirst();
    std::sort(m_translucent.begin(), m_translucent.end(),
              [](const Surface& a, const Surface& b) { return a.distance > b.distance; });
}

void GlSurfaces::orderBatchesNearFirst() {
    m_runs.clear();
    for (std::size_t i = 0; i < m_opaque.size();) {
        std::size_t end = i + 1;
        while (end < m_opaque.size() && GlBatcher::sameBatch(m_opaque[end], m_opaque[i])) ++end;
        m_runs.push_back({m_opaque[i].distance, i, end});
        i = end;
    }
    if (m_runs.size() < 2) return;
    std::stable_sort(m_runs.begin(), m_runs.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
    m_ordered.clear();
    for (const Run& run : m_runs)
        m_ordered.insert(m_ordered.end(), m_opaque.begin() + static_cast<std::ptrdiff_t>(run.begin),
                         m_opaque.begin() + static_cast<std::ptrdiff_t>(run.end));
    m_opaque.swap(m_ordered);
}

} // namespace korvel::gl
