#pragma once
// An engine with tweens running, and a target object.

#include "platform/animation/Tweens.h"
#include "platform/scene/Object.h"
#include "tests/support/EngineFixture.h"

namespace korvel::testing {

class TweenFixture : public EngineFixture {
protected:
    Tweens tweens{engine};
    Handle<Object> target = Object::create("target");

    glm::vec3 position() const { return target->transform().position(); }
};

} // namespace korvel::testing
