#pragma once
// The menu and HUD singleton that the run drives: level texts, progress, money and the win and lose panels. It wires
// the menu's buttons, starts a run, offers the start-status choice, places the menu's banner, asks for the run's
// audio ad, and opens the other screens. Panels are scene objects shown and hidden directly; there is no stack.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"

#include <string>
#include <string_view>

namespace korvel {
class Button;
class Image;
class Text;
class RectTransform;
} // namespace korvel

namespace velmora {

class UIController final : public korvel::Component {
public:
    static inline korvel::Handle<UIController> Instance;

    // Panels.
    korvel::Handle<korvel::Object> panelInGame;
    /// The menu: its first two children are its button groups (kept in troll mode, hidden in troll mode).
    korvel::Handle<korvel::Object> m_MainPanel;
    korvel::Handle<korvel::Object> m_PanelWin;
    korvel::Handle<korvel::Object> m_PanelLose;
    korvel::Handle<korvel::Object> panelContinueDead;
    korvel::Handle<korvel::Object> powerBar;
    korvel::Handle<korvel::Object> chooseOt2;
    korvel::Handle<korvel::Object> m_SettingPanel;
    korvel::Handle<korvel::Object> m_PanelRating;
    korvel::Handle<korvel::Object> rankingPanel;
    korvel::Handle<korvel::Object> spinPanel;
    korvel::Handle<korvel::Object> missionPanel;
    korvel::Handle<korvel::Object> stockPanel;
    /// The skin shop, with its ShopCtr.
    korvel::Handle<korvel::Object> m_ShopPanel;

    // Buttons.
    korvel::Handle<korvel::Button> m_TapToPlay;
    korvel::Handle<korvel::Button> m_SwitchBtn;
    korvel::Handle<korvel::Button> m_BtnSetting;
    korvel::Handle<korvel::Button> m_TrollModeBtn;
    korvel::Handle<korvel::Button> m_BackTrollBtn;
    korvel::Handle<korvel::Button> m_ShopBtn;
    korvel::Handle<korvel::Button> m_Decent;
    korvel::Handle<korvel::Button> m_BtnRank;
    korvel::Handle<korvel::Button> m_BtnSpin;
    korvel::Handle<korvel::Button> m_BtnStock;
    korvel::Handle<korvel::Button> m_BtnMission;
    korvel::Handle<korvel::Button> btGetSkin;
    korvel::Handle<korvel::Button> m_BtnHoldToMmoveUp;

    // Texts and bar.
    korvel::Handle<korvel::Text> m_Level;
    korvel::Handle<korvel::Text> m_LevelInGame;
    korvel::Handle<korvel::Text> m_Money;
    korvel::Handle<korvel::Text> m_MoneyEarn;
    korvel::Handle<korvel::Image> m_BarProgress;

    // Hints and badges.
    korvel::Handle<korvel::Object> m_TutSwitch;
    korvel::Handle<korvel::Object> m_TutTrollMode;
    korvel::Handle<korvel::Object> m_TutStock;
    korvel::Handle<korvel::Object> TutBuilding;
    korvel::Handle<korvel::Object> iconMsCompleted;
    korvel::Handle<korvel::Object> iconNotifySpin;

    // Scene pieces.
    korvel::Handle<korvel::Object> eventSystem;
    korvel::Handle<korvel::RectTransform> bgbanner;
    korvel::Handle<korvel::Object> cvAudio;
    korvel::Handle<korvel::RectTransform> posAdAu;
    korvel::Handle<korvel::Object> btgameOther;
    korvel::Handle<korvel::Object> DirectionLight;
    korvel::Handle<korvel::Object> Character;
    korvel::Handle<korvel::Object> BackGround;
    korvel::Handle<korvel::Object> GameMng;
    korvel::Handle<korvel::Object> CloudSTransition;

    /// A rewarded ad for the decent start is on screen and the wait cover is up.
    bool flagLoadingads = false;
    /// The audio ad of the progress bar has been asked for in this run.
    bool isActiveAds = false;

    // Driven by the run.
    void SetLevel(int _level, bool isquachxd);
    void SetBarProgress(float _value);
    void UpdateMoney(int _money);
    /// Adds gold (negative subtracts) and shows the new balance in the short form.
    void UpdateMoneyTotal(int _money, bool _isLog);
    void SetWinGame(bool _isTurnOn);
    void SetLoseGame(bool _isTurnOn);
    /// Stops time until the hint button is tapped.
    void ShowHoldToMoveUp();
    void openTutSwitch();
    [[nodiscard]] static std::string Convert(int _num);
    void ShowAdNativeMain(bool /*_isShow*/) {}
    void ShowAdNativeEnd(bool /*_isShow*/) {}

    // Button handlers.
    void MainClick();
    void ChooseDecent();
    void ChooseHobo();
    void SwitchSex();
    void onclickGetSkin();
    void OpenShop();
    void TurnOnSetting();
    void OpenMission();
    void OpenRanking();
    void OpenSpin();
    void OpenStock();
    void TutorialClick();
    /// Not started by anything: shows the rating panel once.
    korvel::Routine ShowPanelRating();
    /// Each state of the decent start's rewarded ad.
    void onDecentAd(korvel::AD_State state);

    // Changes of mode behind the clouds: each closes them, swaps the scene in 0.7 s and opens them again.
    void onclickBtnBuilding();
    /// The building screen has started its own closing view.
    void onclickBtnBack();
    void onclickTrollMode();
    void onClickBackTroll();
    void OpenMinigame();
    /// The board mini-game has already returned its object to the pool.
    void CloseMinigame();
    void LightingForMenu();
    void LightingForBuilding();
    void OpenXMasEvent();
    void CloseXMasEvent();

    static constexpr std::string_view kCloudsIn = "CloudsTransitionIn";
    static constexpr std::string_view kCloudsOut = "CloudsTransitionOut";

protected:
    void onCreate() override;
    void onActivate() override;
    void onDestroy() override;

private:
    void menuStart();
    void wireButtons();
    void refillFreeSpins();
    void placeBannerArea();
    void showSexIcons();
    void grantDecent();
    void hideDecentCover();
    static void buttonSound();
    korvel::Routine multiTouchOffLater(bool firstSession);
    korvel::Routine preloadEndNative();
    void cloudsTo(std::string_view state);
    void cloudsOff();
    korvel::Routine toBuilding();
    korvel::Routine backFromBuilding();
    korvel::Routine trollMode(bool isOn);
    korvel::Routine toMinigame();
    korvel::Routine backFromMinigame();

    bool m_menuStarted = false;
};

} // namespace velmora
