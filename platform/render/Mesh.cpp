#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace korvel {
namespace {

std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

template <typename T>
std::string_view bytesOf(const std::vector<T>& items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

std::size_t contentHash(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const std::size_t corners = std::hash<std::string_view>{}(bytesOf(vertices));
    return corners ^ (std::hash<std::string_view>{}(bytesOf(indices)) + 0x9E3779B97F4A7C15ull + (corners << 6));
}

/// The meshes made through Mesh::shared, by their content's hash; entries of meshes gone are swept now and then.
struct AliveMeshes {
    std::mutex lock;
    std::unordered_multimap<std::size_t, std::weak_ptr<const Mesh>> byContent;
    std::size_t sweepAt = 1024;
};

AliveMeshes& aliveMeshes() {
    static auto* alive = new AliveMeshes; // never destroyed: meshes may outlive every other static
    return *alive;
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

MeshPtr Mesh::shared(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    const std::size_t hash = contentHash(vertices, indices);
    AliveMeshes& alive = aliveMeshes();
    const std::scoped_lock held(alive.lock);
    auto [from, to] = alive.byContent.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        MeshPtr mesh = it->second.lock();
        if (mesh && mesh->indices() == indices && bytesOf(mesh->vertices()) == bytesOf(vertices)) return mesh;
    }
    auto made = std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    if (alive.byContent.size() >= alive.sweepAt) {
        std::erase_if(alive.byContent, [](const auto& entry) { return entry.second.expired(); });
        alive.sweepAt = std::max<std::size_t>(1024, 2 * alive.byContent.size());
    }
    alive.byContent.emplace(hash, made);
    return made;
}

} // namespace korvel
