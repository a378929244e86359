#pragma once
// The menu and HUD singleton that the run drives: level texts, progress, money and the win and lose panels.

#include "platform/scene/Component.h"

namespace velmora {

class UIController final : public korvel::Component {
public:
    static inline korvel::Handle<UIController> Instance;

    korvel::Handle<korvel::Object> panelInGame;
    korvel::Handle<korvel::Object> panelContinueDead;
    korvel::Handle<korvel::Object> m_PanelWin;
    korvel::Handle<korvel::Object> m_PanelLose;

    void SetLevel(int /*_level*/, bool /*isquachxd*/) {}
    void SetBarProgress(float /*_value*/) {}
    void UpdateMoney(int /*_money*/) {}
    void UpdateMoneyTotal(int /*_money*/, bool /*_isLog*/) {}
    void SetWinGame(bool _isTurnOn) {
        if (auto* panel = m_PanelWin.tryGet()) panel->setActive(_isTurnOn);
    }
    void SetLoseGame(bool _isTurnOn) {
        if (auto* panel = m_PanelLose.tryGet()) panel->setActive(_isTurnOn);
    }
    void ShowHoldToMoveUp() {}
    void openTutSwitch() {}

protected:
    void onCreate() override { Instance = this; }
};

} // namespace velmora
