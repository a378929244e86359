/*
 * Builds shapes with MeshBuilder and checks their surface, triangle counts, colours and sharing.
 * The surface checks go through expectClosed, which walks the triangles once to test normals and
 * count directed edges, then looks for the reverse of each edge. The last two tests are about
 * identity: while a mesh is held, building the same shape must return that very object, so they
 * compare pointers or ids and mind who still holds the mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace korvel {
namespace {

using Key = std::tuple<long, long, long>;

// Rounds to steps of 0.0001 so that corners computed on different faces get one key: 0.30001 and
// 0.30004 both become 3000. Corners can't be matched by index, since faces with different normals
// need vertices of their own.
Key keyOf(glm::vec3 p) {
    auto q = [](float v) { return std::lround(v * 1e4f); };
    return {q(p.x), q(p.y), q(p.z)};
}

/// Every edge, welded by position, must be met once in each direction: the surface is closed and consistently
/// wound. Each face's normal, as flat shading takes it from its last corner, must be the face's own and, for a convex
/// shape, point away from its centre.
void expectClosed(const Mesh& mesh, bool convex, const std::string& name) {
    // The middle of the bounds stands in for the shape's centre; it is used only for convex
    // shapes, where it lies inside.
    const glm::vec3 inside = mesh.bounds().center();
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // An empty mesh would pass every loop below without a single check. A failed ASSERT leaves
    // this function only, so the caller goes on with its next shape.
    ASSERT_GT(idx.size(), 0u) << name;
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const glm::vec3 cross = glm::cross(b - a, c - a);
        const glm::vec3 normal = v[idx[i + 2]].normal;
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-3f) << name;
        // Compares the winding with the stored normal. A triangle without area has a zero cross
        // product, which normalises to NaN and fails the comparison too.
        EXPECT_GT(glm::dot(glm::normalize(cross), normal), 0.999f) << name << " face " << i / 3;
        if (convex) {
            EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - inside), -1e-4f) << name << " face " << i / 3;
        }
        const Key k[3] = {keyOf(a), keyOf(b), keyOf(c)};
        // Counts the edges as directed pairs, 0 to 1, 1 to 2 and 2 to 0; a neighbour wound the
        // same way runs along the shared edge in reverse.
        for (int e = 0; e < 3; ++e) ++edges[{k[e], k[(e + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        ASSERT_NE(back, edges.end()) << name << ": an edge with one side only";
        // The counts need only be equal, so two and two also passes, as where separate parts of a
        // shape meet along one edge.
        EXPECT_EQ(count, back->second) << name;
    }
}

TEST(MeshBuilder, PrimitivesAreClosedWithOutwardFlatNormals) {
    // Ten points that run clockwise, while the L in the next test runs counter-clockwise, so
    // extrusion has to turn both orders outward.
    const glm::vec2 star[] = {{0, 1},     {0.3f, 0.3f}, {1, 0.2f},      {0.4f, -0.2f}, {0.6f, -1},
                              {0, -0.5f}, {-0.6f, -1},  {-0.4f, -0.2f}, {-1, 0.2f},    {-0.3f, 0.3f}};
    const glm::vec2 vase[] = {{0.5f, 0}, {0.8f, 0.5f}, {0.4f, 1.2f}, {0.6f, 1.6f}};
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        bool convex;
    } cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.box({1, 2, 3});
         },
         true},
        {"bevelled box",
         [](MeshBuilder& b) {
             b.roundedBox({1, 0.5f, 2}, 0.1f, 1);
         },
         true},
        {"rounded box",
         [](MeshBuilder& b) {
             b.roundedBox({1, 1, 1}, 0.3f, 4);
         },
         true},
        {"all-round box",
         [](MeshBuilder& b) {
             // The radius is half the side, so nothing is left of the flat faces, and they must
             // not stay behind as triangles without area.
             b.roundedBox({1, 1, 1}, 0.5f, 4);
         },
         true},
        {"sphere", [](MeshBuilder& b) { b.sphere(0.7f, 9, 6); }, true},
        {"capsule", [](MeshBuilder& b) { b.capsule(0.3f, 1.7f); }, true},
        {"cone", [](MeshBuilder& b) { b.cone(1, 0, 2, 7); }, true},
        {"cylinder", [](MeshBuilder& b) { b.cylinder(0.5f, 1, 5); }, true},
        {"star extrusion (concave)", [&](MeshBuilder& b) { b.extrusion(star, 0.2f); }, false},
        {"vase lathe (concave)", [&](MeshBuilder& b) { b.lathe(vase, 8); }, false},
        {"mirrored and moved",
         [](MeshBuilder& b) {
             // A scale of -1 on one axis turns the winding inside out, so the builder has to
             // reverse the corners for the faces to point outward again.
             b.at({3, 0, 0}, {0, 45, 0}, {-1, 1, 1}).cone(1, 0.5f, 1);
         },
         true},
    };
    for (const auto& c : cases) {
        MeshBuilder builder;
        c.build(builder);
        // The mesh pointer is a temporary, alive until the call returns, which is as long as the
        // references inside it are used.
        expectClosed(*builder.build(), c.convex, c.name);
    }
    // A simple bevel is one strip an edge: six faces, twelve strips and eight corners.
    MeshBuilder bevel;
    bevel.roundedBox({1, 0.5f, 2}, 0.1f, 1);
    // Two triangles for each face and strip and one for each corner: 12 + 24 + 8 = 44.
    EXPECT_EQ(bevel.build()->triangleCount(), 6 * 2 + 12 * 2 + 8);
}

TEST(MeshBuilder, ConcaveOutlinesKeepTheirHoles) {
    // An L: the triangulated caps must cover its area exactly, not the hull's.
    const glm::vec2 outline[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    MeshBuilder builder;
    builder.extrusion(outline, 1);
    const MeshPtr mesh = builder.build();
    float capArea = 0;
    for (std::size_t i = 0; i < mesh->indices().size(); i += 3) {
        const Vertex& a = mesh->vertices()[mesh->indices()[i]];
        // Keeps the cap that faces +Z and skips the other cap and the sides, so the area is
        // counted once.
        if (a.normal.z < 0.99f) continue;
        const glm::vec3 b = mesh->vertices()[mesh->indices()[i + 1]].position,
                        c = mesh->vertices()[mesh->indices()[i + 2]].position;
        capArea += glm::length(glm::cross(b - a.position, c - a.position)) / 2;
    }
    // The L is 2 * 1 + 1 * 1 = 3; its hull would also take in the notch's corner triangle and give
    // 3.5.
    EXPECT_NEAR(capArea, 3.0f, 1e-4f);
}

TEST(MeshBuilder, MergeKeepsColoursAndPlacement) {
    MeshBuilder part;
    part.colour(rgb(0xFF0000)).box({1, 1, 1});
    const MeshPtr red = part.build();
    MeshBuilder whole;
    whole.colour(rgb(0x00FF00)).box({1, 1, 1});
    // The placement applies to the merged part, whose half width of 0.5 then ends at 5.5; the
    // green set on this builder must not recolour it.
    whole.at({5, 0, 0}).merge(*red);
    const MeshPtr mesh = whole.build();
    EXPECT_FLOAT_EQ(mesh->bounds().max.x, 5.5f);
    int reds = 0, green = 0;
    // Starts at 2 to read each triangle's last corner. Whatever is not red counts as green, and
    // two equal boxes must come out even.
    for (std::size_t i = 2; i < mesh->indices().size(); i += 3)
        (mesh->vertices()[mesh->indices()[i]].colour == glm::u8vec4(255, 0, 0, 255) ? reds : green)++;
    EXPECT_EQ(reds, green);
    // Passed as not convex, because the middle of the joint bounds, x = 2.5, lies between the two
    // boxes and inside neither.
    expectClosed(*mesh, false, "merged");
}

TEST(MeshBuilder, LookAlikesBuiltWhileOneLivesAreThatOneMesh) {
    // Returns the builder, not the mesh, so no hidden MeshPtr keeps a mesh alive.
    const auto crate = [](Color colour) {
        MeshBuilder b;
        b.colour(colour).roundedBox({1, 1, 1}, 0.1f);
        return b;
    };
    MeshPtr first = crate(rgb(0x8B5A2B)).build();
    // Equality of MeshPtr means the same object, not just equal contents.
    EXPECT_EQ(crate(rgb(0x8B5A2B)).build(), first);
    EXPECT_EQ(std::move(crate(rgb(0x8B5A2B))).build(), first);
    EXPECT_NE(crate(rgb(0x8B5A2C)).build(), first); // one colour off is another mesh

    // Once nothing holds it, the same shape is built anew.
    const std::uint64_t id = first->id();
    const std::weak_ptr<const Mesh> gone = first;
    first.reset();
    // Makes sure that no other owner is left, neither a builder nor whatever finds the
    // look-alikes.
    ASSERT_TRUE(gone.expired());
    // Compares ids, since a new mesh may be given the address of the one just freed.
    EXPECT_NE(crate(rgb(0x8B5A2B)).build()->id(), id);
}

TEST(MeshBuilder, AMeshWhoseCornersAreGoneIsStillFoundByItsLookAlikes) {
    const auto crate = [](Color colour) {
        MeshBuilder b;
        b.colour(colour).roundedBox({1, 1, 1}, 0.1f);
        return b.build();
    };
    const MeshPtr first = crate(rgb(0x8B5A2B));
    // Taken before the release, to show that the counts outlive the corners.
    const std::size_t triangles = first->triangleCount(), corners = first->vertexCount();
    first->releaseCorners();
    EXPECT_FALSE(first->holdsCorners());
    EXPECT_EQ(first->triangleCount(), triangles);
    EXPECT_EQ(first->vertexCount(), corners);
    EXPECT_THROW((void)first->vertices(), std::logic_error);
    EXPECT_THROW((void)first->indices(), std::logic_error);
    // The corners of the first mesh can no longer be compared, so the match has to rest on what
    // the mesh still keeps.
    EXPECT_EQ(crate(rgb(0x8B5A2B)), first);
    EXPECT_NE(crate(rgb(0x8B5A2C)), first); // the same counts, one colour off
}

} // namespace
} // namespace korvel
