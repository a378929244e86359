/*
 * Spawns cars under the road object and supplies the headings and times they drive by. Each
 * spawning routine makes one car, waits, then starts its successor through SpawnCar, and
 * deactivation destroys the cars still on the road.
 */
#include "game/run/world/CarController.h"

#include "game/run/RunRandom.h"
#include "game/run/world/Car.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"

#include <cmath>

namespace velmora {

using namespace korvel;

void CarController::SpawnCar() {
    start(IESpawnCar());
}

Routine CarController::IESpawnCar() {
    spawnOne();
    co_await seconds(timeSpawnNextCar);
    SpawnCar();
}

void CarController::spawnOne() {
    // No templates, or cars that never arrive: an empty road.
    if (CarPrefabs.empty() || !(moveSpeed > 0)) return;
    const std::string& path =
        CarPrefabs[static_cast<std::size_t>(randomInclusive(0, static_cast<int>(CarPrefabs.size()) - 1))];
    if (!Templates::has(path)) {
        Log::error("traffic: no car template {}", path);
        return;
    }
    Handle<Object> made = Object::instantiate(path, road());
    auto* car = made->get<Car>();
    if (!car) {
        Log::error("traffic: car template {} has no car", path);
        Object::destroy(made);
        return;
    }
    // SetUp reads through this handle and CarMove needs the points SetUp copies, so the order
    // matters.
    car->CarController = this;
    car->SetUp();
    car->CarMove();
}

Object& CarController::road() const {
    return RootCar ? *RootCar : object();
}

void CarController::onDeactivate() {
    // Children without a Car stay, as the road object may hold other things.
    for (const auto& each : road().children())
        if (each->get<Car>()) Object::destroy(each);
}

void CarController::CarRotationNow(glm::vec3 a, glm::vec3 b, Object& currentCar) const {
    currentCar.transform().setEulerAngles(CarRotation(currentCar, a, b));
}

glm::vec3 CarController::CarRotation(const Object& currentCar, glm::vec3 a, glm::vec3 b) const {
    const glm::vec3 way = b - a;
    float heading = 0;
    if (glm::length(way) > 0) {
        const glm::vec3 right = transform().right();
        const float cosine = glm::dot(glm::normalize(way), glm::normalize(right));
        // Rounding can push the cosine just past 1, where acos would give NaN.
        heading = glm::degrees(std::acos(glm::clamp(cosine, -1.0f, 1.0f)));
    }
    // acos gives 0 to 180 with no side, so z decides the sign: with right along +x, driving to +z
    // gives -90 and to -z gives 90.
    if (a.z < b.z) heading = -heading;
    const glm::vec3 now = currentCar.transform().eulerAngles();
    return {now.x, heading, now.z};
}

float CarController::time(glm::vec3 a, glm::vec3 b, float speed) {
    return speed > 0 ? glm::distance(a, b) / speed : 0.0f;
}

} // namespace velmora
