#pragma once
// A fight's own end panels, a win that fades in and a loss that reddens. Nothing shows them: the game's end screens
// follow the fight.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace velmora::FT {

class FTEndUI final : public korvel::Component {
public:
    static constexpr float kWinFadeSeconds = 2;
    static constexpr float kLoseFadeSeconds = 1;

    korvel::Handle<korvel::Object> losePanel, winPanel;

    void Initialize();
    void ShowUI(bool isWin);
    korvel::Routine IEShowWinUI(float duration);
    korvel::Routine IEShowLoseUI(float duration);
};

} // namespace velmora::FT
