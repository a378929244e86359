/*
 * Turns the registered mesh renderers into one camera's draw lists: opaque surfaces grouped into
 * batches with the nearest batch first, and translucent ones from far to near. Renderers out of
 * view, or standing in the camera's line of sight, are dropped before their meshes are requested.
 * The sight test needs triangles on the CPU, so corners that a mesh has let go are read back and
 * kept while that mesh lives. The lists hold plain pointers to renderers, materials and meshes,
 * and are valid only as long as those are.
 */
#include "platform/desktop/GlSurfaces.h"

#include "platform/render/LineOfSight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Registry.h"

#include <algorithm>

namespace korvel::gl {
namespace {

/// Whether the renderer has something to draw for this camera, in view or not.
bool drawsFor(const Camera& camera, const MeshRenderer& renderer) {
    // Layers are bits of the mask: layer 3 is drawn when bit value 8 is set.
    return renderer.enabled() && renderer.mesh() && renderer.sharedMaterial() &&
           (camera.cullingMask() & (1u << renderer.object().layer()));
}

} // namespace

// Has to agree with GlBatcher::sameBatch: if two different batches had equal keys, the sort could
// interleave them and split them into many runs. The pointers' order means nothing, as the batches
// are put in order of distance afterwards.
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
    const auto sight = camera.sight();
    m_opaque.clear();
    m_translucent.clear();
    for (const MeshRenderer* renderer : Registry<MeshRenderer>::all()) {
        if (!drawsFor(camera, *renderer)) continue;
        const Bounds& box = renderer->worldBounds();
        if (!visible(planes, box)) {
            ++stats.culled;
            continue;
        }
        const Material* material = renderer->sharedMaterial().get();
        // Translucent surfaces are spared, since the subject can be seen through them.
        if (sight && !material->translucent() && blocksSight(*sight, *renderer)) {
            ++stats.culled;
            continue;
        }
        ++stats.objects;
        const glm::vec2 scale = material->textureScale(), offset = material->textureOffset();
        const float distance = glm::distance(box.center(), eye);
        // The distance to the box's centre picks the mesh and sorts the surface, but shadowing
        // goes by the box's nearest depth, so a long object that only begins within the shadows'
        // reach still receives them. The fill material stays null without a fill value, so that it
        // does not separate batches.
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
    // Comes after the loop, so that the meshes this frame needs are requested before any
    // prefetching.
    prefetchUndrawn(camera);
    std::sort(m_opaque.begin(), m_opaque.end(), [](const Surface& a, const Surface& b) {
        if (!GlBatcher::sameBatch(a, b)) return batchKey(a) < batchKey(b);
        return a.distance < b.distance; // near first, so the depth test spares the shading of what lies behind
    });
    orderBatchesNearFirst();
    // Far first, so that each surface blends over what lies behind it.
    std::sort(m_translucent.begin(), m_translucent.end(),
              [](const Surface& a, const Surface& b) { return a.distance > b.distance; });
}

// Goes through renderers out of view too, asking for the meshes used at the two extremes of
// distance, until the resources allow no more.
void GlSurfaces::prefetchUndrawn(const Camera& camera) {
    constexpr float kNearest = 0, kFarthest = 1e30f;
    for (const MeshRenderer* renderer : Registry<MeshRenderer>::all()) {
        if (!m_resources.mayPrefetch()) return;
        if (!drawsFor(camera, *renderer)) continue;
        m_resources.prefetch(renderer->meshAt(kNearest));
        m_resources.prefetch(renderer->meshAt(kFarthest));
    }
}

// Runs from cheap to costly: the box around the whole sight, each segment against the renderer's
// box, then the triangles. The subject and its children never count as blocking, and a sight
// without target points is blocked by nothing.
bool GlSurfaces::blocksSight(const Camera::Sight& sight, const MeshRenderer& renderer) {
    const Bounds& box = renderer.worldBounds();
    if (glm::any(glm::lessThan(box.max, sight.around.min)) || glm::any(glm::greaterThan(box.min, sight.around.max)))
        return false;
    const auto crossed = [&](glm::vec3 to) { return segmentEntersBox(sight.from, to, box).has_value(); };
    if (std::none_of(sight.to.begin(), sight.to.end(), crossed)) return false;
    const Object& object = renderer.object();
    if (&object == sight.subject || object.isChildOf(*sight.subject)) return false;
    const MeshPtr& mesh = renderer.mesh();
    const GlResources::Corners* corners = mesh->holdsCorners() ? nullptr : &readBack(mesh);
    const auto& vertices = corners ? corners->vertices : mesh->vertices();
    const auto& indices = corners ? corners->indices : mesh->indices();
    // Taking the segment into the mesh's space costs one inverse instead of transforming every
    // vertex.
    const glm::mat4 toLocal = glm::inverse(renderer.worldMatrix());
    // One covered target point is enough.
    return std::any_of(sight.to.begin(), sight.to.end(), [&](glm::vec3 to) {
        return segmentCrossesTriangles(sight.from, to, toLocal, vertices, indices);
    });
}

const GlResources::Corners& GlSurfaces::readBack(const MeshPtr& mesh) {
    if (const auto found = m_readBack.find(mesh->id()); found != m_readBack.end()) return found->second.corners;
    // Swept only on a miss, when the cache is about to grow; entries do not keep their meshes
    // alive.
    std::erase_if(m_readBack, [](const auto& entry) { return entry.second.source.expired(); });
    // Called for its effect alone, ahead of reading the uploaded corners.
    m_resources.mesh(mesh);
    return m_readBack.emplace(mesh->id(), ReadBack{mesh, m_resources.uploaded(*mesh)}).first->second.corners;
}

// Relies on the sort before it: equal batches lie together, nearest first, so a run's first
// distance is its smallest. Batches B at 5 and 6, then A at 2 and 9, become A2, A9, B5, B6: runs
// move whole, even where their distances overlap.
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
    // Swapping keeps both vectors' storage for the next call.
    m_opaque.swap(m_ordered);
}

} // namespace korvel::gl
