/*
 * Drives one lap as a chain of tweens. SetUp copies the route and speeds, CarMove puts the car at
 * A facing B, then drive and turn start each other through onComplete until the straight from E
 * ends and the car is destroyed. The controller handle must be set before SetUp, and SetUp must
 * run before CarMove, which destroys a car that lacks its controller or a point.
 */
#include "game/run/world/Car.h"

#include "game/run/world/CarController.h"
#include "platform/animation/TransformTweens.h"

#include <array>

namespace velmora {

using namespace korvel;

namespace {
constexpr int kLegs = 5;
}

void Car::SetUp() {
    auto* loop = CarController.tryGet();
    if (!loop) return;
    pointA = loop->pointA;
    pointB = loop->pointB;
    pointC = loop->pointC;
    pointD = loop->pointD;
    pointE = loop->pointE;
    moveSpeed = loop->moveSpeed;
    rotationSpeed = loop->rotationSpeed;
}

void Car::killAll() {
    for (Tween* each : {&AB, &BC, &CD, &DE, &EA, &A_B, &B_C, &C_D, &D_E, &E_A}) each->kill();
}

void Car::CarMove() {
    auto* loop = CarController.tryGet();
    if (!loop || !pointA || !pointB || !pointC || !pointD || !pointE) {
        Object::destroy(object());
        return;
    }
    transform().setPosition(pointA->transform().position());
    loop->CarRotationNow(pointA->transform().position(), pointB->transform().position(), object());
    // Stops tweens of an earlier lap, which would otherwise pull at the car alongside the new one.
    killAll();
    drive(0);
}

void Car::drive(int leg) {
    const std::array<Handle<Object>, kLegs> points{pointA, pointB, pointC, pointD, pointE};
    const std::array<Tween*, kLegs> straights{&AB, &BC, &CD, &DE, &EA};
    // Points are checked on every leg because one may vanish during the lap; the remainder wraps
    // leg 4 from E back to A.
    if (!points[leg] || !points[(leg + 1) % kLegs]) {
        Object::destroy(object());
        return;
    }
    const glm::vec3 from = points[leg]->transform().position();
    const glm::vec3 to = points[(leg + 1) % kLegs]->transform().position();
    *straights[leg] = tweenMove(object(), to, velmora::CarController::time(from, to, moveSpeed))
                          .setEase(Ease::Linear)
                          .onComplete(*this, [this, leg] {
                              // Leg 4 ends at A, which ends the lap; leg 0 ends at B, where
                              // turn(1) faces the car to C and then starts drive(1).
                              if (leg == kLegs - 1)
                                  Object::destroy(object());
                              else
                                  turn(leg + 1);
                          });
}

void Car::turn(int leg) {
    const std::array<Handle<Object>, kLegs> points{pointA, pointB, pointC, pointD, pointE};
    const std::array<Tween*, kLegs> turns{&A_B, &B_C, &C_D, &D_E, &E_A};
    auto* loop = CarController.tryGet();
    if (!loop || !points[leg] || !points[(leg + 1) % kLegs]) {
        Object::destroy(object());
        return;
    }
    const glm::vec3 facing = loop->CarRotation(object(), points[leg]->transform().position(),
                                               points[(leg + 1) % kLegs]->transform().position());
    *turns[leg] = tweenRotate(object(), facing, rotationSpeed).setEase(Ease::Linear).onComplete(*this, [this, leg] {
        drive(leg);
    });
}

} // namespace velmora
