#pragma once
// Triangles to draw: positions, normals, vertex colours and texture coordinates, indexed. Immutable once built, so
// renderers may cache what they upload by id; share one through std::shared_ptr, and make one through `shared` so
// that look-alikes are one mesh. A renderer that is the only reader of the corners may let them go once it holds its
// own copy; the counts, the bounds and the look-alike lookup stay.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace korvel {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::u8vec4 colour{255};
    glm::vec2 uv{0};
};

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
    [[nodiscard]] glm::vec3 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] glm::vec3 extents() const { return (max - min) * 0.5f; }
};

/// Triangles wind clockwise seen from the front, so cross(b - a, c - a) points out of the face.
class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// The mesh still alive with exactly these vertices and indices, or a new one. Templates build the same mesh
    /// for every copy of a model; held once, it is stored, uploaded and drawn once.
    static MeshPtr shared(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// Throw std::logic_error once the corners have been let go.
    [[nodiscard]] const std::vector<Vertex>& vertices() const;
    [[nodiscard]] const std::vector<std::uint32_t>& indices() const;
    [[nodiscard]] const Bounds& bounds() const { return m_bounds; }
    [[nodiscard]] std::size_t vertexCount() const { return m_vertexCount; }
    [[nodiscard]] std::size_t triangleCount() const { return m_indexCount / 3; }
    /// Lets the corners go: for a renderer that holds its own copy and knows that nothing else reads them.
    void releaseCorners() const;
    [[nodiscard]] bool holdsCorners() const;
    /// Unique for the life of the process; renderers key their uploads on it.
    [[nodiscard]] std::uint64_t id() const { return m_id; }

private:
    friend struct MeshContent;
    // Guarded by the lock of the look-alike lookup, which compares them, so that a release never races with it.
    mutable std::vector<Vertex> m_vertices;
    mutable std::vector<std::uint32_t> m_indices;
    mutable bool m_released = false;
    std::size_t m_vertexCount = 0;
    std::size_t m_indexCount = 0;
    /// Two hashes of the content, so that a look-alike is still found by them once the corners are gone: the lookup's,
    /// set by `shared`, and another taken as the corners go.
    std::uint64_t m_hash = 0;
    mutable std::uint64_t m_check = 0;
    Bounds m_bounds;
    std::uint64_t m_id;
};

} // namespace korvel
