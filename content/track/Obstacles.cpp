// What stands in the runner's way or acts on it: the cash machine, the partner trap, crates, blades, lava, the
// slide bar, the switch and its wall, the ad flag, walls and spinning scenery.

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/art/Turntable.h"
#include "content/figure/Figures.h"
#include "content/motion/Controllers.h"
#include "content/track/Parts.h"
#include "content/track/Track.h"
#include "content/track/TrackNames.h"
#include "game/run/track/BaseRotation.h"
#include "game/run/track/Flag.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/ObjectUpDown.h"
#include "game/run/track/Slide.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TiledWall.h"
#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"

#include <vector>

namespace velmora {

using namespace korvel;

namespace {

using parts::child;
using parts::solid;
using parts::trigger;

MeshPtr atmMesh() {
    MeshBuilder b;
    b.colour(rgb(0xB8C4D0)).at({0, 1.1f, 0}).roundedBox({1.5f, 2.2f, 1.0f}, 0.12f, 2);
    // The runner comes from -z, so the front face is at z -0.5 and each layer of the screen
    // reaches a little further out than the one behind it: the frame ends at -0.53, the blue panel
    // at -0.545, the white lines at -0.555. Equal depths would make the layers flicker against
    // each other.
    b.colour(rgb(0x2E4A6A)).at({0, 1.55f, -0.51f}).roundedBox({1.1f, 0.7f, 0.04f}, 0.05f, 1);
    b.colour(palette::kBoost).at({0, 1.55f, -0.535f}).box({0.95f, 0.56f, 0.02f});
    b.colour(palette::kWhite).at({0, 1.62f, -0.55f}).box({0.5f, 0.06f, 0.01f});
    b.at({-0.1f, 1.48f, -0.55f}).box({0.3f, 0.06f, 0.01f});
    b.colour(rgb(0x7A8898)).at({0, 1.03f, -0.62f}, {-30, 0, 0}).box({0.9f, 0.06f, 0.4f});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            b.colour(row == 2 && col == 2   ? palette::kGo
                     : row == 2 && col == 0 ? palette::kDanger
                                            : palette::kWhite)
                .at({-0.22f + static_cast<float>(col) * 0.14f, 1.08f - static_cast<float>(row) * 0.06f,
                     -0.66f + static_cast<float>(row) * 0.1f},
                    {-30, 0, 0})
                .box({0.1f, 0.03f, 0.07f});
    b.colour(palette::kDark).at({0.32f, 1.1f, -0.52f}).box({0.22f, 0.03f, 0.03f});
    b.at({0, 0.7f, -0.52f}).box({0.7f, 0.05f, 0.05f});
    b.colour(palette::kNoteGreen).at({0, 0.66f, -0.56f}).box({0.5f, 0.1f, 0.04f});
    b.colour(palette::kGo).at({0, 2.55f, 0}).roundedBox({1.7f, 0.55f, 0.5f}, 0.1f, 1);
    models::dollar(b, {0, 2.55f, -0.27f}, 0.4f, palette::kWhite);
    return b.build();
}

// The trigger runs from z -1.3 to -0.5, so it ends where the cabinet's front begins and is entered
// before the runner reaches the machine. It spans nearly the whole road, so no lane leads past it.
// Tag and collider are on the child Machine, not on root.
void atm(Object& root) {
    Object& machine = child(root, "Machine");
    trigger(machine, "ATM", {kRoadWidth - 0.6f, 2.5f, 0.8f}, {0, 1.25f, -0.9f});
    addMesh(machine, "Model", atmMesh());
}

// Samples the well-known heart curve at 24 angles and gives the outline some depth. The scale of
// 0.04 makes it 1.28 wide, and its tip, at i = 12, lies at (0, -0.68). The loop stops before a
// full turn, because i = 24 would repeat the first point.
MeshPtr heartMesh() {
    MeshBuilder b;
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f * 6.2831853f;
        outline.push_back({0.04f * 16 * std::pow(std::sin(t), 3.0f),
                           0.04f * (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t))});
    }
    b.colour(rgb(0xFF5FA2)).extrusion(outline, 0.18f);
    return b.build();
}

// The partner trap: a charmer of the other sex on a pink stage, beckoning. Figure 0 is the woman, 1 the man.
void hotBg(Object& root) {
    Object& stage = child(root, "Partner");
    trigger(stage, "HotBG", {kRoadWidth - 0.6f, 2.5f, 0.8f}, {0, 1.25f, -0.6f});
    auto& hot = stage.add<HotBG>();
    MeshBuilder b;
    b.colour(rgb(0xFFB0D0)).at({0, 0.08f, 0.3f}).cylinder(1.3f, 0.16f, 20);
    b.colour(rgb(0xFF5FA2)).at({0, 0.17f, 0.3f}).cylinder(1.1f, 0.04f, 20);
    addMesh(stage, "Stage", b.build());
    parts::turning(stage, heartMesh(), {0, 2.7f, 0.4f}, 70);
    // Index 0 is shown to a woman runner, so it is the man.
    const SkinLook man = manSkins()[1];
    // The loop below holds pointers to these two locals, so both must outlive it. Its list order,
    // man then woman, also fixes their places in m_BG.
    const SkinLook woman = womanSkins()[2];
    for (const SkinLook* look : {&man, &woman}) {
        auto figure = Object::create(look->woman ? "Woman" : "Man", Handle<Object>(stage));
        figure->transform().setLocalPosition({0, 0.2f, 0.4f});
        figure->transform().setLocalEulerAngles({0, 180, 0});
        const int outfit[] = {3};
        buildFigure(*figure, *look, outfit, kHotBgController, false);
        // Must follow buildFigure, since nothing else here gives the figure an Animator to fetch.
        hot.m_BG.emplace_back(figure->get<Animator>());
        // Both figures stand on the same spot, so only the one whose look is marked as a woman
        // starts active; with both active they would be drawn through each other.
        figure->setActive(look->woman);
    }
}

void box(Object& root) {
    Object& crate = child(root, "Crate");
    // One solid box covers all three crates. They are 1.7 wide and 1.8 apart, which leaves gaps of
    // 0.1 that the collider closes.
    solid(crate, "Box", {kRoadWidth - 0.4f, 1.3f, 1.1f}, {0, 0.65f, 0});
    MeshBuilder b;
    for (float x : {-1.8f, 0.0f, 1.8f}) {
        b.colour(rgb(0x5A2A2A)).at({x, 0.6f, 0}).roundedBox({1.7f, 1.2f, 1.1f}, 0.08f, 1);
        b.colour(rgb(0x3A1A1E));
        // The two planks cross in the same plane, 0.03 proud of the crate's face. They share one
        // colour, so the overlap of their faces does not show.
        b.at({x, 0.6f, -0.56f}, {0, 0, 40}).box({0.16f, 1.5f, 0.04f});
        b.at({x, 0.6f, -0.56f}, {0, 0, -40}).box({0.16f, 1.5f, 0.04f});
        models::hazardBar(b, {x, 1.12f, -0.57f}, {1.6f, 0.16f, 0.04f});
        models::spikeRow(b, {x, 1.2f, 0}, 1.5f, 0.45f, rgb(0x8E1B26));
    }
    addMesh(crate, "Model", b.build());
}

// The disc is tipped a quarter turn so that its axle lies along x, the axis trap spins it about;
// change one and the other must follow. Each tooth is placed and tilted by the same angle, so it
// points outwards: at i = 3 it sits at z 0.82 and points along +z. Teeth reach from 0.695 to
// 0.945, which buries their roots in the disc of radius 0.8.
MeshPtr bladeMesh() {
    MeshBuilder b;
    b.colour(palette::kDanger).at({0, 0, 0}, {0, 0, 90}).cylinder(0.8f, 0.08f, 18);
    b.colour(palette::kDark).at({0, 0, 0}, {0, 0, 90}).cylinder(0.22f, 0.12f, 10);
    b.colour(palette::kDark);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30;
        const float r = glm::radians(a);
        b.at({0, std::cos(r) * 0.82f, std::sin(r) * 0.82f}, {a, 0, 0}).cone(0.1f, 0, 0.25f, 4);
    }
    return b.build();
}

// Blades half sunk in a slot across the road.
void trap(Object& root) {
    Object& base = child(root, "Base");
    MeshBuilder slot;
    slot.colour(palette::kDark).at({0, 0.02f, 0}).box({kRoadWidth - 0.5f, 0.05f, 0.5f});
    models::hazardBar(slot, {0, 0.03f, -0.4f}, {kRoadWidth - 0.5f, 0.04f, 0.2f});
    models::hazardBar(slot, {0, 0.03f, 0.4f}, {kRoadWidth - 0.5f, 0.04f, 0.2f});
    addMesh(base, "Slot", slot.build()).get<MeshRenderer>()->setCastShadows(false);
    // Trigger and discs hang under one object, so whatever moves Blades moves the danger together
    // with what is seen of it.
    Object& blades = child(base, "Blades");
    trigger(blades, "Trap", {kRoadWidth - 0.6f, 1.0f, 0.5f}, {0, 0.5f, 0});
    for (float x : {-1.6f, 0.0f, 1.6f}) {
        Object& blade = addMesh(blades, "Blade", bladeMesh(), {x, 0.1f, 0});
        // The speed is in degrees per second, so this is one and a half turns each second. The
        // discs reach about 1.05 above the road, close to the trigger's top at 1.0.
        blade.add<Turntable>(-540.0f, glm::vec3(1, 0, 0));
    }
}

void lava(Object& root) {
    // The deadly box is as deep as the glowing surface, 2.6, and not as deep as the rim, 3.0, so
    // the outer 0.2 at the front and back does no harm. It is 0.7 high, and whatever stays above
    // that passes over.
    trigger(root, "Dead", {kRoadWidth - 0.4f, 0.7f, 2.6f}, {0, 0.35f, 0});
    MeshBuilder b;
    b.colour(palette::kDark).at({0, 0.04f, 0}).roundedBox({kRoadWidth - 0.3f, 0.08f, 3.0f}, 0.04f, 1);
    addMesh(root, "Rim", b.build()).get<MeshRenderer>()->setCastShadows(false);
    MeshBuilder glow;
    glow.colour(rgb(0xFF5A1E)).at({0, 0.09f, 0}).box({kRoadWidth - 0.8f, 0.04f, 2.6f});
    glow.colour(rgb(0xFFC933));
    // Gives five blobs, at x -2.2, -1.1, 0, 1.1 and 2.2. A float counter is exact here because
    // 2.2f is twice 1.1f; with another step, rounding could drop the last one. The sine moves them
    // off a straight line, for example to z 0.19 at x 2.2.
    for (float x = -2.2f; x <= 2.2f; x += 1.1f)
        glow.at({x, 0.12f, std::sin(x * 3) * 0.6f}, {}, {1, 0.4f, 1}).sphere(0.28f, 8, 4);
    Object& surface = addMesh(root, "Lava", glow.build());
    auto material = Material::make("Lava");
    // Unlit, so the lava keeps its full colour whatever light falls on it.
    material->setUnlit(true);
    surface.get<MeshRenderer>()->setSharedMaterial(material);
    surface.get<MeshRenderer>()->setCastShadows(false);
    MeshBuilder spikes;
    models::spikeRow(spikes, {0, 0.05f, -1.4f}, kRoadWidth - 0.6f, 0.5f, palette::kDark);
    models::spikeRow(spikes, {0, 0.05f, 1.4f}, kRoadWidth - 0.6f, 0.5f, palette::kDark);
    addMesh(root, "Spikes", spikes.build());
}

// A bar to slide under; the path leads the runner under it and out the other side.
void slide(Object& root) {
    auto& chute = root.add<Slide>();
    Object& bar = child(root, "Bar");
    // The collider hangs from 0.9 to 1.6 above the road, a little taller than the bar that is
    // drawn, and it is solid: a runner who stays upright is stopped. The Slide component is on
    // root, while the tag and collider are on this child.
    solid(bar, "Slide", {kRoadWidth - 0.4f, 0.7f, 0.6f}, {0, 1.25f, 0});
    MeshBuilder b;
    models::hazardBar(b, {0, 1.25f, 0}, {kRoadWidth - 0.4f, 0.5f, 0.5f});
    for (float side : {-1.0f, 1.0f}) {
        b.colour(palette::kWhite)
            .at({side * (kRoadWidth / 2 - 0.25f), 0.8f, 0})
            .roundedBox({0.3f, 1.6f, 0.4f}, 0.08f, 1);
        b.colour(palette::kDanger).at({side * (kRoadWidth / 2 - 0.25f), 1.7f, 0}).sphere(0.2f, 8, 6);
    }
    models::arrow(b, {0, 0.02f, -2.0f}, 1.6f, palette::kGold);
    addMesh(bar, "Model", b.build());
    Object& path = child(root, "Path");
    // The points must be added in running order. They lie at z -0.6, 0.8 and 2.2, so the first is
    // in front of the bar, which ends at z -0.3, and the other two are behind it. All are at
    // height 0.3, well below the bar.
    for (int i = 0; i < 3; ++i)
        chute.m_Path.emplace_back(
            child(path, "P" + std::to_string(i), {0, 0.3f, -0.6f + static_cast<float>(i) * 1.4f}));
}

// A floor switch; the wall ahead of it sinks into the road when the runner steps on it.
void switchWall(Object& root) {
    trigger(root, "SwitchRoad", {kRoadWidth - 0.6f, 1.5f, 1.2f}, {0, 0.75f, 0});
    auto& control = root.add<SwitchRoad>();
    MeshBuilder button;
    button.colour(palette::kDark).at({0, 0.03f, 0}).roundedBox({2.2f, 0.06f, 1.4f}, 0.03f, 1);
    button.colour(palette::kGold).at({0, 0.12f, 0}).roundedBox({1.8f, 0.16f, 1.0f}, 0.06f, 1);
    models::arrow(button, {0, 0.2f, -0.3f}, 0.9f, palette::kNavy);
    control.m_SwitchRoad = addMesh(root, "Switch", button.build());
    MeshBuilder wall;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by half a brick. Their sixth brick would land at x 3.0, past the end
            // of the wall, and is skipped, so rows hold six and five bricks in turn.
            const float x = -2.5f + static_cast<float>(col) * 1.0f + (row % 2 ? 0.5f : 0.0f);
            if (x > 2.6f) continue;
            wall.colour(row % 2 == col % 2 ? rgb(0xC8573E) : rgb(0xB04A36))
                .at({x, -1.25f + static_cast<float>(row) * 0.5f, 0})
                .roundedBox({0.95f, 0.45f, 0.5f}, 0.05f, 1);
        }
    models::hazardBar(wall, {0, 1.6f, 0}, {kRoadWidth - 0.4f, 0.2f, 0.55f});
    // The wall blocks like a crate until the switch sinks it, so a runner who flies over the switch meets it.
    Object& blocker = addMesh(root, "Wall", wall.build(), {0, 1.5f, 9});
    // Collider and mesh are on the same object, so the way is freed as the wall sinks. Its box
    // spans 0.25 to 3.15 above the road while the wall is up.
    solid(blocker, "Box", {kRoadWidth - 0.4f, 2.9f, 0.5f}, {0, 0.2f, 0});
    control.m_Wall = blocker;
}

// The ad flag lies across the road until the runner raises it. Orange, with a video badge.
void flag(Object& root) {
    Object& pole = child(root, "Pole", {kRoadWidth / 2 - 0.1f, 0, 0});
    // The pole's origin is its foot at the right edge, and this quarter turn lays its up axis
    // along -x, across the road. Turning it back to zero stands it upright on the same spot.
    pole.transform().setLocalEulerAngles({0, 0, 90});
    // The box is given in the pole's own space: its long side runs up the pole, so it covers the
    // road only while the pole lies down, and it swings away with it. The 0.8 along x then becomes
    // the height, 0.4 above and below the pole.
    trigger(pole, "Flag", {0.8f, kRoadWidth, 1.0f}, {0, kRoadWidth / 2, 0});
    pole.add<Flag>();
    MeshBuilder b;
    b.colour(palette::kWhite).at({0, 2.2f, 0}).cylinder(0.07f, 4.4f, 8);
    b.colour(palette::kGold).at({0, 4.45f, 0}).sphere(0.12f, 8, 6);
    b.colour(palette::kOffer).at({0, 3.7f, 0.75f}).box({0.04f, 1.2f, 1.5f});
    const glm::vec2 play[] = {{-0.25f, -0.3f}, {0.35f, 0}, {-0.25f, 0.3f}};
    // One badge goes on each face of the cloth, so it can be seen from both sides.
    b.colour(palette::kWhite).at({-0.03f, 3.7f, 0.75f}, {0, 90, 0}).extrusion(play, 0.03f);
    b.at({0.03f, 3.7f, 0.75f}, {0, 90, 0}).extrusion(play, 0.03f);
    addMesh(pole, "Model", b.build());
}

// Paints the bricks once and shares the texture between all walls. Bricks are 32 by 16 pixels, and
// odd rows shift by 16. The picture holds two bricks across and four rows up, both even, so it
// repeats without a seam: in an odd row x 48 to 63 gives brick 2 and x 0 to 15 gives brick 0,
// which get the same tone.
TexturePtr brickTexture() {
    static const TexturePtr texture = [] {
        constexpr int kSize = 64;
        std::vector<std::uint8_t> pixels(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int row = y / 16;
                const int shift = row % 2 ? 16 : 0;
                const bool mortar = y % 16 < 2 || (x + shift) % 32 < 2;
                const std::uint8_t tone = static_cast<std::uint8_t>(((x + shift) / 32 + row) % 2 ? 200 : 180);
                std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
                p[0] = mortar ? 235 : tone;
                p[1] = mortar ? 228 : static_cast<std::uint8_t>(tone * 0.45f);
                p[2] = mortar ? 215 : static_cast<std::uint8_t>(tone * 0.35f);
                p[3] = 255;
            }
        return Texture::fromPixels(kSize, kSize, pixels.data());
    }();
    return texture;
}

// A wall one unit on a side, stretched by its record; its bricks repeat instead of stretching.
void tiledWall(Object& root) {
    MeshBuilder b;
    b.colour(palette::kWhite).at({0, 0.5f, 0}).box({1, 1, 1});
    auto material = Material::make("Bricks");
    material->setMainTexture(brickTexture());
    drawOn(root, b.build(), material);
    root.add<TiledWall>();
    // Mesh and collider are the same unit cube standing on the ground, so scaling root stretches
    // both alike. It blocks without the "Box" tag that the crates and the switch wall carry.
    solid(root, "Untagged", {1, 1, 1}, {0, 0.5f, 0});
}

void windmill(Object& root) {
    MeshBuilder tower;
    tower.colour(palette::kCard).at({0, 2.5f, 0}).cone(0.9f, 0.5f, 5, 8);
    tower.colour(palette::kDanger).at({0, 5.4f, 0}).cone(0.7f, 0, 1.0f, 8);
    addMesh(root, "Tower", tower.build());
    MeshBuilder blades;
    // Each blade is moved out and turned by the same angle, so it points away from the centre. Its
    // inner end, 0.1 from the centre, is hidden in the hub of radius 0.2. The mesh is built around
    // its origin because that is the point it turns about.
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90;
        const float r = glm::radians(a);
        blades.colour(i % 2 ? palette::kCalm : palette::kGold)
            .at({std::sin(r) * 1.3f, std::cos(r) * 1.3f, 0}, {0, 0, -a})
            .roundedBox({0.45f, 2.4f, 0.06f}, 0.04f, 1);
    }
    blades.colour(palette::kDark).sphere(0.2f, 8, 6);
    root.add<BaseRotation>().pivotRotate = addMesh(root, "Blades", blades.build(), {0, 4.6f, -0.75f});
}

void balloon(Object& root) {
    MeshBuilder b;
    const Color colours[] = {palette::kDanger, palette::kGold, palette::kCalm, palette::kGo};
    for (int i = 0; i < 4; ++i) {
        const float a = glm::radians(static_cast<float>(i) * 90 + 20);
        const glm::vec3 at{std::sin(a) * 0.5f, 3.2f + static_cast<float>(i % 2) * 0.4f, std::cos(a) * 0.5f};
        b.colour(colours[i]).at(at, {}, {1, 1.2f, 1}).sphere(0.45f, 10, 7);
        // The string stands upright, centred halfway between the weight's top at 0.6 and the
        // balloon's middle. For a balloon at 3.2 its centre is at 1.9 and its length 2.6, so it
        // runs from 0.6 to 3.2.
        b.colour(palette::kWhite).at((at + glm::vec3(0, 0.6f, 0)) * 0.5f).cylinder(0.01f, at.y - 0.6f, 3);
    }
    b.colour(palette::kDark).at({0, 0.3f, 0}).cylinder(0.2f, 0.6f, 8);
    addMesh(root, "Model", b.build()).add<ObjectUpDown>();
}

} // namespace

// These names are separate from the collider tags: the template "Lava" carries the tag "Dead" and
// "SlideBar" the tag "Slide". Renaming one does not rename the other.
void registerObstacles() {
    Templates::add("ATM", atm);
    Templates::add("HotBG", hotBg);
    Templates::add("Box", box);
    Templates::add("Trap", trap);
    Templates::add("Lava", lava);
    Templates::add("SlideBar", slide);
    Templates::add("SwitchWall", switchWall);
    Templates::add("AdFlag", flag);
    Templates::add("TiledWall", tiledWall);
    Templates::add("Windmill", windmill);
    Templates::add("Balloons", balloon);
}

} // namespace velmora
