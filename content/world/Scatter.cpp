/*
 * Scatters scenery over the land around the road from a seeded random sequence and gathers it into
 * one mesh per 50-unit square, with lit and glowing shapes kept apart. A surroundings method such
 * as city() lays the ground, then walks a dense grid near the road and a coarser ring further out,
 * and at each point draws a shape through a Placer. finish() comes last: it turns the filled
 * squares into scene objects and gives them simpler far meshes where these save enough. When near
 * and far meshes are made in separate passes, m_squares carries the renderers from the first to
 * the second.
 */
#include "content/world/Scatter.h"

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/track/Track.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <fmt/format.h>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kCell = 50;
constexpr float kNear = 300;           // half size of the land with near scenery
constexpr float kFar = 520;            // half size of the ring of far scenery
constexpr float kTopBelowRoad = -1.8f; // near scenery stays under the road's deck
constexpr float kL = kLandLevel;
/// A square's far mesh is kept when it has at most this share of the whole mesh's triangles.
constexpr double kFarWorthIt = 0.8;

// A straight blend from a at t = 0 to b at t = 1. Given random01() as t, it picks a random shade
// between two colours.
Color mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

} // namespace

// Turns the local offset about the upright axis by yaw, then moves it to the origin, so all parts
// of a thing turn together. With a yaw of 90, the offset (1, 0, 0) becomes (0, 0, -1). The same
// yaw is added to the part's own rotation; without that, parts would move round but keep facing
// the old way.
SceneryBuilder& Scatter::Placer::at(glm::vec3 local, glm::vec3 euler, glm::vec3 scale) {
    const float r = glm::radians(yaw);
    const glm::vec3 turned{local.x * std::cos(r) + local.z * std::sin(r), local.y,
                           -local.x * std::sin(r) + local.z * std::cos(r)};
    return b.at(origin + turned, euler + glm::vec3(0, yaw, 0), scale);
}

// Each call steps the seed, so the same seed and the same order of calls give the same scenery.
// One more draw anywhere changes everything placed after it. Dropping the low 8 bits of a 32-bit
// seed leaves 24, which a float holds exactly, and dividing by 2^24 keeps the result below 1.
float Scatter::random01() {
    m_seed = m_seed * 1664525u + 1013904223u;
    return static_cast<float>(m_seed >> 8) / 16777216.0f;
}

// Finds or starts the builder of the square that holds the point. Placers keep the returned
// reference while further squares are added, which works because a std::map never moves its
// elements.
SceneryBuilder& Scatter::square(std::map<Cell, SceneryBuilder>& builders, glm::vec2 where) {
    // floor, not a plain cast: x = -10 must give square -1, whereas a cast would give 0 and merge
    // the squares on both sides of the axis.
    const Cell cell{static_cast<int>(std::floor(where.x / kCell)), static_cast<int>(std::floor(where.y / kCell))};
    auto [at, added] = builders.try_emplace(cell);
    if (added) {
        // The second remainder makes the result non-negative, as C++ keeps the sign of the left
        // side. With 4 slices, square (-1, 2) gives -5, then -1, then 3. Squares outside the slice
        // still get a builder, set to Copies::None, so the drawing code runs unchanged and uses up
        // the same random numbers in every slice.
        const bool inSlice = ((cell.first * 7 + cell.second) % m_slices + m_slices) % m_slices == m_slice;
        at->second.setCopies(inSlice ? m_copies : SceneryBuilder::Copies::None);
    }
    return at->second;
}

SceneryBuilder& Scatter::lit(glm::vec2 where) {
    return square(m_lit, where);
}

SceneryBuilder& Scatter::glow(glm::vec2 where) {
    return square(m_glow, where);
}

Scatter::Placer Scatter::place(glm::vec2 where, bool glowing) {
    // A random quarter turn plus up to 8 degrees either way: things look roughly lined up but not
    // stamped. The origin is at land level, so heights given to a Placer count from the ground.
    return {glowing ? glow(where) : lit(where), {where.x, kL, where.y}, std::floor(range(0, 4)) * 90 + range(-8, 8)};
}

template <class Visit>
void Scatter::grid(float spacing, float extent, float hole, Visit visit) {
    for (float x = -extent; x <= extent; x += spacing)
        for (float z = -extent; z <= extent; z += spacing) {
            // A point shifts by up to 0.3 of the spacing on each axis, so neighbours in a line
            // stay at least 0.4 of it apart: 6.4 for a spacing of 16. The braces guarantee that x
            // is drawn before z.
            const glm::vec2 at{x + range(-0.3f, 0.3f) * spacing, z + range(-0.3f, 0.3f) * spacing};
            // Tested after the shift, so nothing lands inside the hole, and a skipped point has
            // already used its two draws. A hole of 0 skips nothing.
            if (std::abs(at.x) < hole && std::abs(at.y) < hole) continue;
            visit(at);
        }
}

// Uses the builders up, so it is called once, after all drawing. With Copies::Far it creates no
// objects and only adds far meshes to those recorded in m_squares, so the near pass has to be
// finished first and m_squares has to be set.
void Scatter::finish() {
    // Drawn far from the distance where the square's nearest corner lies beyond the fog's end.
    const float farBeyond = m_fogEnd + kCell * 0.75f;
    if (m_copies == SceneryBuilder::Copies::Far) {
        finishFar(m_lit, false, farBeyond);
        finishFar(m_glow, true, farBeyond);
        return;
    }
    auto make = [&](auto& builders, const MaterialPtr& material, const char* kind, bool glowing) {
        for (auto& [cell, builder] : builders) {
            if (builder.empty()) continue;
            MeshPtr near = std::move(builder.near()).build();
            Object& piece = addMesh(m_root, fmt::format("{}{}_{}", kind, cell.first, cell.second), near);
            auto* renderer = piece.get<MeshRenderer>();
            renderer->setSharedMaterial(material);
            renderer->setCastShadows(false);
            // With a record to fill, the far mesh is left to the later pass. The near triangle
            // count is stored because that pass needs it to judge whether the far mesh is
            // worthwhile.
            if (m_squares) {
                (*m_squares)[{glowing, cell.first, cell.second}] = {Handle<MeshRenderer>(renderer),
                                                                    near->triangleCount()};
                continue;
            }
            MeshPtr far = std::move(builder.far()).build();
            // Squares of towers and mountains alone lose little: they keep one mesh.
            if (static_cast<double>(far->triangleCount()) < kFarWorthIt * static_cast<double>(near->triangleCount()))
                renderer->setFarMesh(std::move(far), farBeyond);
        }
    };
    make(m_lit, plainMaterial(), "Land", false);
    make(m_glow, glowMaterial(), "Glow", true);
}

void Scatter::finishFar(std::map<Cell, SceneryBuilder>& builders, bool glowing, float farBeyond) {
    for (auto& [cell, builder] : builders) {
        // Squares of other slices are left alone.
        if (builder.copies() != SceneryBuilder::Copies::Far) continue;
        const auto square = m_squares->find({glowing, cell.first, cell.second});
        // A square that came out empty in the near pass has no record, and the handle yields
        // nothing if its renderer has gone since; both are passed over.
        if (square == m_squares->end()) continue;
        auto* renderer = square->second.renderer.tryGet();
        if (!renderer) continue;
        MeshPtr far = std::move(builder.far()).build();
        // Squares of towers and mountains alone lose little: they keep one mesh.
        if (static_cast<double>(far->triangleCount()) < kFarWorthIt * static_cast<double>(square->second.nearTriangles))
            renderer->setFarMesh(std::move(far), farBeyond);
    }
}

void Scatter::land(Color colour, Color stripes) {
    for (float x = -kFar; x < kFar; x += kCell)
        for (float z = -kFar; z < kFar; z += kCell) {
            // The extra 1 picks a point inside the tile rather than on its corner. Tiles start at
            // -520 and so are not lined up with the squares, but each still falls to a square of
            // its own.
            SceneryBuilder& b = lit({x + 1, z + 1});
            const float tone = range(-0.03f, 0.03f);
            // The tone is added to red, green and blue only, so alpha stays as given. The box is 1
            // thick and centred 0.5 below kL, which puts its top exactly at land level.
            b.colour(colour + Color(tone, tone, tone, 0))
                .at({x + kCell / 2, kL - 0.5f, z + kCell / 2})
                .box({kCell, 1, kCell});
            // Zero alpha, as in Color(0), means no stripes. Otherwise s takes the single value 10,
            // one street each way per tile, and the tiles' own step makes the streets 50 apart.
            if (stripes.a > 0)
                for (float s = 10; s < kCell; s += 50) {
                    b.colour(stripes).at({x + s, kL + 0.01f, z + kCell / 2}).box({6, 0.04f, kCell});
                    // Set 0.01 higher than the other street, so that their tops don't flicker
                    // where they cross.
                    b.at({x + kCell / 2, kL + 0.02f, z + s}).box({kCell, 0.04f, 6});
                }
        }
}

// Windows are bands running right through the house and sticking out 0.04 on each side. Strips in
// the wall's colour stick out 0.05 and so cut the bands into panes. A height of 5 gets bands at
// 1.2, 2.7 and 4.2; the next, at 5.7, would pass the limit of 4.4.
void Scatter::building(glm::vec2 at, float width, float depth, float height, Color wall, Color roof) {
    Placer p = place(at);
    p.b.colour(wall);
    p.at({0, height / 2, 0}).box({width, height, depth});
    p.b.colour(roof);
    p.at({0, height + 0.15f, 0}).box({width + 0.4f, 0.3f, depth + 0.4f});
    // One band of windows a floor on each long side: it reads as windows from the road at a fraction of the shapes.
    for (float y = 1.2f; y < height - 0.6f; y += 1.5f) {
        p.b.colour(rgb(0xBFE3F7));
        p.at({0, y, 0}).box({width - 0.8f, 0.8f, depth + 0.08f});
        p.b.colour(wall);
        for (float x = -width / 2 + 1.6f; x < width / 2 - 1.0f; x += 1.4f)
            p.at({x, y, 0}).box({0.25f, 0.82f, depth + 0.1f});
    }
    if (random01() < 0.4f) {
        p.b.colour(mix(roof, palette::kWhite, 0.3f));
        p.at({width * 0.2f, height + 0.6f, 0}).box({1.2f, 0.8f, 1.2f});
    }
}

void Scatter::roundTree(glm::vec2 at, float size) {
    Placer p = place(at);
    p.b.colour(rgb(0x8A5A36));
    p.at({0, size * 0.5f, 0}).cylinder(0.15f * size, size, 6);
    p.b.colour(mix(rgb(0x3FA34D), rgb(0x7BC950), random01()));
    // The crown reaches from 0.6 to 2 times the size, so a tree stands twice its size high and its
    // crown covers the trunk's end.
    p.at({0, size * 1.3f, 0}).sphere(0.7f * size, 6, 4);
}

void Scatter::pine(glm::vec2 at, float size, Color leaves) {
    Placer p = place(at);
    p.b.colour(rgb(0x7A4E30));
    p.at({0, size * 0.3f, 0}).cylinder(0.12f * size, size * 0.6f, 5);
    p.b.colour(leaves);
    // The lower cone covers 0.4 to 1.4 of the size and the upper one 1.05 to 1.85, so they overlap
    // and the tree ends at 1.85 times its size.
    p.at({0, size * 0.9f, 0}).cone(0.75f * size, 0, size, 7);
    p.b.colour(mix(leaves, palette::kWhite, 0.12f));
    p.at({0, size * 1.45f, 0}).cone(0.55f * size, 0, size * 0.8f, 7);
}

void Scatter::palm(glm::vec2 at, float size) {
    Placer p = place(at);
    p.b.colour(rgb(0xB07A48));
    // Pieces 0.85 long at steps of 0.8 overlap, each shifted and leaning more towards +X. The
    // crown point below is set by hand to match the last one's end.
    for (int i = 0; i < 4; ++i)
        p.at({static_cast<float>(i) * 0.12f * size, (0.4f + static_cast<float>(i) * 0.8f) * size, 0},
             {0, 0, -static_cast<float>(i) * 4})
            .cylinder(0.16f * size, 0.85f * size, 6);
    p.b.colour(rgb(0x3DBE5A));
    const glm::vec3 top{0.45f * size, 3.3f * size, 0};
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60;
        const float r = glm::radians(a);
        p.at(top + glm::vec3(std::sin(r) * 0.8f * size, -0.15f * size, std::cos(r) * 0.8f * size), {20, a, 0})
            .box({0.5f * size, 0.08f * size, 1.8f * size});
    }
    p.b.colour(rgb(0x8A5A36));
    p.at(top).sphere(0.2f * size, 6, 4);
}

void Scatter::tower(glm::vec2 at, float width, float height, Color colour, bool litWindows) {
    Placer p = place(at);
    p.b.colour(colour);
    p.at({0, height / 2, 0}).box({width, height, width});
    p.at({0, height + 1.5f, 0}).box({width * 0.6f, 3, width * 0.6f});
    if (!litWindows) return;
    // Shares the tower's origin and yaw. A second place() would draw a new yaw, and the windows
    // would no longer lie on the walls.
    Placer g{glow(at), p.origin, p.yaw};
    const Color window = random01() < 0.5f ? rgb(0xFFE27A) : rgb(0x7AF0FF);
    g.b.colour(window);
    // Rows come every 4 units and each is lit with a chance of 0.6. The band is 0.1 deeper than
    // the tower and shows 0.05 on two opposite sides.
    for (float y = 4; y < height - 2; y += 4)
        if (random01() < 0.6f) g.at({0, y, 0}).box({width - 2, 1.6f, width + 0.1f});
}

void Scatter::city() {
    land(rgb(0x8CC46C), rgb(0x6E7484));
    const Color walls[] = {rgb(0xF6B26B), rgb(0x8FC1E8), rgb(0xF28C8C), rgb(0xB7A3E0), rgb(0xF7D774), rgb(0xFFF8EC)};
    const Color roofs[] = {rgb(0xD0584E), rgb(0x4A5A78), rgb(0x6E7484)};
    grid(16, kNear, 0, [&](glm::vec2 at) {
        if (random01() < 0.62f) {
            // The tallest house must end below kTopBelowRoad. The rooftop box adds 1.0 to the
            // height, so the 1.3 taken off leaves 0.3 to spare.
            const float h = range(2.5f, kTopBelowRoad - kL - 1.3f);
            // The 6 here and the 3 on the next line are the lengths of walls and roofs and must
            // change with them.
            building(at, range(5, 9), range(5, 9), h, walls[static_cast<int>(range(0, 6))],
                     roofs[static_cast<int>(range(0, 3))]);
        } else {
            roundTree(at, range(1.4f, 2.2f));
            roundTree(at + glm::vec2(range(3, 5), range(-3, 3)), range(1.2f, 2));
        }
    });
    // The hole is 20 wider than the near area, so the points of the two grids keep apart although
    // both are shifted at random.
    grid(34, kFar, kNear + 20, [&](glm::vec2 at) {
        tower(at, range(10, 18), range(30, 90), mix(rgb(0x9AB4D0), rgb(0xD6E4F0), random01()), false);
    });
}

void Scatter::seaside() {
    land(rgb(0x2FB8D8), Color(0));
    grid(22, kNear, 0, [&](glm::vec2 at) {
        // One draw decides: 35% islands, 15% boats, 12% flat pale patches, and the remaining 38%
        // stay open water.
        const float pick = random01();
        if (pick < 0.35f) {
            // A sandy island with palms and a parasol.
            Placer p = place(at);
            const float size = range(5, 9);
            p.b.colour(rgb(0x9FE6F0));
            // Spheres flattened about land level show only their upper half. This one is wider and
            // lower than the sand, so it shows as a pale rim around it.
            p.at({0, 0.05f, 0}, {}, {1, 0.1f, 1}).sphere(size * 1.25f, 12, 4);
            p.b.colour(rgb(0xF6DFA0));
            p.at({0, 0, 0}, {}, {1, 0.22f, 1}).sphere(size, 12, 6);
            palm(at + glm::vec2(size * 0.3f, 0), range(0.9f, 1.3f));
            Placer u = place(at + glm::vec2(-size * 0.3f, size * 0.2f));
            u.b.colour(palette::kWhite);
            u.at({0, size * 0.22f + 0.9f, 0}).cylinder(0.06f, 1.8f, 5);
            u.b.colour(random01() < 0.5f ? palette::kDanger : palette::kOffer);
            u.at({0, size * 0.22f + 1.9f, 0}).cone(1.3f, 0, 0.6f, 8);
        } else if (pick < 0.5f) {
            // A sailing boat.
            Placer p = place(at);
            p.b.colour(palette::kWhite);
            p.at({0, 0.3f, 0}).box({1.6f, 0.6f, 4.2f});
            p.b.colour(palette::kCalm);
            p.at({0, 0.1f, 0}).box({1.65f, 0.2f, 4.25f});
            p.b.colour(rgb(0x8A5A36));
            p.at({0, 2.2f, 0.2f}).cylinder(0.06f, 3.6f, 5);
            p.b.colour(rgb(0xFFF8EC));
            const glm::vec2 sail[] = {{0, 0}, {0, 3.2f}, {1.8f, 0}};
            p.at({0, 0.8f, 0.25f}, {0, 90, 0}).extrusion(sail, 0.05f);
        } else if (pick < 0.62f) {
            Placer p = place(at);
            p.b.colour(rgb(0xE6F8FF));
            p.at({0, 0.02f, 0}, {}, {1, 0.05f, 1}).sphere(range(1, 2.4f), 8, 3);
        }
    });
    grid(60, kFar, kNear + 20, [&](glm::vec2 at) {
        Placer p = place(at);
        const float size = range(20, 45);
        p.b.colour(rgb(0xF6DFA0));
        p.at({0, 0, 0}, {}, {1, 0.15f, 1}).sphere(size * 1.1f, 12, 5);
        p.b.colour(mix(rgb(0x4DB85A), rgb(0x7FC8A0), random01()));
        p.at({0, 0, 0}, {}, {1, 0.6f, 1}).sphere(size * 0.8f, 12, 6);
        if (random01() < 0.3f) {
            p.b.colour(palette::kWhite);
            // The green hill rises 0.8 * 0.6 = 0.48 of the size. The tower is 12 high and centred
            // 6 above that, so it starts at the hilltop.
            p.at({0, size * 0.48f + 6, 0}).cone(1.6f, 1.1f, 12, 10);
            p.b.colour(palette::kDanger);
            p.at({0, size * 0.48f + 4, 0}).cone(1.65f, 1.5f, 2, 10);
            p.at({0, size * 0.48f + 13.5f, 0}).cone(1.5f, 0, 2, 10);
        }
    });
}

void Scatter::desert() {
    land(rgb(0xF2C27A), Color(0));
    grid(19, kNear, 0, [&](glm::vec2 at) {
        const float pick = random01();
        // Placed before the choice, so a point uses the same draws for its yaw whether or not
        // anything grows there; from 0.76 up it stays empty.
        Placer p = place(at);
        if (pick < 0.3f) {
            p.b.colour(mix(rgb(0xE8B060), rgb(0xF6CC88), random01()));
            p.at({0, 0, 0}, {}, {1.6f, 0.35f, 1}).sphere(range(4, 7), 10, 5);
        } else if (pick < 0.55f) {
            const float h = range(2, 4);
            p.b.colour(rgb(0x4FA35A));
            p.at({0, h / 2, 0}).capsule(0.35f, h, 6, 2);
            p.at({0.6f, h * 0.55f, 0}).capsule(0.22f, 1.2f, 5, 1);
            p.at({0.35f, h * 0.4f, 0}, {0, 0, 90}).capsule(0.2f, 0.8f, 5, 1);
            p.at({-0.55f, h * 0.65f, 0}).capsule(0.2f, 1.0f, 5, 1);
            p.at({-0.35f, h * 0.5f, 0}, {0, 0, 90}).capsule(0.18f, 0.7f, 5, 1);
            p.b.colour(rgb(0xFF6FA8));
            p.at({0, h + 0.05f, 0}).sphere(0.2f, 6, 4);
        } else if (pick < 0.72f) {
            p.b.colour(mix(rgb(0xC0703C), rgb(0xD89058), random01()));
            p.at({0, 0.6f, 0}, {range(-10, 10), 0, range(-10, 10)}).box({range(2, 4), range(1.2f, 2.5f), range(2, 3)});
        } else if (pick < 0.76f) {
            // A camel's rest: a small tent.
            p.b.colour(rgb(0xFFF0D0));
            p.at({0, 1.2f, 0}).cone(2.2f, 0, 2.4f, 6);
            p.b.colour(palette::kDanger);
            p.at({0, 0.3f, 0}).cone(2.25f, 2.2f, 0.6f, 6);
        }
    });
    grid(55, kFar, kNear + 20, [&](glm::vec2 at) {
        Placer p = place(at);
        if (random01() < 0.25f) {
            const float s = range(25, 45);
            p.b.colour(rgb(0xF0D090));
            // A cone with four sides makes a pyramid.
            p.at({0, s / 2, 0}, {0, 45, 0}).cone(s * 0.9f, 0, s, 4);
        } else {
            const float w = range(20, 40);
            const float h = range(15, 45);
            p.b.colour(mix(rgb(0xC0603A), rgb(0xE08858), random01()));
            p.at({0, h / 2, 0}).box({w, h, w * range(0.6f, 1.0f)});
            p.b.colour(rgb(0xA04A2A));
            p.at({0, h * 0.35f, 0}).box({w + 0.2f, 1.2f, w * 0.62f});
        }
    });
}

void Scatter::forest() {
    land(rgb(0x4E9A3E), Color(0));
    const Color greens[] = {rgb(0x2F7A3A), rgb(0x3C8C45), rgb(0x4FA052), rgb(0x2A6A48)};
    grid(12, kNear, 0, [&](glm::vec2 at) {
        const float pick = random01();
        if (pick < 0.62f) {
            // Pines fill 62% of the points, round trees 20%, mushrooms 6% and rocks 4%; the rest
            // stay bare.
            pine(at, range(2.2f, 3.4f), greens[static_cast<int>(range(0, 4))]);
        } else if (pick < 0.82f) {
            roundTree(at, range(1.6f, 2.3f));
        } else if (pick < 0.88f) {
            Placer p = place(at);
            p.b.colour(rgb(0xFFF0E0));
            p.at({0, 0.4f, 0}).cylinder(0.22f, 0.8f, 6);
            p.b.colour(palette::kDanger);
            p.at({0, 0.9f, 0}, {}, {1, 0.6f, 1}).sphere(0.7f, 8, 5);
            p.b.colour(palette::kWhite);
            p.at({0.3f, 1.2f, 0.2f}).sphere(0.1f, 4, 3);
            p.at({-0.25f, 1.15f, -0.25f}).sphere(0.09f, 4, 3);
        } else if (pick < 0.92f) {
            Placer p = place(at);
            p.b.colour(rgb(0x8FA0A8));
            p.at({0, 0.4f, 0}, {0, 0, 10}).box({1.8f, 1.1f, 1.4f});
        }
    });
    grid(70, kFar, kNear + 20, [&](glm::vec2 at) {
        Placer p = place(at);
        const float h = range(50, 110);
        const float r = h * range(0.7f, 0.9f);
        p.b.colour(mix(rgb(0x6A8FA8), rgb(0x8AA8C0), random01()));
        p.at({0, h / 2, 0}).cone(r, 0, h, 9);
        p.b.colour(palette::kWhite);
        // The snow is a slightly steeper cone over the peak, with the same nine sides. For h = 100
        // it runs from 69.75 to 100.25 but comes out of the rock only from about 85 up, which sets
        // the snow line.
        p.at({0, h * 0.85f, 0}).cone(r * 0.3f, 0, h * 0.3f + 0.5f, 9);
    });
}

void Scatter::neon() {
    land(rgb(0x1E1838), Color(0));
    // Each line spans the whole land but belongs to the one square at its middle. The lines of the
    // second loop lie 0.01 higher, so the crossings don't flicker.
    for (float x = -kFar; x < kFar; x += 25)
        glow({x, 0}).colour(rgb(0x7A3CFF)).at({x, kL + 0.02f, 0}).box({0.3f, 0.04f, kFar * 2});
    for (float z = -kFar; z < kFar; z += 25)
        glow({0, z}).colour(rgb(0xFF3CAC)).at({0, kL + 0.03f, z}).box({kFar * 2, 0.04f, 0.3f});
    const Color neon[] = {rgb(0xFF3CAC), rgb(0x2CE8F5), rgb(0xFFE23C), rgb(0x7CFF6A)};
    grid(20, kNear, 0, [&](glm::vec2 at) {
        if (random01() < 0.3f) return;
        const float w = range(5, 9);
        const float d = range(5, 9);
        const float h = range(2.5f, 5.8f);
        Placer p = place(at);
        p.b.colour(mix(rgb(0x2A2050), rgb(0x3A2E6A), random01()));
        p.at({0, h / 2, 0}).box({w, h, d});
        // The house's own origin and yaw again, so that the glowing edges follow its roof.
        Placer g{glow(at), p.origin, p.yaw};
        g.b.colour(neon[static_cast<int>(range(0, 4))]);
        // The two sides give four strips around the roof's edge, each 0.1 longer than its wall so
        // that they meet at the corners.
        for (float side : {-1.0f, 1.0f}) {
            g.at({0, h + 0.05f, side * d / 2}).box({w + 0.1f, 0.18f, 0.18f});
            g.at({side * w / 2, h + 0.05f, 0}).box({0.18f, 0.18f, d + 0.1f});
        }
        g.b.colour(neon[static_cast<int>(range(0, 4))]);
        g.at({0, h * 0.5f, d / 2 + 0.06f}).box({w * 0.6f, 0.6f, 0.1f});
        g.at({0, h * 0.5f, -d / 2 - 0.06f}).box({w * 0.6f, 0.6f, 0.1f});
    });
    grid(30, kFar, kNear + 20, [&](glm::vec2 at) {
        tower(at, range(10, 16), range(30, 100), mix(rgb(0x1A1438), rgb(0x2A2050), random01()), true);
    });
    // A big moon low in the sky ahead of the start.
    glow({0, kFar - 1}).colour(rgb(0xFFE8F8)).at({-120, 140, kFar + 100}).sphere(40, 16, 10);
}

} // namespace velmora
