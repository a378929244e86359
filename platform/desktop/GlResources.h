#pragma once
// What the desktop renderer has uploaded: a vertex array per mesh and a texture object per texture, keyed by their
// ids and freed once the mesh or texture is gone. Needs the renderer's context to be current.

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace korvel::gl {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    /// Attributes 0 to 3 of the vertex array come from the mesh; 4 to 8 are left to the caller's instance buffer.
    const GpuMesh& mesh(const MeshPtr& mesh);
    GLuint texture(const TexturePtr& texture);
    [[nodiscard]] GLuint whiteTexture() const { return m_white; }
    /// Frees what belongs to meshes and textures that no longer exist.
    void collect();

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> source;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        GLuint name = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, MeshEntry> m_meshes;
    std::unordered_map<std::uint64_t, TextureEntry> m_textures;
    GLuint m_white = 0;
};

} // namespace korvel::gl
