#pragma once
// What the desktop renderer has uploaded: a vertex array per mesh and a texture object per texture, keyed by their
// ids and freed once the mesh or texture is gone. Needs the renderer's context to be current.

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace korvel::gl {

/// One upload, shared by every mesh with the same vertices and indices: templates build their meshes afresh for each
/// copy, and meshes that share an upload can share an instanced draw.
struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::size_t contentHash = 0;
    std::weak_ptr<const Mesh> first; // the mesh it was made from, to tell a look-alike from a hash collision
    GpuMesh() = default;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();
};

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    /// Attributes 0 to 3 of the vertex array come from the mesh; 4 to 8 are left to the caller's instance buffer.
    /// Meshes alike in every vertex and index get the same upload; its address tells which share one.
    const GpuMesh& mesh(const MeshPtr& mesh);
    GLuint texture(const TexturePtr& texture);
    [[nodiscard]] GLuint whiteTexture() const { return m_white; }
    /// Frees what belongs to meshes and textures that no longer exist.
    void collect();

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> source;
        std::shared_ptr<GpuMesh> gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        GLuint name = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, MeshEntry> m_meshes;
    std::unordered_multimap<std::size_t, std::weak_ptr<GpuMesh>> m_byContent;
    std::unordered_map<std::uint64_t, TextureEntry> m_textures;
    GLuint m_white = 0;
};

} // namespace korvel::gl
