#pragma once
// Cycles the runner's outfits while the skin shop shows it: one every 1.5 s, 1, 2, 3, 4, 0, and round again.

#include "platform/scene/Component.h"

namespace velmora {

class ReviewShop final : public korvel::Component {
public:
    static constexpr float kSecondsEach = 1.5f;
    static constexpr int kOutfits = 5;

    float m_TimeUpdate = kSecondsEach;
    int m_IdClothes = 0;

    void Init() {
        m_TimeUpdate = kSecondsEach;
        m_IdClothes = 0;
    }

protected:
    void onUpdate() override;
};

} // namespace velmora
