/*
 * Models the board mini-game from coloured primitives, each placed by setting a colour and a
 * position on a MeshBuilder before adding the shape. Meshes without a parameter are built once and
 * shared between callers, while those that take a colour are built anew at each call. Surfaces
 * that overlap are given slightly different heights so that they do not flicker against each
 * other.
 */
#include "content/board/BoardModels.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "platform/render/MeshBuilder.h"

namespace velmora::board {

using namespace korvel;

namespace {

constexpr Color kFloor = rgb(0x8FD16A);
constexpr Color kFloorTile = rgb(0x7FC45C);
constexpr Color kRoad = rgb(0x4A5163);
constexpr Color kKerb = rgb(0xF2F2F2);
constexpr Color kStripe = rgb(0xFFD84D);
constexpr Color kWall = rgb(0xFF9F45);
constexpr Color kWallTop = rgb(0xFFC977);
constexpr Color kWood = rgb(0xB57642);
constexpr Color kWoodDark = rgb(0x7C4A26);

} // namespace

MeshPtr boardMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        const float depth = kFarZ - kNearZ;
        const float middle = (kFarZ + kNearZ) / 2;
        // Half a unit thick and centred at -0.25, so the top is at y = 0, level with the floor
        // collider. The tile loops after it are written out for the present size: x runs from -9
        // to 8 with tiles 2 wide, which covers -18 to 18, and z from -6 to 10 covers -12 to 22.
        // They do not follow the constants if the board is resized.
        b.colour(kFloor).at({0, -0.25f, middle}).box({2 * kHalfWidth, 0.5f, depth});
        // A chequer of lighter tiles, like a board game's.
        for (int x = -9; x < 9; ++x)
            for (int z = -6; z < 11; ++z)
                if ((x + z) % 2 == 0) b.colour(kFloorTile).at({x * 2.0f + 1, 0.005f, z * 2.0f + 1}).box({2, 0.01f, 2});
        // The layers rise in steps: tiles end at 0.01, the road at 0.06, the stripes at 0.08 and
        // the kerbs at 0.12. A kerb is centred 1.8 + 0.1 from the road's middle, so its inner edge
        // meets the tarmac.
        for (float road : kRoadZ) {
            b.colour(kRoad).at({0, 0.03f, road}).box({2 * kHalfWidth, 0.06f, kRoadWidth});
            for (float side : {-1.0f, 1.0f})
                b.colour(kKerb)
                    .at({0, 0.06f, road + side * (kRoadWidth / 2 + 0.1f)})
                    .box({2 * kHalfWidth, 0.12f, 0.2f});
            // Twelve dashes 3 apart run from -16.5 to 16.5, centred on the board.
            for (int i = 0; i < 12; ++i)
                b.colour(kStripe).at({-16.5f + 3.0f * static_cast<float>(i), 0.07f, road}).box({1.4f, 0.02f, 0.18f});
        }
        // Same footprint as the wall colliders, but lower: the drawn wall ends at 1.3 and the
        // collider at 2.
        for (float side : {-1.0f, 1.0f}) {
            b.colour(kWall).at({side * (kHalfWidth + 0.5f), 0.6f, middle}).roundedBox({1, 1.2f, depth + 2}, 0.2f, 1);
            b.colour(kWallTop).at({side * (kHalfWidth + 0.5f), 1.25f, middle}).box({1.1f, 0.1f, depth + 2});
        }
        for (float z : {kNearZ - 0.5f, kFarZ + 0.5f}) {
            b.colour(kWall).at({0, 0.6f, z}).roundedBox({2 * kHalfWidth + 2, 1.2f, 1}, 0.2f, 1);
            b.colour(kWallTop).at({0, 1.25f, z}).box({2 * kHalfWidth + 2, 0.1f, 1.1f});
        }
        return b.build();
    }();
    return mesh;
}

// The front is at +x, where the pale lamps are; the red ones mark the back. The lamps are centred
// at 1.51, just past the body's end at 1.5, so they stand out from it. The wheels are cylinders
// turned 90 degrees about x, which lays their axles across the car.
MeshPtr carMesh(Color body) {
    MeshBuilder b;
    b.colour(body).at({0, 0.55f, 0}).roundedBox({3.0f, 0.7f, 1.6f}, 0.2f, 2);
    b.colour(rgb(0x9FE3FF)).at({-0.2f, 1.1f, 0}).roundedBox({1.6f, 0.55f, 1.4f}, 0.2f, 1);
    b.colour(body).at({-0.2f, 1.42f, 0}).box({1.5f, 0.1f, 1.3f});
    for (float x : {-0.95f, 0.95f})
        for (float z : {-0.75f, 0.75f})
            b.colour(palette::kNavy).at({x, 0.3f, z}, {90, 0, 0}).cylinder(0.32f, 0.25f, 10);
    b.colour(rgb(0xFFF3B0)).at({1.51f, 0.6f, 0.5f}).box({0.05f, 0.2f, 0.3f});
    b.colour(rgb(0xFFF3B0)).at({1.51f, 0.6f, -0.5f}).box({0.05f, 0.2f, 0.3f});
    b.colour(palette::kDanger).at({-1.51f, 0.6f, 0.55f}).box({0.05f, 0.15f, 0.3f});
    b.colour(palette::kDanger).at({-1.51f, 0.6f, -0.55f}).box({0.05f, 0.15f, 0.3f});
    return b.build();
}

MeshPtr cashBoxMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        // Low, like a pay-in mat: the player steps onto it and the pile grows on top.
        b.colour(palette::kGo).at({0, 0.15f, 0}).roundedBox({2.0f, 0.3f, 1.6f}, 0.1f, 1);
        b.colour(rgb(0x2E9E48)).at({0, 0.31f, 0}).box({2.1f, 0.04f, 1.7f});
        b.colour(palette::kGold).at({0, 0.16f, -0.81f}).box({0.6f, 0.22f, 0.04f});
        // Just in front of the gold plate, whose face is at -0.81 - 0.02 = -0.83. It is on the -z
        // side, the one the camera sees.
        models::dollar(b, {0, 0.17f, -0.84f}, 0.18f, palette::kNavy);
        return b.build();
    }();
    return mesh;
}

// Back wall, two sides and a sloping roof, with the open side towards -z and so towards the
// camera.
MeshPtr homeMesh(Color roof) {
    MeshBuilder b;
    b.colour(kWood).at({0, 0.06f, 0}).box({2.4f, 0.12f, 2.0f});
    b.colour(kWoodDark).at({0, 0.8f, 1.1f}).box({2.4f, 1.5f, 0.15f});
    b.colour(roof).at({0, 1.7f, 0.7f}, {-20, 0, 0}).box({2.8f, 0.15f, 1.4f});
    for (float x : {-1.1f, 1.1f}) b.colour(kWoodDark).at({x, 0.8f, 0.4f}).box({0.15f, 1.5f, 1.4f});
    return b.build();
}

MeshPtr moneySpotMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.colour(rgb(0xFFFFFF)).at({0, 0.02f, 0}).cylinder(0.75f, 0.04f, 14);
        // The green disc ends at 0.05 and the white one at 0.04, so the green shows on top and
        // leaves a white rim 0.13 wide.
        b.colour(palette::kGo).at({0, 0.03f, 0}).cylinder(0.62f, 0.04f, 14);
        models::bundle(b, {0, 0.25f, 0}, 5, 1.2f);
        return b.build();
    }();
    return mesh;
}

} // namespace velmora::board
