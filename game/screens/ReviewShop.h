#pragma once
// Cycles the runner's outfits while the skin shop shows it.

#include "platform/scene/Component.h"

namespace velmora {

class ReviewShop final : public korvel::Component {
public:
    float m_TimeUpdate = 0;
    int m_IdClothes = 0;

    void Init() {
        m_TimeUpdate = 0;
        m_IdClothes = 0;
    }
};

} // namespace velmora
