#pragma once
// What the desktop renderer has uploaded: a vertex array per mesh and a texture object per texture, keyed by their
// ids and freed once the mesh or texture is gone. Needs the renderer's context to be current.

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace korvel::gl {

/// A mesh's upload. Look-alike meshes are one mesh (Mesh::shared), so its copies share the upload and can share an
/// instanced draw.
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    GLsizei vertexCount = 0; // as they went up, with their corners shared or as built
    GpuMesh() = default;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();
};

/// A pass's own vertex array with a vertex and an index buffer, freed with it. Once made, the array is bound with the
/// vertex buffer on GL_ARRAY_BUFFER and the index buffer in the array, for the pass to lay its attributes out.
struct PassGeometry {
    GLuint array = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    PassGeometry();
    PassGeometry(const PassGeometry&) = delete;
    PassGeometry& operator=(const PassGeometry&) = delete;
    ~PassGeometry();
};

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    /// Attributes 0 to 3 of the vertex array come from the mesh; 4 to 8 are left to the caller's instance buffer.
    const GpuMesh& mesh(const MeshPtr& mesh);
    /// Lets each mesh's own corners go once they are uploaded, when this renderer is their only reader.
    void setReleaseCorners(bool release) { m_releaseCorners = release; }
    /// Uploads a mesh that is not drawn now, so that its own corners can go, while this frame may still share as many
    /// corners; does nothing where corners are kept or once the mesh has gone up.
    void prefetch(const MeshPtr& mesh);
    [[nodiscard]] bool mayPrefetch() const { return m_releaseCorners && m_cornersToShare > 0; }
    /// A mesh's corners and indices as they went up (their corners maybe shared: the same triangles over the same
    /// points), read back from its buffers, for a mesh whose own copy has been let go. Empty when it has not gone up.
    struct Corners {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    [[nodiscard]] Corners uploaded(const Mesh& mesh) const;
    GLuint texture(const TexturePtr& texture);
    [[nodiscard]] GLuint whiteTexture() const { return m_white; }
    /// Frees what belongs to meshes and textures that no longer exist.
    void collect();
    /// Allows one collect before the next new upload, so that what a frame uploads can take the room of what has
    /// gone since (a level's new scenery that of the last), and another frame's worth of shared corners.
    void newFrame() {
        m_mayCollect = true;
        m_cornersToShare = kCornersSharedPerFrame;
    }

    /// Sharing corners takes some 50 ns a corner, and a level's new scenery brings 150,000 of them at once: past this
    /// many in a frame, meshes go up as built, and share their corners on a later frame.
    static constexpr std::int64_t kCornersSharedPerFrame = 40'000;

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> source;
        std::unique_ptr<GpuMesh> gpu;
        bool shared = false; // its corners shared, or as built
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        GLuint name = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, MeshEntry> m_meshes;
    std::unordered_map<std::uint64_t, TextureEntry> m_textures;
    /// Fills the mesh's buffers, with its corners shared when this frame may still share as many.
    void fill(MeshEntry& entry, const Mesh& mesh);

    GLuint m_white = 0;
    bool m_mayCollect = false;
    bool m_releaseCorners = false;
    std::int64_t m_cornersToShare = kCornersSharedPerFrame;
};

} // namespace korvel::gl
