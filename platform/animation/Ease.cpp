/*
 * Clamps the time share and hands it to the matching glm easing function. Those functions are in a
 * glm extension that refuses to compile unless GLM_ENABLE_EXPERIMENTAL is defined before its
 * include.
 */
#include "platform/animation/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <algorithm>

namespace korvel {

float ease(Ease curve, float t) {
    // A last step that runs past the end, say t = 1.2, gives the value at 1. The circular curves
    // also need this, as they take a square root that has no real value beyond the range.
    const float a = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
    case Ease::Linear: return a;
    case Ease::InSine: return glm::sineEaseIn(a);
    case Ease::OutSine: return glm::sineEaseOut(a);
    case Ease::InOutSine: return glm::sineEaseInOut(a);
    // At t = 0.5 the quadratic gives 0.25 going in and 0.75 going out; higher powers bend more.
    case Ease::InQuad: return glm::quadraticEaseIn(a);
    case Ease::OutQuad: return glm::quadraticEaseOut(a);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(a);
    case Ease::InCubic: return glm::cubicEaseIn(a);
    case Ease::OutCubic: return glm::cubicEaseOut(a);
    case Ease::InOutCubic: return glm::cubicEaseInOut(a);
    case Ease::InQuart: return glm::quarticEaseIn(a);
    case Ease::OutQuart: return glm::quarticEaseOut(a);
    case Ease::InOutQuart: return glm::quarticEaseInOut(a);
    case Ease::InQuint: return glm::quinticEaseIn(a);
    case Ease::OutQuint: return glm::quinticEaseOut(a);
    case Ease::InOutQuint: return glm::quinticEaseInOut(a);
    // The exponential curves miss their ends by a hair; pin them so a tween lands where it was sent.
    case Ease::InExpo: return a >= 1 ? 1 : glm::exponentialEaseIn(a);
    case Ease::OutExpo: return a <= 0 ? 0 : glm::exponentialEaseOut(a);
    // At either end a is itself 0 or 1, so it can be returned as it is.
    case Ease::InOutExpo: return a <= 0 || a >= 1 ? a : glm::exponentialEaseInOut(a);
    case Ease::InCirc: return glm::circularEaseIn(a);
    case Ease::OutCirc: return glm::circularEaseOut(a);
    case Ease::InOutCirc: return glm::circularEaseInOut(a);
    // The result may leave 0 to 1 from here on, so users of the value must bear that or clamp it,
    // as PathDriver does.
    case Ease::InBack: return glm::backEaseIn(a);
    case Ease::OutBack: return glm::backEaseOut(a);
    case Ease::InOutBack: return glm::backEaseInOut(a);
    case Ease::InElastic: return glm::elasticEaseIn(a);
    case Ease::OutElastic: return glm::elasticEaseOut(a);
    case Ease::InOutElastic: return glm::elasticEaseInOut(a);
    case Ease::InBounce: return glm::bounceEaseIn(a);
    case Ease::OutBounce: return glm::bounceEaseOut(a);
    case Ease::InOutBounce: return glm::bounceEaseInOut(a);
    }
    // Reached only by a value that is not one of the enumerators, which then runs linearly.
    return a;
}

} // namespace korvel
