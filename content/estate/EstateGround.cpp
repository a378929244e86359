/*
 * Builds the static mesh that the estate stands on. groundMesh() starts with a lawn slab whose top
 * is y = 0, lays thin paths and a pond over it with their tops at slightly different heights so
 * that the colours do not flicker through one another, then adds walls, hedges and planting.
 * tree() serves both the garden and the woods outside. Variety comes from loop indices and a sine,
 * not from random numbers, so each run gives the same garden.
 */
#include "content/estate/EstateModels.h"

#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace velmora::estate {

using namespace korvel;

namespace {

constexpr Color kLawn = rgb(0x7BCB5A);
constexpr Color kLawnStripe = rgb(0x6DBE4F);
constexpr Color kPath = rgb(0xF1DDB0);
constexpr Color kHedge = rgb(0x3E9E46);
constexpr Color kTrunk = rgb(0x8A5A32);
constexpr Color kPine = rgb(0x2F8A4A);
constexpr Color kRound = rgb(0x56B84E);
constexpr Color kPond = rgb(0x4FB7F0);
constexpr Color kWall = rgb(0xE9DCC8);
constexpr Color kFlower = rgb(0xFF8FB8);

// The lawn reaches well past what the camera sees from any pan and zoom.
constexpr float kLawnMinX = -420;
constexpr float kLawnMaxX = 520;
constexpr float kLawnMinZ = -420;
constexpr float kLawnMaxZ = 1100;

// `at` is the foot of the trunk and `size` scales everything above it. Shapes are placed by their
// centres: at size 1 the trunk is 8 high and centred at 4, so it runs from 0 to 8. The pine's two
// cones cover 4 to 16 and 11.5 to 20.5, overlapping so that no gap shows.
void tree(MeshBuilder& b, glm::vec3 at, float size, bool pine) {
    b.colour(kTrunk).at(at + glm::vec3(0, 4 * size, 0)).cylinder(1.2f * size, 8 * size, 6);
    if (pine) {
        b.colour(kPine).at(at + glm::vec3(0, 10 * size, 0)).cone(6 * size, 0, 12 * size, 7);
        b.colour(kPine).at(at + glm::vec3(0, 16 * size, 0)).cone(4.5f * size, 0, 9 * size, 7);
    } else {
        b.colour(kRound).at(at + glm::vec3(0, 13 * size, 0)).sphere(7 * size, 8, 6);
    }
}

} // namespace

// The function-local static builds the mesh on the first call; later calls return the same shared
// pointer.
MeshPtr groundMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        const glm::vec3 size{kLawnMaxX - kLawnMinX, 4, kLawnMaxZ - kLawnMinZ};
        // Sinking the centre by half the thickness of 4 puts the lawn's top exactly at y = 0.
        const glm::vec3 centre{(kLawnMaxX + kLawnMinX) / 2, -2, (kLawnMaxZ + kLawnMinZ) / 2};
        b.colour(kLawn).at(centre).box(size);
        // Mown stripes across the lawn inside the walls.
        for (int i = 0; i < 14; i += 2)
            b.colour(kLawnStripe).at({50, 0.05f, -80 + 50.0f * static_cast<float>(i) + 25}).box({360, 0.1f, 50});
        // Paths from the gate to every corner of the garden.
        b.colour(kPath).at({40, 0.2f, 150}).box({22, 0.4f, 560});
        b.colour(kPath).at({50, 0.2f, 180}).box({300, 0.4f, 18});
        b.colour(kPath).at({50, 0.2f, 330}).box({300, 0.4f, 18});
        // The round's top is at 0.6 and the paths' at 0.4, so it covers the main path where they
        // meet.
        b.colour(kPath).at({40, 0.3f, 42}).cylinder(40, 0.6f, 20);
        // The pond on the left.
        b.colour(kPath).at({-110, 0.1f, 20}).cylinder(42, 0.4f, 18);
        // Water of radius 36 on a disc of radius 42 leaves a bank 6 wide.
        b.colour(kPond).at({-110, 0.35f, 20}).cylinder(36, 0.3f, 18);
        // Walls with hedges round the garden, open at the front gate.
        for (float x : {-130.0f, 230.0f}) {
            b.colour(kWall).at({x, 4, 240}).box({6, 8, 640});
            // The offset moves the hedge inwards on either side: the wall at -130 gets its hedge
            // at -121, the one at 230 at 221.
            b.colour(kHedge).at({x + (x < 0 ? 9.0f : -9.0f), 5, 240}).roundedBox({10, 10, 630}, 3, 1);
        }
        b.colour(kWall).at({50, 4, 560}).box({366, 8, 6});
        b.colour(kHedge).at({50, 5, 551}).roundedBox({350, 10, 10}, 3, 1);
        for (float x : {-75.0f, 165.0f}) b.colour(kWall).at({x, 4, -80}).box({110, 8, 6});
        for (float x : {12.0f, 68.0f}) b.colour(kWall).at({x, 8, -80}).box({10, 16, 10});
        // Flowers along the inner side of the walls.
        for (int i = 0; i < 24; ++i) {
            // The rows sit at x = -116 and 216, the inner faces of the hedges; the right row is
            // shifted by 12 so the two do not mirror each other.
            const float z = -60 + 25.0f * static_cast<float>(i);
            b.colour(kFlower).at({-116, 2, z}).sphere(3, 6, 4);
            b.colour(kFlower).at({216, 2, z + 12}).sphere(3, 6, 4);
        }
        // Bushes and beds along the paths inside the walls.
        const glm::vec2 bushes[] = {{-95, -40}, {-60, 20},  {-20, 160}, {-95, 150},  {-100, 320}, {-10, 300},
                                    {85, 90},   {180, 60},  {190, 200}, {95, 230},   {180, 380},  {-70, 450},
                                    {20, 500},  {120, 520}, {190, 500}, {-110, 520}, {70, 0},     {-40, 30}};
        for (std::size_t i = 0; i < std::size(bushes); ++i) {
            const glm::vec2 at = bushes[i];
            // A sphere of radius 8 centred at height 4 is partly buried, which gives a mound 12
            // high.
            b.colour(i % 3 == 0 ? kRound : kHedge).at({at.x, 4, at.y}).sphere(8, 8, 6);
            b.colour(kFlower).at({at.x + 5, 8, at.y - 4}).sphere(2.2f, 6, 4);
            b.colour(rgb(0xFFE066)).at({at.x - 4, 7, at.y - 5}).sphere(2, 6, 4);
        }
        // Flower borders along the main path, and garden trees inside the walls, clear of the decorations.
        const Color borders[] = {kFlower, rgb(0xFFE066), rgb(0xFF8A2B)};
        for (int i = 0; i < 26; ++i) {
            const float z = -66 + 18.0f * static_cast<float>(i);
            // Drops i = 5, 6 and 7 (z = 24, 42 and 60). The colour still follows i, so the
            // sequence goes on as if they were there.
            if (z > 10 && z < 76) continue; // the fountain's round
            for (float x : {25.0f, 55.0f})
                b.colour(borders[static_cast<std::size_t>(i) % std::size(borders)]).at({x, 1.2f, z}).sphere(1.5f, 6, 4);
        }
        const glm::vec2 gardenTrees[] = {{-105, 70}, {-108, 200}, {-105, 300}, {-100, 400}, {205, 110},
                                         {208, 240}, {205, 380},  {-10, 540},  {95, 540},   {-15, 95}};
        for (std::size_t i = 0; i < std::size(gardenTrees); ++i)
            tree(b, {gardenTrees[i].x, 0, gardenTrees[i].y}, 0.9f, i % 3 == 1);
        const glm::vec2 beds[] = {{-55, -45}, {135, -50}, {100, 200}, {-10, 440}};
        for (const glm::vec2 bed : beds) {
            b.colour(kTrunk).at({bed.x, 1, bed.y}).roundedBox({30, 2, 14}, 1, 1);
            for (int k = 0; k < 5; ++k)
                b.colour(borders[static_cast<std::size_t>(k) % std::size(borders)])
                    .at({bed.x - 10 + 5.0f * static_cast<float>(k), 3, bed.y + (k % 2 == 0 ? -2.0f : 2.0f)})
                    .sphere(2.6f, 6, 4);
        }
        // Woods outside the walls.
        for (int i = 0; i < 18; ++i) {
            const float z = -300 + 75.0f * static_cast<float>(i);
            // Shifts the trunks by up to 20 either way so the rows do not look planted on a line.
            const float wobble = 20 * std::sin(static_cast<float>(i) * 1.7f);
            tree(b, {-190 + wobble, 0, z}, 1.4f, i % 2 == 0);
            tree(b, {-290 - wobble, 0, z + 30}, 1.6f, i % 3 == 0);
            tree(b, {290 + wobble, 0, z + 20}, 1.4f, i % 2 == 1);
            tree(b, {400 - wobble, 0, z + 50}, 1.7f, i % 3 == 1);
        }
        for (int i = 0; i < 8; ++i) tree(b, {-120 + 50.0f * static_cast<float>(i), 0, 640}, 1.5f, i % 2 == 0);
        for (int i = 0; i < 6; ++i) tree(b, {-100 + 55.0f * static_cast<float>(i), 0, 760}, 1.8f, i % 2 == 1);
        return b.build();
    }();
    return mesh;
}

} // namespace velmora::estate
