// House 5 of the finish: the building board, a fenced yard of items that the runner pays its notes into.

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/finish/Finish.h"
#include "content/screens/ScreenArt.h"
#include "content/track/Parts.h"
#include "content/track/Track.h"
#include "game/run/RunLayers.h"
#include "game/run/finish/BuildingFinishBoard.h"
#include "game/run/finish/ItemBuildingFinish.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <functional>

namespace velmora {

using namespace korvel;
using parts::child;

namespace {

/// The yard in the finish scene's space: from the entrance to the far fence, and half its width.
constexpr float kYardNear = 2.2f;
constexpr float kYardFar = 14;
constexpr float kYardHalf = 5;
constexpr float kEntrance = 2.6f;
constexpr float kFill = 1;
constexpr float kEmpty = 0.02f;
constexpr float kStickTravel = 150;

using Look = std::function<void(MeshBuilder&)>;

struct ItemLooks {
    const char* name;
    bool tenis;
    Look levels[3];
    /// The footprint of each look, width by depth, that the runner cannot walk into.
    glm::vec2 bodies[3];
};

/// A body at most this wide or deep leaves the runner that it stops inside its pad's trigger, so that it pays; a
/// look a little larger lets the runner's toes into its edge rather than keep it from paying.
constexpr float kBodyReach = 2.2f;
/// Tall enough that the runner cannot step up onto a low look (a tub, a car) and walk across it.
constexpr float kBodyHeight = 1.5f;

const ItemLooks kItems[] = {
    {"Home",
     false,
     {[](MeshBuilder& b) {
          b.colour(rgb(0xC8A070)).at({0, 0.5f, 0}).roundedBox({1.6f, 1, 1.4f}, 0.05f, 1);
          const glm::vec2 roof[] = {{-1, 0}, {1, 0}, {0, 0.8f}};
          b.colour(palette::kDanger).at({0, 1, 0}).extrusion(roof, 1.5f);
      },
      [](MeshBuilder& b) {
          b.colour(rgb(0xFFF1D6)).at({0, 0.8f, 0}).roundedBox({2.2f, 1.6f, 1.8f}, 0.08f, 1);
          const glm::vec2 roof[] = {{-1.3f, 0}, {1.3f, 0}, {0, 1.1f}};
          b.colour(palette::kCalm).at({0, 1.6f, 0}).extrusion(roof, 2.0f);
          b.colour(rgb(0x7A4A2A)).at({0, 0.45f, -0.91f}).box({0.5f, 0.9f, 0.04f});
      },
      [](MeshBuilder& b) {
          b.colour(palette::kWhite).at({0, 1.2f, 0}).roundedBox({2.4f, 2.4f, 2.0f}, 0.1f, 1);
          b.colour(palette::kGold).at({0, 2.5f, 0}).box({2.6f, 0.2f, 2.2f});
          b.at({0, 2.9f, 0}).sphere(0.6f, 12, 8);
          for (float x : {-0.8f, 0.8f}) b.colour(rgb(0xBFE3F7)).at({x, 1.4f, -1.01f}).box({0.5f, 0.7f, 0.04f});
      }},
     {{1.6f, 1.4f}, {2.2f, 1.8f}, {2.4f, 2.0f}}},
    {"Ride",
     false,
     {[](MeshBuilder& b) {
          b.colour(palette::kGo).at({0, 0.3f, 0}).roundedBox({1.0f, 0.3f, 1.6f}, 0.1f, 1);
          for (float x : {-0.55f, 0.55f})
              for (float z : {-0.55f, 0.55f})
                  b.colour(palette::kNavy).at({x, 0.18f, z}, {0, 0, 90}).cylinder(0.18f, 0.15f, 10);
      },
      [](MeshBuilder& b) {
          b.colour(palette::kOffer).at({0, 0.45f, 0}).roundedBox({1.3f, 0.5f, 2.4f}, 0.15f, 1);
          b.colour(rgb(0xBFE3F7)).at({0, 0.85f, 0.1f}).roundedBox({1.1f, 0.4f, 1.1f}, 0.12f, 1);
          for (float x : {-0.65f, 0.65f})
              for (float z : {-0.8f, 0.8f})
                  b.colour(palette::kNavy).at({x, 0.25f, z}, {0, 0, 90}).cylinder(0.25f, 0.2f, 12);
      },
      [](MeshBuilder& b) {
          b.colour(palette::kDanger).at({0, 0.42f, 0}).roundedBox({1.4f, 0.4f, 2.8f}, 0.18f, 1);
          b.colour(rgb(0x2A2A3A)).at({0, 0.72f, 0.3f}).roundedBox({1.2f, 0.3f, 1.0f}, 0.12f, 1);
          b.colour(palette::kGold).at({0, 0.7f, -1.35f}).box({1.2f, 0.12f, 0.1f});
          for (float x : {-0.7f, 0.7f})
              for (float z : {-0.95f, 0.95f})
                  b.colour(palette::kNavy).at({x, 0.25f, z}, {0, 0, 90}).cylinder(0.26f, 0.22f, 12);
      }},
     {{1.1f, 1.6f}, {1.4f, 2.4f}, {1.5f, 2.8f}}},
    {"Pool",
     false,
     {[](MeshBuilder& b) {
          b.colour(palette::kWhite).at({0, 0.25f, 0}).cylinder(0.8f, 0.5f, 16);
          b.colour(palette::kBoost).at({0, 0.48f, 0}).cylinder(0.7f, 0.06f, 16);
      },
      [](MeshBuilder& b) {
          b.colour(palette::kWhite).at({0, 0.15f, 0}).roundedBox({2.4f, 0.3f, 1.8f}, 0.1f, 1);
          b.colour(palette::kBoost).at({0, 0.28f, 0}).box({2.1f, 0.06f, 1.5f});
      },
      [](MeshBuilder& b) {
          b.colour(palette::kWhite).at({0, 0.15f, 0}).roundedBox({2.6f, 0.3f, 2.0f}, 0.1f, 1);
          b.colour(palette::kBoost).at({0, 0.28f, 0}).box({2.3f, 0.06f, 1.7f});
          b.colour(palette::kGold).at({1.1f, 0.9f, 0.9f}).cylinder(0.08f, 1.8f, 8);
          b.colour(palette::kDanger).at({0.7f, 1.0f, 0.9f}, {0, 0, 35}).box({0.35f, 1.6f, 0.1f});
      }},
     {{1.6f, 1.6f}, {2.4f, 1.8f}, {2.6f, 2.0f}}},
    {"Court",
     true,
     {[](MeshBuilder& b) {
          b.colour(rgb(0x4AA85A)).at({0, 0.05f, 0}).box({2.2f, 0.1f, 2.6f});
          b.colour(palette::kWhite)
              .at({0, 0.11f, 0})
              .box({0.06f, 0.02f, 2.4f})
              .at({0, 0.11f, 0})
              .box({2.0f, 0.02f, 0.06f});
          b.colour(palette::kWhite).at({0, 0.4f, 0}).box({2.2f, 0.6f, 0.04f});
          b.colour(rgb(0xE8F060)).at({0.5f, 0.3f, 0.6f}).sphere(0.1f, 8, 6);
      },
      [](MeshBuilder&) {}, [](MeshBuilder&) {}},
     // Only the net stands up: the court is walked onto.
     {{2.2f, 0.1f}, {}, {}}},
};

/// Where each item stands in the yard.
// The first stands where the runner walks in, so that a walk straight ahead pays into it.
constexpr glm::vec3 kItemAt[] = {{0, 0, 6.2f}, {-3, 0, 9.8f}, {3, 0, 9.8f}, {0, 0, 12.2f}};

Object& worldLabelCanvas(Object& parent, const char* name, glm::vec3 at, float unitsPerCanvasUnit, glm::vec2 size) {
    RectTransform& rect = makeUiObject(name, parent, size);
    rect.object().add<Canvas>().setRenderMode(CanvasMode::World);
    rect.transform().setLocalPosition(at);
    rect.transform().setLocalScale(glm::vec3(unitsPerCanvasUnit));
    rect.transform().setLocalEulerAngles({25, 0, 0});
    return rect.object();
}

void item(Object& yard, BuildingFinishBoard& board, int id, const ItemLooks& looks) {
    Object& slot = child(yard, looks.name, kItemAt[id]);
    MeshBuilder pad;
    pad.colour(palette::kGold).at({0, 0.02f, 0}).roundedBox({3.0f, 0.04f, 3.0f}, 0.3f, 1);
    pad.colour(rgb(0xFFF3C4)).at({0, 0.045f, 0}).roundedBox({2.7f, 0.02f, 2.7f}, 0.25f, 1);
    addMesh(slot, "Pad", pad.build());
    Object& holder = child(slot, "Item");
    parts::trigger(holder, "Untagged", {2.6f, 2, 2.6f}, {0, 1, 0});
    auto& it = holder.add<ItemBuildingFinish>();
    it.m_IDItem = id;
    it.m_IsTenis = looks.tenis;
    it.m_StartFill = kFill;
    it.m_EndFill = kEmpty;
    const int levels = looks.tenis ? 1 : 3;
    for (int level = 0; level < levels; ++level) {
        MeshBuilder b;
        looks.levels[level](b);
        Object& model = child(holder, fmt::format("Level{}", level));
        // Each look has its own material, so that its fill is its own.
        auto& renderer = drawOn(model, b.build(), tintMaterial(fmt::format("Item{}_{}_PERCENT", id, level), Color(1)));
        renderer.sharedMaterial()->setFloat(Material::kFill, kEmpty);
        // On the look itself, so that it stands only while that look shows.
        const glm::vec2 body = glm::min(looks.bodies[level], glm::vec2(kBodyReach));
        parts::solid(model, "Untagged", {body.x, kBodyHeight, body.y}, {0, kBodyHeight / 2, 0});
        it.m_ModelsItem.emplace_back(model);
        it.m_Mesh.emplace_back(renderer);
    }
    Object& textCanvas = worldLabelCanvas(holder, "Price", {0, 3.4f, 0}, 0.01f, {300, 80});
    board.m_PriceLabels.emplace_back(textCanvas);
    RectTransform& textRect = makeUiObject("m_CurrStatusText", textCanvas, {300, 80});
    auto& text = textRect.object().add<Text>();
    text.setFontSize(56);
    text.setAlignment(TextAnchor::MiddleCenter);
    text.setOutlineColor(palette::kNavy);
    text.setOutlineWidth(4);
    it.m_CurrStatusText = text;
    // Under the price, and a child of it, so that it hides with the price once the item is complete.
    RectTransform& track = screens::place("Progress", textRect.object(), {240, 26}, {0.5f, 0.5f}, {0, -56});
    screens::shape(track, palette::kNavy, 13).setRaycastTarget(false);
    Image& fill = screens::shape(screens::place("Fill", track.object(), {232, 18}), palette::kGo, 9);
    fill.setRaycastTarget(false);
    fill.setType(Image::Type::Filled);
    fill.setFillMethod(Image::FillMethod::Horizontal);
    fill.setFillAmount(0);
    it.m_ProgressBar = fill;
    // One canvas unit is one unit here, which is how far apart the stars stand.
    Object& stars = worldLabelCanvas(holder, "Stars", {0, 1.0f, 0}, 1, {3, 1});
    for (int i = 0; i < 3; ++i) {
        RectTransform& star = makeUiObject(fmt::format("Star{}", i), stars, {0.8f, 0.8f});
        star.object().add<Image>().setSprite(screens::icon("star"));
        it.m_StarsObj.emplace_back(star);
    }
    Object& sparkle = child(holder, "StarFx", {0, 1.5f, 0});
    ParticleSettings fx;
    fx.burst = 24;
    fx.rate = 0;
    fx.duration = 0.6f;
    fx.speed = 4;
    fx.gravity = 1;
    fx.startColor = palette::kGold;
    fx.endColor = Color(1, 1, 1, 0);
    fx.startSize = 0.3f;
    fx.playOnActivate = false;
    it.m_StarFx = sparkle.add<Particles>(fx);
}

MeshPtr fenceMesh(float length, bool alongZ) {
    MeshBuilder b;
    const glm::vec3 size = alongZ ? glm::vec3(0.16f, 0.9f, length) : glm::vec3(length, 0.9f, 0.16f);
    b.colour(palette::kWhite).at({0, 0.45f, 0}).roundedBox(size, 0.06f, 1);
    b.colour(palette::kCalm).at({0, 0.95f, 0}).roundedBox(size + glm::vec3(0.08f, -0.78f, 0.08f), 0.04f, 1);
    return b.build();
}

void walls(Object& yard, BuildingFinishBoard& board) {
    const float depth = kYardFar - kYardNear;
    const float middle = (kYardNear + kYardFar) / 2;
    struct Side {
        glm::vec3 at;
        float length;
        bool alongZ;
    };
    const Side sides[] = {{{-kYardHalf, 0, middle}, depth, true},
                          {{kYardHalf, 0, middle}, depth, true},
                          {{0, 0, kYardFar}, 2 * kYardHalf, false},
                          {{0, 0, kYardNear}, 2 * kYardHalf, false}};
    Object& border = child(yard, "m_BorderCollider");
    for (const Side& side : sides) {
        // The near fence rises only once the runner is inside.
        addMesh(side.at.z == kYardNear ? border : yard, "Fence", fenceMesh(side.length, side.alongZ), side.at);
        Object& wall = child(border, "Wall", side.at);
        parts::solid(wall, "Untagged", side.alongZ ? glm::vec3(0.2f, 3, side.length) : glm::vec3(side.length, 3, 0.2f),
                     {0, 1.5f, 0});
    }
    board.m_BorderCollider = border;
}

void controls(Object& yard, BuildingFinishBoard& board) {
    auto canvas = Object::create("BoardCanvas", Handle<Object>(yard));
    canvas->add<Canvas>().setSortingOrder(4);
    // A light ring rather than a dark disc, so that the yard shows through where the stick stands; the stick's
    // travel stays what a 300-unit pad gives.
    RectTransform& area = screens::place("JoystickArea", canvas, {360, 360}, {0.5f, 0}, {0, 330});
    RectTransform& pad = screens::place("joystick", area.object(), {260, 260});
    screens::shape(pad, {1, 1, 1, 0.28f}, 130);
    RectTransform& ring = screens::place("Ring", pad.object(), {244, 244});
    screens::shape(ring, {0x1E / 255.0f, 0x28 / 255.0f, 0x50 / 255.0f, 0.22f}, 122).setRaycastTarget(false);
    auto& stick = pad.object().add<Joystick>();
    stick.setRange(kStickTravel);
    RectTransform& knob = screens::place("Knob", pad.object(), {112, 112});
    screens::shape(knob, screens::color::kCalm, 56).setRaycastTarget(false);
    stick.setHandle(knob);
    board.joystick = stick;
    RectTransform& hand = screens::place("m_TutHandle", canvas, {120, 120}, {0.5f, 0}, {70, 260});
    screens::iconImage("Hand", hand.object(), "hand", 110).setRaycastTarget(false);
    screens::label("Hint", hand.object(), "MOVE ONTO THE PADS!", 44, {620, 70}, {-70, 250});
    board.m_TutHandle = hand.object();
    // In a row of its own on the left, below the run's counters and above the items' prices, clear of all of them:
    // beside the notes counter it sat tight against it. The right is kept for the audio ad's icon.
    Button& done = screens::fatButton("DoneClick", canvas, {200, 96}, {0, 1}, {118, -368}, screens::color::kGo,
                                      "arrowright", "DONE");
    done.onClick.subscribe(Owner(board), [&board] { board.DoneClick(); });
}

} // namespace

void buildingBoard(Object& house) {
    // The yard lives in the finish scene's space, under house 5 so that it shows with it.
    Object& yard = child(house, "Board", -house.transform().localPosition());
    // A mown lawn with a paved walk from the gate, so that the pads and what stands on them stand out.
    MeshBuilder floor;
    floor.colour(rgb(0x8FD46A))
        .at({0, 0.01f, (kYardNear + kYardFar) / 2})
        .box({2 * kYardHalf, 0.02f, kYardFar - kYardNear});
    for (float z = kYardNear + 1; z < kYardFar; z += 2)
        floor.colour(rgb(0x7DC75A)).at({0, 0.022f, z}).box({2 * kYardHalf, 0.004f, 1});
    floor.colour(rgb(0xF1DDB0)).at({0, 0.026f, (kYardNear + kYardFar) / 2}).box({1.4f, 0.004f, kYardFar - kYardNear});
    addMesh(yard, "Yard", floor.build()).get<MeshRenderer>()->setCastShadows(false);
    Object& entrance = child(yard, "Entrance", {0, 0, kEntrance});
    parts::trigger(entrance, "Untagged", {kRoadWidth, 3, 0.4f}, {0, 1.5f, 0});
    auto& board = entrance.add<BuildingFinishBoard>();
    walls(yard, board);
    controls(yard, board);
    for (int id = 0; id < 4; ++id) item(yard, board, id, kItems[id]);
}

} // namespace velmora
