#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/track/Track.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Templates.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr float kDeckDepth = 1.2f;
constexpr float kHalfWidth = kRoadWidth / 2;

// The deck's top is the road at y 0; light greys so that the environment's ground material tints it.
MeshPtr deckMesh(float length) {
    MeshBuilder b;
    b.colour(rgb(0xE6E2DA)).at({0, -kDeckDepth / 2, 0}).roundedBox({kRoadWidth, kDeckDepth, length}, 0.12f, 2);
    b.colour(rgb(0xB8B2A8)).at({0, -kDeckDepth - 0.2f, 0}).box({kRoadWidth - 0.6f, 0.4f, length - 0.2f});
    // A pillar down to the land.
    const float pillar = -kLandLevel - kDeckDepth;
    b.colour(rgb(0xC9C2B6)).at({0, -kDeckDepth - pillar / 2, 0}).roundedBox({1.6f, pillar, 1.6f}, 0.2f, 1);
    b.colour(rgb(0xB0A898)).at({0, kLandLevel + 0.3f, 0}).roundedBox({2.4f, 0.6f, 2.4f}, 0.15f, 1);
    return b.build();
}

// Red and white kerbs along both edges: their rhythm shows the speed. Each block is its cross-section pulled along
// the road, bevelled on top only: the ends and the foot never show, and kerbs are drawn by the hundred.
MeshPtr kerbMesh(float length, bool bothSides, bool corner) {
    constexpr glm::vec2 kSection[] = {{-0.2f, -0.01f}, {-0.2f, 0.14f}, {-0.13f, 0.21f},
                                      {0.13f, 0.21f},  {0.2f, 0.14f},  {0.2f, -0.01f}};
    constexpr float kBlock = 1.96f;
    MeshBuilder b;
    const int blocks = static_cast<int>(length / 2);
    for (int i = 0; i < blocks; ++i) {
        b.colour(i % 2 ? palette::kWhite : palette::kDanger);
        const float z = -length / 2 + 1 + static_cast<float>(i) * 2;
        for (float side : {-1.0f, 1.0f}) {
            if (!bothSides && side > 0) continue;
            b.at({side * (kHalfWidth - 0.2f), 0, z}).extrusion(kSection, kBlock);
        }
    }
    if (corner) {
        // The outer corner closes with a kerb across the far end.
        for (int i = 0; i < blocks; ++i) {
            b.colour(i % 2 ? palette::kWhite : palette::kDanger);
            b.at({-length / 2 + 1 + static_cast<float>(i) * 2, 0, kHalfWidth - 0.2f}, {0, 90, 0})
                .extrusion(kSection, kBlock);
        }
    }
    return b.build();
}

// Dashes down the middle and chevrons pointing ahead.
MeshPtr markingsMesh(float length) {
    MeshBuilder b;
    b.colour(rgb(0xFFFFFF));
    for (float z = -length / 2 + 1.25f; z < length / 2; z += 2.5f) b.at({0, 0.01f, z}).box({0.18f, 0.02f, 1.2f});
    const glm::vec2 chevron[] = {{-0.5f, -0.15f}, {0, 0.25f}, {0.5f, -0.15f}, {0.5f, 0.1f}, {0, 0.5f}, {-0.5f, 0.1f}};
    b.colour(rgb(0xD8D2C6));
    for (float x : {-1.6f, 1.6f}) b.at({x, 0.012f, 0}, {90, 0, 0}).extrusion(chevron, 0.02f);
    return b.build();
}

void groundCollider(Object& object, glm::vec3 size, glm::vec3 center) {
    auto& box = object.add<BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
    object.setLayer(kGroundLayer);
}

void buildGround(Object& root) {
    drawOn(root, deckMesh(kRoadPieceLength)).setCastShadows(false);
    groundCollider(root, {kRoadWidth, kDeckDepth, kRoadPieceLength}, {0, -kDeckDepth / 2, 0});
    addMesh(root, "Kerbs", kerbMesh(kRoadPieceLength, true, false));
    addMesh(root, "Markings", markingsMesh(kRoadPieceLength)).get<MeshRenderer>()->setCastShadows(false);
}

// A square corner piece: the route arrives along +Z and leaves to +X; its kerbs close the outer side (-X) and the
// far end. Turned by 90 degrees it serves a turn to -X.
void buildCorner(Object& root) {
    drawOn(root, deckMesh(kRoadWidth)).setCastShadows(false);
    groundCollider(root, {kRoadWidth, kDeckDepth, kRoadWidth}, {0, -kDeckDepth / 2, 0});
    addMesh(root, "Kerbs", kerbMesh(kRoadWidth, false, true));
}

// A thin trigger across the road, where the runner turns or the level is won. It reaches far above any flight on notes,
// a pad or a slide: a runner that passed over a corner would go on straight, off the route, and never end its run.
// It starts at the road, and is narrow: the capsule changes height when it lands or lets go of its notes, which
// tells the trigger of a new entry, so the runner, which runs along it after the turn, must leave it at once or
// turn twice.
constexpr float kMarkerHeight = 300;
constexpr float kMarkerWidth = 1.6f;

void buildMarker(Object& root, const char* tag, float thickness) {
    root.setTag(tag);
    auto& box = root.add<BoxCollider>();
    box.setTrigger(true);
    box.setSize({kMarkerWidth, kMarkerHeight, thickness});
    box.setCenter({0, kMarkerHeight / 2, 0});
}

// A raised deck: a high lane over the road, held up by posts just outside the road's edges so the lane below stays
// clear. Its top is at the object's y.
void buildHighDeck(Object& root) {
    constexpr float kDepth = 0.5f;
    constexpr float kPostLength = 25; // down through the land below, however high the deck stands
    MeshBuilder b;
    b.colour(rgb(0xE6E2DA)).at({0, -kDepth / 2, 0}).roundedBox({kRoadWidth, kDepth, kRoadPieceLength}, 0.1f, 2);
    b.colour(rgb(0x3D9BFF)).at({0, -kDepth - 0.12f, 0}).box({kRoadWidth - 0.4f, 0.24f, kRoadPieceLength - 0.2f});
    drawOn(root, b.build()).setCastShadows(true);
    MeshBuilder posts;
    for (float z : {-kRoadPieceLength / 2 + 0.4f, kRoadPieceLength / 2 - 0.4f})
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (kHalfWidth + 0.35f);
            posts.colour(rgb(0xC9C2B6)).at({x, -kDepth - kPostLength / 2, z}).cylinder(0.28f, kPostLength, 8);
        }
    addMesh(root, "Posts", posts.build());
    groundCollider(root, {kRoadWidth, kDepth, kRoadPieceLength}, {0, -kDepth / 2, 0});
    addMesh(root, "Kerbs", kerbMesh(kRoadPieceLength, true, false));
    addMesh(root, "Markings", markingsMesh(kRoadPieceLength)).get<MeshRenderer>()->setCastShadows(false);
}

// The kill zone under a gap, one unit long before its record's scale stretches it along the gap.
void buildPit(Object& root) {
    root.setTag("Dead");
    auto& box = root.add<BoxCollider>();
    box.setTrigger(true);
    box.setSize({kRoadWidth + 8, 3, 1});
}

} // namespace

void registerRoad() {
    Templates::add("Ground", buildGround);
    Templates::add("Rotate", buildCorner);
    Templates::add("TurnLeft", [](Object& root) { buildMarker(root, "TurnLeft", 0.3f); });
    Templates::add("TurnRight", [](Object& root) { buildMarker(root, "TurnRight", 0.3f); });
    Templates::add("IsWin", [](Object& root) { buildMarker(root, "IsWin", 0.3f); });
    Templates::add("GroundHigh", buildHighDeck);
    Templates::add("Pit", buildPit);
    // The anchor of a chunk of road: where the next chunk continues.
    Templates::add("Stage", [](Object&) {});
}

} // namespace velmora
