#pragma once
// A partner of the second-choice scenes: each scene moves it, so every showing puts it back where it was built.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class CharacterOpt2 final : public korvel::Component {
public:
    glm::vec3 m_OriginPos{0};

protected:
    void onCreate() override { m_OriginPos = transform().localPosition(); }
    void onActivate() override {
        transform().setLocalPosition(m_OriginPos);
        transform().setLocalRotation({1, 0, 0, 0});
    }
};

} // namespace velmora
