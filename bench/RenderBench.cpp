// A 540 x 960 frame of 600 lit, shadowed objects with a HUD on the software renderer, beside an empty frame
// (the machine is noisy, so compare the two). Frames are finished before the clock stops.

#include "bench/CpuTime.h"
#include "platform/core/Clock.h"
#include "platform/desktop/GlesRenderer.h"
#include "platform/desktop/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

namespace korvel {
namespace {

constexpr int kWarmUpFrames = 3;

double processCpuMs() {
    return bench::cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// Moving, the camera goes down the rows a little each frame, as it follows a runner: the shadow map is drawn anew
/// every frame. Still, the map drawn in the first frame serves them all.
enum class CameraMotion { Still, Moving };
constexpr float kCameraStep = 0.15f;
constexpr float kCameraTravel = 30;

void drawFrames(benchmark::State& state, int objects, int antiAliasing, bool shadows = true,
                CameraMotion motion = CameraMotion::Still) {
    std::string error;
    auto window = Window::open({.title = "bench", .offscreen = true, .swapInterval = 0}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    VirtualClock clock(0);
    auto engine = std::make_unique<Engine>(clock, 1);
    auto renderer = std::make_unique<GlesRenderer>(*window);
    QualitySettings::setAntiAliasing(antiAliasing);
    QualitySettings::setShadows(shadows);

    auto camera = Object::create("Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition({0, 6, -8});
    camera->transform().setEulerAngles({25, 0, 0});
    camera->add<Camera>();
    auto sun = Object::create("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->add<Light>();

    MeshBuilder builder;
    const MeshPtr box = builder.box({0.8f, 0.8f, 0.8f}).build();
    const MaterialPtr materials[] = {Material::make("a", rgb(0x3ECF5E)), Material::make("b", rgb(0xFFC933)),
                                     Material::make("c", rgb(0x3D9BFF))};
    for (int i = 0; i < objects; ++i) {
        auto object = Object::create("Box");
        object->transform().setPosition({static_cast<float>(i % 20 - 10) * 1.2f, 0, static_cast<float>(i / 20) * 1.5f});
        object->add<MeshRenderer>(box, materials[i % 3]);
    }
    const TexturePtr white = Texture::white();
    int frames = 0;
    auto frame = [&] {
        if (motion == CameraMotion::Moving)
            camera->transform().setPosition(
                {0, 6, -8 + std::fmod(static_cast<float>(++frames) * kCameraStep, kCameraTravel)});
        // The HUD: a bar, a money counter and a few buttons.
        renderer->overlay().addRect({0, 1180, 720, 100}, rgb(0x1E2850), white);
        for (int i = 0; i < 4; ++i) renderer->overlay().addRect({40.0f + i * 170, 40, 130, 130}, rgb(0x3D9BFF), white);
        renderer->draw();
        glFinish();
    };
    // The first frames compile the shaders.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const double cpuStart = processCpuMs();
    for (auto _ : state) frame();
    // What every thread of the process spent, the software renderer's included: steadier than the wall clock on a
    // busy machine, although a quiet one runs the threads side by side.
    state.counters["allThreadsMs"] = (processCpuMs() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = renderer->stats().drawCalls;
    state.counters["objects"] = renderer->stats().objects;
    renderer.reset();
    engine.reset();
}

void BM_RenderEmptyFrame(benchmark::State& state) {
    drawFrames(state, 0, 0);
}
void BM_Render600LitObjects(benchmark::State& state) {
    drawFrames(state, 600, 0);
}
void BM_Render600LitObjectsNoShadows(benchmark::State& state) {
    drawFrames(state, 600, 0, false);
}
void BM_Render600LitObjects4xMsaa(benchmark::State& state) {
    drawFrames(state, 600, 4);
}
void BM_Render600LitObjectsMoving(benchmark::State& state) {
    drawFrames(state, 600, 0, true, CameraMotion::Moving);
}
void BM_Render600LitObjectsMoving4xMsaa(benchmark::State& state) {
    drawFrames(state, 600, 4, true, CameraMotion::Moving);
}

BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render600LitObjects)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render600LitObjectsNoShadows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render600LitObjects4xMsaa)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render600LitObjectsMoving)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render600LitObjectsMoving4xMsaa)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace korvel
