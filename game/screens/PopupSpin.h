#pragma once
// The wheel's prize popup: shows the won slot's picture and gives its prize.

#include "platform/scene/Component.h"

#include <vector>

namespace korvel {
class Button;
}

namespace velmora {

class PopupSpin final : public korvel::Component {
public:
    korvel::Handle<korvel::Button> getIt;
    /// Picture k for slot k, all under one parent.
    std::vector<korvel::Handle<korvel::Object>> images;

    /// Shows slot _index's picture and gives its prize.
    void Show(int _index);
    void ClosePopup();

protected:
    void onCreate() override;
};

/// Gives the prize of a wheel slot: gold, or an item counted for the missions without their animation.
void giveWheelPrize(int slot);

} // namespace velmora
