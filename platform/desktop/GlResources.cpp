/*
 * Uploads meshes and textures the first time they are asked for and afterwards finds them by id.
 * mesh() creates the buffers and leaves their contents to fill(), which spends a per-frame budget
 * of corners on sharing them. A mesh that came too late for the budget goes up as built, and a
 * later mesh() call fills the same buffers again, from the mesh or through uploaded(). The entries
 * hold only weak pointers, so collect() can drop those whose owner is gone.
 */
#include "platform/desktop/GlResources.h"

#include "platform/desktop/MipChain.h"
#include "platform/desktop/SharedCorners.h"

#include <cstddef>
#include <cstring>

namespace korvel::gl {
namespace {

void upload(GLuint name, const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.image().pixels.data());
    // The filter decides both whether smaller levels are needed and how they are sampled: a
    // mipmapping filter needs the levels to be there, while nearest textures sample level 0 alone.
    const bool linear = texture.filter() == Texture::Filter::Linear;
    const GLint wrap = texture.wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (linear) uploadSmallerLevels(texture.image());
    // One mip level at a time: blending two costs the software renderer dearly for no visible gain here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

GlResources::GlResources() {
    // Multiplying by opaque white changes no colour, so texture() can hand this texel out where
    // there is no texture.
    glGenTextures(1, &m_white);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlResources::~GlResources() {
    // Erasing a mesh entry frees its GL objects through ~GpuMesh, but a texture entry holds a bare
    // name that has to be deleted by hand.
    m_meshes.clear();
    for (auto& [id, entry] : m_textures) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &m_white);
}

PassGeometry::PassGeometry() {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    // The array must be bound before the index buffer, because that binding is recorded in
    // whichever vertex array is current.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

PassGeometry::~PassGeometry() {
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

// The returned reference lasts until collect() erases the entry; a refill keeps the same GpuMesh.
const GpuMesh& GlResources::mesh(const MeshPtr& mesh) {
    auto found = m_meshes.find(mesh->id());
    if (found != m_meshes.end()) {
        if (!found->second.shared && m_cornersToShare > 0) fill(found->second, *mesh);
        return *found->second.gpu;
    }
    // Clearing the flag limits this to one sweep per newFrame(), run before the new buffers take
    // memory. The sweep may erase entries, so `found` is not used after it.
    if (m_mayCollect) {
        m_mayCollect = false;
        collect();
    }
    auto made = std::make_unique<GpuMesh>();
    GpuMesh& gpu = *made;
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the mesh's
    // vertices must still be bound here.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    for (GLuint column = 4; column < 9; ++column) {
        glEnableVertexAttribArray(column);
        // Divisor 1 advances these columns once per instance rather than per vertex.
        glVertexAttribDivisor(column, 1);
    }
    // Otherwise a later index buffer binding would be recorded in this mesh's array.
    glBindVertexArray(0);
    // Refills leave this count alone, so sharing corners must keep the number of triangles: 12 of
    // them stay 36 indices.
    gpu.indexCount = static_cast<GLsizei>(mesh->triangleCount() * 3);
    // The entry goes into the map before it is filled, since fill() may look it up again by id
    // through uploaded().
    MeshEntry& entry = m_meshes.emplace(mesh->id(), MeshEntry{mesh, std::move(made)}).first->second;
    fill(entry, *mesh);
    return *entry.gpu;
}

void GlResources::prefetch(const MeshPtr& mesh) {
    // A mesh already uploaded is left alone even if its corners are not shared yet; mesh() sees to
    // that when it is drawn.
    if (!mayPrefetch() || !mesh->holdsCorners() || m_meshes.contains(mesh->id())) return;
    this->mesh(mesh);
}

void GlResources::fill(MeshEntry& entry, const Mesh& mesh) {
    auto upload = [&](const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
        // The vertex array keeps naming these buffers, whatever they hold.
        glBindBuffer(GL_ARRAY_BUFFER, entry.gpu->vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        // Binding to GL_ELEMENT_ARRAY_BUFFER would change the vertex array that happens to be
        // current, perhaps another mesh's.
        glBindBuffer(GL_COPY_WRITE_BUFFER, entry.gpu->indices);
        glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
        entry.gpu->vertexCount = static_cast<GLsizei>(vertices.size());
    };
    if (m_cornersToShare <= 0) {
        upload(mesh.vertices(), mesh.indices());
        // The upload is the corners as built, which the frame that shares them reads back: a new level's scenery
        // goes up in one frame, and keeping its corners until then had held both copies at once.
        if (m_releaseCorners) mesh.releaseCorners();
        return;
    }
    const Corners asBuilt = mesh.holdsCorners() ? Corners{} : uploaded(mesh);
    const auto& vertices = mesh.holdsCorners() ? mesh.vertices() : asBuilt.vertices;
    // The budget is checked before it is spent, so one mesh may overdraw it: with 1,000 left, a
    // mesh of 30,000 corners is still shared and leaves -29,000. The next ones go up as built
    // until newFrame() resets the count.
    m_cornersToShare -= static_cast<std::int64_t>(vertices.size());
    const SharedCorners corners = shareCorners(vertices, mesh.holdsCorners() ? mesh.indices() : asBuilt.indices);
    upload(corners.vertices, corners.indices);
    // Stops mesh() from filling these buffers again.
    entry.shared = true;
    if (m_releaseCorners) mesh.releaseCorners();
}

GlResources::Corners GlResources::uploaded(const Mesh& mesh) const {
    Corners corners;
    const auto found = m_meshes.find(mesh.id());
    if (found == m_meshes.end()) return corners;
    const GpuMesh& gpu = *found->second.gpu;
    auto readBack = [](GLuint buffer, auto& into, GLsizei count) {
        into.resize(static_cast<std::size_t>(count));
        const auto bytes = static_cast<GLsizeiptr>(into.size() * sizeof(into[0]));
        // Mapping a range of zero bytes is a GL error.
        if (bytes == 0) return;
        glBindBuffer(GL_COPY_READ_BUFFER, buffer);
        if (const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, bytes, GL_MAP_READ_BIT)) {
            std::memcpy(into.data(), mapped, static_cast<std::size_t>(bytes));
            glUnmapBuffer(GL_COPY_READ_BUFFER);
        } else {
            // A failed mapping yields an empty list rather than zeroed elements.
            into.clear();
        }
        glBindBuffer(GL_COPY_READ_BUFFER, 0);
    };
    readBack(gpu.vertices, corners.vertices, gpu.vertexCount);
    readBack(gpu.indices, corners.indices, gpu.indexCount);
    return corners;
}

GLuint GlResources::texture(const TexturePtr& texture) {
    if (!texture) return m_white;
    // Creates an empty entry for an unknown id; name 0 marks it as having no GL texture yet.
    TextureEntry& entry = m_textures[texture->id()];
    if (entry.name == 0) {
        glGenTextures(1, &entry.name);
        entry.source = texture;
    }
    // Uploads again only when the version has moved on. An unchanged texture is not bound here, so
    // callers must bind the returned name themselves.
    if (entry.version != texture->version()) {
        upload(entry.name, *texture);
        entry.version = texture->version();
        texture->uploaded();
    }
    return entry.name;
}

void GlResources::collect() {
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        it = m_meshes.erase(it);
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        // The name has to be deleted while the entry still holds it.
        glDeleteTextures(1, &it->second.name);
        it = m_textures.erase(it);
    }
}

} // namespace korvel::gl
