// Draws a stretch of road in the city with a runner, money, harm, a boost pad and scenery, to judge the renderer's
// look. `render-demo FILE.png` draws offscreen at 540 x 960; `render-demo --window` shows it until closed.

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/desktop/GlesRenderer.h"
#include "platform/desktop/SdlImages.h"
#include "platform/desktop/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace korvel;

namespace {

// Builds one fixed scene out of meshes made in code and runs it through the engine, either until
// the window closes or for twelve frames before a capture is saved as a PNG. The deck's top lies
// at height 0 and the road runs along z from -20 to 140; the other objects are placed by those
// figures. Nothing in the layout is random, so pictures taken before and after a change to the
// renderer can be compared.
constexpr float kRoadWidth = 6;
constexpr float kRoadLength = 160;

// Returns the handle so that a caller can go on to change the object, as the flat pieces do to
// stop casting shadows.
Handle<Object> place(const char* name, MeshPtr mesh, MaterialPtr material, glm::vec3 at,
                     glm::vec3 turn = glm::vec3(0)) {
    auto object = Object::create(name);
    object->transform().setPosition(at);
    object->transform().setEulerAngles(turn);
    object->add<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// Each piece is a single mesh already laid out in world coordinates, which is why all of them are
// placed at the origin.
void buildRoad(const MaterialPtr& plain) {
    MeshBuilder deck;
    deck.colour(rgb(0x596377)).at({0, -0.6f, kRoadLength / 2 - 20}).roundedBox({kRoadWidth, 1.2f, kRoadLength}, 0.1f);
    // Reaches from -3.3, the top of the ground, to -1.1, which is 0.1 inside the deck above it, so
    // no gap shows between them.
    deck.colour(rgb(0x8E8A84)).at({0, -2.2f, kRoadLength / 2 - 20}).box({kRoadWidth - 0.8f, 2.2f, kRoadLength});
    place("Causeway", deck.build(), plain, {0, 0, 0})->get<MeshRenderer>()->setCastShadows(false);

    MeshBuilder kerb;
    // 40 pieces, one every 4 units, make up the 160 of kRoadLength; change them together. Piece 0
    // is centred at -18 and is 3.9 long, which leaves a gap of 0.1 before the next.
    for (int i = 0; i < 40; ++i) {
        kerb.colour(i % 2 ? rgb(0xFFFFFF) : rgb(0xF0484E));
        for (float side : {-1.0f, 1.0f})
            kerb.at({side * (kRoadWidth / 2 - 0.2f), 0.12f, -20 + i * 4.0f + 2}).roundedBox({0.4f, 0.25f, 3.9f}, 0.08f);
    }
    place("Kerbs", kerb.build(), plain, {0, 0, 0});

    MeshBuilder marks;
    // The marks are 0.02 thick and centred at 0.01, so they stand on the deck and their upper face
    // does not coincide with it.
    marks.colour(rgb(0xF4F1E6));
    for (int i = 0; i < 40; ++i)
        for (float lane : {-1.0f, 1.0f}) marks.at({lane * 1.0f, 0.01f, -20 + i * 4.0f}).box({0.14f, 0.02f, 1.8f});
    place("Markings", marks.build(), plain, {0, 0, 0})->get<MeshRenderer>()->setCastShadows(false);

    MeshBuilder ground;
    ground.colour(rgb(0x78C46A)).at({0, -3.4f, 60}).box({400, 0.2f, 400});
    place("Ground", ground.build(), plain, {0, 0, 0})->get<MeshRenderer>()->setCastShadows(false);
}

// The base is at height 0 and the windows are on the -z side only, so whoever places a building
// must turn that side to the road.
MeshPtr buildingMesh(Color wall, Color trim, float height) {
    MeshBuilder b;
    b.colour(wall).at({0, height / 2, 0}).roundedBox({4, height, 4}, 0.25f, 2);
    b.colour(trim).at({0, height + 0.15f, 0}).roundedBox({4.3f, 0.3f, 4.3f}, 0.1f);
    b.colour(rgb(0xBFE3F7));
    // A height of 5 gives rows at 1.5 and 3.1; the next, at 4.7, would pass the limit of 4.2 and
    // come too close to the trim.
    for (float y = 1.5f; y < height - 0.8f; y += 1.6f)
        for (float x : {-1.1f, 0.0f, 1.1f}) b.at({x, y, -2.01f}).box({0.7f, 0.9f, 0.05f});
    return b.build();
}

MeshPtr treeMesh() {
    MeshBuilder b;
    b.colour(rgb(0x8A5A36)).at({0, 0.6f, 0}).cylinder(0.18f, 1.2f, 6);
    b.colour(rgb(0x3FA34D)).at({0, 1.9f, 0}).cone(1.1f, 0, 1.8f, 7);
    b.colour(rgb(0x4DB85A)).at({0, 2.9f, 0}).cone(0.8f, 0, 1.4f, 7);
    return b.build();
}

MeshPtr runnerMesh() {
    MeshBuilder b;
    b.colour(rgb(0x2E6FD8)).at({0, 0.45f, 0}).capsule(0.17f, 0.9f, 8);               // legs
    b.colour(rgb(0xFF8A2B)).at({0, 1.05f, 0}).roundedBox({0.5f, 0.55f, 0.3f}, 0.1f); // shirt
    b.colour(rgb(0xF2C39B)).at({0, 1.52f, 0}).sphere(0.2f, 10, 7);                   // head
    // As large as the head but 0.1 higher and slightly back, so it covers the crown and leaves the
    // face free towards +z.
    b.colour(rgb(0x3B2A20)).at({0, 1.62f, -0.03f}).sphere(0.2f, 10, 5);              // hair
    for (float side : {-1.0f, 1.0f}) b.colour(rgb(0xF2C39B)).at({side * 0.33f, 1.0f, 0}).capsule(0.07f, 0.55f, 6);
    return b.build();
}

MeshPtr moneyMesh() {
    MeshBuilder b;
    b.colour(rgb(0x3ECF5E)).roundedBox({0.8f, 0.12f, 0.45f}, 0.04f);
    // The band is 0.02 larger than the note in height and depth, so it shows on the surface
    // instead of coinciding with it.
    b.colour(rgb(0xFFF8EC)).box({0.16f, 0.14f, 0.47f});
    return b.build();
}

MeshPtr spikesMesh() {
    MeshBuilder b;
    b.colour(rgb(0xF0484E)).at({0, 0.35f, 0}).roundedBox({1.8f, 0.7f, 0.6f}, 0.12f);
    b.colour(rgb(0x2A2A36));
    // The limit is a little over 0.6 because repeated adding of 0.4f may not land on it exactly;
    // the fourth spike would otherwise depend on rounding.
    for (float x = -0.6f; x <= 0.61f; x += 0.4f) b.at({x, 0.95f, 0}).cone(0.16f, 0, 0.5f, 6);
    return b.build();
}

MeshPtr padMesh() {
    MeshBuilder b;
    b.colour(rgb(0x2CC7E8)).at({0, 0.05f, 0}).roundedBox({1.8f, 0.1f, 2.4f}, 0.05f);
    // Drawn upright in x and y with its tip towards +y; the turn of 90 degrees about x below lays
    // it flat, pointing along the road.
    const glm::vec2 chevron[] = {{-0.6f, -0.2f}, {0, 0.3f}, {0.6f, -0.2f}, {0.6f, 0.1f}, {0, 0.6f}, {-0.6f, 0.1f}};
    b.colour(rgb(0xFFFFFF));
    for (float z : {-0.6f, 0.3f}) b.at({0, 0.12f, z}, {90, 0, 0}).extrusion(chevron, 0.04f);
    return b.build();
}

void buildScene() {
    RenderSettings::setSky({rgb(0x4FA8F0), rgb(0xD6EEF8), rgb(0xB8D6E4)});
    // The same colour as the second one of the sky, so that distant things fade into the
    // background; keep the two equal.
    RenderSettings::setFogColor(rgb(0xD6EEF8));
    RenderSettings::setFogStartDistance(30);
    // Nearer than the end of the road, which is over 140 units from the camera, so the fog hides
    // where it stops.
    RenderSettings::setFogEndDistance(105);
    RenderSettings::setAmbientSkyColor(rgb(0xC4DDF4));
    RenderSettings::setAmbientEquatorColor(rgb(0xA8B8C8));
    RenderSettings::setAmbientGroundColor(rgb(0x80786C));

    auto sun = Object::create("Sun");
    sun->transform().setEulerAngles({45, 30, 0});
    sun->add<Light>().setColor(rgb(0xFFEBC8));

    // One material is enough for everything, since the colours are given to the mesh builder.
    const MaterialPtr plain = Material::make("Plain");
    buildRoad(plain);

    const Color walls[] = {rgb(0xF6B26B), rgb(0x8FC1E8), rgb(0xF28C8C), rgb(0xB7A3E0), rgb(0xF7D774)};
    for (int i = 0; i < 14; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // Heights run from 5 to 13.8 in steps of 2.2. For i = 1 the left side gets 7 % 5 = 2,
            // so 9.4, and the right side 10 % 5 = 0, so 5.
            const float height = 5 + static_cast<float>((i * 7 + (side > 0 ? 3 : 0)) % 5) * 2.2f;
            place("Building", buildingMesh(walls[(i + (side > 0 ? 2 : 0)) % 5], rgb(0xFFF8EC), height), plain,
                  {side * 10.5f, -3.3f, -8 + i * 9.0f}, {0, side > 0 ? 90.0f : -90.0f, 0});
        }
    // Built once and used for every tree, unlike the buildings, whose meshes differ in height and
    // colour.
    const MeshPtr tree = treeMesh();
    for (int i = 0; i < 20; ++i)
        for (float side : {-1.0f, 1.0f})
            place("Tree", tree, plain, {side * (6.2f + static_cast<float>(i % 3) * 0.6f), -3.3f, -10 + i * 6.5f});

    place("Runner", runnerMesh(), plain, {0, 0, 0});
    const MeshPtr money = moneyMesh();
    for (int i = 0; i < 6; ++i)
        place("Money", money, plain, {1.0f, 0.7f, 5 + i * 1.6f}, {0, static_cast<float>(i) * 30.0f, 0});
    place("Spikes", spikesMesh(), plain, {-1.0f, 0, 13});
    place("Boost", padMesh(), plain, {-1.0f, 0, 6})->get<MeshRenderer>()->setCastShadows(false);

    // Sits just above the first piece of money.
    auto sparkle = Object::create("Sparkle");
    sparkle->transform().setPosition({1.0f, 0.8f, 5});
    ParticleSettings burst;
    burst.burst = 24;
    burst.lifetime = 1.2f;
    burst.speed = 2.5f;
    burst.spreadDegrees = 60;
    sparkle->add<Particles>(burst);

    auto camera = Object::create("Main Camera");
    camera->setTag("MainCamera");
    // Right of the road and behind the runner, turned left and down. The line of sight crosses the
    // middle of the road about 7.9 units ahead (3.2 / tan 22°), near z = 0.4 and 1.4 high, which
    // is the runner's head.
    camera->transform().setPosition({3.2f, 4.7f, -7.5f});
    camera->transform().setEulerAngles({21, -22, 0});
    camera->add<Camera>().setFieldOfView(60);
}

} // namespace

int main(int argc, char** argv) {
    const bool windowed = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    const std::string out = argc > 1 && !windowed ? argv[1] : "render-demo.png";
    std::string error;
    auto window = Window::open({.title = "render-demo", .offscreen = !windowed, .swapInterval = 1}, error);
    if (!window) {
        Log::error(error);
        return 1;
    }
    // Installed by address, so it is declared before the engine and the renderer and outlives
    // both.
    SdlImageDecoder decoder;
    ImageDecoder::install(&decoder);
    RealClock clock;
    Engine engine(clock, 1);
    GlesRenderer renderer(*window);
    engine.addSystem(*window);
    engine.addSystem(renderer);
    // An optional second argument, which also works after --window; text that is not a number
    // counts as 0.
    if (argc > 2) QualitySettings::setAntiAliasing(std::atoi(argv[2]));
    buildScene();
    if (windowed) {
        while (!engine.quitRequested()) engine.frame();
        return 0;
    }
    for (int i = 0; i < 12; ++i) engine.frame(); // lets the sparkle spread out
    // A stand-in for the HUD, to see the overlay over the world.
    renderer.overlay().addRect({24, 1160, 672, 88}, rgb(0x1E2850));
    // Inset by 12 on the left, top and bottom of the panel. The panel reaches down to 1248, so
    // these coordinates are not pixels of the 540 x 960 picture.
    renderer.overlay().addRect({36, 1172, 420, 64}, rgb(0x3ECF5E));
    const PixelImage shot = renderer.capture(540, 960);
    if (!savePng(shot, out, error)) {
        Log::error("Cannot write {}: {}", out, error);
        return 1;
    }
    Log::info("Wrote {}", out);
    return 0;
}
