/*
 * Spins one part endlessly at an even pace from the component's start, and restarts it at another
 * pace on request.
 */
#include "game/run/track/BaseRotation.h"

#include "platform/animation/TransformTweens.h"

namespace velmora {

using namespace korvel;

void BaseRotation::onStart() {
    Init();
    RotateBody(kSecondsPerTurn);
}

void BaseRotation::Init() {
    if (!pivotRotate) pivotRotate = object();
}

Object& BaseRotation::pivot() {
    Init();
    return *pivotRotate;
}

void BaseRotation::RotateBody(float timePerRound) {
    // The running tween never ends by itself and would go on turning the part alongside the new
    // one.
    tween.kill();
    Object& part = pivot();
    part.transform().setLocalEulerAngles(glm::vec3(0));
    tween = tweenLocalRotate(part, {0, 0, -360}, timePerRound, RotateMode::Beyond360)
                .setEase(Ease::Linear)
                .setLoops(Tween::kForever, LoopType::Restart);
}

} // namespace velmora
