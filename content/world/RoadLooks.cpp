/*
 * Holds a fixed table of road styles, one for each surroundings id, and builds the meshes of the
 * props that stand beside the road. A prop function fills one or two mesh builders around the
 * prop's own origin and hands them to kind(), which turns them into shapes with a lit or a glowing
 * material. roadsideRows() then groups the finished props into rows by sideways position. The
 * table and the rows are separate lists tied together only by their order: city, seaside, desert,
 * forest, neon night.
 */
#include "content/world/RoadLooks.h"

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/track/Track.h"
#include "content/world/Environments.h"
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

// Entries are picked by position, so their order has to match the surroundings ids and the outer
// list in roadsideRows(). The values follow RoadStyle's field order, and many neighbours share a
// type: swapping two colours still compiles and only shows on screen.
const std::array<RoadStyle, kEnvironmentCount> kStyles = {{
    // City: dark asphalt with white lanes between red and white kerbs, on concrete.
    {rgb(0x545966), rgb(0x3C404A), rgb(0xC9C2B6), rgb(0xA8A090), KerbShape::Block, palette::kDanger, palette::kWhite,
     false, RoadMarkings::Lanes, palette::kWhite, rgb(0xFFD23C), false},
    // Seaside: a boardwalk of sun-bleached planks on wooden piles, with white and sea-blue kerbs.
    {rgb(0xE8C08A), rgb(0xA8774A), rgb(0x9A6A44), rgb(0x7A5234), KerbShape::Block, palette::kWhite, palette::kCalm,
     false, RoadMarkings::Planks, rgb(0xC49260), palette::kWhite, false},
    // Desert: terracotta paving with cream chevrons, kerbs of sandstone.
    {rgb(0xD9774A), rgb(0xA04A2A), rgb(0xE8B878), rgb(0xC89860), KerbShape::Block, rgb(0xFFF0D0), rgb(0xB04A2A), false,
     RoadMarkings::Chevrons, rgb(0xFFF0D0), rgb(0xFFD27A), false},
    // Forest: a timber bridge with log kerbs and a mossy edge.
    {rgb(0xA8713F), rgb(0x6E4A2A), rgb(0x7A5A40), rgb(0x8FA0A8), KerbShape::Log, rgb(0x7A4E30), rgb(0x9A6A40), false,
     RoadMarkings::Boards, rgb(0x7E5230), rgb(0x6FBF4A), false},
    // Neon night: a dark deck edged by glowing rails, cyan lines and pink dashes.
    {rgb(0x221C44), rgb(0x141030), rgb(0x2A2050), rgb(0x3A2E6A), KerbShape::Rail, rgb(0xFF3CAC), rgb(0x2CE8F5), true,
     RoadMarkings::Neon, rgb(0x2CE8F5), rgb(0xFF3CAC), true},
}};

// Blends in a straight line: t = 0 gives a, t = 1 gives b, and 0.12 goes 12% of the way. t is not
// clamped, so a value outside 0 to 1 overshoots.
Color mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

constexpr float kLedgeSide = -5.0f; // a small prop on a bracket off the deck's left edge
constexpr float kLedgeScale = 1.35f;
constexpr float kTallLeft = -7.5f; // taller ones rising from the land on the left, inside the billboards...
constexpr float kTallRight = 14;   // ...and on the right, beyond where the camera rides

/// The bracket that holds a prop off the deck's side: from under the prop to the deck, which is on +X and which it
/// just misses, so that nothing of a prop lies over the road.
void bracket(MeshBuilder& b, Color colour) {
    // The box is 1.94 wide around x = 0.47, so it runs from -0.5, behind the prop, to 1.44 towards
    // the deck. Its top is at -0.32 + 0.15 = -0.17, under the prop's foot. Enlarged by kLedgeScale
    // about kLedgeSide, its end comes to -5 + 1.44 * 1.35, about -3.06, so a change to either
    // constant moves the gap to the deck.
    b.colour(colour).at({0.47f, -0.32f, 0}).roundedBox({1.94f, 0.3f, 1.0f}, 0.06f, 1);
}

// Uses the builders up, so a caller must not go on with one it has moved in. The lit mesh always
// comes first; a glowing one is added only if something was drawn into it, so the default argument
// gives a prop of one shape. The radius is chosen by hand and can be smaller than what overhangs.
// The base is 0 for props on a bracket and kLandLevel for those that rise from the land.
Roadside::Kind kind(MeshBuilder&& lit, float radius, float base = 0, MeshBuilder glowing = {}) {
    Roadside::Kind k;
    k.radius = radius;
    k.base = base;
    k.shapes.push_back({std::move(lit).build(), plainMaterial()});
    if (!glowing.empty()) k.shapes.push_back({std::move(glowing).build(), glowMaterial()});
    return k;
}

// --- City ---------------------------------------------------------------------------------------------------------

Roadside::Kind streetLamp() {
    MeshBuilder b;
    bracket(b, rgb(0x8A8F9C));
    // Shapes are placed by their centre, so a pole 4.2 high goes at 2.1 to stand on 0. A colour
    // holds until the next colour() call, which is why the arm below sets none.
    b.colour(rgb(0x3C404A)).at({0, 2.1f, 0}).cylinder(0.09f, 4.2f, 6);
    b.at({0.45f, 4.15f, 0}).box({0.9f, 0.1f, 0.12f});
    b.colour(rgb(0xFFE27A)).at({0.9f, 4.0f, 0}).roundedBox({0.5f, 0.22f, 0.34f}, 0.06f, 1);
    return kind(std::move(b), 0.5f);
}

Roadside::Kind planterTree() {
    MeshBuilder b;
    bracket(b, rgb(0x8A8F9C));
    b.colour(rgb(0xF6B26B)).at({0, 0.3f, 0}).roundedBox({0.9f, 0.6f, 0.9f}, 0.08f, 1);
    b.colour(rgb(0x8A5A36)).at({0, 1.0f, 0}).cylinder(0.09f, 1.0f, 5);
    // The crown spans 1.15 to 2.65 and swallows the trunk's end at 1.5, so no gap shows.
    b.colour(rgb(0x4FB04A)).at({0, 1.9f, 0}).sphere(0.75f, 6, 4);
    return kind(std::move(b), 0.6f);
}

Roadside::Kind roadSign() {
    MeshBuilder b;
    bracket(b, rgb(0x8A8F9C));
    b.colour(rgb(0xB8BCC6)).at({0, 1.2f, 0}).cylinder(0.07f, 2.4f, 5);
    // Turned 90 degrees about Z, the cylinder's axis lies along X and its flat side looks at the
    // road. That side is at 0.06 + 0.03 = 0.09, which is why the arrow is set at 0.1: any closer
    // and the disc would hide it.
    b.colour(palette::kCalm).at({0.06f, 2.5f, 0}, {0, 0, 90}).cylinder(0.5f, 0.06f, 8);
    const glm::vec2 arrow[] = {{-0.3f, -0.08f}, {0.05f, -0.08f}, {0.05f, -0.22f}, {0.32f, 0},
                               {0.05f, 0.22f},  {0.05f, 0.08f},  {-0.3f, 0.08f}};
    // The yaw of -90 turns the outline's +X into +Z, so the arrow points along the road.
    b.colour(palette::kWhite).at({0.1f, 2.5f, 0}, {0, -90, 0}).extrusion(arrow, 0.02f);
    return kind(std::move(b), 0.55f);
}

// --- Seaside ------------------------------------------------------------------------------------------------------

Roadside::Kind lifebuoy() {
    MeshBuilder b;
    bracket(b, rgb(0x9A6A44));
    b.colour(rgb(0x8A5A36)).at({0, 0.7f, 0}).roundedBox({0.18f, 1.4f, 0.18f}, 0.04f, 1);
    // Six blocks make the ring: seen from the road it reads as round.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60;
        const float r = glm::radians(a);
        // Even blocks are red and odd ones white. The count has to stay even, or the last block
        // would meet the first in the same colour.
        b.colour(i % 2 ? palette::kWhite : palette::kDanger)
            .at({0.12f, 1.0f + std::cos(r) * 0.36f, std::sin(r) * 0.36f}, {-a, 0, 0})
            .box({0.14f, 0.16f, 0.42f});
    }
    return kind(std::move(b), 0.55f);
}

Roadside::Kind parasol() {
    MeshBuilder b;
    bracket(b, rgb(0x9A6A44));
    b.colour(palette::kWhite).at({0, 1.0f, 0}).cylinder(0.05f, 2.0f, 5);
    b.colour(palette::kOffer).at({0, 2.05f, 0}).cone(1.0f, 0.05f, 0.45f, 8);
    b.colour(palette::kWhite).at({0, 2.35f, 0}).cone(0.35f, 0, 0.2f, 8);
    b.colour(palette::kCalm).at({0.15f, 0.12f, 0.1f}, {0, 10, 0}).roundedBox({0.5f, 0.24f, 1.1f}, 0.05f, 1);
    // Its canopy overhangs the land, not the road: the footprint is the pole's.
    return kind(std::move(b), 0.6f);
}

/// A palm's leaning trunk rising from the land, and where its fronds spread from.
constexpr glm::vec3 kPalmTop{0.75f, 9.6f, 0};

// Three pieces 3.3 long are stacked 3.1 apart, so they overlap, and each starts with the radius
// the one below ends with: 0.4 to 0.34, then 0.28, then 0.22. Each leans 4 degrees more towards
// +X. The last ends near x 0.73, y 9.43, which is what kPalmTop stands for: reshape the trunk and
// that point has to follow.
void palmTrunk(MeshBuilder& b, Color bark) {
    b.colour(bark);
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<float>(i);
        b.at({k * 0.25f, 1.6f + k * 3.1f, 0}, {0, 0, -k * 4}).cone(0.4f - 0.06f * k, 0.34f - 0.06f * k, 3.3f, 5);
    }
}

void palmFronds(MeshBuilder& b, Color leaves, float width) {
    b.colour(leaves);
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72 + 20;
        const float r = glm::radians(a);
        b.at(kPalmTop + glm::vec3(std::sin(r) * 1.3f, -0.35f, std::cos(r) * 1.3f), {22, a, 0}).box({width, 0.1f, 2.8f});
    }
}

Roadside::Kind palm(Color leaves) {
    MeshBuilder b;
    palmTrunk(b, rgb(0xB07A48));
    palmFronds(b, leaves, 0.9f);
    // The ball hides where the fronds and the trunk meet.
    b.colour(rgb(0x8A5A36)).at(kPalmTop).sphere(0.35f, 5, 3);
    return kind(std::move(b), 3.4f, kLandLevel); // as far as its fronds reach
}

Roadside::Kind buoy() {
    MeshBuilder b;
    // The lower cone ends with radius 0.3, the same as the upper one's start, and the two overlap
    // by 0.05, so the buoy reads as one body.
    b.colour(palette::kDanger).at({0, 0.5f, 0}).cone(0.55f, 0.3f, 1.0f, 7);
    b.colour(palette::kWhite).at({0, 1.2f, 0}).cone(0.3f, 0, 0.5f, 7);
    return kind(std::move(b), 0.6f, kLandLevel);
}

// --- Desert -------------------------------------------------------------------------------------------------------

Roadside::Kind signpost() {
    MeshBuilder b;
    bracket(b, rgb(0xC89860));
    b.colour(rgb(0x8A5A36)).at({0, 1.1f, 0}).roundedBox({0.16f, 2.2f, 0.16f}, 0.03f, 1);
    const glm::vec2 board[] = {{-0.6f, -0.16f}, {0.45f, -0.16f}, {0.65f, 0}, {0.45f, 0.16f}, {-0.6f, 0.16f}};
    // The same outline serves both boards: yaws of -90 and 90 make one point to +Z and the other
    // to -Z.
    b.colour(rgb(0xE8B060)).at({0.1f, 1.85f, 0.1f}, {0, -90, 0}).extrusion(board, 0.08f);
    b.colour(rgb(0xD08848)).at({0.1f, 1.4f, -0.1f}, {0, 90, 0}).extrusion(board, 0.08f);
    return kind(std::move(b), 0.7f);
}

Roadside::Kind urn() {
    MeshBuilder b;
    bracket(b, rgb(0xC89860));
    // Pairs of radius and height, from the foot upwards, that the lathe turns about the upright
    // axis.
    const glm::vec2 profile[] = {{0.25f, 0}, {0.45f, 0.35f}, {0.38f, 0.8f}, {0.2f, 1.0f}, {0.28f, 1.1f}};
    b.colour(rgb(0xC0603A)).at({0, 0, 0}).lathe(profile, 8);
    b.colour(rgb(0x4FA35A)).at({0, 1.25f, 0}).capsule(0.12f, 0.6f, 5, 1);
    return kind(std::move(b), 0.55f);
}

Roadside::Kind saguaro() {
    MeshBuilder b;
    b.colour(rgb(0x4FA35A)).at({0, 5.5f, 0}).capsule(0.6f, 11, 6, 1);
    // Each arm is an upright capsule joined to the trunk by one laid on its side. This arm reaches
    // furthest, 1.2 + 0.38 = 1.58, which the radius of 1.6 below covers.
    b.at({1.2f, 7.5f, 0}).capsule(0.38f, 2.6f, 6, 1);
    b.at({0.7f, 6.3f, 0}, {0, 0, 90}).capsule(0.34f, 1.4f, 6, 1);
    b.at({-1.1f, 8.3f, 0}).capsule(0.34f, 2.2f, 6, 1);
    b.at({-0.6f, 7.3f, 0}, {0, 0, 90}).capsule(0.3f, 1.2f, 6, 1);
    b.colour(rgb(0xFF6FA8)).at({0, 11.05f, 0}).sphere(0.3f, 5, 3);
    return kind(std::move(b), 1.6f, kLandLevel);
}

// --- Forest -------------------------------------------------------------------------------------------------------

Roadside::Kind fence() {
    MeshBuilder b;
    bracket(b, rgb(0x6E4A2A));
    b.colour(rgb(0x8A5A36));
    for (const float z : {-1.0f, 1.0f}) b.at({0, 0.55f, z}).roundedBox({0.18f, 1.1f, 0.18f}, 0.04f, 1);
    b.colour(rgb(0xA8743F));
    // The rails are 2.4 long and the posts stand 2 apart, so the rails stick out 0.2 beyond each
    // post's centre.
    for (const float y : {0.45f, 0.85f}) b.at({0, y, 0}).roundedBox({0.08f, 0.14f, 2.4f}, 0.03f, 1);
    return kind(std::move(b), 0.5f); // long along the road, thin across it
}

Roadside::Kind mushroom() {
    MeshBuilder b;
    bracket(b, rgb(0x6E4A2A));
    b.colour(rgb(0xFFF0E0)).at({0, 0.35f, 0}).cylinder(0.16f, 0.7f, 6);
    // Squashed to 0.6, the cap is only 0.33 high above its centre, with its top at 1.13. The spots
    // are placed by hand to break its surface and need moving if the cap changes.
    b.colour(palette::kDanger).at({0, 0.8f, 0}, {}, {1, 0.6f, 1}).sphere(0.55f, 7, 4);
    b.colour(palette::kWhite).at({0.25f, 1.06f, 0.15f}).box({0.14f, 0.06f, 0.14f});
    b.at({-0.2f, 1.04f, -0.2f}).box({0.12f, 0.06f, 0.12f});
    b.colour(rgb(0xFFC933)).at({0.3f, 0.2f, 0.35f}).cylinder(0.07f, 0.4f, 5);
    b.at({0.3f, 0.45f, 0.35f}, {}, {1, 0.6f, 1}).sphere(0.2f, 5, 3);
    return kind(std::move(b), 0.6f);
}

Roadside::Kind pine(Color leaves) {
    MeshBuilder b;
    b.colour(rgb(0x7A4E30)).at({0, 2.5f, 0}).cylinder(0.35f, 5, 5);
    b.colour(leaves).at({0, 5.5f, 0}).cone(2.2f, 0, 4, 7);
    // The tiers overlap, 3.5 to 7.5, 6.1 to 9.5 and 8.6 to 11, and grow paler upwards so that they
    // stand out from each other.
    b.colour(mix(leaves, palette::kWhite, 0.12f)).at({0, 7.8f, 0}).cone(1.6f, 0, 3.4f, 7);
    b.colour(mix(leaves, palette::kWhite, 0.22f)).at({0, 9.8f, 0}).cone(1.0f, 0, 2.4f, 7);
    return kind(std::move(b), 2.2f, kLandLevel);
}

// --- Neon night ---------------------------------------------------------------------------------------------------

Roadside::Kind neonLamp(Color tube) {
    MeshBuilder lit;
    bracket(lit, rgb(0x2A2050));
    lit.colour(rgb(0x3A2E6A)).at({0, 1.6f, 0}).cylinder(0.08f, 3.2f, 5);
    // A mesh has one material, so the glowing parts go into a builder of their own, with the same
    // origin as the lit one.
    MeshBuilder glowing;
    glowing.colour(tube).at({0.45f, 3.25f, 0}, {0, 0, 90}).capsule(0.08f, 1.1f, 5, 1);
    glowing.at({0, 0.05f, 0}).cylinder(0.22f, 0.1f, 6);
    return kind(std::move(lit), 0.5f, 0, std::move(glowing));
}

Roadside::Kind neonSign() {
    MeshBuilder lit;
    bracket(lit, rgb(0x2A2050));
    lit.colour(rgb(0x2A2050));
    for (const float z : {-0.7f, 0.7f}) lit.at({0, 0.6f, z}).box({0.12f, 1.2f, 0.12f});
    lit.colour(rgb(0x1A1434)).at({0, 1.75f, 0}).box({0.1f, 1.1f, 2.0f});
    MeshBuilder glowing;
    glowing.colour(rgb(0xFF3CAC));
    // The panel's front is at x = 0.05 and the tubes span 0.04 to 0.1, so they are sunk a little
    // into it and still stand proud. Together the four trace its edge, 1.2 to 2.3 high and 2 wide.
    for (const float y : {1.2f, 2.3f}) glowing.at({0.07f, y, 0}).box({0.06f, 0.08f, 2.0f});
    for (const float z : {-0.98f, 0.98f}) glowing.at({0.07f, 1.75f, z}).box({0.06f, 1.1f, 0.08f});
    const glm::vec2 arrow[] = {{-0.55f, -0.12f}, {0.1f, -0.12f}, {0.1f, -0.35f}, {0.55f, 0},
                               {0.1f, 0.35f},    {0.1f, 0.12f},  {-0.55f, 0.12f}};
    glowing.colour(rgb(0xFFE23C)).at({0.08f, 1.75f, 0}, {0, -90, 0}).extrusion(arrow, 0.03f);
    return kind(std::move(lit), 0.5f, 0, std::move(glowing)); // it faces the road: thin across it
}

Roadside::Kind neonPalm(Color fronds) {
    MeshBuilder lit;
    palmTrunk(lit, rgb(0x2A2050));
    MeshBuilder glowing;
    // These fronds are narrower than the daylight palm's, and no ball is set on the crown.
    palmFronds(glowing, fronds, 0.5f);
    return kind(std::move(lit), 3.4f, kLandLevel, std::move(glowing));
}

/// A dark mast rising from the land with rings of light stacked up it, topped by a glowing ball.
Roadside::Kind neonMast(Color rings, Color top) {
    MeshBuilder lit;
    lit.colour(rgb(0x2A2050)).at({0, 5.2f, 0}).cylinder(0.22f, 10.4f, 6);
    MeshBuilder glowing;
    glowing.colour(rings);
    // The rings sit at 5.5, 7.2 and 8.9 with radii 0.75, 0.63 and 0.51, so the stack tapers
    // upwards.
    for (int i = 0; i < 3; ++i)
        glowing.at({0, 5.5f + static_cast<float>(i) * 1.7f, 0})
            .cylinder(0.75f - 0.12f * static_cast<float>(i), 0.16f, 8);
    glowing.colour(top).at({0, 10.7f, 0}).sphere(0.45f, 6, 4);
    return kind(std::move(lit), 0.9f, kLandLevel, std::move(glowing));
}

} // namespace

// The reference points into the constant table, so it stays valid and callers need not copy the
// style.
const RoadStyle& roadStyle(int id) {
    return kStyles[static_cast<std::size_t>(std::clamp(id, 0, kEnvironmentCount - 1))];
}

// Builds every prop's meshes afresh on each call, for all the surroundings at once, so the result
// is worth keeping rather than asking for again.
std::vector<std::vector<Roadside::Row>> roadsideRows() {
    using Row = Roadside::Row;
    // The outer position is the surroundings id. A prop named twice in a row, such as the street
    // lamp, is built twice and takes two places in that row's list. Props drawn with a bracket
    // belong in the kLedgeSide rows; the others were given kLandLevel as their base.
    return {
        {Row{kLedgeSide, 8, {streetLamp(), streetLamp(), planterTree(), roadSign()}, kLedgeScale}},
        {Row{kLedgeSide, 8, {lifebuoy(), parasol()}, kLedgeScale},
         Row{kTallLeft, 20, {palm(rgb(0x3DBE5A)), palm(rgb(0x5ACF6A))}}, Row{kTallRight, 24, {palm(rgb(0x3DBE5A))}},
         Row{6.5f, 16, {buoy()}}},
        {Row{kLedgeSide, 9, {signpost(), urn()}, kLedgeScale}, Row{kTallLeft, 18, {saguaro()}},
         Row{kTallRight, 22, {saguaro()}}},
        {Row{kLedgeSide, 8, {fence(), mushroom(), fence()}, kLedgeScale},
         Row{kTallLeft, 14, {pine(rgb(0x2F7A3A)), pine(rgb(0x3C8C45))}}, Row{kTallRight, 18, {pine(rgb(0x2A6A48))}}},
        {Row{kLedgeSide, 8, {neonLamp(rgb(0x2CE8F5)), neonLamp(rgb(0xFF3CAC)), neonSign()}, kLedgeScale},
         Row{kTallLeft, 16, {neonMast(rgb(0x2CE8F5), rgb(0xFF3CAC)), neonMast(rgb(0xFF3CAC), rgb(0xFFE23C))}},
         Row{kTallRight, 26, {neonPalm(rgb(0x7CFF6A))}}},
    };
}

} // namespace velmora
