#include "platform/desktop/SharedCorners.h"

#include <array>
#include <cstring>
#include <limits>

namespace korvel::gl {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

/// What a corner gives the triangles that only pass through it: its position and texture coordinates, bit for bit.
std::array<std::uint32_t, 5> placeOf(const Vertex& vertex) {
    std::array<float, 5> values{vertex.position.x, vertex.position.y, vertex.position.z, vertex.uv.x, vertex.uv.y};
    std::array<std::uint32_t, 5> bits{};
    std::memcpy(bits.data(), values.data(), sizeof(bits));
    return bits;
}

std::size_t hashOf(const std::array<std::uint32_t, 5>& bits) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (std::uint32_t word : bits) hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(hash ^ (hash >> 31));
}

bool sameFace(const Vertex& a, const Vertex& b) {
    return a.normal == b.normal && a.colour == b.colour;
}

/// The corners made so far at each place, in an open table of the first one made there and a chain through the rest.
class Places {
public:
    Places(SharedCorners& out, std::size_t corners) : m_out(out) {
        std::size_t size = 16;
        while (size < 2 * corners) size *= 2;
        m_table.resize(size);
        m_next.reserve(corners);
    }

    /// The slot of that corner's place, which holds kNone while nothing has been made there. It stays where it is.
    std::uint32_t& slot(const Vertex& corner) {
        const auto bits = placeOf(corner);
        const std::size_t mask = m_table.size() - 1;
        std::size_t at = hashOf(bits) & mask;
        while (m_table[at].claimed && m_table[at].bits != bits) at = (at + 1) & mask;
        // Claimed as soon as it is asked for: every corner of a triangle has one made by the triangle's end.
        m_table[at].claimed = true;
        m_table[at].bits = bits;
        return m_table[at].first;
    }

    /// A corner at that place, with the normal and colour of `face`.
    std::uint32_t make(std::uint32_t& slot, const Vertex& place, const Vertex& face) {
        const auto made = static_cast<std::uint32_t>(m_out.vertices.size());
        Vertex vertex = face;
        vertex.position = place.position;
        vertex.uv = place.uv;
        m_out.vertices.push_back(vertex);
        m_next.push_back(slot);
        slot = made;
        return made;
    }

    /// The corner at that place already carrying the face's normal and colour, or kNone.
    [[nodiscard]] std::uint32_t carrying(std::uint32_t slot, const Vertex& face) const {
        for (std::uint32_t corner = slot; corner != kNone; corner = m_next[corner])
            if (sameFace(m_out.vertices[corner], face)) return corner;
        return kNone;
    }

private:
    struct Entry {
        std::array<std::uint32_t, 5> bits{};
        std::uint32_t first = kNone;
        bool claimed = false;
    };
    SharedCorners& m_out;
    std::vector<Entry> m_table;
    std::vector<std::uint32_t> m_next;
};

} // namespace

SharedCorners shareCorners(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    SharedCorners out;
    out.vertices.reserve(vertices.size());
    out.indices.reserve(indices.size());
    Places places(out, vertices.size());
    constexpr std::array<std::size_t, 3> kLastFirst = {2, 0, 1};
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::array<const Vertex*, 3> corners = {&vertices[indices[t]], &vertices[indices[t + 1]],
                                                      &vertices[indices[t + 2]]};
        const Vertex& face = *corners[2];
        // Two corners at one place share one slot, so a corner made for one is seen by the other.
        const std::array<std::uint32_t*, 3> slots = {&places.slot(*corners[0]), &places.slot(*corners[1]),
                                                     &places.slot(*corners[2])};
        // The corner to end on: one already carrying this face, else one at a new place, else the last as built.
        std::size_t last = 2;
        std::uint32_t lastCorner = kNone;
        for (std::size_t k : kLastFirst) {
            lastCorner = places.carrying(*slots[k], face);
            if (lastCorner != kNone) {
                last = k;
                break;
            }
        }
        if (lastCorner == kNone) {
            for (std::size_t k : kLastFirst)
                if (*slots[k] == kNone) {
                    last = k;
                    break;
                }
            lastCorner = places.make(*slots[last], *corners[last], face);
        }
        // Turning the triangle keeps its winding.
        for (std::size_t step = 1; step <= 3; ++step) {
            const std::size_t k = (last + step) % 3;
            if (k == last)
                out.indices.push_back(lastCorner);
            else
                out.indices.push_back(*slots[k] != kNone ? *slots[k] : places.make(*slots[k], *corners[k], face));
        }
    }
    return out;
}

} // namespace korvel::gl
