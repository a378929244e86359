#pragma once
// One frame of the desktop renderer: the sun's shadow map, then each camera's view (sky, solid batches, particles,
// see-through surfaces), then the overlay. Owns the programs and buffers; needs a current GLES 3.0 context.

#include "platform/desktop/GlOverlayPass.h"
#include "platform/desktop/GlParticlePass.h"
#include "platform/desktop/GlResources.h"
#include "platform/desktop/GlShadowPass.h"
#include "platform/desktop/GlSkyPass.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <deque>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace korvel {
class Camera;
class MeshRenderer;
class Material;
} // namespace korvel

namespace korvel::gl {

class GlFrame {
public:
    GlFrame();
    ~GlFrame();
    GlFrame(const GlFrame&) = delete;
    GlFrame& operator=(const GlFrame&) = delete;

    /// Draws into `framebuffer` (0: the window) of that size; the game's view is `viewport` (x, y, w, h in pixels
    /// from the bottom left) and the rest is black.
    Renderer::Stats render(GLuint framebuffer, glm::ivec2 size, glm::ivec4 viewport, const OverlayList& overlay,
                           const std::deque<Renderer::WorldOverlay>& worldOverlays);

private:
    /// A surface to draw. Those with the same mesh, texture and shading go out in one instanced draw, whatever their
    /// colours: the colour travels with each instance.
    struct Item {
        const MeshRenderer* renderer;
        const Material* material;
        const GpuMesh* mesh; // shared by look-alike meshes
        float distance;
        const Texture* texture;       // null: untextured
        const Material* fillMaterial; // set when the material has a fill, which only batches with itself
        glm::vec4 uvTransform;        // scale, offset
        bool unlit;
        bool shadowed; // takes the sun's shadow this frame
    };
    using BatchKey =
        std::tuple<bool, const Texture*, const Material*, const GpuMesh*, bool, float, float, float, float>;
    static bool sameBatch(const Item& a, const Item& b);
    static BatchKey batchKey(const Item& item);
    struct Instance {
        glm::mat4 model;
        glm::vec4 tint;
    };
    struct LitProgram {
        GLuint program = 0;
        GLint viewProjection, light, depthToDistance, uvTransform, heightRange, normalBias, sunDirection, sunColour,
            ambientSky, ambientEquator, ambientGround, shadowStrength, shadowFade, fogColour, fog, unlit, fill, texture,
            shadowMap;
    };
    struct Target {
        GLuint framebuffer = 0, colour = 0, depth = 0;
        glm::ivec2 size{0};
        int samples = 0;
        GLenum format = GL_RGBA8;
    };

    void drawCamera(const Camera& camera, glm::ivec4 viewport, Renderer::Stats& stats);
    /// Puts whole batches (already nearest first within) in the order of their nearest item, so that what lies in
    /// front spares the shading of what lies behind it across batches too.
    void orderBatchesNearFirst(std::vector<Item>& items);
    /// What the lit shader needs to turn a window depth of `camera` into the distance along its view.
    static glm::vec4 depthToDistance(const Camera& camera);
    /// Draws the items in their order, each run of neighbours that can share a draw as one.
    void drawBatches(const std::vector<Item>& items, const glm::mat4& viewProjection, glm::vec4 depthToDistance,
                     Renderer::Stats& stats);
    /// Counts triangles sent to be drawn, and flushes once enough have gathered.
    void handOver(std::size_t triangles);
    LitProgram& litProgram(bool textured, bool fill, bool shadowed);
    void ensureTarget(Target& target, glm::ivec2 size, int samples, bool withDepth, GLenum colourFormat);
    /// The colour format of a target that a multisampled scene can resolve into directly.
    static GLenum colourFormatOf(GLuint framebuffer);
    void uploadInstances(const std::vector<Instance>& instances);
    void bindInstances(std::size_t first);

    GlResources m_resources;
    LitProgram m_lit[8];
    GlShadowPass m_shadows;
    GlSkyPass m_sky;
    GlParticlePass m_particles{m_resources};
    GlOverlayPass m_overlays{m_resources};
    GLuint m_instanceBuffer = 0;
    std::size_t m_unflushedTriangles = 0; // sent since the renderer was last flushed
    Target m_scene, m_resolved;
    bool m_resolveInPlace = true; // until a target refuses it
    const std::deque<Renderer::WorldOverlay>* m_worldOverlays = nullptr;
    std::vector<Instance> m_instances;
    std::vector<Item> m_items;
    struct Run {
        float nearest;
        std::size_t begin, end;
    };
    std::vector<Run> m_runs;
    std::vector<Item> m_ordered;
    std::uint64_t m_frames = 0;
};

} // namespace korvel::gl
