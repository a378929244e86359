/*
 * Turns simple shapes into triangles, gathered in m_vertices and m_indices until build() passes
 * them to Mesh::shared. Each shape works in its own space and gives every face a direction that
 * points outward; face, quad and flatPolygon choose the winding from it, place the corners, and
 * reverse the order once more when the placement mirrors. Sphere, capsule and cone only draw a
 * profile for lathe to turn. Colour and placement are state that applies to what is added
 * afterwards, so set them before the shape.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace korvel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Measured against the length of a cross product, which is twice the triangle's area.
constexpr float kTinyArea = 1e-12f;

/// The samples along one axis of a rounded box: flat in the middle, tangent-spaced where it bends, so that each
/// facet of the rounded edge turns by the same angle.
std::vector<float> roundedAxis(float half, float radius, int segmentsPerHalf) {
    std::vector<float> samples;
    const float inner = half - radius;
    if (radius <= 0) return {-half, half};
    // The tangent makes up for the later push onto the shell, so equal steps of i become equal
    // angles. Half 1, radius 0.25 and one segment give -1, -0.75, 0.75, 1.
    for (int i = segmentsPerHalf; i >= 1; --i)
        samples.push_back(-inner - radius * std::tan(kPi / 4 * static_cast<float>(i) / segmentsPerHalf));
    samples.push_back(-inner);
    // When the radius takes up the whole half size, both inner samples are 0 and one is enough.
    if (inner > 0) samples.push_back(inner);
    for (int i = 1; i <= segmentsPerHalf; ++i)
        samples.push_back(inner + radius * std::tan(kPi / 4 * static_cast<float>(i) / segmentsPerHalf));
    return samples;
}

/// A point on the surface of the box of half size `half` pushed onto its rounded shell.
glm::vec3 roundPoint(glm::vec3 p, glm::vec3 half, float radius) {
    if (radius <= 0) return p;
    // The nearest point of the core box, which is smaller by the radius on each side; the result
    // lies one radius away from it. With half 1 and radius 0.25, (1, 1, 0) has its core point at
    // (0.75, 0.75, 0) and ends near (0.93, 0.93, 0).
    const glm::vec3 inner = glm::clamp(p, -(half - radius), half - radius);
    const glm::vec3 away = p - inner;
    const float length = glm::length(away);
    return length > 0 ? inner + away / length * radius : p;
}

glm::vec2 arc(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Ear clipping for a simple polygon; returns index triples in the polygon's own winding.
std::vector<std::uint32_t> triangulate(std::span<const glm::vec2> polygon) {
    // The corners not yet clipped, as indices into the polygon, in ring order.
    std::vector<std::uint32_t> left(polygon.size());
    for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Multiplying by the sign lets the tests below treat both windings as counter-clockwise.
    const float sign = area >= 0 ? 1.0f : -1.0f;
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<std::uint32_t> triangles;
    std::size_t guard = left.size() * left.size() + 8;
    while (left.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                                ic = left[(i + 1) % left.size()];
            const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (cross(a, b, c) * sign <= 0) continue; // a reflex corner is no ear
            bool holdsAnother = false;
            for (std::uint32_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                const glm::vec2 p = polygon[other];
                // A corner lying exactly on an edge of the ear counts as inside and blocks it.
                if (cross(a, b, p) * sign >= 0 && cross(b, c, p) * sign >= 0 && cross(c, a, p) * sign >= 0) {
                    holdsAnother = true;
                    break;
                }
            }
            if (holdsAnother) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase has changed the ring and its neighbours, so the search starts over.
            break;
        }
        if (!clipped) break; // not a simple polygon: keep what was clipped
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

} // namespace

MeshBuilder& MeshBuilder::colour(Color colour) {
    // The clamp comes before the narrowing to bytes, which could not hold a larger value: 1.5
    // becomes 255, and 0.2 becomes 51.
    m_colour = glm::u8vec4(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f));
    return *this;
}

MeshBuilder& MeshBuilder::placement(const glm::mat4& transform) {
    // Replaces the earlier placement rather than adding to it.
    m_linear = glm::mat3(transform);
    m_offset = glm::vec3(transform[3]);
    // A negative determinant means the space is turned inside out: scale (-1, 1, 1) mirrors, while
    // (-1, -1, 1) is just a half turn.
    m_mirrors = glm::determinant(m_linear) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::at(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    // Applied from right to left: scale first, then rotation, then the move.
    return placement(glm::translate(glm::mat4(1), position) * glm::mat4_cast(euler::toQuat(eulerDegrees)) *
                     glm::scale(glm::mat4(1), scale));
}

MeshBuilder& MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outside) {
    face(a, b, c, outside);
    return *this;
}

void MeshBuilder::face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
    // Only the sign counts, so outward need not have unit length, nor be exactly perpendicular to
    // the face.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
    // Placing happens after the turn, so a mirroring placement keeps the front facing out.
    glm::vec3 wa = placed(a), wb = placed(b), wc = placed(c);
    if (m_mirrors) std::swap(wb, wc);
    placedFace(wa, wb, wc);
}

void MeshBuilder::placedFace(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const float area = glm::length(normal);
    if (area <= kTinyArea) return; // a sliver from a pole or a zero radius adds nothing
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    // Each triangle gets three corners of its own, so neighbours never blend their normals. The
    // texture coordinates are the placed x and z, as if projected from above.
    for (glm::vec3 p : {a, b, c}) m_vertices.push_back({p, normal / area, m_colour, {p.x, p.z}});
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2});
}

void MeshBuilder::flatPolygon(std::span<const glm::vec3> corners, std::span<const std::uint32_t> triangles,
                              glm::vec3 outward) {
    // One plane, so one winding and one normal for all of its triangles, and each corner stored once.
    glm::vec3 sum(0);
    // The sum of the cross products points along the polygon's normal, weighted by area, so
    // slivers hardly influence which way it faces.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec3 a = corners[triangles[i]], b = corners[triangles[i + 1]], c = corners[triangles[i + 2]];
        sum += glm::cross(b - a, c - a);
    }
    // Facing inward and being mirrored each call for a reversal, and the two together cancel out.
    const bool reversed = (glm::dot(sum, outward) < 0) != m_mirrors;
    const auto start = static_cast<std::uint32_t>(m_vertices.size());
    std::vector<glm::vec3> placedCorners(corners.size());
    std::transform(corners.begin(), corners.end(), placedCorners.begin(), [this](glm::vec3 p) { return placed(p); });
    glm::vec3 placedSum(0);
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (reversed) std::swap(b, c);
        const glm::vec3 cross = glm::cross(placedCorners[b] - placedCorners[a], placedCorners[c] - placedCorners[a]);
        if (glm::length(cross) <= kTinyArea) continue; // a sliver adds nothing
        placedSum += cross;
        kept.insert(kept.end(), {start + a, start + b, start + c});
    }
    const float length = glm::length(placedSum);
    // Nothing has been stored up to here, so a polygon without area leaves no stray corners
    // behind.
    if (kept.empty() || length <= kTinyArea) return;
    // Every corner goes in, even one that only dropped slivers used, because the kept indices
    // count from start in the order of corners.
    for (glm::vec3 p : placedCorners) m_vertices.push_back({p, placedSum / length, m_colour, {p.x, p.z}});
    m_indices.insert(m_indices.end(), kept.begin(), kept.end());
}

void MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward) {
    // The quad is split along a to c, and each half is tested, since corners that are not in one
    // plane may face different ways.
    const bool firstOut = glm::dot(glm::cross(b - a, c - a), outward) >= 0;
    const bool secondOut = glm::dot(glm::cross(c - a, d - a), outward) >= 0;
    if (firstOut != secondOut) { // folded over itself: each half turned out on its own
        face(a, b, c, outward);
        face(a, c, d, outward);
        return;
    }
    // Exchanging b and d reverses both halves and keeps the diagonal where it is.
    if (!firstOut) std::swap(b, d);
    glm::vec3 w[4] = {placed(a), placed(b), placed(c), placed(d)};
    if (m_mirrors) std::swap(w[1], w[3]);
    const glm::vec3 first = glm::cross(w[1] - w[0], w[2] - w[0]), second = glm::cross(w[2] - w[0], w[3] - w[0]);
    const float firstArea = glm::length(first), secondArea = glm::length(second);
    // One half has collapsed, as next to a sphere's pole where two corners meet. It has no normal
    // to divide out, so placedFace drops it and keeps the other.
    if (firstArea <= kTinyArea || secondArea <= kTinyArea) {
        placedFace(w[0], w[1], w[2]);
        placedFace(w[0], w[2], w[3]);
        return;
    }
    // The two halves share their corners: a third fewer corners to build, store and shade. A flat-shaded face takes
    // its normal from its last corner, so the fourth carries the second half's normal (the same if the quad is flat).
    const auto start = static_cast<std::uint32_t>(m_vertices.size());
    for (int i = 0; i < 3; ++i) m_vertices.push_back({w[i], first / firstArea, m_colour, {w[i].x, w[i].z}});
    m_vertices.push_back({w[3], second / secondArea, m_colour, {w[3].x, w[3].z}});
    m_indices.insert(m_indices.end(), {start, start + 1, start + 2, start, start + 2, start + 3});
}

MeshBuilder& MeshBuilder::roundedBox(glm::vec3 size, float radius, int segments) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    // The radius cannot exceed the smallest half size, or the core box would have a negative side.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (segments <= 1 || radius <= 0) return bevelledBox(half, radius);
    // Each face takes its half of the bend at an edge, so odd counts round up: 3 segments give 2
    // per half, 4 in all.
    const int perHalf = std::max(1, (segments + 1) / 2);
    const std::vector<float> axes[3] = {roundedAxis(half.x, radius, perHalf), roundedAxis(half.y, radius, perHalf),
                                        roundedAxis(half.z, radius, perHalf)};
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes in cyclic order: x is paired with y and z, y with z and x.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            for (std::size_t i = 0; i + 1 < axes[u].size(); ++i) {
                for (std::size_t j = 0; j + 1 < axes[v].size(); ++j) {
                    glm::vec3 corners[4];
                    const float us[4] = {axes[u][i], axes[u][i + 1], axes[u][i + 1], axes[u][i]};
                    const float vs[4] = {axes[v][j], axes[v][j], axes[v][j + 1], axes[v][j + 1]};
                    for (int k = 0; k < 4; ++k) {
                        glm::vec3 p;
                        p[axis] = side * half[axis];
                        p[u] = us[k];
                        p[v] = vs[k];
                        corners[k] = roundPoint(p, half, radius);
                    }
                    // The box is convex and centred on the origin, so a patch's own centre serves
                    // as its outward direction.
                    const glm::vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
                    quad(corners[0], corners[1], corners[2], corners[3], centre);
                }
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::bevelledBox(glm::vec3 half, float radius) {
    // Each face shrunk by the radius, one flat strip along each edge and a triangle at each corner: a third of the
    // triangles of the smallest rounding, which matters for shapes drawn by the hundred. Without a radius it is the
    // commonest shape of all, by the thousand in the scenery: the six faces alone.
    const glm::vec3 inner = half - radius;
    // A full bevel makes 44 triangles: 12 for the faces, 24 for the strips and 8 for the corners.
    // On a cube whose radius equals its half size, the faces and strips collapse and only the 8
    // corner triangles remain.
    const bool bevelled = radius > 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 corners[4];
            const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                corners[k][axis] = side * half[axis];
                corners[k][u] = us[k] * inner[u];
                corners[k][v] = vs[k] * inner[v];
            }
            glm::vec3 outward(0);
            outward[axis] = side;
            quad(corners[0], corners[1], corners[2], corners[3], outward);
        }
        if (!bevelled) continue;
        // The strips along this axis, between the faces across u and across v.
        for (float su : {-1.0f, 1.0f})
            for (float sv : {-1.0f, 1.0f}) {
                // A strip has one long side on the face across u and the other on the face across
                // v; onU picks which.
                auto point = [&](float along, bool onU) {
                    glm::vec3 p;
                    p[axis] = along * inner[axis];
                    p[u] = su * (onU ? half[u] : inner[u]);
                    p[v] = sv * (onU ? inner[v] : half[v]);
                    return p;
                };
                glm::vec3 outward(0);
                outward[u] = su;
                outward[v] = sv;
                quad(point(-1, true), point(1, true), point(1, false), point(-1, false), outward);
            }
    }
    if (!bevelled) return *this;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // The signs carry one corner triangle into all eight octants. An odd number of
                // minus signs flips its winding, which face() puts right from s.
                const glm::vec3 s(sx, sy, sz);
                face(s * glm::vec3(half.x, inner.y, inner.z), s * glm::vec3(inner.x, half.y, inner.z),
                     s * glm::vec3(inner.x, inner.y, half.z), s);
            }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius, int segments, int rings) {
    rings = std::max(rings, 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        // A half circle from the bottom pole at -90 degrees to the top at 90; x is the distance
        // from the axis and y the height.
        const glm::vec2 p = arc(-kPi / 2 + kPi * static_cast<float>(i) / rings) * radius;
        profile.emplace_back(p.x, p.y);
    }
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::capsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(capRings, 1);
    // Half the distance between the centres of the caps, as height includes both caps: radius 0.5
    // and height 2 give 0.5. A height below the diameter gives 0, hence a full sphere.
    const float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= capRings; ++i) {
        const glm::vec2 p = arc(-kPi / 2 + kPi / 2 * static_cast<float>(i) / capRings) * radius;
        profile.emplace_back(p.x, p.y - straight);
    }
    // The second arc starts at the equator again, so the step from the last point of the first arc
    // to this one forms the straight side. When straight is 0 that step has no length and its
    // quads are dropped.
    for (int i = 0; i <= capRings; ++i) {
        const glm::vec2 p = arc(kPi / 2 * static_cast<float>(i) / capRings) * radius;
        profile.emplace_back(p.x, p.y + straight);
    }
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::cone(float bottomRadius, float topRadius, float height, int segments) {
    // Centred on y = 0. A radius of 0 makes a tip, for which lathe adds no cap.
    const glm::vec2 profile[] = {{bottomRadius, -height / 2}, {topRadius, height / 2}};
    return lathe(profile, segments);
}

MeshBuilder& MeshBuilder::lathe(std::span<const glm::vec2> profile, int segments) {
    if (profile.size() < 2) throw std::invalid_argument("a lathe needs a profile of two points or more");
    segments = std::max(segments, 3);
    // The profile with the axis closes a polygon; its winding says which side of the profile is outside.
    float area = 0;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        area += profile[i].x * profile[i + 1].y - profile[i + 1].x * profile[i].y;
    // Twice the signed area. A cylinder of radius 1 from y = -1 to 1 sums 2 above and 2 here,
    // positive, so its outside is at larger x; the same profile listed downwards gives a negative
    // area and the same surface.
    area += profile.back().x * profile.back().y - profile.front().x * profile.front().y; // back along the axis
    const float outside = area >= 0 ? 1.0f : -1.0f;
    auto point = [&](glm::vec2 p, int step) {
        // The wrap makes the last step reuse angle 0 exactly, so the seam closes without a gap
        // from rounding.
        const float angle = 2 * kPi * static_cast<float>(step % segments) / segments;
        return glm::vec3(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const glm::vec2 p0 = profile[i], p1 = profile[i + 1];
        const glm::vec2 normal2d = glm::vec2(p1.y - p0.y, -(p1.x - p0.x)) * outside;
        for (int s = 0; s < segments; ++s) {
            // The direction is taken at the middle of the segment, where the flat quad really
            // faces.
            const float mid = 2 * kPi * (static_cast<float>(s) + 0.5f) / segments;
            const glm::vec3 outward(normal2d.x * std::sin(mid), normal2d.y, normal2d.x * std::cos(mid));
            quad(point(p0, s), point(p0, s + 1), point(p1, s + 1), point(p1, s), outward);
        }
    }
    std::vector<glm::vec3> cap;
    std::vector<std::uint32_t> fan;
    // Corner 0 is the centre and the rim starts at 1, with the last triangle wrapping round: three
    // segments give 0 1 2, 0 2 3, 0 3 1.
    for (int s = 0; s < segments; ++s)
        fan.insert(fan.end(),
                   {0, static_cast<std::uint32_t>(s + 1), static_cast<std::uint32_t>((s + 1) % segments + 1)});
    for (const auto& [end, up] : {std::pair{profile.front(), -outside}, std::pair{profile.back(), outside}}) {
        // An end on the axis is already closed, so it needs no cap.
        if (std::abs(end.x) <= 0) continue;
        cap.assign({glm::vec3(0, end.y, 0)});
        for (int s = 0; s < segments; ++s) cap.push_back(point(end, s));
        flatPolygon(cap, fan, glm::vec3(0, up, 0));
    }
    return *this;
}

MeshBuilder& MeshBuilder::extrusion(std::span<const glm::vec2> outline, float depth) {
    if (outline.size() < 3) throw std::invalid_argument("an extrusion needs an outline of three points or more");
    const float front = -depth / 2, back = depth / 2;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area >= 0 ? 1.0f : -1.0f; // counter-clockwise outlines have their outside on the right
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The edge's direction turned a quarter to the right: in a counter-clockwise outline a
        // bottom edge along (1, 0) faces (0, -1).
        const glm::vec2 out = glm::vec2(b.y - a.y, -(b.x - a.x)) * turn;
        quad({a, front}, {b, front}, {b, back}, {a, back}, glm::vec3(out, 0));
    }
    // Triangulated once for both ends; flatPolygon reverses the winding for whichever end needs
    // it.
    const std::vector<std::uint32_t> caps = triangulate(outline);
    std::vector<glm::vec3> cap(outline.size());
    for (const auto& side : {std::pair{front, -1.0f}, std::pair{back, 1.0f}}) {
        const float z = side.first;
        std::transform(outline.begin(), outline.end(), cap.begin(), [z](glm::vec2 p) { return glm::vec3(p, z); });
        flatPolygon(cap, caps, {0, 0, side.second});
    }
    return *this;
}

MeshBuilder& MeshBuilder::merge(const Mesh& mesh) {
    const glm::u8vec4 kept = m_colour;
    // Throws if the mesh has let its corners go, before anything is added here.
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        // The first corner's colour paints the whole triangle.
        m_colour = a.colour;
        // The triangle's own normal is passed as outward, so its winding is kept. Normals and
        // texture coordinates are worked out anew from the placed corners, not copied.
        face(a.position, b.position, c.position, glm::cross(b.position - a.position, c.position - a.position));
    }
    m_colour = kept;
    return *this;
}

MeshPtr MeshBuilder::build() const& {
    // Copies the vectors, so the builder can go on adding shapes and build again.
    return Mesh::shared(m_vertices, m_indices);
}

MeshPtr MeshBuilder::build() && {
    // Hands the vectors over without a copy, for a builder that is finished with.
    return Mesh::shared(std::move(m_vertices), std::move(m_indices));
}

} // namespace korvel
