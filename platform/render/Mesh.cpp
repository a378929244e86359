#include "platform/render/Mesh.h"

#include <atomic>
#include <stdexcept>

namespace korvel {
namespace {

std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_id(nextMeshId()) {
    if (m_indices.size() % 3 != 0) throw std::invalid_argument("a mesh needs whole triangles");
    // A mesh lives as long as what shows it, and a builder's vectors handed over whole keep the room they grew.
    m_vertices.shrink_to_fit();
    m_indices.shrink_to_fit();
    for (std::uint32_t index : m_indices)
        if (index >= m_vertices.size()) throw std::invalid_argument("a mesh index points past its vertices");
    if (m_vertices.empty()) return;
    m_bounds = {m_vertices.front().position, m_vertices.front().position};
    for (const Vertex& vertex : m_vertices) {
        m_bounds.min = glm::min(m_bounds.min, vertex.position);
        m_bounds.max = glm::max(m_bounds.max, vertex.position);
    }
}

} // namespace korvel
