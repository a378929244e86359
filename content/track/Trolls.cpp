// The six troll-mode traps. Each has its armed trigger on the root and an acting part, "Action", that the trap
// moves, shows, hides or spins; unarmed, the same object is plain scenery.

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/figure/Figures.h"
#include "content/motion/Controllers.h"
#include "content/track/Parts.h"
#include "content/track/Track.h"
#include "content/track/TrackNames.h"
#include "game/run/track/BaseRotation.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/TrollItem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Templates.h"

namespace velmora {

using namespace korvel;

namespace {

using parts::child;
using parts::solid;

using Type = TrollItem::TrollType;

struct Trap {
    TrollItem& item;
    Object& action;
};

// The trigger sits just before the acting part, so a rising wall is in place when the runner gets there.
Trap armed(Object& root, Type type, float triggerAhead) {
    auto& item = root.add<TrollItem>();
    item.m_TrollType = type;
    auto& box = parts::trigger(root, "TrollItem", {kRoadWidth - 0.4f, 2.5f, 0.6f}, {0, 1.25f, -triggerAhead});
    item.m_Collider = box;
    Object& action = child(root, "Action");
    item.m_ObjAction = action;
    // A warning sign over the road that only an armed trap shows.
    MeshBuilder sign;
    const glm::vec2 triangle[] = {{-0.5f, -0.4f}, {0, 0.45f}, {0.5f, -0.4f}};
    sign.colour(palette::kGold).extrusion(triangle, 0.08f);
    sign.colour(palette::kDark).at({0, 0.02f, -0.05f}).box({0.1f, 0.4f, 0.02f});
    sign.at({0, -0.27f, -0.05f}).box({0.1f, 0.1f, 0.02f});
    item.m_TrollObj = addMesh(root, "Warning", sign.build(), {kRoadWidth / 2 - 0.4f, 3.2f, -triggerAhead});
    return {item, action};
}

void wall(Object& root, Type type) {
    Trap trap = armed(root, type, 3.5f);
    solid(trap.action, "Box", {kRoadWidth - 0.4f, 2.6f, 0.6f}, {0, 1.3f, 0});
    MeshBuilder b;
    b.colour(rgb(0x3A1A1E)).at({0, 1.3f, 0}).roundedBox({kRoadWidth - 0.4f, 2.6f, 0.6f}, 0.1f, 1);
    b.colour(palette::kDanger);
    for (float x = -2.2f; x <= 2.21f; x += 1.1f) b.at({x, 1.3f, -0.32f}, {0, 0, 45}).box({0.5f, 0.5f, 0.06f});
    models::spikeRow(b, {0, 2.6f, 0}, kRoadWidth - 0.6f, 0.5f, palette::kDanger);
    models::hazardBar(b, {0, 0.15f, -0.31f}, {kRoadWidth - 0.4f, 0.3f, 0.02f});
    addMesh(trap.action, "Model", b.build());
}

// The charmer runs at the runner for a hug it cannot escape.
void runHug(Object& root) {
    Trap trap = armed(root, Type::RunHug, 5);
    auto& hot = trap.action.add<HotBG>();
    solid(trap.action, "Box", {kRoadWidth - 0.4f, 1.8f, 0.6f}, {0, 0.9f, 0});
    const SkinLook man = manSkins()[2];
    const SkinLook woman = womanSkins()[0];
    for (const SkinLook* look : {&man, &woman}) {
        auto figure = Object::create(look->woman ? "Woman" : "Man", Handle<Object>(trap.action));
        figure->transform().setLocalEulerAngles({0, 180, 0});
        const int outfit[] = {2};
        buildFigure(*figure, *look, outfit, kHotBgController, false);
        hot.m_BG.emplace_back(figure->get<Animator>());
        figure->setActive(look->woman);
    }
}

// A heap of money that pays out before the bag lands.
void deadByMoney(Object& root) {
    Trap trap = armed(root, Type::DeadByMoney, 1.2f);
    MeshBuilder b;
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 5 - layer; ++i)
            models::bundle(b,
                           {-1.2f + static_cast<float>(i) * 0.6f + static_cast<float>(layer) * 0.3f,
                            static_cast<float>(layer) * 0.32f, 0},
                           6, 1.0f);
    b.colour(palette::kGold);
    for (float x : {-0.8f, 0.4f, 1.1f}) b.at({x, 1.1f, 0.2f}, {90, 0, 0}).cylinder(0.18f, 0.05f, 12);
    addMesh(trap.action, "Model", b.build());
}

// A big red button on the road.
void boom(Object& root) {
    Trap trap = armed(root, Type::Boom, 0.4f);
    MeshBuilder plate;
    plate.colour(palette::kDark).at({0, 0.04f, 0}).roundedBox({2.2f, 0.08f, 2.2f}, 0.04f, 1);
    models::hazardBar(plate, {0, 0.09f, -0.95f}, {2.2f, 0.02f, 0.3f});
    models::hazardBar(plate, {0, 0.09f, 0.95f}, {2.2f, 0.02f, 0.3f});
    addMesh(root, "Plate", plate.build());
    MeshBuilder button;
    button.colour(rgb(0xC8CCD8)).at({0, 0.15f, 0}).cylinder(0.75f, 0.16f, 16);
    button.colour(palette::kDanger).at({0, 0.3f, 0}, {}, {1, 0.45f, 1}).sphere(0.62f, 14, 8);
    addMesh(trap.action, "Button", button.build());
}

// A fan that speeds the runner; armed, it blows up to four times its size.
void upSpeed(Object& root) {
    Trap trap = armed(root, Type::UpSpeed, 1);
    MeshBuilder stand;
    stand.colour(palette::kWhite).at({kRoadWidth / 2 - 0.3f, 1.0f, 0}).cylinder(0.1f, 2.0f, 8);
    addMesh(root, "Stand", stand.build());
    MeshBuilder fan;
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90 + 45;
        const float r = glm::radians(a);
        fan.colour(i % 2 ? palette::kBoost : palette::kWhite)
            .at({std::sin(r) * 0.3f, std::cos(r) * 0.3f, 0}, {0, 0, -a})
            .roundedBox({0.22f, 0.55f, 0.04f}, 0.03f, 1);
    }
    fan.colour(palette::kNavy).sphere(0.1f, 8, 6);
    trap.action.transform().setLocalPosition({kRoadWidth / 2 - 0.3f, 2.0f, -0.1f});
    trap.action.add<BaseRotation>().pivotRotate = addMesh(trap.action, "Fan", fan.build());
}

} // namespace

void registerTrolls() {
    Templates::add("Troll_WallUp", [](Object& root) { wall(root, Type::WallUp); });
    Templates::add("Troll_WallDown", [](Object& root) { wall(root, Type::WallDown); });
    Templates::add("Troll_RunHug", runHug);
    Templates::add("Troll_DeadByMoney", deadByMoney);
    Templates::add("Troll_Boom", boom);
    Templates::add("Troll_UpSpeed", upSpeed);
}

} // namespace velmora
