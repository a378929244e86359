// The run's two hot paths: building a level from a warm pool, and a mid-run frame with a full stack of notes, both
// without drawing.

#include "content/run/RunObjects.h"
#include "game/run/LoadMap.h"
#include "game/run/MoneyJump.h"
#include "game/run/PlayerController.h"
#include "game/run/RunLayers.h"
#include "game/run/track/ObjectItem.h"
#include "platform/animation/Animators.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"
#include "sdk/core/SdkPlatform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmora {
namespace {

using namespace korvel;

void box(Object& object, glm::vec3 size, glm::vec3 center, bool trigger) {
    auto& collider = object.add<BoxCollider>();
    collider.setSize(size);
    collider.setCenter(center);
    collider.setTrigger(trigger);
}

// The templates that the level's records name, cut down to tags, colliders and the components the
// run needs, plus the notes for the hand and the jump. Must run before the scene is built.
void registerTemplates() {
    Templates::add("Ground", [](Object& root) {
        root.setLayer(kGroundLayer);
        // The top lies at y 0 and the box reaches from z 0 to 20 of its root, so pieces placed 20
        // apart meet without a gap.
        box(root, {8, 1, 20}, {0, -0.5f, 10}, false);
    });
    Templates::add("Money10", [](Object& root) {
        root.setTag("Item");
        box(root, {1, 1, 0.4f}, {0, 0.5f, 0}, true);
        root.add<ObjectItem>().moneyUpdate = 10;
    });
    Templates::add("Box", [](Object& root) {
        // The tag and the collider sit on a child; the root carries neither.
        Handle<Object> part = Object::create("Box", root);
        part->setTag("Box");
        box(*part, {2, 2, 0.5f}, {0, 1, 0}, false);
    });
    Templates::add("TurnRight", [](Object& root) {
        root.setTag("TurnRight");
        box(root, {8, 4, 0.4f}, {0, 2, 0}, true);
    });
    Templates::add("IsWin", [](Object& root) {
        root.setTag("IsWin");
        box(root, {8, 4, 0.4f}, {0, 2, 0}, true);
    });
    Templates::add("MoneyOnHand", [](Object&) {});
    Templates::add("MoneyJump", [](Object& root) { root.add<MoneyJump>(); });
}

// One placed object in the form the map's list uses: a name, a position and a scale of 1 on each
// axis.
JsonValue record(const std::string& name, glm::vec3 at) {
    JsonValue out = JsonValue::object();
    out.set("nameObject", name);
    out.set("posX", static_cast<double>(at.x));
    out.set("posY", static_cast<double>(at.y));
    out.set("posZ", static_cast<double>(at.z));
    for (const char* key : {"scaX", "scaY", "scaZ"}) out.set(key, 1.0);
    return out;
}

/// A long fixed level as the maps hold them: 300 units of road in pieces, rows of notes, boxes and one corner.
std::string longLevel() {
    JsonValue map = JsonValue::object();
    // The reference points into the map, so what is pushed to the list lands in the level itself.
    JsonValue& list = map.set("m_ListObjects", JsonValue::array());
    // Each record is pushed as dumped text, so the list holds strings of JSON and not nested
    // objects. Fifteen pieces, from z 0 to 280, cover the 300 units.
    for (int z = 0; z < 300; z += 20) list.push(record("Ground (" + std::to_string(z) + ")", {0, 0, float(z)}).dump());
    // The remainder picks the lane: z 6 gives x -1, z 8 gives 1 and z 10 gives 0. That makes 142
    // notes, the last at z 288.
    for (int z = 6; z < 290; z += 2) list.push(record("Money10", {float(z % 3) - 1, 0, float(z)}).dump());
    for (int z = 15; z < 290; z += 25) list.push(record("Box", {2, 0, float(z)}).dump());
    list.push(record("TurnRight", {0, 0, 150}).dump());
    list.push(record("IsWin", {0, 0, 295}).dump());
    map.set("m_ListDoor", JsonValue::array());
    map.set("m_ListTrollItem", JsonValue::array());
    return map.dump();
}

/// The run's scene on a virtual clock, with physics, tweens, animators and preferences.
struct RunWorld {
    // Members are built in this order and destroyed in reverse: the engine needs the clock, and
    // the tweens and animators need the engine.
    VirtualClock clock{1'798'502'400'000};
    Engine engine{clock, 1};
    Prefs prefs{std::make_unique<MemoryPrefsBackend>()};
    SdkPlatform sdk;
    Tweens tweens{engine};
    Animators animators{engine};
    PhysicsWorld physics;
    RunObjects objects;

    // The platform, the templates and the map source are in place before the scene is built, and a
    // few frames then let it start.
    RunWorld() {
        Log::setSink([](LogLevel, std::string_view) {});
        engine.addSystem(prefs);
        engine.addSystem(physics);
        sdk.clock = &clock;
        SdkPlatform::install(&sdk);
        registerTemplates();
        const std::string level = longLevel();
        // The source keeps its own copy of the text, since it is used after the constructor has
        // returned, and gives the same level for whatever name is asked.
        LoadMap::setMapSource([level](std::string_view) { return std::optional<std::string>(level); });
        {
            World::BuildScope build;
            objects = buildRunObjects();
        }
        frames(3);
    }
    // Runs while the members are still alive: the scene's objects are freed first, then the
    // systems leave the engine, and the global pointer to sdk is cleared before sdk goes.
    ~RunWorld() {
        LoadMap::setMapSource(nullptr);
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        engine.world().freeDestroyed();
        SdkPlatform::install(nullptr);
        engine.removeSystem(physics);
        engine.removeSystem(prefs);
        Log::setSink({});
        ProcessState::teardown();
    }
    // Moves the virtual clock a sixtieth of a second before each frame, so 30 frames are half a
    // second of play however long they take to compute.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(1.0 / 60.0);
            engine.frame();
        }
    }
};

// The world is set up before the loop, so only the repeated loads are timed. The counter is read
// after the last of them.
void BM_BuildLevelFromWarmPool(benchmark::State& state) {
    RunWorld world;
    LoadMap& map = *LoadMap::Instance;
    for (auto _ : state) map.Load(true, false);
    state.counters["objects"] = static_cast<double>(map.ListOb4Pool.size());
}
BENCHMARK(BM_BuildLevelFromWarmPool)->Unit(benchmark::kMillisecond);

void BM_RunFrameWith200Notes(benchmark::State& state) {
    RunWorld world;
    PlayerController& runner = *world.objects.runner;
    for (int i = 0; i < 200; ++i) runner.addNote();
    runner.BtnJumpDown();
    runner.BtnJumpUp();
    // Half a second of running passes untimed, so the measured frames start mid-run.
    world.frames(30);
    for (auto _ : state) {
        world.frames(1);
        // The corner stands at z 150, so the runner starts over once past 140 and the turn stays
        // out of the figures. The restart needs the same press and release as the first start, and
        // is kept off the timer.
        if (runner.transform().position().z > 140) {
            state.PauseTiming();
            runner.Init();
            runner.BtnJumpDown();
            runner.BtnJumpUp();
            state.ResumeTiming();
        }
    }
    // The stack as it stands after the last frame, which need not be the 200 added at the start.
    state.counters["notes"] = static_cast<double>(runner.m_ListMoney.size());
}
BENCHMARK(BM_RunFrameWith200Notes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
