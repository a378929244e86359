#pragma once
// The estate's offer of one free upgrade for a rewarded ad. While it is open the camera stays still.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace korvel {
class Button;
}

namespace velmora {

class UpGradeFreePopup final : public korvel::Component {
public:
    korvel::Handle<korvel::Button> BtnADS;
    korvel::Handle<korvel::Button> BtnClose;
    korvel::Handle<korvel::Object> Popup;

    void ScalePopup(korvel::Handle<korvel::Object> _popup, glm::vec3 scl1, bool isClose);
    void OnButtonClose();
    void OnButtonWatchADS();

protected:
    void onCreate() override;
    void onActivate() override;
};

} // namespace velmora
