/*
 * Assembles the whole match under one root object when the "MiniGame" template is built. Each
 * helper creates objects, gives them colliders and components, and stores references to them in
 * the fields of BoardMinigame, EarnPlayer and EnemyBot, which carry the play from there. The match
 * component comes first because later steps fill it in, and the camera precedes the player because
 * the player keeps a handle to it. Positions are local to the root and rely on the dimensions in
 * BoardModels.h, so the colliders here and the drawn board have to change together.
 */
#include "content/board/Board.h"

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/board/BoardModels.h"
#include "content/board/BoardUi.h"
#include "content/figure/Figures.h"
#include "content/motion/Controllers.h"
#include "content/screens/ScreenArt.h"
#include "game/screens/board/BRCameraFollow.h"
#include "game/screens/board/BoardMinigame.h"
#include "game/screens/board/CanvasUI.h"
#include "game/screens/board/EarnPlayer.h"
#include "game/screens/board/EnemyBot.h"
#include "game/screens/board/MoneyAutoGen.h"
#include "game/screens/board/OtherMove.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

// Shared by a car's solid box and its sight box, and the one layer in the opponents' obstacle
// mask. A car moved to another layer would no longer count in their check.
constexpr int kCarLayer = 9;
constexpr float kCharacterRadius = 0.35f;
constexpr float kCharacterHeight = 1.7f;
// Close enough that the figures read at a glance, far enough to see a lane's cars coming.
constexpr glm::vec3 kCameraOffset{0, 8.4f, -6.2f};
// Goes with kCameraOffset: 8.4 up and 6.2 back gives atan(8.4 / 6.2), about 53.6 degrees, so a
// pitch of 54 looks almost straight at the followed object's origin. Change one and the other has
// to follow.
constexpr float kCameraPitch = 54;
constexpr float kCameraFieldOfView = 55;
constexpr glm::vec3 kNoteAnchor{0.3f, 1.0f, -0.3f};
constexpr glm::vec3 kNoteAnchorAngles{0, 90, -90};
/// Opponents walk at 4 units a second, well under what a frame may cross without missing a trigger.
constexpr float kOpponentSpeed = 4;
constexpr float kCarCheck = 9;
// On the near side of the first road: the box's trigger is 2 deep, so it spans z -2.5 to -0.5,
// while that road starts at 4 - 1.8 = 2.2. The player starts at the origin, outside the trigger,
// whose near edge is at x = 4 - 1.2 = 2.8.
constexpr glm::vec3 kBoxAt{4, 0, -1.5f};

struct Spot {
    float x;
    float z;
    int money;
};
// On the near side, between the roads and beyond them: the far ones pay more and cost a crossing.
constexpr Spot kSpots[] = {{-9, 0, 3},  {9, 0, 3},  {-15, 1, 3}, {15, 1, 3},   {-7, -9, 3},
                           {7, -9, 3},  {-4, 8, 3}, {4, 8, 3},   {-12, 8, 4},  {12, 8, 4},
                           {-6, 17, 5}, {6, 17, 5}, {0, 19, 5},  {-14, 18, 5}, {14, 18, 5}};

struct Lane {
    float z;
    float speed;
    bool right;
    Color colour;
};
// The z values repeat board::kRoadZ, which places the drawn roads. If they differ, the cars leave
// the tarmac.
constexpr Lane kLanes[] = {{4, 5.5f, true, palette::kDanger}, {12, 7.5f, false, palette::kCalm}};
constexpr int kCarsPerLane = 2;

struct Rival {
    const char* name;
    glm::vec3 start;
    glm::vec3 home;
    Color roof;
    int skin;
    bool man;
};
// The position in this list is also the slot in the match's m_Enemys. Each start lies outside the
// trigger of its own home: the left home's trigger ends at z = -5 + 0.9 = -4.1, and its owner
// starts at z = -2.
constexpr Rival kRivals[] = {{"EnemyLeft", {-12, 0, -2}, {-13, 0, -5}, palette::kDanger, 1, false},
                             {"EnemyRight", {12, 0, -2}, {13, 0, -5}, palette::kOffer, 2, true}};

// Player and opponents get the same body size. The centre is raised by half the height, to 0.85,
// so that the body stands on the object's origin instead of being sunk halfway into the floor.
CharacterController& controllerOn(Object& body) {
    auto& control = body.add<CharacterController>();
    control.setRadius(kCharacterRadius);
    control.setHeight(kCharacterHeight);
    control.setCenter({0, kCharacterHeight / 2, 0});
    return control;
}

// The skin has to be a valid index into the list chosen by man, as nothing checks it here. The
// last line relies on buildFigure having put an Animator on the figure object itself.
Animator& figureOn(Object& body, const char* name, bool man, int skin) {
    auto figure = Object::create(name, body);
    const auto skins = man ? manSkins() : womanSkins();
    const int outfit[] = {2};
    buildFigure(*figure, skins[static_cast<std::size_t>(skin)], outfit, kPartnerController, true);
    return *figure->get<Animator>();
}

// An empty child at chest height that moves and turns with the body, for the notes its owner
// carries.
Handle<Object> noteAnchor(Object& body) {
    auto anchor = Object::create("m_BoxMoney", body);
    anchor->transform().setLocalPosition(kNoteAnchor);
    anchor->transform().setLocalEulerAngles(kNoteAnchorAngles);
    return anchor;
}

void walls(Object& root) {
    const float depth = board::kFarZ - board::kNearZ;
    const float middle = (board::kFarZ + board::kNearZ) / 2;
    const struct {
        glm::vec3 at;
        glm::vec3 size;
    } sides[] = {{{-board::kHalfWidth - 0.5f, 1, middle}, {1, 2, depth + 2}},
                 {{board::kHalfWidth + 0.5f, 1, middle}, {1, 2, depth + 2}},
                 {{0, 1, board::kNearZ - 0.5f}, {2 * board::kHalfWidth + 2, 2, 1}},
                 {{0, 1, board::kFarZ + 0.5f}, {2 * board::kHalfWidth + 2, 2, 1}},
                 {{0, -0.5f, middle}, {2 * board::kHalfWidth, 1, depth}}};
    for (const auto& side : sides) {
        auto wall = Object::create("Wall", root);
        wall->transform().setLocalPosition(side.at);
        wall->add<BoxCollider>().setSize(side.size);
    }
}

void cars(Object& root) {
    for (const Lane& lane : kLanes)
        for (int i = 0; i < kCarsPerLane; ++i) {
            auto car = Object::create("Car", root);
            car->setTag("Car");
            car->setLayer(kCarLayer);
            // Cars of a lane start 17 apart, and the two directions start 7 out of step, so the
            // lanes do not line up. Measured from the left wrap limit, the right-going cars start
            // at 3 and 20, the others at 10 and 27.
            const float x = -OtherMove::kWrapLimit + 17.0f * static_cast<float>(i) + (lane.right ? 3.0f : 10.0f);
            car->transform().setLocalPosition({x, 0, lane.z});
            // The turn is applied to this child alone. The car object stays unrotated, and its
            // direction of travel comes from m_isRight.
            auto body = Object::create("Body", car);
            body->transform().setLocalEulerAngles({0, lane.right ? 0.0f : 180.0f, 0});
            drawOn(*body, board::carMesh(lane.colour));
            auto& box = car->add<BoxCollider>();
            box.setSize({3.0f, 1.6f, 1.6f});
            box.setCenter({0, 0.8f, 0});
            // What the opponents' car check sees: the car's stretch of road and its kerbs, so that an opponent
            // about to step in waits. Untagged, it harms nobody.
            auto sight = Object::create("Sight", car);
            sight->setLayer(kCarLayer);
            auto& seen = sight->add<BoxCollider>();
            // Deeper than the road by 1.5 on each side: 3.6 + 3 = 6.6, so for the lane at z = 4 it
            // covers z 0.7 to 7.3.
            seen.setSize({3.0f, 1.6f, board::kRoadWidth + 3});
            seen.setCenter({0, 0.8f, 0});
            seen.setTrigger(true);
            auto& move = car->add<OtherMove>();
            move.m_speed = lane.speed;
            move.m_isRight = lane.right;
            // This is the solid box on the car itself, not the larger sight trigger.
            move.boxCollider = box;
        }
}

// Ids run from 1 in the order of kSpots, and the match's list is filled in the same order, so the
// spot with id n sits at index n - 1.
void spots(Object& root, BoardMinigame& match) {
    int id = 1;
    for (const Spot& spot : kSpots) {
        auto object = Object::create(fmt::format("Money{}", id), root);
        object->setTag("Money");
        object->transform().setLocalPosition({spot.x, 0, spot.z});
        auto& trigger = object->add<SphereCollider>();
        trigger.setRadius(0.8f);
        trigger.setCenter({0, 0.6f, 0});
        trigger.setTrigger(true);
        auto& money = object->add<MoneyAutoGen>();
        money.id = id++;
        money.numMoney = spot.money;
        auto turning = Object::create("Bundle", object);
        drawOn(*turning, board::moneySpotMesh());
        // A turn of 360 degrees ends in the pose it began with, so Beyond360 is needed for it to
        // move at all. Linear easing keeps the speed even across the loop's seam, at 360 / 2.5 =
        // 144 degrees a second.
        tweenLocalRotate(*turning, {0, 360, 0}, 2.5f, RotateMode::Beyond360)
            .setEase(Ease::Linear)
            .setLoops(Tween::kForever);
        match.m_ListMoney.emplace_back(object);
    }
}

// Builds the bar in interface units and shrinks it by 0.01, so the 200 by 40 canvas becomes 2 by
// 0.4 units on the board. It is tilted by the camera's pitch so that it faces the view squarely.
// The fill starts at 0, an empty bar.
Object& carryBar(Object& body, EarnPlayer& player) {
    RectTransform& canvas = makeUiObject("BarCanvas", body, {200, 40});
    canvas.object().add<Canvas>().setRenderMode(CanvasMode::World);
    canvas.transform().setLocalScale(glm::vec3(0.01f));
    canvas.transform().setLocalEulerAngles({kCameraPitch, 0, 0});
    screens::shape(screens::place("Track", canvas.object(), {200, 36}), palette::kNavy, 18);
    Image& fill = screens::shape(screens::place("m_FillBar", canvas.object(), {190, 26}), palette::kGo, 13);
    fill.setType(Image::Type::Filled);
    fill.setFillMethod(Image::FillMethod::Horizontal);
    fill.setFillAmount(0);
    player.m_FillBar = fill;
    auto& follow = canvas.object().add<CanvasUI>();
    // A first target, which is whatever object the canvas hangs under. For the player that is the
    // root, and buildPlayer then replaces it with the player's body.
    follow.m_Target = body;
    canvas.transform().setPosition({0, 2.4f, 0});
    return canvas.object();
}

// Both figures are built under one body, and the animator starts on the man. Whoever switches
// figures has to switch the animator with them.
EarnPlayer& buildPlayer(Object& root, Handle<Object> camera) {
    auto body = Object::create("Player", root);
    body->setTag("Player");
    auto& control = controllerOn(*body);
    auto& player = body->add<EarnPlayer>();
    player.characterController = control;
    player.cameraMain = camera;
    player.m_AnimMan = figureOn(*body, "Man", true, 0);
    player.m_AnimGirl = figureOn(*body, "Girl", false, 0);
    player.animator = player.m_AnimMan;
    player.m_BoxMoney = noteAnchor(*body);
    // The bar sits on the board, beside the player, not under it: it follows from outside the body.
    carryBar(root, player).get<CanvasUI>()->m_Target = body;
    return player;
}

void buildBox(Object& root, EarnPlayer& player) {
    auto box = Object::create("Box", root);
    box->setTag("Box");
    box->transform().setLocalPosition(kBoxAt);
    drawOn(*box, board::cashBoxMesh());
    auto& trigger = box->add<BoxCollider>();
    trigger.setSize({2.4f, 2, 2.0f});
    trigger.setCenter({0, 1, 0});
    trigger.setTrigger(true);
    auto pile = Object::create("m_BoxMoneyEarn", box);
    // The mat's top plate is centred at 0.31 and 0.04 thick, so its surface is at 0.33, and the
    // pile rests right on it.
    pile->transform().setLocalPosition({0, 0.33f, 0});
    player.m_BoxMoneyEarn = pile;
}

void buildRival(Object& root, const Rival& rival, BoardMinigame& match, std::size_t index) {
    // The home hangs under the root, not under the opponent, so it stays put while its owner
    // walks.
    auto home = Object::create(std::string(rival.name) + "Home", root);
    home->setTag("HomeCellRenderer");
    home->transform().setLocalPosition(rival.home);
    drawOn(*home, board::homeMesh(rival.roof));
    auto& trigger = home->add<BoxCollider>();
    trigger.setSize({2.2f, 2, 1.8f});
    trigger.setCenter({0, 1, 0});
    trigger.setTrigger(true);

    auto body = Object::create(rival.name, root);
    body->transform().setLocalPosition(rival.start);
    auto& control = controllerOn(*body);
    auto& bot = body->add<EnemyBot>();
    bot.m_Controller = control;
    bot.m_Anim = figureOn(*body, "Model", rival.man, rival.skin);
    bot.speed = kOpponentSpeed;
    bot.distance = kCarCheck;
    bot.obsLayer = Physics::mask({kCarLayer});
    bot.m_HousePos = home;
    bot.m_BoxMoney = noteAnchor(*body);
    match.m_Enemys[index] = bot;
}

// The order matters: the player needs the camera, the follow script and the box need the player,
// and the screen comes last because it writes its widgets into both the match and the player.
void buildMiniGame(Object& root) {
    auto& match = root.add<BoardMinigame>();
    auto floor = Object::create("Board", root);
    drawOn(*floor, board::boardMesh());
    walls(root);

    auto cameraObject = Object::create("BoardCamera", root);
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setLocalPosition(kCameraOffset);
    cameraObject->transform().setLocalEulerAngles({kCameraPitch, 0, 0});
    auto& camera = cameraObject->add<Camera>();
    camera.setFieldOfView(kCameraFieldOfView);
    camera.setDepth(1);
    auto& follow = cameraObject->add<BRCameraFollow>();
    follow.cameraOffset = kCameraOffset;

    EarnPlayer& player = buildPlayer(root, cameraObject);
    follow.target = player.object();
    match.m_EarnPlayer = player;
    buildBox(root, player);
    for (std::size_t i = 0; i < std::size(kRivals); ++i) buildRival(root, kRivals[i], match, i);
    spots(root, match);
    cars(root);
    board::buildBoardUi(root, match, player);
}

} // namespace

// Registers the builder without building anything. It has to run before the template is first
// requested by name.
void registerBoard() {
    Templates::add("MiniGame", buildMiniGame);
}

} // namespace velmora
