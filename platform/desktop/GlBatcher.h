#pragma once
// The batcher that the opaque and the translucent passes share: surfaces in the order given, each run of neighbours
// with the same mesh, texture and shading as one instanced draw of the lit program, whatever their colours (the
// colour travels with each instance). Owns the lit programs and the instance buffer; needs a current GLES 3.0
// context.

#include "platform/desktop/GlResources.h"
#include "platform/desktop/GlView.h"
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace korvel {
class Material;
class MeshRenderer;
} // namespace korvel

namespace korvel::gl {

/// A surface to draw.
struct Surface {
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

/// What the lit program needs of the camera that the surfaces are drawn for.
struct SurfaceView {
    glm::mat4 viewProjection;
    glm::vec4 depthToDistance; // turns a window depth into the distance along the view
};

class GlBatcher {
public:
    explicit GlBatcher(GlResources& resources);
    ~GlBatcher();
    GlBatcher(const GlBatcher&) = delete;
    GlBatcher& operator=(const GlBatcher&) = delete;

    /// Whether two surfaces can go out in one draw.
    static bool sameBatch(const Surface& a, const Surface& b);

    /// A new frame: nothing has been sent in it yet.
    void newFrame() { m_unflushedTriangles = 0; }
    /// Draws the surfaces in their order, each run of neighbours that can share a draw as one, with the GL state that
    /// the caller has set.
    void draw(const std::vector<Surface>& surfaces, const SurfaceView& view, const SunShadow& shadow,
              Renderer::Stats& stats);
    /// Draws `mesh` once with the lit program of `variant` (textured + 2 fill + 4 shadowed) and `texture`, with the
    /// GL state that the caller has set, so that the driver has that program ready for that state.
    void warmUp(const GpuMesh& mesh, int variant, const TexturePtr& texture, const SunShadow& shadow);

private:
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
    /// The sun and the fog of the render settings, read once for a call of draw.
    struct Lighting {
        glm::vec3 towards;
        Color sunColour;
        float fogOn, fogStart, fogSpan;
    };
    static Lighting lighting();
    LitProgram& litProgram(bool textured, bool fill, bool shadowed);
    /// Sets what every draw of a call shares up in the program: the view, the sun and its shadow, the ambient and the
    /// fog.
    static void setSharedUniforms(const LitProgram& lit, const SurfaceView& view, const SunShadow& shadow,
                                  const Lighting& light);
    void uploadInstances();
    void bindInstances(std::size_t first);
    /// Counts triangles sent to be drawn, and flushes once enough have gathered.
    void handOver(std::size_t triangles);

    GlResources& m_resources;
    LitProgram m_lit[8];
    GLuint m_instanceBuffer = 0;
    std::vector<Instance> m_instances;
    std::size_t m_unflushedTriangles = 0; // sent since the renderer was last flushed
};

} // namespace korvel::gl
