// The fight ring and the review gate: records a map places before its finish.

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/figure/Figures.h"
#include "content/finish/FinishNames.h"
#include "content/motion/Controllers.h"
#include "content/screens/ScreenArt.h"
#include "content/track/Parts.h"
#include "content/track/Track.h"
#include "game/run/fight/FTAnimatorHandle.h"
#include "game/run/fight/FTBattle.h"
#include "game/run/fight/FTEnemy.h"
#include "game/run/fight/FTTriggerBattle.h"
#include "game/run/finish/ReviewGame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace velmora {

using namespace korvel;
using parts::child;

namespace {

// All marks are local to the arena's root, with the runner coming along +Z. The fighters face off
// 1.5 apart inside the ring, which spans z 2 to 10, while the opponent first waits at 11, just
// beyond its far edge.
constexpr glm::vec3 kPlayerMark{0, 0, 5};
constexpr glm::vec3 kEnemyMark{0, 0, 6.5f};
constexpr glm::vec3 kEnemyWaits{0, 0, 11};
constexpr float kRingNear = 2;
constexpr float kRingFar = 10;

MeshPtr ringMesh() {
    MeshBuilder b;
    // Corner posts and ropes stand 0.2 outside the road's edge and the mat ends 0.2 inside it,
    // leaving 0.4 between them on each side.
    const float half = kRoadWidth / 2 + 0.2f;
    b.colour(rgb(0x3D9BFF))
        .at({0, 0.03f, (kRingNear + kRingFar) / 2})
        .box({kRoadWidth - 0.4f, 0.04f, kRingFar - kRingNear});
    // The mat's top is at 0.03 + 0.02 = 0.05, and this stripe fills 0.05 to 0.07, so it rests on
    // the mat without sharing a face with it.
    b.colour(palette::kWhite).at({0, 0.06f, (kRingNear + kRingFar) / 2}).box({0.12f, 0.02f, kRingFar - kRingNear});
    for (float x : {-half, half})
        for (float z : {kRingNear, kRingFar}) {
            // Comparing floats with == is exact here because z is taken straight from the two
            // constants, not computed.
            b.colour(z == kRingNear ? palette::kDanger : palette::kCalm).at({x, 0.8f, z}).cylinder(0.16f, 1.6f, 10);
            b.colour(palette::kWhite).at({x, 1.65f, z}).sphere(0.2f, 10, 6);
        }
    // Ropes along the sides, open at both ends for the runner.
    for (float x : {-half, half})
        for (float y : {0.7f, 1.1f, 1.5f})
            b.colour(y > 1.3f ? palette::kDanger : palette::kWhite)
                .at({x, y, (kRingNear + kRingFar) / 2}, {90, 0, 0})
                .cylinder(0.04f, kRingFar - kRingNear, 6);
    return b.build();
}

// Builds a bar hung from the top centre of the panel and returns its fill image, whose fill amount
// sets how much of the bar shows. The 288 by 32 fill leaves a rim of 6 all round inside the 300 by
// 44 back.
Image& healthBar(Handle<Object> panel, const char* name, glm::vec2 at, const char* caption) {
    RectTransform& back = screens::place(std::string(name) + "Back", panel, {300, 44}, {0.5f, 1}, at);
    screens::shape(back, screens::color::kPill, 22).setRaycastTarget(false);
    RectTransform& fillRect = screens::place(name, back.object(), {288, 32});
    Image& fill = screens::shape(fillRect, screens::color::kGo, 16);
    fill.setRaycastTarget(false);
    fill.setType(Image::Type::Filled);
    fill.setFillMethod(Image::FillMethod::Horizontal);
    screens::label(std::string(name) + "Name", back.object(), caption, 34, {300, 44}, {0, 48});
    return fill;
}

void fightArena(Object& root) {
    addMesh(root, "Ring", ringMesh());
    auto& battle = root.add<FT::FTBattle>();
    // Loaded before the rival is built, since its animator handle further down takes the
    // controller from this field.
    battle.fightController = AnimatorControllers::load(kFightController);
    battle.playerAnchor = child(root, "PlayerAnchor", kPlayerMark);
    battle.enemyAnchor = child(root, "EnemyAnchor", kEnemyMark);
    battle.camAnchor = child(root, "CamAnchor", {0, 3, 0});
    battle.endAnchor = child(root, "EndAnchor", {0, 0, 8});
    battle.playerEndBlowAnchor = child(root, "PlayerEndBlow", kPlayerMark);
    battle.enemyEndBlowAnchor = child(root, "EnemyEndBlow", kEnemyMark);

    // The trigger is at the root's origin, 2 before the ring, so the runner crosses it before
    // stepping onto the mat.
    Object& start = child(root, "Trigger");
    parts::trigger(start, "Untagged", {kRoadWidth, 3, 0.6f}, {0, 1.5f, 0});
    start.add<FT::FTTriggerBattle>().battle = battle;

    // The opponent waits at the far end, facing the runner.
    auto rival = Object::create("Rival", Handle<Object>(root));
    rival->transform().setLocalPosition(kEnemyWaits);
    rival->transform().setLocalEulerAngles({0, 180, 0});
    const int outfit[] = {1};
    // Takes the fifth skin when there are that many, otherwise the first, so manSkins() must hold
    // at least one.
    buildFigure(*rival, manSkins()[manSkins().size() > 4 ? 4 : 0], outfit, kFightController, false);
    auto& handle = rival->add<FT::FTAnimatorHandle>();
    handle.fightStuff = battle.fightController;
    auto& enemy = rival->add<FT::FTEnemy>();
    enemy.animatorHandle = handle;
    battle.enemy = enemy;

    auto panel = Object::create("battlePanel", Handle<Object>(root));
    panel->add<Canvas>().setSortingOrder(5);
    battle.battlePanel = panel;
    // With bars 300 wide, centres at -180 and 180 leave a gap of 60 in the middle.
    battle.playerBar = healthBar(panel, "playerBar", {-180, -390}, "YOU");
    battle.enemyBar = healthBar(panel, "enemyBar", {180, -390}, "RIVAL");
    screens::label("TapHint", panel, "TAP TO PUNCH!", 56, {600, 90}, {0, -260});
    // Hidden only once it is filled; battlePanel and both bars are already handed to the battle,
    // which can reach them while the panel is off.
    panel->setActive(false);
}

MeshPtr gatePost() {
    MeshBuilder b;
    b.colour(palette::kGold).at({0, 1.5f, 0}).roundedBox({0.4f, 3, 0.4f}, 0.08f, 1);
    // The ball reaches down to 2.87, sinking into the post's top at 3 so that no gap shows.
    b.colour(palette::kWhite).at({0, 3.15f, 0}).sphere(0.28f, 12, 8);
    return b.build();
}

/// A wing of the gate hinged at its post, reaching `towardX` (1 or -1) across half the road.
MeshPtr gateWing(float towardX) {
    MeshBuilder b;
    // The hinge is the mesh's origin, so turning the object swings the wing about its post. Four
    // panels fill the reach: if it were 4, their centres would be at 0.5, 1.5, 2.5 and 3.5.
    const float reach = kRoadWidth / 2 - 0.2f;
    for (int i = 0; i < 4; ++i)
        b.colour(i % 2 ? palette::kWhite : palette::kDanger)
            .at({towardX * (reach / 8 + static_cast<float>(i) * reach / 4), 0, 0})
            .roundedBox({reach / 4, 0.32f, 0.12f}, 0.05f, 1);
    return b.build();
}

void reviewGate(Object& root) {
    auto& gate = root.add<ReviewGame>();
    parts::trigger(root, "Untagged", {kRoadWidth, 3, 0.6f}, {0, 1.5f, 0});
    // The sign is kRoadWidth + 1 wide, so its ends are flush with the outer faces of these 0.4
    // wide posts. Its lower edge at 3.45 just clears the balls, which top out at 3.43.
    const float post = kRoadWidth / 2 + 0.3f;
    addMesh(root, "PostLeft", gatePost(), {-post, 0, 0});
    addMesh(root, "PostRight", gatePost(), {post, 0, 0});
    MeshBuilder sign;
    sign.colour(palette::kGold).at({0, 3.9f, 0}).roundedBox({kRoadWidth + 1, 0.9f, 0.2f}, 0.15f, 1);
    // The navy panel's front is at z -0.13 against the gold board's -0.1, so it stands proud on
    // the side the runner sees.
    sign.colour(palette::kNavy).at({0, 3.9f, -0.11f}).roundedBox({kRoadWidth + 0.6f, 0.6f, 0.04f}, 0.1f, 1);
    // A crown on the sign: only billionaires go through.
    sign.colour(palette::kGold).at({0, 4.6f, 0}).cone(0.5f, 0.6f, 0.5f, 5);
    for (float x : {-0.4f, 0.0f, 0.4f}) sign.colour(palette::kGold).at({x, 5.0f, 0}).sphere(0.1f, 8, 6);
    addMesh(root, "Sign", sign.build());
    // Closed, the wings lie across the road; open, they stand up.
    gate.m_Gate1 = addMesh(root, "Gate1", gateWing(-1), {post, 1.2f, 0});
    // Gate1 hinges on the right post and Gate2 on the left, each reaching inward. A wing ends at
    // (kRoadWidth / 2 + 0.3) - (kRoadWidth / 2 - 0.2) = 0.5 from the middle, leaving an opening of
    // 1 between them.
    gate.m_Gate2 = addMesh(root, "Gate2", gateWing(1), {-post, 1.2f, 0});
    gate.m_PosMan = child(root, "PosMan", {0, 0, 6});
    auto girl = Object::create("Girl", Handle<Object>(root));
    // Beyond the stop and to the side, facing the runner, where the camera turned back at the gate sees her.
    girl->transform().setLocalPosition({2.2f, 0, 8});
    girl->transform().setLocalEulerAngles({0, -150, 0});
    const int gown[] = {4};
    buildFigure(*girl, womanSkins()[1], gown, kCrowdController, false);
    // Looked up after buildFigure, which gives the newly created object its animator.
    gate.m_GirlCharacter = girl->get<Animator>();
}

} // namespace

void registerFinishArenas() {
    Templates::add(kFightArenaTemplate, fightArena);
    Templates::add(kReviewGateTemplate, reviewGate);
}

} // namespace velmora
