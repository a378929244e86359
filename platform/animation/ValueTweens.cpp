/*
 * Wraps the caller's functions in a ValueDriver and hands it to the running Tweens system, which
 * calls the setter at each update after the delay. With no system running, Tweens::current()
 * throws.
 */
#include "platform/animation/ValueTweens.h"

#include "platform/animation/Tweens.h"
#include "platform/animation/ValueDriver.h"

namespace korvel {

Tween tweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> setter) {
    auto set = [setter = std::move(setter)](const float& value) { setter(value); };
    // The getter can stay empty because begin() takes `from` instead of calling it. Made relative,
    // 10 to 5 runs from 10 to 15.
    return Tweens::current().add(owner, seconds,
                                 std::make_unique<ValueDriver<float>>(std::function<float()>{}, set, to, from));
}

template <class T>
Tween tweenTo(Owner owner, std::function<T()> getter, std::function<void(const T&)> setter, T to, float seconds) {
    return Tweens::current().add(owner, seconds,
                                 std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), to));
}

// The template's body is visible only in this source, so a type without an instantiation here
// fails to link.
template Tween tweenTo<float>(Owner, std::function<float()>, std::function<void(const float&)>, float, float);
template Tween tweenTo<glm::vec2>(Owner, std::function<glm::vec2()>, std::function<void(const glm::vec2&)>, glm::vec2,
                                  float);
template Tween tweenTo<glm::vec3>(Owner, std::function<glm::vec3()>, std::function<void(const glm::vec3&)>, glm::vec3,
                                  float);
template Tween tweenTo<glm::vec4>(Owner, std::function<glm::vec4()>, std::function<void(const glm::vec4&)>, glm::vec4,
                                  float);

} // namespace korvel
