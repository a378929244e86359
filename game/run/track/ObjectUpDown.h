#pragma once
// A decoration that bobs: one unit down, then up again, one move every 1.2 s. Pooled, so each activation starts
// the cycle afresh from where the template placed it.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class ObjectUpDown final : public korvel::Component {
public:
    static constexpr float kSecondsBetweenMoves = 1.2f;
    static constexpr float kMoveSeconds = 0.5f;

    glm::vec3 posTarget{0, 1, 0};
    glm::vec3 originalPos{0};
    korvel::Tween move;
    float m_TimeDelay = kSecondsBetweenMoves;

    void Init();

protected:
    void onCreate() override { originalPos = transform().localPosition(); }
    void onActivate() override { Init(); }
    void onUpdate() override;
};

} // namespace velmora
