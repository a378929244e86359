// The finish scene: the ramp of numbered cubes the runner flies up, and the houses, partner and crowd that are
// moved onto the cube where the notes run out.

#include "content/finish/Finish.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/board/BoardModels.h"
#include "content/figure/Figures.h"
#include "content/motion/Controllers.h"
#include "content/track/Parts.h"
#include "content/track/Track.h"
#include "game/run/finish/CharacterOpt2.h"
#include "game/run/finish/FinishCube.h"
#include "game/run/finish/OtherCharactor.h"
#include "game/run/finish/SuperFinish.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Particles.h"
#include "platform/scene/Templates.h"

#include <string>

namespace velmora {

using namespace korvel;

namespace {

using parts::child;

// Which of the seven segments each digit lights: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// "X" and a number on the face of a cube that looks back down the ramp (-Z), centred at `at`.
void multiplier(MeshBuilder& b, glm::vec3 at, int value, float h) {
    const std::string text = std::to_string(value);
    const float w = h * 0.55f;
    const float t = h * 0.16f;
    const float pitch = w + t * 1.5f;
    const float total = pitch * static_cast<float>(text.size() + 1);
    float x = at.x - total / 2 + pitch / 2;
    b.colour(palette::kNavy).at(at + glm::vec3(0, 0, 0.02f)).roundedBox({total + t * 2, h * 1.5f, 0.04f}, h * 0.3f, 1);
    at.z -= t * 0.6f;
    b.colour(palette::kWhite);
    // The X.
    b.at({x, at.y, at.z}, {0, 0, 35}).box({t, h * 0.8f, t});
    b.at({x, at.y, at.z}, {0, 0, -35}).box({t, h * 0.8f, t});
    for (char c : text) {
        x += pitch;
        const unsigned char on = kSegments[c - '0'];
        const glm::vec3 o{x, at.y, at.z};
        const glm::vec3 across{w, t, t};
        const glm::vec3 down{t, h / 2, t};
        if (on & 0x01) b.at(o + glm::vec3(0, h / 2, 0)).box(across);
        if (on & 0x40) b.at(o).box(across);
        if (on & 0x08) b.at(o - glm::vec3(0, h / 2, 0)).box(across);
        if (on & 0x02) b.at(o + glm::vec3(w / 2, h / 4, 0)).box(down);
        if (on & 0x04) b.at(o + glm::vec3(w / 2, -h / 4, 0)).box(down);
        if (on & 0x20) b.at(o + glm::vec3(-w / 2, h / 4, 0)).box(down);
        if (on & 0x10) b.at(o + glm::vec3(-w / 2, -h / 4, 0)).box(down);
    }
}

void cubes(Object& root, SuperFinish& finish) {
    Object& ramp = child(root, "Cubes");
    for (int i = 0; i < kRampCubes; ++i) {
        const float top = rampCubeTop(i);
        const float height = top - kLandLevel;
        const float z = (static_cast<float>(i) + 0.5f) * kRampPitch - kRampLead;
        Object& cube = child(ramp, "Cube" + std::to_string(i), {0, top, z});
        MeshBuilder b;
        b.colour(palette::kWhite)
            .at({0, -height / 2, 0})
            .roundedBox({kRoadWidth + 1, height, kRampPitch - 0.06f}, 0.12f, 1);
        b.colour(rgb(0xE8E8F0)).at({0, -0.12f, 0}).roundedBox({kRoadWidth + 1.1f, 0.24f, kRampPitch + 0.02f}, 0.08f, 1);
        drawOn(cube, b.build(), tintMaterial("Cube", Color(1))).setCastShadows(false);
        auto& box = cube.add<BoxCollider>();
        box.setSize({kRoadWidth + 1, height, kRampPitch});
        box.setCenter({0, -height / 2, 0});
        cube.setLayer(kGroundLayer);
        cube.add<FinishCube>().id = i + 1;
        MeshBuilder digits;
        multiplier(digits, {0, -0.75f, -kRampPitch / 2 - 0.05f}, i + 1, 0.8f);
        addMesh(cube, "Number", digits.build());
        finish.listCubeFinish.emplace_back(cube);
    }
    finish.m_Cubes.emplace_back(ramp);
    finish.m_Cubes.emplace_back(child(root, "ReviewStart"));
    // Flags along the ramp, shown until the landing.
    for (int i = 2; i < kRampCubes; i += 4) {
        MeshBuilder flag;
        flag.colour(palette::kWhite).at({0, 1.2f, 0}).cylinder(0.06f, 2.4f, 6);
        flag.colour(i % 8 == 2 ? palette::kGold : palette::kCalm).at({0, 2.1f, 0.45f}).box({0.04f, 0.6f, 0.9f});
        for (float side : {-1.0f, 1.0f}) {
            const float z = (static_cast<float>(i) + 0.5f) * kRampPitch - kRampLead;
            finish.m_ListHouseLeft.emplace_back(addMesh(root, "Flag" + std::to_string(i), flag.build(),
                                                        {side * (kRoadWidth / 2 + 0.3f), rampCubeTop(i), z}));
        }
    }
}

MeshPtr houseMesh(int id) {
    MeshBuilder b;
    // The yard between the lawn and the house, so the camera that drifts in after the kiss meets a garden, not an
    // edge.
    constexpr Color kYards[] = {rgb(0xB89B72), rgb(0xA9B0A8), rgb(0x8FD46A), rgb(0xE8E0D0)};
    if (id < 4) b.colour(kYards[id]).at({0, 0.02f, -2.5f}).roundedBox({12.0f, 0.04f, 11.0f}, 0.3f, 1);
    switch (id) {
    case 0: // a cardboard shelter and a bin
        b.colour(rgb(0xC8A070)).at({0, 0.7f, 0}).roundedBox({2.4f, 1.4f, 1.8f}, 0.05f, 1);
        b.colour(rgb(0xA07A50)).at({0, 1.45f, -0.9f}, {-40, 0, 0}).box({2.4f, 0.05f, 0.8f});
        b.colour(rgb(0x5A7A9A)).at({1.2f, 0.04f, -1.2f}).box({1.6f, 0.08f, 1.2f});
        b.colour(rgb(0x7A8A80)).at({-1.9f, 0.5f, -0.5f}).cone(0.35f, 0.42f, 1.0f, 10);
        break;
    case 1: // a tin shack
        b.colour(rgb(0x9AA8B0)).at({0, 1.1f, 0}).box({3.2f, 2.2f, 2.6f});
        b.colour(rgb(0x6E7A84)).at({0, 2.3f, 0}, {0, 0, 6}).box({3.6f, 0.12f, 3.0f});
        b.colour(rgb(0x5A3A22)).at({0, 0.8f, -1.31f}).box({0.8f, 1.6f, 0.04f});
        b.colour(rgb(0xBFE3F7)).at({1.0f, 1.3f, -1.31f}).box({0.6f, 0.5f, 0.04f});
        break;
    case 2: { // a cottage with a red roof and a fence
        b.colour(rgb(0xFFF1D6)).at({0, 1.4f, 0}).roundedBox({4.6f, 2.8f, 3.6f}, 0.1f, 1);
        const glm::vec2 gable[] = {{-2.7f, 0}, {2.7f, 0}, {0, 2.0f}};
        b.colour(palette::kDanger).at({0, 2.8f, 0}).extrusion(gable, 4.0f);
        b.colour(rgb(0x7A4A2A)).at({0, 0.9f, -1.81f}).box({0.9f, 1.8f, 0.05f});
        b.colour(rgb(0xBFE3F7));
        for (float x : {-1.5f, 1.5f}) b.at({x, 1.6f, -1.81f}).box({0.9f, 0.8f, 0.05f});
        b.colour(palette::kWhite);
        for (float x = -3.0f; x <= 3.01f; x += 0.6f) b.at({x, 0.4f, -3.0f}).box({0.14f, 0.8f, 0.08f});
        b.at({0, 0.55f, -3.0f}).box({6.2f, 0.1f, 0.06f});
        break;
    }
    case 3: // a white villa with a pool
        b.colour(palette::kWhite).at({-0.8f, 1.6f, 0.5f}).roundedBox({5.0f, 3.2f, 4.0f}, 0.1f, 1);
        b.at({1.6f, 3.8f, 1.0f}).roundedBox({3.0f, 1.6f, 3.0f}, 0.1f, 1);
        b.colour(palette::kCalm).at({-0.8f, 3.25f, 0.5f}).box({5.2f, 0.12f, 4.2f});
        b.at({1.6f, 4.65f, 1.0f}).box({3.2f, 0.12f, 3.2f});
        b.colour(rgb(0xBFE3F7)).at({-0.8f, 1.7f, -1.52f}).box({3.6f, 1.6f, 0.05f});
        b.colour(rgb(0xE8E0D0)).at({2.2f, 0.05f, -2.6f}).box({3.4f, 0.1f, 2.4f});
        b.colour(palette::kBoost).at({2.2f, 0.11f, -2.6f}).box({3.0f, 0.04f, 2.0f});
        break;
    case 4: // a mansion with columns and a golden dome; its terrace is its own child (terraceMesh)
        b.colour(rgb(0xFFF8EC)).at({0, 2.2f, 1.0f}).roundedBox({8.0f, 4.4f, 5.0f}, 0.12f, 1);
        b.colour(palette::kGold).at({0, 4.5f, 1.0f}).box({8.4f, 0.3f, 5.4f});
        b.at({0, 5.3f, 1.0f}).sphere(1.6f, 14, 8);
        b.colour(palette::kWhite);
        for (float x = -3.0f; x <= 3.01f; x += 1.2f) b.at({x, 2.0f, -1.8f}).cylinder(0.22f, 4.0f, 10);
        b.colour(palette::kGold).at({0, 4.25f, -1.8f}).box({7.4f, 0.3f, 0.6f});
        b.colour(rgb(0xBFE3F7));
        for (float x : {-2.4f, 0.0f, 2.4f}) b.at({x, 2.4f, -1.52f}).box({0.9f, 1.6f, 0.05f});
        b.colour(rgb(0xE8E0D0)).at({0, 0.2f, -4.0f}).cylinder(1.3f, 0.4f, 16);
        b.colour(palette::kBoost).at({0, 0.42f, -4.0f}).cylinder(1.1f, 0.05f, 16);
        b.colour(palette::kGold).at({0, 1.0f, -4.0f}).cone(0.2f, 0.08f, 1.2f, 8);
        break;
    default: // the tower of the top
        b.colour(rgb(0x3D9BFF)).at({0, 7.0f, 2.0f}).roundedBox({5.0f, 14.0f, 5.0f}, 0.2f, 1);
        b.colour(rgb(0xBFE3F7));
        for (float y = 1.5f; y < 13.5f; y += 1.5f)
            for (float x : {-1.4f, 0.0f, 1.4f}) b.at({x, y, -0.52f}).box({0.9f, 0.9f, 0.05f});
        b.colour(palette::kGold).at({0, 14.5f, 2.0f}).cone(2.6f, 0, 2.4f, 4);
        break;
    }
    return b.build();
}

/// The mansion's terrace, reaching back to the lawn: apart from the mansion, which the tour keeps in frame whole.
MeshPtr terraceMesh() {
    MeshBuilder b;
    b.colour(rgb(0xE8E0D0)).at({0, 0.02f, -4.5f}).roundedBox({11.0f, 0.04f, 20.0f}, 0.2f, 1);
    b.colour(rgb(0xD8CEBC)).at({0, 0.045f, -8.0f}).box({2.4f, 0.01f, 12.0f});
    return b.build();
}

// Where the staged people of the billionaire stand, in the finish scene's space: the kiss partner, the partner of
// the second choice (whose bed is here and sofa to its left), and the middle of the samba.
constexpr glm::vec3 kKissSpot{-4.2f, 0, 13.0f};
constexpr glm::vec3 kSecondSpot{0.4f, 0, 7.9f};
constexpr glm::vec3 kSambaSpot{-1.4f, 0, 2.4f};
constexpr glm::vec3 kCarSpot{6.2f, 0, 11.0f};
/// Where option 2's walk ends, facing +Z. The scenes that leave the camera there frame what lies 2 to 4 ahead and a
/// little to the left, so the bed and sofa stand just beyond, clear of the walk in.
constexpr glm::vec3 kSecondFrom = kSecondSpot + glm::vec3(0.8f, 0, -3.0f);
/// Where the billboards of a partner's house stand: on its yard, behind the house, one on each side.
constexpr glm::vec3 kYardSpot{4.6f, 0, 17.5f};
/// Where those of the top and the billionaire stand: level with the top cube's face and beyond the mansion, so that
/// a landing near the top, which brings the scene close to where they stand, has them behind the tour's shots.
constexpr glm::vec3 kRampTopSpot{7, -2.3f, 40};
/// The proposal spot sits this far into the lawn, toward the runner, at the lawn's scale.
constexpr float kLawnScale = 8;
/// The finish scene stands on the landing cube's top; its floor lies this little above, so the cube's face does not
/// flicker through the lawn.
constexpr float kFloorLift = 0.01f;
constexpr glm::vec3 kLawnAt{0, -0.54f + kFloorLift, 4.1f};

Object& figureAt(Object& parent, const char* name, const SkinLook& look, int outfit, std::string_view controller,
                 glm::vec3 at, float yaw) {
    auto holder = Object::create(name, Handle<Object>(parent));
    holder->transform().setLocalPosition(at);
    holder->transform().setLocalEulerAngles({0, yaw, 0});
    const int outfits[] = {outfit};
    buildFigure(*holder, look, outfits, controller, false);
    return *holder;
}

Particles& hearts(Object& parent, glm::vec3 at) {
    Object& holder = child(parent, "Hearts", at);
    ParticleSettings love;
    love.burst = 8;
    love.rate = 6;
    love.duration = 2;
    love.looping = true;
    love.speed = 1;
    love.gravity = -0.5f;
    love.startColor = rgb(0xFF5FA2);
    love.endColor = Color(1, 0.37f, 0.64f, 0);
    love.startSize = 0.35f;
    auto& effect = holder.add<Particles>(love);
    holder.setActive(false);
    return effect;
}

/// The partner who waits: a man and a woman in the outfits of statuses 0 to 3; OtherCharactor shows one of them.
void partner(Object& scenes, SuperFinish& finish) {
    Object& holder = child(scenes, "Partner", {0, 0, 2.248001f});
    holder.transform().setLocalEulerAngles({0, 180, 0});
    // Thin and at the partner, so the runner meets it when it draws level, and they walk on side by side.
    parts::trigger(holder, "OtherCharactor", {2.4f, 2, 0.3f}, {0, 1, 0});
    auto& other = holder.add<OtherCharactor>();
    other.m_SpeedMovement = 5;
    const int dressed[] = {0, 1, 2, 3};
    for (bool man : {true, false}) {
        auto figure = Object::create(man ? "Man" : "Woman", Handle<Object>(holder));
        buildFigure(*figure, man ? manSkins()[1] : womanSkins()[0], dressed, kPartnerController, false);
        for (int status : dressed) other.m_ListModel.push_back(figure->findChild(outfitGroup(status)));
        other.m_ListModel.emplace_back(); // status 4 wears nothing of the partner's
        (man ? other.m_BoyAnimtor : other.m_GirlAnimtor) = figure->get<Animator>();
        figure->setActive(false);
    }
    other.m_Heart = hearts(holder, {0, 2.3f, 0});
    finish.m_OtherCharactor = other;
}

/// A low bed whose near edge is at its origin, stretching back along -Z: the bed scene's partner reclines onto it.
/// Its top is at the height of the reclining pose, and its headboard low, so that the camera behind the runner sees
/// over it onto the pair rather than the side of a mattress in front of them.
MeshPtr bedMesh() {
    MeshBuilder b;
    b.colour(rgb(0x8A5A3C)).at({0, 0.05f, -1.1f}).roundedBox({2.0f, 0.1f, 2.2f}, 0.04f, 1);
    b.colour(palette::kWhite).at({0, 0.13f, -1.1f}).roundedBox({1.9f, 0.06f, 2.1f}, 0.03f, 1);
    b.colour(rgb(0xFF7FA8)).at({0, 0.17f, -0.85f}).roundedBox({1.92f, 0.03f, 1.4f}, 0.015f, 1);
    b.colour(palette::kWhite).at({0, 0.19f, -1.95f}).roundedBox({1.4f, 0.08f, 0.4f}, 0.04f, 1);
    b.colour(rgb(0x8A5A3C)).at({0, 0.2f, -2.25f}).roundedBox({2.0f, 0.4f, 0.12f}, 0.05f, 1);
    return b.build();
}

/// A sofa facing +X, its seat this high.
MeshPtr sofaMesh() {
    MeshBuilder b;
    const Color cloth = rgb(0xC24A8C);
    b.colour(cloth).at({0, 0.18f, 0}).roundedBox({0.9f, 0.36f, 2.4f}, 0.1f, 1);
    b.colour(rgb(0xE27AB0)).at({0.05f, 0.42f, 0}).roundedBox({0.8f, 0.14f, 2.2f}, 0.07f, 1);
    // A low back, so the camera that comes round behind the sofa sees the pair over it.
    b.colour(cloth).at({-0.38f, 0.55f, 0}).roundedBox({0.22f, 0.4f, 2.4f}, 0.1f, 1);
    for (float z : {-1.2f, 1.2f}) b.colour(cloth).at({0, 0.5f, z}).roundedBox({0.9f, 0.5f, 0.22f}, 0.1f, 1);
    return b.build();
}

/// The billionaire's people: 0 to 6 for a woman runner, 7 and up for a man. The kiss partners (4 and 11) carry hearts
/// as their third child; the second-choice partners (5 and 12) go back to their place whenever they are shown.
void endingCharacters(Object& scenes, SuperFinish& finish) {
    for (std::size_t i = 0; i < 14; ++i) {
        const bool forMan = i >= SuperFinish::kFirstManCharacter;
        const bool kiss = i == SuperFinish::kWomanKissPartner || i == SuperFinish::kManKissPartner;
        const bool second = i == SuperFinish::kWomanSecondPartner || i == SuperFinish::kManSecondPartner;
        const glm::vec3 at = kiss ? kKissSpot : second ? kSecondSpot : glm::vec3(forMan ? 1.2f : -1.2f, 0, 7);
        Object& holder = child(scenes, "Ending" + std::to_string(i), at);
        finish.m_ListCharacter.emplace_back(holder);
        if (!kiss && !second) continue;
        const SkinLook& look = forMan ? womanSkins()[2] : manSkins()[3];
        // The kiss partner faces the runner coming along option 1's walk.
        // The second-choice partner waits beside the bed, clear of it; each scene then puts it in place.
        const glm::vec3 rest = second ? glm::vec3(0.2f, 0, 1.2f) : glm::vec3(0);
        Object& figure = figureAt(holder, "Figure", look, 4, kEndingController, rest, kiss ? 90.0f : 0.0f);
        if (second) figure.add<CharacterOpt2>();
        child(holder, "Seat");
        hearts(holder, {0, 2.2f, 0});
    }
    // Reaching just past the bed scene's partner, who lies back onto it.
    addMesh(scenes, "Bed", bedMesh(), kSecondSpot + glm::vec3(0.3f, 0, 0.3f));
    addMesh(scenes, "Sofa", sofaMesh(), kSecondSpot + glm::vec3(-2.9f, 0, 0.2f));
}

/// A walk through these points, in the finish scene's space.
Object& path(Object& parent, const std::string& name, std::initializer_list<glm::vec3> points) {
    Object& holder = child(parent, name);
    for (const glm::vec3& at : points) child(holder, "Point", at);
    return holder;
}

void endingPaths(Object& scenes, SuperFinish& finish) {
    // The three options start where the runner landed, 1.3 before the cube's middle.
    Object& options = child(scenes, "Options");
    // The kiss walk passes left of the sofa; the walk of the style change comes in straight, so the camera behind the
    // runner looks at the bed and sofa.
    finish.m_PathsOption_1 =
        path(options, "Option1",
             {{0, 0, 1.5f}, {-1.0f, 0, 5.0f}, {-1.5f, 0, kKissSpot.z}, kKissSpot + glm::vec3(0.75f, 0, 0)})
            .children();
    finish.m_PathsOption_2 =
        path(options, "Option2", {{0, 0, 1.5f}, {kSecondFrom.x, 0, kSecondFrom.z - 1.9f}, kSecondFrom}).children();
    finish.m_PathsOption_3 = path(options, "Option3", {{0, 0, 1.5f}, kSambaSpot}).children();
    // The second choice's walks, from the end of option 2, each ending beside its partner's place. The bed lies
    // between, so those walks go round its right or its left side.
    const glm::vec3 o = kSecondSpot;
    const glm::vec3 right{o.x + 1.85f, 0, kSecondFrom.z + 0.4f};
    const glm::vec3 left{o.x - 1.25f, 0, kSecondFrom.z + 0.4f};
    auto alongside = [](glm::vec3 side, glm::vec3 end) { return glm::vec3(side.x, 0, end.z); };
    Object& second = child(scenes, "SecondChoice");
    const glm::vec3 bedMan = o + glm::vec3(0.95f, 0, 0.3f);
    const glm::vec3 sofa = o + glm::vec3(-1.9f, 0, 0.35f);
    const glm::vec3 bedWoman = o + glm::vec3(0.95f, 0, 0.35f);
    const glm::vec3 front = o + glm::vec3(0.45f, 0, 0.25f);
    const glm::vec3 massage = o + glm::vec3(0.4f, 0, 0.3f);
    const glm::vec3 downKiss = o + glm::vec3(-0.3f, 0, 0.3f);
    const glm::vec3 hug = o + glm::vec3(0.9f, 0, 0.3f);
    const glm::vec3 sofaMan = o + glm::vec3(-2.0f, 0, 0.2f);
    const std::initializer_list<glm::vec3> walks[] = {
        {right, alongside(right, bedMan), bedMan},     // 0 bed (m)
        {left, alongside(left, sofa), sofa},           // 1 sofa
        {right, alongside(right, bedWoman), bedWoman}, // 2 bed (w)
        {right, alongside(right, front), front},       // 3 in front
        {right, alongside(right, massage), massage},   // 4 massage
        {left, alongside(left, downKiss), downKiss},   // 5 down kiss
        {right, alongside(right, hug), hug},           // 6 hug (m)
        {left, alongside(left, sofaMan), sofaMan},     // 7 sofa (m)
        {o + glm::vec3(0.75f, 0, 0)},                  // 8 bed, beside the partner: lying back, the hips on it
        {o + glm::vec3(-2.8f, 0, -0.3f)},              // 9 sofa seat, on the cushion: the runner sits there facing out
        {o + glm::vec3(-2.8f, 0, -0.2f)},              // 10 sofa seat, on the cushion beside the partner
    };
    int k = 0;
    for (const auto& walk : walks) finish.m_ListPathOpt2.emplace_back(path(second, "Path" + std::to_string(k++), walk));
}

/// House 5, the building board: a fenced yard of buildable items, walked with an on-screen stick.

void scenes(Object& root, SuperFinish& finish) {
    Object& scenes = child(root, "FinishScenes", SuperFinish::kScenesAtRest);
    finish.m_FinishScenes = scenes;
    Handle<Object> stage;
    for (int id = 0; id <= SuperFinish::kTopHouse; ++id) {
        const bool top = id == SuperFinish::kTopHouse;
        const float z = top ? 17.0f : id == SuperFinish::kBillionaireHouse ? 24.0f : 15.0f;
        Object& house = addMesh(scenes, "House" + std::to_string(id), houseMesh(id), {0, 0, z});
        if (top) buildingBoard(house);
        // The billionaire's people and furniture show with the mansion only, laid out in the finish scene's space.
        if (id == SuperFinish::kBillionaireHouse) {
            addMesh(house, "Terrace", terraceMesh());
            stage = child(house, "Stage", {0, 0, -z});
        }
        finish.m_ListHouse.emplace_back(house);
        // The billboards stand on the ground, so that a shot shows them whole rather than their posts hanging from
        // the top of the frame: behind the partner's house on its yard, and, for the houses of the top and the
        // billionaire (placed while the scene still waits over the ramp's top), beyond the top cube.
        Object& spots = child(scenes, "AdSpots" + std::to_string(id));
        const bool overRamp = id >= SuperFinish::kBillionaireHouse;
        for (float side : {-1.0f, 1.0f})
            child(spots, "Spot", overRamp ? kRampTopSpot * glm::vec3(side, 1, 1) : kYardSpot * glm::vec3(side, 1, 1));
        finish.m_ListPosAdsMix.emplace_back(spots);
    }
    // The ground of the finish, level with the lawn, so that everyone walks and stands on it.
    Object& floor = child(scenes, "Floor", {0, -0.25f + kFloorLift, 13});
    floor.setLayer(kGroundLayer);
    auto& box = floor.add<BoxCollider>();
    box.setSize({16, 0.5f, 38});
    // The lawn in front of the house; the proposal spot sits on it, scaled with it.
    MeshBuilder lawn;
    lawn.colour(palette::kWhite).at({0, 0.49f, 0}).cylinder(0.9f, 0.1f, 20);
    Object& ground = child(scenes, "Lawn", kLawnAt);
    ground.transform().setLocalScale({kLawnScale, 1, kLawnScale});
    drawOn(ground, lawn.build(), tintMaterial("Lawn", rgb(0x7BC950))).setCastShadows(false);
    Object& propose = child(ground, "Propose", {0.004805747f, 0.5387986f, -0.1324133f});
    parts::trigger(propose, "IsPropose", {0.4f, 2, 0.06f}, {0, 1, 0});
    finish.m_Propose = propose;
    for (Color tint : {rgb(0xA8A070), rgb(0x9ABF70), rgb(0x7BC950), rgb(0x70D0A0), rgb(0xFFE08A), rgb(0xE8F0FF)})
        finish.m_MatGround.push_back(tintMaterial("Lawn", tint));

    partner(scenes, finish);

    // The crowd that cheers at the landing, on both sides of the lawn.
    Object& crowd = child(scenes, "Humans");
    finish.m_Humans = crowd;
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const bool isMan = i % 3 != 0;
        const auto skins = isMan ? manSkins() : womanSkins();
        const SkinLook& look = skins[static_cast<std::size_t>(i) % skins.size()];
        figureAt(crowd, "Fan", look, 1 + i % 3, kCrowdController,
                 {side * 5.8f, 0, 2.5f + static_cast<float>(i / 2) * 2.4f}, side > 0 ? -110.0f : 110.0f);
    }

    endingCharacters(*stage, finish);
    // A golden car on a turntable, where the tour's third shot looks beside the mansion.
    MeshBuilder pad;
    pad.colour(palette::kWhite).at({0, 0.06f, 0}).cylinder(2.3f, 0.12f, 24);
    pad.colour(palette::kGold).at({0, 0.13f, 0}).cylinder(2.0f, 0.02f, 24);
    addMesh(*stage, "CarPad", pad.build(), kCarSpot);
    addMesh(*stage, "Car", board::carMesh(palette::kGold), kCarSpot + glm::vec3(0, 0.14f, 0))
        .transform()
        .setLocalEulerAngles({0, -30, 0});
    endingPaths(scenes, finish);
    // The multipliers of the billionaire's three options, over where their walks lead and clear of the tour's flight
    // down the middle.
    const glm::vec3 signs[] = {kKissSpot + glm::vec3(0, 2.6f, 0), kSecondSpot + glm::vec3(2.2f, 1.6f, 1.0f),
                               kSambaSpot + glm::vec3(-1.4f, 0.8f, 0)};
    for (int k = 3; k <= 5; ++k) {
        MeshBuilder sign;
        multiplier(sign, {0, 0, 0}, k, 0.5f);
        finish.m_X345.emplace_back(addMesh(*stage, "X" + std::to_string(k), sign.build(), signs[k - 3]));
    }
}

} // namespace

float rampCubeTop(int index) {
    return index == 0 ? -0.02f : 2.0f * static_cast<float>(index) - 0.3f;
}

void registerFinish() {
    Templates::add("SUPERFINISH", [](Object& root) {
        auto& finish = root.add<SuperFinish>();
        cubes(root, finish);
        scenes(root, finish);
    });
}

} // namespace velmora
