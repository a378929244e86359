// Levels 50 to 300 in one run of the real app, as the game goes from one level to the next: the last level's chunks
// forgotten as a win does, the next level set, the scene restarted (the level builder takes its pieces from the pool
// and puts the last level's back), the press to play, and a second of the run. Every 25 levels it records the process's
// resident memory and what the scene holds: objects, components, routines, tweens, colliders, cached texts and the
// level pool's instances. Flat figures mean nothing piles up from level to level. Argument 1 draws every frame at 540 x
// 960 on the software renderer, 0 draws nothing (a sixth of the time).

#include "bench/ScratchFolder.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SpawnPool.h"
#include "platform/ui/TextCache.h"
#include "sdk/core/GameRes.h"
#include "tools/drive/Driver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velmora {
namespace {

using namespace korvel;

constexpr int kFirstLevel = 50;
constexpr int kLastLevel = 300;
constexpr int kRecordEvery = 25;
constexpr double kPlaySeconds = 1;

double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

struct Census {
    std::size_t objects = 0, components = 0;
};

void count(const Object& object, Census& into) {
    ++into.objects;
    into.components += object.components().size();
    for (std::size_t i = 0; i < object.childCount(); ++i) count(object.child(i), into);
}

Census census() {
    Census out;
    for (const auto& root : World::current().roots()) count(*root, out);
    return out;
}

std::size_t poolInstances() {
    SpawnPool* pool = LoadMap::levelPool();
    if (!pool) return 0;
    Census under;
    count(pool->object(), under);
    return under.objects - 1;
}

/// One line of the table; the last record's figures also become the benchmark's counters.
void record(benchmark::State& state, int level) {
    const Census scene = census();
    const double memory = residentMiB();
    const auto* texts = TextCache::current();
    std::printf("level %3d  resident %6.1f MiB  objects %6zu  components %6zu  routines %4zu  tweens %4zu  "
                "colliders %5zu  texts %4zu  pooled %6zu\n",
                level, memory, scene.objects, scene.components, World::current().routineCount(),
                Tweens::current().count(), PhysicsWorld::current().colliderCount(), texts ? texts->size() : 0,
                poolInstances());
    std::fflush(stdout);
    state.counters["residentMiB"] = memory;
    state.counters["objects"] = static_cast<double>(scene.objects);
    state.counters["components"] = static_cast<double>(scene.components);
    state.counters["pooled"] = static_cast<double>(poolInstances());
}

void BM_LongPlay50To300(benchmark::State& state) {
    const Display display = state.range(0) != 0 ? Display::Offscreen : Display::Headless;
    for (auto _ : state) {
        ScratchFolder folder;
        if (folder.path().empty()) {
            state.SkipWithError("no temporary folder");
            return;
        }
        const Options options = folder.options();
        std::ostringstream out;
        Log::setSink([](LogLevel, std::string_view) {});
        try {
            Driver driver(options, out, display);
            driver.until("m_TapToPlay");
            double firstMemory = 0;
            for (int level = kFirstLevel; level <= kLastLevel; ++level) {
                // A win forgets the chunks drawn for the level, so the next one draws its own.
                LoadMap::Instance->ListModuleMapRandom.clear();
                GameRes::SetLevel(Level_type::Normal, level);
                GameManager::Instance->Restart();
                driver.until("m_TapToPlay");
                driver.tap("m_TapToPlay");
                driver.wait(kPlaySeconds);
                if ((level - kFirstLevel) % kRecordEvery == 0) {
                    record(state, level);
                    if (level == kFirstLevel) firstMemory = residentMiB();
                }
            }
            state.counters["growthMiB"] = residentMiB() - firstMemory;
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
        Log::setSink({});
    }
}
BENCHMARK(BM_LongPlay50To300)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora
