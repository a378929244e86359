// A frame of an idle scene: what the engine costs when nothing happens.

#include "platform/core/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace korvel {
namespace {

class Idle : public Component {};

// Each one starts a routine that waits 1e9 seconds, over 31 years, so at a sixtieth of a second
// per frame it stays suspended for the whole benchmark.
class Waiter : public Component {
protected:
    void onCreate() override { start(waitLong()); }

private:
    static Routine waitLong() { co_await seconds(1e9f); }
};

void BM_IdleFrame(benchmark::State& state) {
    VirtualClock clock(1'798'502'400'000);
    Engine engine(clock, 1);
    for (int i = 0; i < 2000; ++i) {
        auto object = Object::create("idle " + std::to_string(i));
        object->add<Idle>();
        // Indices 0, 10, 20 and so on up to 1990 get one: 200 waiting routines among 2000 objects.
        if (i % 10 == 0) object->add<Waiter>();
    }
    for (auto _ : state) {
        clock.advance(1.0 / 60.0);
        engine.frame();
    }
    state.counters["objects"] = static_cast<double>(engine.world().objectCount());
    state.counters["routines"] = static_cast<double>(engine.world().routineCount());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvel
