// What the runner picks up or runs through: money, debts, clothes, boosts, jump pads, choice doors and the hold hint.

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/track/Parts.h"
#include "content/track/Track.h"
#include "content/track/TrackNames.h"
#include "game/run/track/ClothesObj.h"
#include "game/run/track/ObjectItem.h"
#include "game/run/track/SelectObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Templates.h"

#include <array>
#include <utility>

namespace velmora {

using namespace korvel;

namespace {

using parts::trigger;

constexpr float kFloat = 0.9f; // pick-ups hover at the runner's waist
/// From this far on, the edges of a bundle's notes are under a pixel wide on a phone-sized screen.
constexpr float kDetailReach = 24;

// Shared by money, debts and doors. The amount is signed: money passes it as it is, debt negates
// it.
void item(Object& root, int money, const char* sound, bool emoji) {
    auto& data = root.add<ObjectItem>();
    data.moneyUpdate = money;
    data.nameSound = sound;
    data.PlayEmoji = emoji;
}

// The shape tells the worth: two loose notes up to 10, one bundle up to 50, and above that three
// stacked bundles with a coin. The detail changes nothing for loose notes, which is why money asks
// for a far mesh only above 10.
MeshPtr moneyMesh(int amount, models::Detail detail = models::Detail::Near) {
    MeshBuilder b;
    if (amount <= 10) {
        models::note(b, {0, 0, 0}, {0, 0, 75}, 2.4f);
        models::note(b, {0.08f, 0.03f, 0.03f}, {0, 15, 80}, 2.4f);
    } else if (amount <= 50) {
        models::bundle(b, {0, -0.2f, 0}, 6, 1.25f, detail);
    } else {
        models::bundle(b, {-0.3f, -0.4f, 0}, 6, 1.1f, detail);
        models::bundle(b, {0.3f, -0.4f, 0}, 6, 1.1f, detail);
        models::bundle(b, {0, -0.07f, 0}, 6, 1.1f, detail);
        b.colour(palette::kGold)
            .at({0, 0.45f, 0}, {90, 0, 0})
            .cylinder(0.28f, 0.08f, detail == models::Detail::Near ? 14 : 10);
        models::dollar(b, {0, 0.45f, -0.045f}, 0.3f, rgb(0xD99A16));
    }
    return b.build();
}

MeshPtr debtMesh(int amount) {
    MeshBuilder b;
    // The registered debts of 20, 50 and 100 get radii of 0.27, 0.34 and 0.42, and only the
    // largest is dark red.
    const float r = amount >= 100 ? 0.42f : amount >= 50 ? 0.34f : 0.27f;
    models::spikyBall(b, {0, 0, 0}, r, amount >= 100 ? rgb(0x8E1B26) : palette::kDanger);
    return b.build();
}

// The outfit of each status on a hanger, in that outfit's colours.
MeshPtr clothesMesh(int id) {
    constexpr std::array<std::uint32_t, 5> shirts = {0x8B6B4A, 0x3D9BFF, 0x6CC9A8, 0x26324F, 0xFFC933};
    constexpr std::array<std::uint32_t, 5> trims = {0x5E4630, 0xF4F4F4, 0xFFFFFF, 0xD8323C, 0xD99A16};
    MeshBuilder b;
    // The id indexes both colour tables with no check, so it must stay within 0 to 4.
    // registerPickups passes 1 to 4.
    const auto i = static_cast<std::size_t>(id);
    b.colour(rgb(0xFFF8EC)).at({0, 0.55f, 0}, {90, 0, 0}).cylinder(0.18f, 0.04f, 12);
    b.colour(rgb(0x8A8A98)).at({0, 0.42f, 0}).cylinder(0.02f, 0.2f, 6);
    b.colour(rgb(shirts[i])).at({0, 0, 0}).roundedBox({0.6f, 0.62f, 0.18f}, 0.06f, 1);
    for (float side : {-1.0f, 1.0f})
        b.at({side * 0.38f, 0.14f, 0}, {0, 0, side * 35}).roundedBox({0.16f, 0.4f, 0.16f}, 0.05f, 1);
    b.colour(rgb(trims[i])).at({0, 0.26f, 0.06f}).roundedBox({0.26f, 0.1f, 0.1f}, 0.03f, 1);
    if (id == 4) b.colour(palette::kDark).at({0, 0.6f, 0}).cone(0.16f, 0.18f, 0.28f, 12);
    // A ring of sparkle says it is a prize.
    b.colour(palette::kGold);
    for (int k = 0; k < 8; ++k) {
        const float a = glm::radians(static_cast<float>(k) * 45);
        b.at({std::sin(a) * 0.55f, std::cos(a) * 0.55f, 0}).sphere(0.05f, 5, 3);
    }
    return b.build();
}

MeshPtr padMesh(bool jump) {
    MeshBuilder b;
    b.colour(rgb(0x1D8FA8)).at({0, 0.06f, 0}).roundedBox({kRoadWidth - 1.2f, 0.12f, 2.6f}, 0.05f, 1);
    b.colour(palette::kBoost).at({0, 0.13f, 0}).roundedBox({kRoadWidth - 1.5f, 0.04f, 2.3f}, 0.05f, 1);
    if (jump) {
        b.colour(rgb(0xC8C8D0));
        // The springs run from 0.14 to 0.36. The lower plate ends at 0.15 and the upper one starts
        // at 0.35, so both ends are sunk by 0.01 and no gap shows.
        for (float x : {-1.2f, 0.0f, 1.2f}) b.at({x, 0.25f, 0}).cylinder(0.28f, 0.22f, 10);
        b.colour(palette::kBoost).at({0, 0.4f, 0}).roundedBox({kRoadWidth - 1.6f, 0.1f, 2.0f}, 0.05f, 1);
        for (float x : {-1.2f, 1.2f}) {
            b.colour(palette::kWhite).at({x, 0.8f, 0}).cylinder(0.08f, 0.5f, 6);
            b.at({x, 1.15f, 0}).cone(0.22f, 0, 0.3f, 8);
        }
    } else {
        for (float z : {-0.8f, 0.1f}) models::arrow(b, {0, 0.14f, z}, 1.8f, palette::kWhite);
        b.colour(palette::kBoost).at({0, 1.0f, 0.2f}).sphere(0.12f, 6, 4);
    }
    return b.build();
}

MeshPtr boltMesh() {
    MeshBuilder b;
    const glm::vec2 bolt[] = {{0.05f, 0.5f}, {-0.25f, -0.05f}, {0, -0.05f}, {-0.1f, -0.5f}, {0.25f, 0.1f}, {0, 0.1f}};
    b.colour(palette::kBoost).extrusion(bolt, 0.12f);
    // The bolt turns, so it needs a white inlay on both faces. Each reaches 0.075 from the middle,
    // just outside the body's 0.06.
    b.colour(palette::kWhite).at({0, 0, 0.065f}, {}, {0.6f, 0.6f, 1}).extrusion(bolt, 0.02f);
    b.at({0, 0, -0.065f}, {}, {0.6f, 0.6f, 1}).extrusion(bolt, 0.02f);
    return b.build();
}

void money(Object& root, int amount) {
    item(root, amount, "money_pickup_1", amount >= 50);
    // The trigger is on root and only the child model turns, so the box keeps its direction while
    // the money spins.
    trigger(root, "Item", {1.6f, 1.6f, 1.0f}, {0, kFloat, 0});
    Object& model = parts::turning(root, moneyMesh(amount), {0, kFloat, 0});
    // The pick-ups come in rows down the road: most of those in view are far enough for the plain bundles. Their
    // shadow is the same near and far, since the notes' edges and the rounding never showed in it.
    if (amount > 10) {
        MeshPtr plain = moneyMesh(amount, models::Detail::Far);
        auto* renderer = model.get<MeshRenderer>();
        // The order matters: the shadow takes its copy of the pointer first, then the move hands
        // plain over and leaves it empty.
        renderer->setShadowMesh(plain);
        renderer->setFarMesh(std::move(plain), kDetailReach);
    }
}

void debt(Object& root, int amount) {
    item(root, -amount, "impact_hard_01", false);
    trigger(root, "Item", {1.6f, 1.6f, 1.0f}, {0, kFloat, 0});
    parts::turning(root, debtMesh(amount), {0, kFloat, 0}, 90);
}

void clothes(Object& root, int id) {
    // Clothes share the "Item" tag with money, debts and doors but carry a ClothesObj and no
    // ObjectItem, so the tag alone does not tell which component is there.
    root.add<ClothesObj>().id = id;
    trigger(root, "Item", {1.6f, 1.8f, 1.0f}, {0, kFloat, 0});
    parts::turning(root, clothesMesh(id), {0, kFloat + 0.1f, 0}, 90);
}

// A gate across the road: a frame in the door's colour with its icon above. Good choices are green, bad red.
void door(Object& root, const DoorKind& kind) {
    // A door worth exactly 0 counts as good for its sound and its green frame, but shows no emoji,
    // since that test is strictly above zero.
    item(root, kind.money, kind.money >= 0 ? "money_pickup_1" : "impact_hard_01", kind.money > 0);
    auto& select = root.add<SelectObject>();
    // The door's place in doorKinds becomes its enum value, so list and enum must keep the same
    // order. It is found by subtracting addresses, so kind must refer to the entry in the list
    // itself: a copy would give a meaningless number.
    select.nameObject = static_cast<SelectObject::NameObject>(&kind - doorKinds().data());
    select.SetText(std::string(kind.name));
    trigger(root, "Item", {kRoadWidth - 0.6f, 3, 0.6f}, {0, 1.5f, 0});
    const Color frame = kind.money >= 0 ? palette::kGo : palette::kDanger;
    MeshBuilder b;
    const float half = kRoadWidth / 2 - 0.35f;
    for (float side : {-1.0f, 1.0f})
        b.colour(palette::kWhite).at({side * half, 1.4f, 0}).roundedBox({0.3f, 2.8f, 0.34f}, 0.08f, 1);
    b.colour(frame).at({0, 2.95f, 0}).roundedBox({2 * half + 0.4f, 0.5f, 0.38f}, 0.1f, 1);
    Color glass = frame;
    glass.a = 0.35f;
    // The pane is as wide as the gap between the posts: they are 0.3 wide and centred at half on
    // either side, which leaves 2 * half - 0.3 between them.
    b.colour(glass).at({0, 1.35f, 0}).box({2 * half - 0.3f, 2.7f, 0.04f});
    addMesh(root, "Frame", b.build());
    MeshBuilder icon;
    kind.icon(icon);
    parts::turning(root, icon.build(), {0, 3.9f, 0}, 60);
}

MeshPtr hintMesh() {
    MeshBuilder b;
    for (float z : {0.0f, 1.2f, 2.4f}) models::arrow(b, {0, 0.02f, z}, 2.2f, rgb(0xFFF8EC), 0.01f);
    return b.build();
}

} // namespace

void registerPickups() {
    // The amount is captured by value, because the template runs after this loop variable is gone.
    for (int amount : {10, 50, 100})
        Templates::add(moneyTemplate(amount), [amount](Object& root) { money(root, amount); });
    for (int amount : {20, 50, 100})
        Templates::add(debtTemplate(amount), [amount](Object& root) { debt(root, amount); });
    for (int id = 1; id <= 4; ++id) Templates::add(clothesTemplate(id), [id](Object& root) { clothes(root, id); });
    // Here the lambda keeps a reference, which door needs for its address arithmetic. The list
    // behind doorKinds must therefore stay in place for as long as the templates are used.
    for (const DoorKind& kind : doorKinds())
        Templates::add(doorTemplate(kind), [&kind](Object& root) { door(root, kind); });
    Templates::add("Boost", [](Object& root) {
        // The trigger covers z -0.8 to 0.8 of a pad that reaches 1.3 each way, so the runner is
        // already over the pad when it is entered. The jump pad does the same with 0.6.
        trigger(root, "XnSpeed", {kRoadWidth - 1, 2, 1.6f}, {0, 1, 0});
        addMesh(root, "Pad", padMesh(false)).get<MeshRenderer>()->setCastShadows(false);
        parts::turning(root, boltMesh(), {0, 1.4f, 0});
    });
    Templates::add("JumpPad", [](Object& root) {
        trigger(root, "Jump", {kRoadWidth - 1, 1.5f, 1.2f}, {0, 0.75f, 0});
        addMesh(root, "Pad", padMesh(true));
    });
    Templates::add("HoldHint", [](Object& root) {
        // As wide as the road and 3 high, so the runner cannot miss it.
        trigger(root, "TutStart", {kRoadWidth, 3, 0.6f}, {0, 1.5f, 0});
        addMesh(root, "Arrows", hintMesh()).get<MeshRenderer>()->setCastShadows(false);
    });
}

} // namespace velmora
