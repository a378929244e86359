#pragma once
// One car of a traffic loop: drives from A round B, C, D and E back to A, turning at each corner, then is gone.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace velmora {

class CarController;

class Car final : public korvel::Component {
public:
    korvel::Handle<velmora::CarController> CarController;
    korvel::Handle<korvel::Object> pointA, pointB, pointC, pointD, pointE;
    float moveSpeed = 5;
    float rotationSpeed = 0.5f;
    korvel::Tween AB, BC, CD, DE, EA;
    korvel::Tween A_B, B_C, C_D, D_E, E_A;

    /// Copies the loop's points and speeds from its controller.
    void SetUp();
    /// Starts the lap from A.
    void CarMove();

private:
    void killAll();
    /// The straight to leg `leg` of the lap, then the turn after it.
    void drive(int leg);
    void turn(int leg);
};

} // namespace velmora
