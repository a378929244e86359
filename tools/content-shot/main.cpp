// Draws the game's art offscreen into PNG files, to judge it: a stretch of road in an environment with figures in
// their outfits. `content-shot OUT_DIR` writes one picture per environment and one per status of each sex.

#include "content/Content.h"
#include "content/figure/Figures.h"
#include "content/scene/RunLooks.h"
#include "content/screens/ScreenArt.h"
#include "content/world/Environments.h"
#include "game/run/finish/FinishCube.h"
#include "game/run/finish/SuperFinish.h"
#include "game/run/track/RoadDressing.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Animators.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/desktop/GlesRenderer.h"
#include "platform/desktop/SdlImages.h"
#include "platform/desktop/SdlTextRasterizer.h"
#include "platform/desktop/Window.h"
#include "platform/io/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiOverlay.h"
#include "platform/ui/UiSystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <string>
#include <string_view>
#include <vector>

using namespace korvel;
using namespace velmora;

namespace {

struct Stage {
    Handle<Object> sun;
    Handle<Object> camera;
    Handle<Object> world;
};

Stage buildStage(int environment) {
    Stage stage;
    stage.world = Object::create("World");
    stage.sun = Object::create("Sun");
    stage.sun->add<Light>();
    applyEnvironmentLook(environment, stage.sun.tryGet());
    buildEnvironment(*stage.world, environment);
    for (int i = -2; i < 16; ++i) {
        auto piece = Templates::instantiate("Ground", stage.world);
        piece->transform().setPosition({0, 0, static_cast<float>(i) * 10 + 5});
        piece->get<RoadDressing>()->wear(environment);
    }
    stage.camera = Object::create("Main Camera");
    stage.camera->setTag("MainCamera");
    stage.camera->add<Camera>().setFieldOfView(60);
    return stage;
}

void aimFromBehind(Object& camera, glm::vec3 target) {
    camera.transform().setPosition(target + glm::vec3(4.5f, 4.7f, -7.5f));
    camera.transform().setEulerAngles({20, -25, 0});
}

std::vector<Handle<Object>>& made() {
    static std::vector<Handle<Object>> objects;
    return objects;
}

Handle<Object> figure(bool man, int skin, int status, glm::vec3 at, float yaw, const char* state) {
    auto f = Templates::instantiate(skinTemplate(man, skin));
    f->transform().setPosition(at);
    f->transform().setEulerAngles({0, yaw, 0});
    for (int i = 0; i < 5; ++i)
        if (auto group = f->findChild(outfitGroup(i))) group->setActive(i == status);
    if (auto* animator = f->get<Animator>()) {
        animator->setBool("IsRun", std::string_view(state) == "Run");
        animator->play(state);
    }
    made().push_back(f);
    return f;
}

// Builds a level from its compiled map, as the level builder places records: world pose, then scale.
void buildLevel(Object& world, const std::string& file) {
    std::ifstream in(file);
    const auto map = nlohmann::ordered_json::parse(in);
    for (const char* list : {"m_ListObjects", "m_ListDoor", "m_ListTrollItem"})
        for (const auto& text : map[list]) {
            const auto r = nlohmann::ordered_json::parse(text.get<std::string>());
            std::string name = r["nameObject"];
            name = name.substr(0, name.find(' '));
            if (!Templates::has(name)) {
                Log::error("no template {}", name);
                continue;
            }
            auto object = Templates::instantiate(name, world);
            object->transform().setPosition({r["posX"], r["posY"], r["posZ"]});
            object->transform().setEulerAngles({r["rotX"], r["rotY"], r["rotZ"]});
            object->transform().setLocalScale({r["scaX"], r["scaY"], r["scaZ"]});
        }
}

bool shoot(Engine& engine, GlesRenderer& renderer, const std::string& file, int frames = 20) {
    for (int i = 0; i < frames; ++i) engine.frame();
    std::string error;
    if (!savePng(renderer.capture(540, 960), file, error)) {
        Log::error("Cannot write {}: {}", file, error);
        return false;
    }
    Log::info("Wrote {}", file);
    return true;
}

void clear() {
    for (const char* name : {"World", "Sun", "Main Camera"})
        while (auto found = Object::find(name)) Object::destroy(found);
    for (auto& object : made()) Object::destroy(object);
    made().clear();
}

/// What every picture needs: the engine that runs the frames, the renderer that captures them, the folder that they
/// go into, and the words after the mode.
struct Shoot {
    Engine& engine;
    GlesRenderer& renderer;
    std::string out;
    std::vector<std::string> args;

    [[nodiscard]] int number(std::size_t index, int fallback) const {
        return index < args.size() ? std::atoi(args[index].c_str()) : fallback;
    }
    bool operator()(const std::string& name, int frames = 20) const {
        return shoot(engine, renderer, fmt::format("{}/{}.png", out, name), frames);
    }
};

// The scene on top of a landing cube, as the landing leaves it: house N, the partner and the crowd.
bool shootFinish(const Shoot& shot) {
    const int cube = shot.number(0, 8);
    Stage stage = buildStage(0);
    auto finish = Templates::instantiate("SUPERFINISH", stage.world);
    finish->transform().setPosition({0, 0, 150});
    auto* scene = finish->get<SuperFinish>();
    for (auto* each : finish->getAllInChildren<FinishCube>()) each->SetID();
    for (std::size_t i = static_cast<std::size_t>(cube) + 1; i < scene->listCubeFinish.size(); ++i)
        scene->listCubeFinish[i]->setActive(false); // the cubes past the landing sink away
    for (auto& left : scene->m_ListHouseLeft) left->setActive(false);
    bool ok = true;
    for (int house = 0; house <= 5; ++house) {
        const glm::vec3 top = scene->listCubeFinish[static_cast<std::size_t>(cube)]->transform().position();
        scene->m_FinishScenes->transform().setPosition(top);
        for (std::size_t i = 0; i < scene->m_ListHouse.size(); ++i)
            scene->m_ListHouse[i]->setActive(static_cast<int>(i) == house);
        auto runner = figure(true, 0, std::min(house, 4), top + glm::vec3(0, 0, 1), 0, "Idle");
        stage.camera->transform().setPosition(top + glm::vec3(4.5f - 1.1f, 4.7f, -7.5f));
        stage.camera->transform().setEulerAngles({20, -25, 0});
        ok &= shot(fmt::format("finish-house{}", house));
        Object::destroy(runner);
    }
    return ok;
}

// The runner let go as a ragdoll on the road, a moment after and when it has settled.
bool shootDeath(const Shoot& shot) {
    Stage stage = buildStage(0);
    auto runner = figure(false, 1, 2, {0, 0.02f, 4}, 0, "Run");
    for (int i = 0; i < 3; ++i) shot.engine.frame();
    runner->get<Ragdoll>()->setAnimated(false);
    runner->get<Animator>()->setEnabled(false);
    if (auto* chest = runner->findChild("Armature/Hips/Spine")->get<Rigidbody>())
        chest->addForce({0.5f, 1.5f, -3.0f}, ForceMode::VelocityChange);
    aimFromBehind(*stage.camera, {0, 0, 2});
    bool ok = shot("death-falling", 12);
    ok &= shot("death-settled", 150);
    return ok;
}

// Thrown up and back as by a crate, turning as it goes.
void throwAsByACrate(Object& runner) {
    runner.get<Ragdoll>()->setAnimated(false);
    runner.get<Animator>()->setEnabled(false);
    for (auto* body : runner.getAllInChildren<Rigidbody>())
        body->addForce({1.0f, 5.5f, -1.5f}, ForceMode::VelocityChange);
    if (auto* head = runner.findChild("Armature/Hips/Spine/Head")->get<Rigidbody>())
        head->addForce({1.0f, 0.8f, -2.2f}, ForceMode::VelocityChange);
    if (auto* hips = runner.findChild("Armature/Hips")->get<Rigidbody>())
        hips->addForce({-0.3f, 0.8f, 1.2f}, ForceMode::VelocityChange);
}

// A card of widgets as the lose screen draws them, drawn by the real UI.
Handle<Object> loseCard() {
    auto canvas = Object::create("Canvas");
    canvas->add<Canvas>();
    RectTransform& board = screens::card("Card", canvas, {600, 360}, {0, -330});
    const Handle<Object> inside = board.object();
    Text& title = screens::label("Title", inside, "OUCH!", 80, {540, 100}, {0, 110});
    title.setColor(screens::color::kDanger);
    title.setOutlineWidth(5);
    screens::label("Level", inside, "LEVEL 2", 44, {520, 60}, {0, 36}, screens::Ink::OnCard);
    Button& watch = screens::fatButton("Watch", inside, {300, 112}, {0.5f, 0.5f}, {-130, -90}, screens::color::kOffer,
                                       "play", "GO ON");
    screens::videoBadge(watch.object());
    screens::fatButton("Again", inside, {190, 112}, {0.5f, 0.5f}, {165, -90}, screens::color::kCalm, "close", "");
    return canvas;
}

// Everything at once: the lit, shadowed, fogged road, a runner thrown up as a ragdoll, a burst of money and a card
// of widgets drawn by the real UI over it.
bool shootShowcase(const Shoot& shot) {
    SdlTextRasterizer fonts;
    UiSystem ui(&fonts);
    UiOverlay overlay(ui, shot.renderer);
    shot.engine.addSystem(ui);
    shot.engine.addSystem(overlay);
    ui.setScreen({540, 960});
    Stage stage = buildStage(0);
    auto runner = figure(true, 1, 3, {0, 0.02f, 6}, 0, "Run");
    for (int i = 0; i < 20; ++i) shot.engine.frame(); // the first frames build the programs and take long
    throwAsByACrate(*runner);
    auto burst = Templates::instantiate("NewMoneyFx", stage.world);
    burst->transform().setPosition({0.3f, 1.4f, 5.8f});
    for (auto* effect : burst->getAllInChildren<Particles>()) {
        effect->clear(); // it burst where it was made, before it was moved
        effect->play();
    }
    made().push_back(burst);
    aimFromBehind(*stage.camera, {0, 0.8f, 3});
    auto canvas = loseCard();
    const bool ok = shot("showcase", shot.number(0, 8));
    Object::destroy(canvas);
    shot.engine.removeSystem(overlay);
    shot.engine.removeSystem(ui);
    return ok;
}

// The stack of notes on the back, laid out as the runner lays them, from behind and from the side.
bool shootNotes(const Shoot& shot) {
    const int count = shot.number(0, 60);
    Stage stage = buildStage(0);
    auto runner = figure(true, 0, 3, {0, 0, 0}, 0, "Run");
    auto anchor = Object::create("BoxMoney", runner);
    anchor->transform().setLocalPosition(kNoteAnchor);
    anchor->transform().setLocalEulerAngles(kNoteAnchorAngles);
    for (int n = 0; n < count; ++n) {
        auto note = Templates::instantiate("MoneyOnHand");
        note->transform().setRotation(
            korvel::euler::toQuat({0, 80.0f + static_cast<float>(n * 7 % 20), static_cast<float>(n % 9) - 5}));
        note->setParent(anchor, true);
        note->transform().setLocalPosition(
            {-0.19f - 0.06f * static_cast<float>(n / 5), 0, -0.98f + 0.2f * static_cast<float>(n % 5)});
    }
    aimFromBehind(*stage.camera, {0, 0, 0});
    bool ok = shot("notes-behind");
    stage.camera->transform().setPosition({4.5f, 2.2f, -1.0f});
    stage.camera->transform().setEulerAngles({10, -80, 0});
    ok &= shot("notes-side");
    return ok;
}

// Views along a level's map: each view is the runner's x, z and yaw, and a lift above the road.
bool shootLevel(const Shoot& shot) {
    const std::string level = shot.args.empty() ? "1" : shot.args[0];
    Stage stage = buildStage(shot.number(1, 0));
    for (auto& piece : stage.world->children())
        if (piece->name() == "Ground") Object::destroy(piece);
    buildLevel(*stage.world, fmt::format("{}/../assets/Map/Map {}.json", Assets::programFolder().string(), level));
    for (auto* cube : stage.world->getAllInChildren<FinishCube>()) cube->SetID();
    bool ok = true;
    for (std::size_t view = 2; view < shot.args.size(); ++view) {
        float x = 0, z = 0, yaw = 0, lift = 0;
        std::sscanf(shot.args[view].c_str(), "%f,%f,%f,%f", &x, &z, &yaw, &lift);
        auto runner = figure(true, 0, 2, {x, lift, z}, yaw, "Run");
        const float r = glm::radians(yaw);
        const glm::vec3 fwd{std::sin(r), 0, std::cos(r)};
        const glm::vec3 right{fwd.z, 0, -fwd.x};
        stage.camera->transform().setPosition(glm::vec3(x, lift, z) + right * 4.5f + glm::vec3(0, 4.7f, 0) -
                                              fwd * 7.5f);
        stage.camera->transform().setEulerAngles({20, yaw - 25, 0});
        ok &= shot(fmt::format("level{}-{}", level, view - 2));
        Object::destroy(runner);
    }
    return ok;
}

// One picture per environment and one per status of each sex; `only` keeps one environment, "env" or "status".
bool shootLooks(const Shoot& shot, const std::string& only) {
    bool ok = true;
    for (int env = 0; env < kEnvironmentCount; ++env) {
        const std::string name(environmentLooks()[static_cast<std::size_t>(env)].name);
        if (!only.empty() && only != name && only != "env") continue;
        Stage stage = buildStage(env);
        figure(true, 0, 2, {0, 0, 0}, 0, "Run");
        aimFromBehind(*stage.camera, {0, 0, 0});
        ok &= shot("env-" + name);
        clear();
        shot.engine.frame();
    }
    for (bool man : {true, false})
        for (int status = 0; status < 5; ++status) {
            if (!only.empty() && only != "status") continue;
            Stage stage = buildStage(0);
            // From behind as in the run, with a second figure facing the camera for the face.
            figure(man, status % 4, status, {0, 0, 0}, 0, "Run");
            figure(man, status % 4, status, {1.6f, 0, 1.2f}, 200, "Idle");
            stage.camera->transform().setPosition({1.2f, 2.0f, -3.6f});
            stage.camera->transform().setEulerAngles({14, -8, 0});
            ok &= shot(fmt::format("status-{}-{}", man ? "man" : "woman", status));
            clear();
            shot.engine.frame();
        }
    return ok;
}

} // namespace

constexpr const char* kUsage = R"(usage: content-shot [OUT_DIR [WHAT [ARGS...]]]
  (nothing)              one picture per environment and one per status of each sex
  finish [CUBE]          the finish scene on top of landing cube CUBE (8)
  death                  the runner let go as a ragdoll, then settled
  showcase [FRAMES]      the lit road, a runner thrown as a ragdoll, money and a card, FRAMES (8) after the throw
  notes [COUNT]          a stack of COUNT notes (60), from behind and from the side
  level LEVEL ENV X,Z,YAW[,LIFT]...  views along a level's map in environment ENV
)";

int main(int argc, char** argv) {
    // An option where the folder goes is a mistake, not a folder to write into.
    if (argc > 1 && argv[1][0] == '-') {
        const bool help = std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help";
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }
    const std::string out = argc > 1 ? argv[1] : ".";
    const std::string only = argc > 2 ? argv[2] : "";
    std::string error;
    auto window = Window::open({.title = "content-shot", .offscreen = true, .swapInterval = 0}, error);
    if (!window) {
        Log::error(error);
        return 1;
    }
    SdlImageDecoder decoder;
    ImageDecoder::install(&decoder);
    RealClock clock;
    Engine engine(clock, 1);
    GlesRenderer renderer(*window);
    Animators animators(engine);
    PhysicsWorld physics;
    engine.addSystem(physics);
    engine.addSystem(*window);
    engine.addSystem(renderer);
    registerContent();

    const Shoot shot{engine, renderer, out, std::vector<std::string>(argv + std::min(argc, 3), argv + argc)};
    bool ok = true;
    if (only == "finish")
        ok = shootFinish(shot);
    else if (only == "death")
        ok = shootDeath(shot);
    else if (only == "showcase")
        ok = shootShowcase(shot);
    else if (only == "notes")
        ok = shootNotes(shot);
    else if (only == "level")
        ok = shootLevel(shot);
    else
        ok = shootLooks(shot, only);
    engine.removeSystem(physics);
    return ok ? 0 : 1;
}
