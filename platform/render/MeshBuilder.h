#pragma once
// Builds low-poly, flat-shaded meshes from a few primitives, so that a model reads as a few lines:
//
//   MeshBuilder b;
//   b.colour(rgb(0x3ECF5E)).roundedBox({1, 0.4f, 2}, 0.1f);
//   b.at({0, 0.5f, 0}).colour(rgb(0xFFC933)).sphere(0.3f);
//   MeshPtr coin = b.build();
//
// Every face gets its own vertices and its true normal. Shapes sit centred on the origin (lathes on the Y axis,
// from their profile's heights), then go through the current placement. Pure C++: no drawing happens here.

#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace korvel {

class MeshBuilder {
public:
    /// The colour of the faces added from now on.
    MeshBuilder& colour(Color colour);
    /// The placement of the shapes added from now on (replaces the previous one).
    MeshBuilder& placement(const glm::mat4& transform);
    /// Shorthand for a placement: moved to position, turned by Euler degrees, then scaled.
    MeshBuilder& at(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

    /// A box of that size whose edges are rounded by radius in `segments` facets per edge (1: a simple bevel).
    MeshBuilder& roundedBox(glm::vec3 size, float radius = 0, int segments = 2);
    MeshBuilder& box(glm::vec3 size) { return roundedBox(size, 0, 1); }
    MeshBuilder& sphere(float radius, int segments = 12, int rings = 8);
    /// Standing on Y: total height includes the two caps.
    MeshBuilder& capsule(float radius, float height, int segments = 12, int capRings = 3);
    /// Radii at the bottom and at the top; a radius of 0 makes a point.
    MeshBuilder& cone(float bottomRadius, float topRadius, float height, int segments = 12);
    MeshBuilder& cylinder(float radius, float height, int segments = 12) {
        return cone(radius, radius, height, segments);
    }
    /// Turns a profile of (radius, height) points about the Y axis. Ends off the axis are closed with flat caps.
    MeshBuilder& lathe(std::span<const glm::vec2> profile, int segments = 12);
    /// Pulls a simple polygon in the XY plane (either winding, may be concave) along Z by depth, centred.
    MeshBuilder& extrusion(std::span<const glm::vec2> outline, float depth);
    /// Adds another mesh under the current placement; its vertex colours are kept.
    MeshBuilder& merge(const Mesh& mesh);

    /// Adds one triangle in local space; it is turned so its front faces away from `outside`.
    MeshBuilder& triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outside);

    [[nodiscard]] MeshPtr build() const&;
    /// Hands its corners over instead of copying them.
    [[nodiscard]] MeshPtr build() &&;
    [[nodiscard]] bool empty() const { return m_indices.empty(); }

private:
    void face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward);
    /// Triangles of one plane (indices into `corners`), turned to face `outward`.
    void flatPolygon(std::span<const glm::vec3> corners, std::span<const std::uint32_t> triangles, glm::vec3 outward);
    /// A face already placed and wound front-facing.
    void placedFace(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    [[nodiscard]] glm::vec3 placed(glm::vec3 local) const { return m_linear * local + m_offset; }
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward);
    MeshBuilder& bevelledBox(glm::vec3 half, float radius);

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    glm::u8vec4 m_colour{255};
    // The placement taken apart once, for the many faces that it places.
    glm::mat3 m_linear{1};
    glm::vec3 m_offset{0};
    bool m_mirrors = false;
};

} // namespace korvel
