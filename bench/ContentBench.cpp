// What the art costs to build: a runner skin with its five outfits and ragdoll (two at every scene start), the
// finish scene, and one environment's scenery, laid out whole and as a run first shows it (the far meshes follow on
// the frames after).

#include "content/Content.h"
#include "content/world/Environments.h"
#include "platform/animation/Animators.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmora {
namespace {

using namespace korvel;

void buildTemplate(benchmark::State& state, const std::string& name) {
    VirtualClock clock{0};
    Engine engine{clock, 1};
    Tweens tweens{engine};
    Animators animators{engine};
    PhysicsWorld physics;
    engine.addSystem(physics);
    registerContent();
    for (auto _ : state) {
        auto made = Templates::instantiate(name);
        benchmark::DoNotOptimize(made);
        state.PauseTiming();
        std::size_t triangles = 0;
        for (auto* renderer : made->getAllInChildren<MeshRenderer>(true))
            triangles += renderer->mesh()->triangleCount();
        state.counters["triangles"] = static_cast<double>(triangles);
        Object::destroy(made);
        engine.world().freeDestroyed();
        state.ResumeTiming();
    }
    engine.removeSystem(physics);
    ProcessState::teardown();
}

void BM_BuildSkin(benchmark::State& state) {
    buildTemplate(state, "BaseGirl_Skin0");
}
void BM_BuildFinishScene(benchmark::State& state) {
    buildTemplate(state, "SUPERFINISH");
}
void BM_BuildEnvironment(benchmark::State& state) {
    buildTemplate(state,
                  "Environment/" + std::string(environmentLooks()[static_cast<std::size_t>(state.range(0))].name));
}
/// The frame in which a run first shows an environment: its scenery laid out with the whole meshes alone.
void BM_ShowEnvironment(benchmark::State& state) {
    VirtualClock clock{0};
    Engine engine{clock, 1};
    registerContent();
    for (auto _ : state) {
        state.PauseTiming();
        Object& shown = addEnvironmentShownOnly(*Object::create("Holder"), static_cast<int>(state.range(0)), false);
        state.ResumeTiming();
        shown.setActive(true);
        state.PauseTiming();
        Object::destroy(Handle<Object>(&shown.root()));
        engine.world().freeDestroyed();
        state.ResumeTiming();
    }
    ProcessState::teardown();
}
BENCHMARK(BM_BuildSkin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFinishScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildEnvironment)->DenseRange(0, kEnvironmentCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowEnvironment)->DenseRange(0, kEnvironmentCount - 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
