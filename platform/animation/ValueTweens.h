#pragma once
// Tweens of any value reached through a getter and a setter: colours, alphas, anchored positions of UI rectangles,
// counters. The setter must touch only what `owner` keeps alive; the tween ends when the owner is gone.

#include "platform/animation/Tween.h"

#include <functional>
#include <glm/glm.hpp>

namespace korvel {

/// From a fixed start to an end.
Tween tweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> setter);

/// From the getter's value when the delay ends to `to`. Made for float, glm::vec2, glm::vec3 and glm::vec4.
template <class T>
Tween tweenTo(Owner owner, std::function<T()> getter, std::function<void(const T&)> setter, T to, float seconds);

extern template Tween tweenTo<float>(Owner, std::function<float()>, std::function<void(const float&)>, float, float);
extern template Tween tweenTo<glm::vec2>(Owner, std::function<glm::vec2()>, std::function<void(const glm::vec2&)>,
                                         glm::vec2, float);
extern template Tween tweenTo<glm::vec3>(Owner, std::function<glm::vec3()>, std::function<void(const glm::vec3&)>,
                                         glm::vec3, float);
extern template Tween tweenTo<glm::vec4>(Owner, std::function<glm::vec4()>, std::function<void(const glm::vec4&)>,
                                         glm::vec4, float);

} // namespace korvel
