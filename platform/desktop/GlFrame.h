#pragma once
// One frame of the desktop renderer: the sun's shadow map, then each camera's view (sky, solid batches, particles,
// see-through surfaces), then the overlay. Owns the programs and buffers; needs a current GLES 3.0 context.

#include "platform/desktop/GlResources.h"
#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <deque>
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
    struct Item {
        const MeshRenderer* renderer;
        const Material* material;
        std::uint64_t mesh;
        float distance;
    };
    struct LitProgram {
        GLuint program = 0;
        GLint viewProjection, light, cameraPosition, uvTransform, heightRange, normalBias, tint, sunDirection,
            sunColour, ambientSky, ambientEquator, ambientGround, shadowStrength, shadowFade, fogColour, fog, unlit,
            fill, texture, shadowMap;
    };
    struct Target {
        GLuint framebuffer = 0, colour = 0, depth = 0;
        glm::ivec2 size{0};
        int samples = 0;
    };

    void prepareShadows(const Camera* camera, float aspect);
    void drawCamera(const Camera& camera, glm::ivec4 viewport, Renderer::Stats& stats);
    void drawBatches(const std::vector<Item>& items, bool translucent, const glm::mat4& viewProjection,
                     glm::vec3 cameraPosition, Renderer::Stats& stats);
    void drawSky(const glm::mat4& viewProjection, glm::vec3 cameraPosition);
    void drawParticles(const Camera& camera, const glm::mat4& viewProjection);
    void drawOverlay(const OverlayList& overlay, glm::ivec4 viewport);
    void drawWorldOverlays(const glm::mat4& viewProjection);
    /// Fills the overlay buffers and sets the overlay program up with the given canvas-to-clip matrix.
    void prepareOverlay(const OverlayList& overlay, const glm::mat4& transform);
    LitProgram& litProgram(bool textured, bool fill);
    void ensureTarget(Target& target, glm::ivec2 size, int samples, bool withDepth);
    void uploadInstances(const std::vector<glm::mat4>& matrices);
    void bindInstances(std::size_t first);

    GlResources m_resources;
    LitProgram m_lit[4];
    GLuint m_shadowProgram = 0;
    GLuint m_skyProgram = 0;
    GLuint m_skyArray = 0, m_skyVertices = 0, m_skyIndices = 0;
    GLuint m_particleProgram[2] = {0, 0};
    GLuint m_overlayProgram = 0;
    GLuint m_instanceBuffer = 0;
    GLuint m_particleBuffer = 0;
    GLuint m_particleArray = 0;
    GLuint m_overlayArray = 0, m_overlayVertices = 0, m_overlayIndices = 0;
    /// Positions only, with the copies that flat shading needs welded together: what the shadow pass draws.
    struct Welded {
        std::weak_ptr<const Mesh> source;
        std::vector<glm::vec3> positions;
        std::vector<std::uint32_t> indices;
    };
    const Welded& welded(const MeshPtr& mesh);
    std::unordered_map<std::uint64_t, Welded> m_welded;
    GLuint m_casterArray = 0, m_casterVertices = 0, m_casterIndices = 0;
    std::vector<glm::vec3> m_casterPositions;
    std::vector<std::uint32_t> m_casterIndexData;
    GLuint m_shadowMap = 0, m_shadowFramebuffer = 0;
    bool m_shadowsOn = false;
    glm::mat4 m_light{1};
    float m_normalBias = 0;
    glm::vec2 m_shadowFade{0, 1}; // where, by distance from the camera, shadows start to fade; 1 / the fade's length
    Target m_scene, m_resolved;
    const std::deque<Renderer::WorldOverlay>* m_worldOverlays = nullptr;
    std::vector<glm::mat4> m_matrices;
    std::vector<Item> m_items;
    std::uint64_t m_frames = 0;
};

} // namespace korvel::gl
