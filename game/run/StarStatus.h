#pragma once
// The two start-status buttons of the menu: start as a hobo (drops the notes) or, for a rewarded ad, decent.

#include "platform/scene/Component.h"

namespace korvel {
class Button;
}

namespace velmora {

class StarStatus final : public korvel::Component {
public:
    korvel::Handle<korvel::Button> m_Hobo;
    korvel::Handle<korvel::Button> m_Decent;

    void ChooseHobo();
    void ChooseDecent();
    void ChangeIcon() {}

protected:
    void onCreate() override;
};

} // namespace velmora
