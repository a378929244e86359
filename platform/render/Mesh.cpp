/*
 * Checks and stores triangle data, and lets equal content share one live mesh. Mesh::shared hashes
 * the content, compares it with the live meshes under that hash and constructs a new one only when
 * none matches. The table holds weak pointers, so it keeps no mesh alive. Its lock also covers
 * releaseCorners, so a comparison never meets corners that are half gone.
 */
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
    // Ids start at 1, and the atomic step keeps them distinct when several threads build meshes.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

template <typename T>
std::string_view bytesOf(const std::vector<T>& items) {
    // Comparing these views is bitwise, so 0.0 and -0.0 differ. A Vertex field that brought
    // padding would let stray bytes into the hashes and the comparison.
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

std::size_t contentHash(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const std::size_t corners = std::hash<std::string_view>{}(bytesOf(vertices));
    return corners ^ (std::hash<std::string_view>{}(bytesOf(indices)) + 0x9E3779B97F4A7C15ull + (corners << 6));
}

/// A second hash, of another kind, eight bytes at a step: with the first and the counts, what tells look-alikes apart
/// once their corners are gone.
std::uint64_t contentCheck(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    };
    for (const std::string_view bytes : {bytesOf(vertices), bytesOf(indices)}) {
        std::size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            mix(word);
        }
        // The tail starts from the byte count and is mixed in even when no bytes are left over.
        // Three indices are 12 bytes: one whole word, then 12 with the last four bytes shifted in
        // below it.
        std::uint64_t rest = bytes.size();
        for (; at < bytes.size(); ++at) rest = rest << 8 | static_cast<unsigned char>(bytes[at]);
        mix(rest);
    }
    return hash;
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

/// Whether a mesh holds exactly this content; called with the lookup's lock held.
struct MeshContent {
    static bool same(const Mesh& mesh, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                     std::uint64_t hash) {
        if (mesh.m_vertexCount != vertices.size() || mesh.m_indexCount != indices.size() || mesh.m_hash != hash)
            return false;
        // With the corners gone, equality rests on the counts and both hashes instead of the
        // bytes.
        if (mesh.m_released) return mesh.m_check == contentCheck(vertices, indices);
        return mesh.m_indices == indices && bytesOf(mesh.m_vertices) == bytesOf(vertices);
    }
};

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_id(nextMeshId()) {
    if (m_indices.size() % 3 != 0) throw std::invalid_argument("a mesh needs whole triangles");
    // A mesh lives as long as what shows it, and a builder's vectors handed over whole keep the room they grew.
    m_vertices.shrink_to_fit();
    m_indices.shrink_to_fit();
    for (std::uint32_t index : m_indices)
        if (index >= m_vertices.size()) throw std::invalid_argument("a mesh index points past its vertices");
    // Kept apart from the vectors, which releaseCorners empties.
    m_vertexCount = m_vertices.size();
    m_indexCount = m_indices.size();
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
    // Held from the search to the insertion, so two threads with the same content cannot both add
    // a mesh.
    const std::scoped_lock held(alive.lock);
    auto [from, to] = alive.byContent.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        // The strong pointer also keeps the mesh alive while it is compared.
        MeshPtr mesh = it->second.lock();
        if (mesh && MeshContent::same(*mesh, vertices, indices, hash)) return mesh;
    }
    // The vectors may be moved only now, as the search above still reads them.
    auto made = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    made->m_hash = hash;
    // The limit follows what survives: 1500 entries left put the next sweep at 3000, so sweeps
    // stay rare as the table grows.
    if (alive.byContent.size() >= alive.sweepAt) {
        std::erase_if(alive.byContent, [](const auto& entry) { return entry.second.expired(); });
        alive.sweepAt = std::max<std::size_t>(1024, 2 * alive.byContent.size());
    }
    alive.byContent.emplace(hash, made);
    return made;
}

const std::vector<Vertex>& Mesh::vertices() const {
    if (m_released) throw std::logic_error("the mesh's corners have been let go");
    return m_vertices;
}

const std::vector<std::uint32_t>& Mesh::indices() const {
    if (m_released) throw std::logic_error("the mesh's corners have been let go");
    return m_indices;
}

void Mesh::releaseCorners() const {
    const std::scoped_lock held(aliveMeshes().lock);
    if (m_released) return;
    // Must be taken while the corners are still here, as it is what later comparisons use.
    m_check = contentCheck(m_vertices, m_indices);
    m_released = true;
    // Swapping with an empty vector frees the memory, which clear() would keep. References handed
    // out earlier by vertices() now see an empty vector.
    std::vector<Vertex>().swap(m_vertices);
    std::vector<std::uint32_t>().swap(m_indices);
}

bool Mesh::holdsCorners() const {
    return !m_released;
}

} // namespace korvel
