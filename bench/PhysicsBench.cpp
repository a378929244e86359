// A physics step of a level's worth of colliders: 900 still (road tiles, walls and pick-up triggers), 100 moved each
// step as tweens move them (as plain colliders, or as kinematic bodies), and a runner crossing the field.

#include "platform/core/Clock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace korvel {
namespace {

void physicsStepOfAThousandColliders(benchmark::State& state) {
    VirtualClock clock(0);
    Engine engine(clock, 1);
    PhysicsWorld physics;
    for (int i = 0; i < 900; ++i) {
        auto object = Object::create("still");
        const float row = float(i / 3);
        object->transform().setPosition({float(i % 3) * 3 - 3, i % 2 ? -0.5f : 1.0f, row * 2});
        auto& box = object->add<BoxCollider>();
        box.setSize(i % 2 ? glm::vec3(3, 1, 2) : glm::vec3(0.8f));
        box.setTrigger(i % 4 == 0);
    }
    std::vector<Handle<Object>> moving;
    for (int i = 0; i < 100; ++i) {
        auto object = Object::create("moving");
        object->add<SphereCollider>().setTrigger(i % 2 == 0);
        // Kinematic bodies also meet the still triggers, as a carried pick-up would.
        if (state.range(0) != 0) object->add<Rigidbody>().setKinematic(true);
        moving.push_back(object);
    }
    auto runner = Object::create("runner");
    runner->transform().setPosition({0, 0, 0});
    auto& controller = runner->add<CharacterController>();
    controller.setRadius(0.3f);
    controller.setHeight(1.72f);
    controller.setCenter({0, 0.86f, 0});

    int step = 0;
    for (auto _ : state) {
        ++step;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            const float phase = float(step) * 0.02f + float(i);
            moving[i]->transform().setPosition({std::sin(phase) * 4, 1.5f, float(i) * 6 + std::cos(phase)});
        }
        controller.move({0, 0, 0.1f});
        controller.move({0, -0.04f, 0});
        physics.physicsStep(0.02f);
        if (runner->transform().position().z > 590) runner->transform().setPosition({0, 0, 0});
    }
}
BENCHMARK(physicsStepOfAThousandColliders)->ArgName("kinematic")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvel
