/*
 * Checks that shareCorners lets triangles use corners in common without changing how they look.
 * Each mesh goes through it once, and expectSameTriangles then walks the built and shared indices
 * side by side, triangle by triangle in the same order. Corner counts show that something was
 * really saved, or, where texture coordinates differ, that nothing was merged.
 */
#include "platform/desktop/SharedCorners.h"
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace korvel::gl {
namespace {

/// Every triangle drawn as built: its corners' positions and texture coordinates in the same turn, ending on the
/// normal and colour that it ended on as built.
void expectSameTriangles(const Mesh& built, const SharedCorners& shared) {
    const auto& in = built.vertices();
    const auto& out = shared.vertices;
    // Equal counts keep the loop inside both index lists; a failure here leaves only this helper,
    // not the calling test.
    ASSERT_EQ(shared.indices.size(), built.indices().size());
    for (std::size_t t = 0; t < shared.indices.size(); t += 3) {
        const Vertex* was[3] = {&in[built.indices()[t]], &in[built.indices()[t + 1]], &in[built.indices()[t + 2]]};
        const Vertex* now[3] = {&out[shared.indices[t]], &out[shared.indices[t + 1]], &out[shared.indices[t + 2]]};
        // The turn is how far the shared triangle starts along the built one: A B C stored as B C
        // A gives 1. A mirrored A C B matches no turn and stays at -1.
        int turn = -1;
        for (int k = 0; k < 3 && turn < 0; ++k)
            if (now[0]->position == was[k]->position && now[1]->position == was[(k + 1) % 3]->position &&
                now[2]->position == was[(k + 2) % 3]->position)
                turn = k;
        ASSERT_GE(turn, 0) << "triangle " << t / 3 << " lost its corners or its winding";
        for (int k = 0; k < 3; ++k) EXPECT_EQ(now[k]->uv, was[(turn + k) % 3]->uv) << "triangle " << t / 3;
        // Normal and colour are compared at the last corner without the turn, so the first two
        // corners may carry those of a neighbour.
        EXPECT_EQ(now[2]->normal, was[2]->normal) << "triangle " << t / 3;
        EXPECT_EQ(now[2]->colour, was[2]->colour) << "triangle " << t / 3;
    }
}

TEST(SharedCorners, TrianglesLookTheSameOverFewerCorners) {
    const struct {
        const char* name;
        MeshPtr mesh;
        // Zero sets no bound. The others allow one corner per triangle: 6 faces of 2 triangles
        // make 12, and two boxes 24.
        std::size_t atMost; // corners
    } cases[] = {
        {"box", MeshBuilder().box({1, 2, 3}).build(), 12},
        {"two colours", MeshBuilder().colour(rgb(0xFF0000)).box({1, 1, 1}).colour(rgb(0x00FF00)).box({1, 1, 1}).build(),
         24},
        {"rounded box", MeshBuilder().roundedBox({1, 1, 1}, 0.2f, 2).build(), 0},
        {"sphere", MeshBuilder().sphere(1, 12, 8).build(), 0},
        {"cone", MeshBuilder().cone(1, 0, 2, 8).build(), 0},
    };
    for (const auto& c : cases) {
        // Names the shape in failures reported from inside the helper.
        SCOPED_TRACE(c.name);
        const SharedCorners shared = shareCorners(c.mesh->vertices(), c.mesh->indices());
        expectSameTriangles(*c.mesh, shared);
        EXPECT_LT(shared.vertices.size(), c.mesh->vertices().size());
        if (c.atMost > 0) {
            EXPECT_LE(shared.vertices.size(), c.atMost);
        }
    }
}

TEST(SharedCorners, CornersWithOtherTextureCoordinatesStayApart) {
    // Two triangles meeting along an edge whose texture coordinates differ on each side.
    const glm::vec3 up(0, 1, 0);
    const std::vector<Vertex> vertices = {
        {{0, 0, 0}, up, glm::u8vec4(255), {0, 0}},    {{1, 0, 0}, up, glm::u8vec4(255), {1, 0}},
        {{0, 0, 1}, up, glm::u8vec4(255), {0, 1}},    {{1, 0, 0}, up, glm::u8vec4(255), {0.5f, 0}},
        {{0, 0, 1}, up, glm::u8vec4(255), {0, 0.5f}}, {{1, 0, 1}, up, glm::u8vec4(255), {1, 1}},
    };
    const Mesh mesh(vertices, {0, 2, 1, 3, 4, 5});
    const SharedCorners shared = shareCorners(mesh.vertices(), mesh.indices());
    expectSameTriangles(mesh, shared);
    // Merging by position alone would leave 4 corners and give one triangle the other's texture
    // coordinates.
    EXPECT_EQ(shared.vertices.size(), 6U);
}

} // namespace
} // namespace korvel::gl
