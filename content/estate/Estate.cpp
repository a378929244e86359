/*
 * Builds the decorated estate: a world with its own sun, camera and ground, a screen, a
 * controller, and one item for each entry of estate::decorations(). Registration makes a template
 * for each look of each decoration, and the "Building" template later instantiates them by name,
 * so the looks have to be registered before the estate is built. An item gathers its looks, arrow,
 * glow, sparkles and stars in the fields of its Item component. The list order of decorations
 * links everything: it gives the template names, the item ids and the order of the screen's items.
 */
#include "content/estate/Estate.h"

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/estate/EstateHint.h"
#include "content/estate/EstateModels.h"
#include "content/estate/EstateUi.h"
#include "content/screens/ScreenArt.h"
#include "game/screens/estate/BuildingController.h"
#include "game/screens/estate/BuildingScreen.h"
#include "game/screens/estate/CameraHandler.h"
#include "game/screens/estate/Glow.h"
#include "game/screens/estate/Item.h"
#include "platform/animation/TransformTweens.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Particles.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {

/// The models are built about 5 units across; the estate is laid out in tens of units.
constexpr float kModelScale = 8;
// The camera starts at height -4000 + 300 + 310 = -3390 under the root. Anything at the root's own
// height is therefore at least 3390 away, beyond the far plane at 3200. Raising the estate or the
// far plane can bring the level into view.
constexpr float kBelowTheLevel = -4000;
constexpr glm::vec3 kPanStart{50, 300, -415};
constexpr glm::vec3 kCameraStart{2, 310, -420};
// Also used to tilt the star canvases, so that they face the camera squarely.
constexpr glm::vec3 kCameraAngles{30, 0, 0};
constexpr float kCameraFieldOfView = 20;
constexpr float kFarPlane = 3200;
// A model about 5 across comes to about 40 at the scale of 8, so a cube of 42 encloses it with
// little to spare.
constexpr float kHitSize = 42;
constexpr float kArrowHeight = 58;
constexpr float kStarsHeight = 50;
constexpr glm::vec2 kStarPill{236, 84};
/// The stars of an item off the garden's middle lean towards it, by a share of the distance up to a limit, so that
/// those of the items nearest the view's edges stay whole on the screen.
constexpr float kGardenMiddleX = 45;
constexpr float kStarsLean = 0.1f;
constexpr float kStarsMostLean = 13;
// Ten canvas units make one unit of the estate: the star pill of 236 by 84 comes out as 23.6 by
// 8.4.
constexpr float kWorldCanvasScale = 0.1f;

// The one place where a look's name is put together. Registration and instantiation both go
// through it, so they cannot drift apart. Levels run from 0 to 2, and the index has to be within
// decorations().
std::string lookTemplate(std::size_t index, int level) {
    return fmt::format("Estate/{}{}", estate::decorations()[index].name, level);
}

MeshPtr arrowMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.colour(palette::kWhite).at({0, 4, 0}).roundedBox({3, 6, 3}, 0.6f, 1);
        // Turned half over about x, so the cone points down at the item. It keeps the white set
        // for the shaft; white leaves the material's colour unchanged, so the arrow shows exactly
        // the colour of the shared material.
        b.at({0, 0, 0}, {180, 0, 0}).cone(4, 0, 4, 8);
        return b.build();
    }();
    return mesh;
}

// The size is in canvas units, while the position is in units of the parent, since the scale
// applies to the canvas and not to its own offset.
Handle<Object> worldCanvas(const char* name, Object& parent, glm::vec2 size, glm::vec3 at, glm::vec3 euler) {
    RectTransform& rect = makeUiObject(name, parent, size);
    rect.object().add<Canvas>().setRenderMode(CanvasMode::World);
    rect.transform().setLocalPosition(at);
    rect.transform().setLocalEulerAngles(euler);
    rect.transform().setLocalScale(glm::vec3(kWorldCanvasScale));
    return rect.object();
}

void buildStars(Item& item, Object& holder, float itemX) {
    // The canvas carries the world scale; the stars inside it grow and shrink between 0 and 1.
    // Narrow enough that an item near the view's edge, or the tutorial's close-up, keeps its stars whole and clear
    // of the back button.
    const float lean = std::clamp((kGardenMiddleX - itemX) * kStarsLean, -kStarsMostLean, kStarsMostLean);
    Handle<Object> canvas = worldCanvas("StarCanvas", holder, kStarPill, {lean, kStarsHeight, 0}, kCameraAngles);
    Handle<Object> stars = screens::stretched("CanvasStar", canvas).object();
    RectTransform& pill = screens::place("Pill", stars, kStarPill);
    screens::shape(pill, screens::color::kPill, kStarPill.y / 2);
    // The first star starts lit and the other two unlit, matching the level 0 look shown at first.
    // They are 74 apart and 70 wide, so the row spans -109 to 109 and fits the pill's half width
    // of 118.
    for (int i = 0; i < 3; ++i) {
        Image& star = screens::iconImage(fmt::format("Star{}", i), stars, i == 0 ? "star" : "staroff", 70,
                                         {-74 + 74.0f * static_cast<float>(i), 0});
        item.imageStar[static_cast<std::size_t>(i)] = star;
    }
    item.CanvasStar = stars;
}

void buildGlow(Object& holder) {
    auto glowObject = Object::create("Glow", holder);
    auto& glow = glowObject->add<Glow>();
    // Turned 90 degrees to lie flat, and lifted by 1 so that it does not flicker against the
    // ground. The 600 canvas units make a ring 60 across.
    Handle<Object> canvas = worldCanvas("GlowCanvas", *glowObject, {600, 600}, {0, 1, 0}, {90, 0, 0});
    Handle<Object> ring = screens::stretched("Glowing", canvas).object();
    RectTransform& picture = screens::stretched("GlowImage", ring);
    auto& image = picture.object().add<Image>();
    image.setSprite(screens::icon("ring"));
    image.setColor(palette::kGold);
    glow.Glowing = ring;
    glow.GlowImage = image;
}

// Stays silent when the item appears and has to be started from outside. As it loops, it then
// keeps emitting until it is stopped. The end colour has no opacity, so the sparks fade as they
// shrink.
Handle<Particles> buildSparkles(Object& holder) {
    ParticleSettings s;
    s.looping = true;
    s.playOnActivate = false;
    s.burst = 24;
    s.rate = 30;
    s.lifetime = 1.2f;
    s.speed = 26;
    s.spreadDegrees = 55;
    s.gravity = 18;
    s.startSize = 4.5f;
    s.endSize = 1.2f;
    s.startColor = palette::kGold;
    s.endColor = Color(1, 1, 1, 0);
    auto fx = Object::create("FXUpgrade", holder);
    fx->transform().setLocalPosition({0, 8, 0});
    return fx->add<Particles>(s);
}

Item& buildItem(BuildingScreen& screen, Object& items, std::size_t index, Handle<Camera> camera,
                const MaterialPtr& arrowMaterial) {
    const estate::Decoration& spot = estate::decorations()[index];
    auto holder = Object::create(std::string(spot.name), items);
    holder->transform().setLocalPosition({spot.x, 0, spot.z});
    auto& item = holder->add<Item>();
    // Ids count from 1, while the list of decorations and the screen's items count from 0.
    item.id = static_cast<int>(index) + 1;

    auto hit = Object::create("Hit", holder);
    hit->setTag("Deco");
    // Raised by half its size so that the cube stands on the ground, from 0 to 42, instead of
    // reaching below it.
    hit->transform().setLocalPosition({0, kHitSize / 2, 0});
    hit->add<BoxCollider>().setSize(glm::vec3(kHitSize));

    // Holds one copy of each of the three looks, kept ready in ItemLevel. The parent is switched
    // off, so none of them is drawn from here, although each look stays active itself.
    auto looks = Object::create("Looks", holder);
    for (int level = 0; level < 3; ++level) {
        Handle<Object> look = Templates::instantiate(lookTemplate(index, level), looks);
        look->transform().setLocalScale(glm::vec3(kModelScale));
        look->transform().setLocalEulerAngles({0, spot.yaw, 0});
        item.ItemLevel[static_cast<std::size_t>(level)] = look;
    }
    looks->setActive(false);
    auto root = Object::create("RootItem", holder);
    item.RootItem = root;
    // A separate copy of the first look, under a parent that is active, so the item is visible
    // from the start. It gets the same scale and yaw as the hidden copies, so that a change of
    // look does not shift or resize it.
    Handle<Object> shown = Templates::instantiate(lookTemplate(index, 0), root);
    shown->transform().setLocalScale(glm::vec3(kModelScale));
    shown->transform().setLocalEulerAngles({0, spot.yaw, 0});

    auto arrow = Object::create("m_Arrow", holder);
    arrow->transform().setLocalPosition({0, kArrowHeight, 0});
    drawOn(*arrow, arrowMesh(), arrowMaterial);
    // Bobs between 58 and 64 without end; Yoyo plays every second pass backwards, so there is no
    // jump at the turn.
    tweenLocalMove(*arrow, {0, kArrowHeight + 6, 0}, 0.6f).setLoops(Tween::kForever, LoopType::Yoyo);
    item.m_Arrow = arrow;

    buildGlow(*holder);
    item.FXUpgrade.emplace_back(buildSparkles(*holder));
    buildStars(item, *holder, spot.x);
    estate::buildUpgradeCanvas(screen, item, camera, hit);
    return item;
}

void buildBuilding(Object& root) {
    // The estate lies far below the level, which stays where it is while the menu is away: the camera looks down
    // and away from it.
    auto world = Object::create("Estate", root);
    world->transform().setLocalPosition({0, kBelowTheLevel, 0});
    auto sunObject = Object::create("EstateSun", world);
    sunObject->transform().setLocalEulerAngles({48, -35, 0});
    auto& sun = sunObject->add<Light>();
    sun.setColor(rgb(0xFFF1D6));
    sun.setShadows(true);

    auto screenObject = Object::create("BuildingScreen", root);
    auto& screen = screenObject->add<BuildingScreen>();
    estate::buildEstateUi(screen);

    auto pan = Object::create("CameraPan", world);
    pan->transform().setLocalPosition(kPanStart);
    auto cameraObject = Object::create("CameraBuilding", pan);
    // The offsets of the two objects add up to a height of 610 above the ground. Looking down by
    // 30 degrees, the middle of the view meets the ground 610 / sin 30 = 1220 away, well within
    // the far plane.
    cameraObject->transform().setLocalPosition(kCameraStart);
    cameraObject->transform().setLocalEulerAngles(kCameraAngles);
    cameraObject->setTag("MainCamera");
    auto& camera = cameraObject->add<Camera>();
    camera.setFieldOfView(kCameraFieldOfView);
    camera.setClipPlanes(2, kFarPlane);
    camera.setDepth(1);
    auto& handler = cameraObject->add<CameraHandler>();
    handler.ContainCamera = pan;
    handler.cam = camera;

    auto ground = Object::create("Ground", world);
    drawOn(*ground, estate::groundMesh());
    ground->add<BoxCollider>().setSize({940, 4, 1520});
    // Half its height below zero, so the top is at y = 0, where the items stand. It covers x -420
    // to 520 and z -420 to 1100.
    ground->get<BoxCollider>()->setCenter({50, -2, 340});

    auto controllerObject = Object::create("BuildingController", root);
    auto& controller = controllerObject->add<BuildingController>();
    controller.CameraBuilding = camera;
    // Has to be set before the items are built, because their arrows take this material. They all
    // share it, so recolouring it through the controller changes every arrow at once.
    controller.mat = tintMaterial("EstateArrow", palette::kGold);

    auto items = Object::create("Items", world);
    // Appends in the order of decorations(), so screen.items[i] is the item with id i + 1.
    for (std::size_t i = 0; i < estate::decorations().size(); ++i)
        screen.items.emplace_back(&buildItem(screen, *items, i, camera, controller.mat));
}

} // namespace

void registerEstate() {
    estate::registerEstateClouds();
    estate::registerEstateHint();
    // Index and level are captured by value, because the builders run later, when the loop
    // variables are gone.
    for (std::size_t i = 0; i < estate::decorations().size(); ++i)
        for (int level = 0; level < 3; ++level)
            Templates::add(lookTemplate(i, level),
                           [i, level](Object& look) { drawOn(look, estate::decorationMesh(i, level)); });
    Templates::add("Building", buildBuilding);
}

} // namespace velmora
