#pragma once
// What one camera sees of the scene's mesh renderers, culled by its view and sorted for the two passes that draw
// surfaces: the opaque pass's list in batches, nearest first, and the translucent pass's far to near. Opaque things
// that stand across the camera's line of sight to its subject, close to the camera, are left out.

#include "platform/desktop/GlBatcher.h"
#include "platform/desktop/GlResources.h"
#include "platform/desktop/GlView.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace korvel::gl {

class GlSurfaces {
public:
    explicit GlSurfaces(GlResources& resources) : m_resources(resources) {}

    /// Culls and sorts for `camera`, seen through `viewProjection`, counting what it culls and keeps into `stats`.
    void gather(const Camera& camera, const glm::mat4& viewProjection, const SunShadow& shadow, Renderer::Stats& stats);
    [[nodiscard]] const std::vector<Surface>& opaque() const { return m_opaque; }
    [[nodiscard]] const std::vector<Surface>& translucent() const { return m_translucent; }

private:
    using BatchKey =
        std::tuple<bool, const Texture*, const Material*, const GpuMesh*, bool, float, float, float, float>;
    static BatchKey batchKey(const Surface& surface);
    /// Puts whole batches (already nearest first within) in the order of their nearest surface, so that what lies in
    /// front spares the shading of what lies behind it across batches too.
    void orderBatchesNearFirst();
    /// Uploads, with what is left of the frame's share of corners, what the renderers show out of view or at another
    /// distance, so that its own corners go: scenery out of view, or never near or far enough for one of its meshes,
    /// held them as built for as long as it stood.
    void prefetchUndrawn(const Camera& camera);
    /// Whether the renderer's shape crosses one of the camera's lines of sight to its subject.
    bool blocksSight(const Camera::Sight& sight, const MeshRenderer& renderer);
    /// The triangles of a mesh whose own copy the renderer let go, read back once: what lies by the camera's line of
    /// sight is tested on many frames running.
    const GlResources::Corners& readBack(const MeshPtr& mesh);

    struct ReadBack {
        std::weak_ptr<const Mesh> source;
        GlResources::Corners corners;
    };
    std::unordered_map<std::uint64_t, ReadBack> m_readBack;

    GlResources& m_resources;
    std::vector<Surface> m_opaque, m_translucent;
    struct Run {
        float nearest;
        std::size_t begin, end;
    };
    std::vector<Run> m_runs;
    std::vector<Surface> m_ordered;
};

} // namespace korvel::gl
