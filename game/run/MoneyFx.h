#pragma once
// The coin burst that flies from a reward button to the gold counter. Its first child is a coin, its second a coin
// group that each burst copies.

#include "game/run/Singleton.h"
#include "platform/animation/Ease.h"

#include <glm/glm.hpp>

namespace velmora {

class MoneyFx final : public Singleton<MoneyFx> {
public:
    korvel::Handle<korvel::Object> endPos;
    float moveTime = 0.35f;
    float maxDistance = 0.35f;
    float moveUpDelayTime = 1;
    glm::vec3 firstPos{0};
    korvel::Ease easeMove = korvel::Ease::InOutCubic;

    /// Seven coins (plus any the group holds) burst at pos, wait, and fly to endPos; "CoinsAdd" sounds at 1.17 s.
    /// An unconfigured burst (no coin, group or end) does nothing.
    void PlayFx3(glm::vec3 pos);
    void PlayFx(glm::vec3 pos);
    void PlayFx2(glm::vec3 pos);
    void PlayFxDiamond(glm::vec3 pos);
    void ResetFx();
    void IconScale(korvel::Object& cur);
    void CallSound();

protected:
    void onStart() override;
};

} // namespace velmora
