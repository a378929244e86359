#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/track/Track.h"
#include "content/world/Environments.h"
#include "content/world/RoadLooks.h"
#include "game/run/track/RoadDressing.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Templates.h"

#include <span>
#include <vector>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kDeckDepth = 1.2f;
constexpr float kHalfWidth = kRoadWidth / 2;

// The deck's top is the road at y 0, on a pillar down to the land.
MeshPtr deckMesh(float length, const RoadStyle& style) {
    MeshBuilder b;
    b.colour(style.top).at({0, -kDeckDepth / 2, 0}).roundedBox({kRoadWidth, kDeckDepth, length}, 0.12f, 1);
    b.colour(style.under).at({0, -kDeckDepth - 0.2f, 0}).box({kRoadWidth - 0.6f, 0.4f, length - 0.2f});
    const float pillar = -kLandLevel - kDeckDepth;
    b.colour(style.pillar).at({0, -kDeckDepth - pillar / 2, 0}).roundedBox({1.6f, pillar, 1.6f}, 0.2f, 1);
    b.colour(style.foot).at({0, kLandLevel + 0.3f, 0}).roundedBox({2.4f, 0.6f, 2.4f}, 0.15f, 1);
    return b.build();
}

/// From the inner foot over the top to the outer foot; bevelled on top only, since kerbs are drawn by the hundred.
std::span<const glm::vec2> kerbSection(KerbShape shape) {
    static constexpr glm::vec2 kBlock[] = {{-0.2f, -0.01f}, {-0.2f, 0.14f}, {-0.13f, 0.21f},
                                           {0.13f, 0.21f},  {0.2f, 0.14f},  {0.2f, -0.01f}};
    static constexpr glm::vec2 kLog[] = {{-0.2f, -0.01f}, {-0.22f, 0.12f}, {-0.11f, 0.25f},
                                         {0.11f, 0.25f},  {0.22f, 0.12f},  {0.2f, -0.01f}};
    static constexpr glm::vec2 kRail[] = {{-0.1f, -0.01f}, {-0.1f, 0.16f}, {0.1f, 0.16f}, {0.1f, -0.01f}};
    switch (shape) {
    case KerbShape::Log: return kLog;
    case KerbShape::Rail: return kRail;
    default: return kBlock;
    }
}

/// One kerb block: its section pulled along local Z by length, with no foot, which lies on the deck. Blocks abut, so
/// only the two ends of a row are closed.
void kerbBlock(MeshBuilder& b, std::span<const glm::vec2> section, float length, bool closeStart, bool closeEnd) {
    const float front = -length / 2, back = length / 2;
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        const glm::vec2 p = section[i], q = section[i + 1];
        const glm::vec3 out{-(q.y - p.y), q.x - p.x, 0};
        b.triangle({p, front}, {q, front}, {q, back}, out);
        b.triangle({p, front}, {q, back}, {p, back}, out);
    }
    for (const auto& [z, closed] : {std::pair{front, closeStart}, std::pair{back, closeEnd}}) {
        if (!closed) continue;
        for (std::size_t i = 1; i + 1 < section.size(); ++i)
            b.triangle({section[0], z}, {section[i], z}, {section[i + 1], z}, {0, 0, z});
    }
}

// Kerbs along both edges: their rhythm shows the speed.
MeshPtr kerbMesh(float length, bool bothSides, bool corner, const RoadStyle& style) {
    const std::span<const glm::vec2> section = kerbSection(style.kerb);
    constexpr float kBlock = 1.96f;
    MeshBuilder b;
    const int blocks = static_cast<int>(length / 2);
    for (int i = 0; i < blocks; ++i) {
        b.colour(i % 2 ? style.kerbB : style.kerbA);
        const float z = -length / 2 + 1 + static_cast<float>(i) * 2;
        for (float side : {-1.0f, 1.0f}) {
            if (!bothSides && side > 0) continue;
            b.at({side * (kHalfWidth - 0.2f), 0, z});
            kerbBlock(b, section, kBlock, i == 0, i == blocks - 1);
        }
    }
    if (corner) {
        // The outer corner closes with a kerb across the far end.
        for (int i = 0; i < blocks; ++i) {
            b.colour(i % 2 ? style.kerbB : style.kerbA);
            b.at({-length / 2 + 1 + static_cast<float>(i) * 2, 0, kHalfWidth - 0.2f}, {0, 90, 0});
            kerbBlock(b, section, kBlock, i == 0, i == blocks - 1);
        }
    }
    return b.build();
}

/// A flat strip lying on the deck: two triangles, facing up.
void strip(MeshBuilder& b, glm::vec2 centre, glm::vec2 size, float lift = 0.012f) {
    const float x0 = centre.x - size.x / 2, x1 = centre.x + size.x / 2;
    const float z0 = centre.y - size.y / 2, z1 = centre.y + size.y / 2;
    constexpr glm::vec3 kUp{0, 1, 0};
    b.triangle({x0, lift, z0}, {x0, lift, z1}, {x1, lift, z1}, kUp);
    b.triangle({x0, lift, z0}, {x1, lift, z1}, {x1, lift, z0}, kUp);
}

/// A chevron pointing ahead (+Z), flat on the deck: two strips at an angle.
void chevron(MeshBuilder& b, glm::vec2 tip, float half, float width) {
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 a{tip.x, 0.012f, tip.y};
        const glm::vec3 c{tip.x + side * half, 0.012f, tip.y - half * 0.6f};
        constexpr glm::vec3 kUp{0, 1, 0};
        const glm::vec3 back{0, 0, -width};
        b.triangle(a, c, c + back, kUp);
        b.triangle(a, c + back, a + back, kUp);
    }
}

// What is painted or laid on the deck: lanes, planks or lights, so the surroundings read from the road alone. None of
// it shows on a corner, whose kerbs say enough.
MeshPtr markingsMesh(float length, const RoadStyle& style) {
    MeshBuilder b;
    const float from = -length / 2;
    switch (style.markings) {
    case RoadMarkings::Lanes:
        b.colour(style.marking);
        for (float z = from + 1.25f; z < length / 2; z += 2.5f) strip(b, {0, z}, {0.2f, 1.2f});
        for (const float x : {-2.45f, 2.45f}) strip(b, {x, 0}, {0.14f, length});
        break;
    case RoadMarkings::Planks:
        b.colour(style.marking);
        for (float z = from + 0.4f; z < length / 2; z += 0.8f) strip(b, {0, z}, {kRoadWidth - 0.5f, 0.07f});
        b.colour(style.marking2);
        for (const float x : {-1.5f, 1.5f}) strip(b, {x, 0}, {0.1f, length}, 0.014f);
        break;
    case RoadMarkings::Chevrons:
        b.colour(style.marking);
        for (float z = from + 2.5f; z < length / 2; z += 5) chevron(b, {0, z + 0.5f}, 0.9f, 0.35f);
        b.colour(style.marking2);
        for (float z = from + 0.6f; z < length / 2; z += 1.25f)
            for (const float x : {-2.35f, 2.35f}) strip(b, {x, z}, {0.3f, 0.5f});
        break;
    case RoadMarkings::Boards:
        b.colour(style.marking);
        for (const float x : {-1.8f, -0.6f, 0.6f, 1.8f}) strip(b, {x, 0}, {0.06f, length});
        for (float z = from + 1.1f; z < length / 2; z += 2.5f)
            for (const float x : {-1.2f, 1.2f})
                strip(b, {x + (static_cast<int>(z) % 2 ? 0.6f : -0.6f), z}, {1.2f, 0.06f});
        b.colour(style.marking2);
        for (const float x : {-2.55f, 2.55f}) strip(b, {x, 0}, {0.18f, length}, 0.014f);
        break;
    case RoadMarkings::Neon:
        b.colour(style.marking);
        for (const float x : {-2.4f, 2.4f}) strip(b, {x, 0}, {0.12f, length});
        b.colour(style.marking2);
        for (float z = from + 1.25f; z < length / 2; z += 2.5f) strip(b, {0, z}, {0.22f, 1.3f});
        break;
    }
    return b.build();
}

const MaterialPtr& materialFor(bool glows) {
    return glows ? glowMaterial() : plainMaterial();
}

/// The looks of one part in every surroundings, built once: every piece of the level shares them.
using Looks = std::vector<RoadDressing::Look>;
template <class Make>
Looks looksOf(Make make) {
    Looks looks;
    for (int id = 0; id < kEnvironmentCount; ++id) looks.push_back(make(roadStyle(id)));
    return looks;
}

const Looks& deckLooks(float length) {
    static const Looks straight = looksOf([](const RoadStyle& style) {
        return RoadDressing::Look{deckMesh(kRoadPieceLength, style), plainMaterial()};
    });
    static const Looks corner = looksOf([](const RoadStyle& style) {
        return RoadDressing::Look{deckMesh(kRoadWidth, style), plainMaterial()};
    });
    return length == kRoadWidth ? corner : straight;
}

const Looks& kerbLooks(bool corner) {
    static const Looks straight = looksOf([](const RoadStyle& style) {
        return RoadDressing::Look{kerbMesh(kRoadPieceLength, true, false, style), materialFor(style.kerbGlows)};
    });
    static const Looks turn = looksOf([](const RoadStyle& style) {
        return RoadDressing::Look{kerbMesh(kRoadWidth, false, true, style), materialFor(style.kerbGlows)};
    });
    return corner ? turn : straight;
}

const Looks& markingLooks() {
    static const Looks looks = looksOf([](const RoadStyle& style) {
        return RoadDressing::Look{markingsMesh(kRoadPieceLength, style), materialFor(style.markingsGlow)};
    });
    return looks;
}

void groundCollider(Object& object, glm::vec3 size, glm::vec3 center) {
    auto& box = object.add<BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
    object.setLayer(kGroundLayer);
}

void buildGround(Object& root) {
    auto& dressing = root.add<RoadDressing>();
    dressing.straight = true;
    dressing.length = kRoadPieceLength;
    drawOn(root, deckLooks(kRoadPieceLength)[0].mesh).setCastShadows(false);
    groundCollider(root, {kRoadWidth, kDeckDepth, kRoadPieceLength}, {0, -kDeckDepth / 2, 0});
    Object& kerbs = addMesh(root, "Kerbs", kerbLooks(false)[0].mesh);
    Object& markings = addMesh(root, "Markings", markingLooks()[0].mesh);
    markings.get<MeshRenderer>()->setCastShadows(false);
    dressing.parts = {{root, deckLooks(kRoadPieceLength)}, {kerbs, kerbLooks(false)}, {markings, markingLooks()}};
}

// A square corner piece: the route arrives along +Z and leaves to +X; its kerbs close the outer side (-X) and the
// far end. Turned by 90 degrees it serves a turn to -X.
void buildCorner(Object& root) {
    auto& dressing = root.add<RoadDressing>();
    dressing.length = kRoadWidth;
    drawOn(root, deckLooks(kRoadWidth)[0].mesh).setCastShadows(false);
    groundCollider(root, {kRoadWidth, kDeckDepth, kRoadWidth}, {0, -kDeckDepth / 2, 0});
    Object& kerbs = addMesh(root, "Kerbs", kerbLooks(true)[0].mesh);
    dressing.parts = {{root, deckLooks(kRoadWidth)}, {kerbs, kerbLooks(true)}};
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
constexpr float kHighDeckDepth = 0.5f;

// Light and blue-bellied in every surroundings, so that the raised lane reads as one; its top takes a pale tone of the
// level's deck.
MeshPtr highDeckMesh(const RoadStyle& style) {
    MeshBuilder b;
    b.colour(style.top + (palette::kWhite - style.top) * 0.6f)
        .at({0, -kHighDeckDepth / 2, 0})
        .roundedBox({kRoadWidth, kHighDeckDepth, kRoadPieceLength}, 0.1f, 2);
    b.colour(rgb(0x3D9BFF))
        .at({0, -kHighDeckDepth - 0.12f, 0})
        .box({kRoadWidth - 0.4f, 0.24f, kRoadPieceLength - 0.2f});
    return b.build();
}

void buildHighDeck(Object& root) {
    constexpr float kPostLength = 25; // down through the land below, however high the deck stands
    static const Looks decks = looksOf([](const RoadStyle& style) {
        return RoadDressing::Look{highDeckMesh(style), plainMaterial()};
    });
    drawOn(root, decks[0].mesh).setCastShadows(true);
    MeshBuilder posts;
    for (float z : {-kRoadPieceLength / 2 + 0.4f, kRoadPieceLength / 2 - 0.4f})
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (kHalfWidth + 0.35f);
            posts.colour(rgb(0xC9C2B6)).at({x, -kHighDeckDepth - kPostLength / 2, z}).cylinder(0.28f, kPostLength, 8);
        }
    addMesh(root, "Posts", posts.build());
    groundCollider(root, {kRoadWidth, kHighDeckDepth, kRoadPieceLength}, {0, -kHighDeckDepth / 2, 0});
    auto& dressing = root.add<RoadDressing>();
    dressing.length = kRoadPieceLength;
    Object& kerbs = addMesh(root, "Kerbs", kerbLooks(false)[0].mesh);
    Object& markings = addMesh(root, "Markings", markingLooks()[0].mesh);
    markings.get<MeshRenderer>()->setCastShadows(false);
    dressing.parts = {{root, decks}, {kerbs, kerbLooks(false)}, {markings, markingLooks()}};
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
