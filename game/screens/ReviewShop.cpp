/*
 * Counts frame time down and, once it falls below zero, restarts the full interval and hands the
 * next outfit index to the PlayerController on the same object.
 */
#include "game/screens/ReviewShop.h"

#include "game/run/PlayerController.h"
#include "platform/core/Time.h"

namespace velmora {

void ReviewShop::onUpdate() {
    m_TimeUpdate -= korvel::Time::deltaTime();
    if (m_TimeUpdate >= 0) return;
    m_TimeUpdate = kSecondsEach;
    m_IdClothes = (m_IdClothes + 1) % kOutfits;
    if (auto* runner = object().get<PlayerController>()) runner->SetModelReview(m_IdClothes, true);
}

} // namespace velmora
