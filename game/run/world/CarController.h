#pragma once
// A traffic loop: while its object is active it sends a car from a random template round five points every few
// seconds; each car drives one lap and is gone. Hiding the loop clears the road.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace velmora {

class CarController final : public korvel::Component {
public:
    /// Template paths of the cars.
    std::vector<std::string> CarPrefabs;
    korvel::Handle<korvel::Object> pointA, pointB, pointC, pointD, pointE;
    /// Units per second.
    float moveSpeed = 5;
    /// Seconds per turn at a corner.
    float rotationSpeed = 0.5f;
    korvel::Handle<korvel::Object> RootCar;
    float timeSpawnNextCar = 5;
    bool move = true;

    /// Starts another spawning routine beside the running one.
    void SpawnCar();
    korvel::Routine IESpawnCar();
    /// Turns the car at once to drive from a towards b.
    void CarRotationNow(glm::vec3 a, glm::vec3 b, korvel::Object& currentCar) const;
    /// The car's Euler angles for driving from a towards b.
    [[nodiscard]] glm::vec3 CarRotation(const korvel::Object& currentCar, glm::vec3 a, glm::vec3 b) const;
    /// Seconds to drive from a to b.
    [[nodiscard]] static float time(glm::vec3 a, glm::vec3 b, float speed);

protected:
    void onActivate() override { SpawnCar(); }
    void onDeactivate() override;

private:
    void spawnOne();
    /// RootCar, or the loop's own object when it has none.
    [[nodiscard]] korvel::Object& road() const;
};

} // namespace velmora
