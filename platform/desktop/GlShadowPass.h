#pragma once
// The shadow pass: the depth from the sun of every caster whose shadow can fall on the main camera's view out to the
// shadow distance, into a map of its own. What stands still is drawn into a held map only now and then, and copied
// into the map each frame under what moves. Owns its program, maps and caster buffers; needs a current GLES 3.0
// context.

#include "platform/desktop/GlView.h"
#include "platform/render/Mesh.h"

#include "platform/desktop/GlResources.h"
#include "platform/desktop/StillCasters.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace korvel {
class Camera;
class MeshRenderer;
} // namespace korvel

namespace korvel::gl {

class GlShadowPass {
public:
    /// Welds from `resources`' copy of a mesh whose own corners have been let go.
    explicit GlShadowPass(const GlResources& resources);
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    /// Fits the sun's view around `camera`'s (none: no shadows) and draws the map when what it holds has changed.
    /// Leaves its framebuffer bound.
    const SunShadow& draw(const Camera* camera, float aspect);
    /// What the last draw left.
    [[nodiscard]] const SunShadow& shadow() const { return m_shadow; }
    /// Forgets the welded copies of meshes that no longer exist.
    void collect();
    /// Readies the driver's programs for the map's two draws, the casters' and the held depth's copy, with a
    /// triangle into a small target of the map's kind: the map and what it holds are left as they are. Leaves no
    /// framebuffer bound.
    void warmUp();

private:
    /// Positions only, with the copies that flat shading needs welded together: what the shadow pass draws.
    struct Welded {
        std::weak_ptr<const Mesh> source;
        std::vector<glm::vec3> positions;
        std::vector<std::uint32_t> indices;
    };
    /// The sun's view: its turn, and the sphere (centre in the turned space, radius) that the map covers.
    struct Fit {
        glm::mat4 turn;
        glm::vec3 centre;
        float radius;
    };
    Fit fit(const Camera& camera, float aspect, float distance, glm::vec3 towards);
    /// Every caster over the map, into `m_entries`, and whether its shadow can fall on this frame's view.
    void gatherCasters(const Camera& camera, float aspect, float distance, const Fit& fit, glm::vec3 towards);
    /// Puts the geometry of the casters at `chosen` (indices into `m_gathered`), already in the sun's clip space,
    /// into the caster buffers' data.
    void placeCasters(const std::vector<std::size_t>& chosen);
    /// Draws the placed casters into `framebuffer`, cleared first or over what it holds.
    void drawMap(GLuint framebuffer, bool clear);
    /// Brings the map in use back to the held map's depth: all of it after a refill, else where casters were drawn.
    void copyHeldIntoMap();
    /// Sends the caster buffers' data up and draws it with the program in use.
    void uploadAndDraw();
    /// The texels that the placed casters cover, in as few rectangles as come easily.
    void coverPlaced(const std::vector<std::size_t>& chosen);
    const Welded& welded(const MeshPtr& mesh);

    const GlResources& m_resources;
    SunShadow m_shadow;
    GLuint m_program = 0;
    GLuint m_copyProgram = 0;
    GLuint m_framebuffer = 0;
    /// What the map holds over the held map: the refill it last took whole, and where casters were drawn since.
    std::uint64_t m_mapRefill = 0;
    std::vector<glm::ivec4> m_drawn; // x, y, right, top in texels
    std::uint64_t m_refills = 0;
    std::vector<std::size_t> m_placedEnds; // where each placed caster's positions end
    GLuint m_held = 0;                     // the still casters' depth
    GLuint m_heldFramebuffer = 0;
    PassGeometry m_geometry;
    std::unordered_map<std::uint64_t, Welded> m_welded;
    std::vector<glm::vec3> m_casterPositions;
    std::vector<std::uint32_t> m_casterIndexData;
    std::vector<const MeshRenderer*> m_gathered;
    std::vector<StillCasters::Entry> m_entries;
    std::vector<bool> m_inView;
    std::vector<std::size_t> m_moving;
    StillCasters m_still;
    /// What the shadow map holds over the held map's copy: the sun's matrix and each moving caster's mesh and pose
    /// when it was drawn. While they stay the same and the held map is kept (a menu, a pause, a still scene), the map
    /// is kept instead of drawn again.
    std::vector<StillCasters::Pose> m_drawnCasters, m_casterPoses;
    glm::mat4 m_drawnLight{0};
    bool m_mapDrawn = false;
};

} // namespace korvel::gl
