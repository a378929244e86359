/*
 * Turns button taps, stored preferences and calls from the run into changes of the scene's
 * objects, ads and banners. onCreate publishes Instance and subscribes the handlers; the first
 * activation then runs the menu's start-up, and later activations change nothing. The local
 * helpers resolve a handle at the moment of use and skip an empty one, so an unset text or button
 * doesn't stop the rest of a handler. MainClick leads from the menu into a run, whether it comes
 * from a tap, from ChooseHobo or from the decent bonus. It clears isActiveAds, which
 * SetBarProgress sets again once the bar is half full.
 */
#include "game/screens/UIController.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/screens/MoneyForms.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/ShopCtr.h"
#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/inscene/AdAudioHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

constexpr std::string_view kShowMissionKey = "cf_show_button_mission";
constexpr std::string_view kShowBuildingKey = "cf_show_building";
constexpr std::string_view kShowTrollKey = "cf_show_troll_mode";
constexpr int kShowTrollDefault = 10;
constexpr std::string_view kBuildingKey = "has_enable_building";
constexpr std::string_view kSessionCountKey = "mem_gl_count_play";
constexpr std::string_view kRatingShownKey = "IsFirstShowPopupRating";
constexpr int kFreeSpinsADay = 3;
/// Levels after which the decoration screen may be offered.
constexpr int kBuildingFromLevel = 5;
/// From this normal level the menu points at the stock chart once; the first opening after that plays the rising
/// tutorial chart.
constexpr int kStockHintFromLevel = 3;
constexpr glm::vec2 kTapHintPlace{0, -410};
constexpr int kDecentBonus = 1000;
constexpr float kAudioAdAtProgress = 0.5f;

// Children of the scene's buttons that this class shows and hides.
constexpr std::size_t kManIcon = 0;
constexpr std::size_t kWomanIcon = 1;
// Child indices follow the order in the scene, so this is the fourth child of m_Decent, whose
// first two are the icons above. Reordering the children there changes what these constants
// switch.
constexpr std::size_t kDecentFreeBadge = 3;
constexpr std::size_t kGetSkinHint = 1;
constexpr std::size_t kTapToPlayHint = 0;

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

template <class T>
void showObjectOf(const Handle<T>& component, bool shown) {
    if (auto* target = component.tryGet()) target->object().setActive(shown);
}

// An index past the last child is ignored, so a button without the badge or hint is left as it is.
template <class T>
void showChild(const Handle<T>& component, std::size_t index, bool shown) {
    auto* target = component.tryGet();
    if (target && index < target->object().childCount()) target->object().child(index).setActive(shown);
}

void setText(const Handle<Text>& label, std::string text) {
    if (auto* target = label.tryGet()) target->setText(std::move(text));
}

void banner(std::string_view placement, int flagCollapse, int flagShow) {
    if (auto* game = GameManager::Instance.tryGet()) game->ShowBanner(placement, flagCollapse, flagShow);
}

/// The audio ad anchored on the HUD; a missing canvas or anchor plays nothing. This is the one place that asks.
void showAudioAd(const Handle<Object>& canvas, const Handle<RectTransform>& anchor) {
    // The object can be there without a Canvas on it, so the component is looked up and tested
    // apart from the handle.
    auto* cv = canvas ? canvas->get<korvel::Canvas>() : nullptr;
    if (!cv || !anchor) return;
    korvel::AdAudioHelper::show(cv, anchor.tryGet());
}

} // namespace

void UIController::onCreate() {
    Instance = this;
    wireButtons();
}

void UIController::onActivate() {
    // The flag is set before menuStart and not cleared again, so hiding and showing this object
    // doesn't subscribe the language callback twice or reset the bar.
    if (m_menuStarted) return;
    m_menuStarted = true;
    menuStart();
}

void UIController::onDestroy() {
    // Another controller may have taken Instance since this one was created. Clearing it without
    // the comparison would leave that newer one unreachable.
    if (Instance.tryGet() == this) Instance = {};
}

void UIController::wireButtons() {
    // The table holds the addresses of the handles, not copies, and pairs each with a member
    // function. A new menu button needs a row here; an unset one is skipped by the loop.
    const std::pair<Handle<Button>*, void (UIController::*)()> wiring[] = {
        {&m_SwitchBtn, &UIController::SwitchSex},
        {&m_TapToPlay, &UIController::MainClick},
        {&m_BtnSetting, &UIController::TurnOnSetting},
        {&m_TrollModeBtn, &UIController::onclickTrollMode},
        {&m_BackTrollBtn, &UIController::onClickBackTroll},
        {&m_ShopBtn, &UIController::OpenShop},
        {&m_Decent, &UIController::ChooseDecent},
        {&m_BtnRank, &UIController::OpenRanking},
        {&m_BtnSpin, &UIController::OpenSpin},
        {&m_BtnStock, &UIController::OpenStock},
        {&m_BtnMission, &UIController::OpenMission},
        {&btGetSkin, &UIController::onclickGetSkin},
        {&m_BtnHoldToMmoveUp, &UIController::TutorialClick}};
    for (const auto& [button, handler] : wiring)
        if (auto* target = button->tryGet()) target->onClick.subscribe(*this, handler);
}

void UIController::menuStart() {
    showObjectOf(m_BtnMission, prefs().getInt(kShowMissionKey, 1) == 1);
    refillFreeSpins();
    // Only a stored count of exactly 1 is a first session; a missing key reads as 0 and doesn't
    // count. The building value 2 written then is read again in SetLevel.
    const bool firstSession = prefs().getInt(kSessionCountKey, 0) == 1;
    if (firstSession) prefs().setInt(kBuildingKey, 2);
    // Zero lies below the halfway mark, so this resets the bar without asking for the audio ad.
    SetBarProgress(0);
    setText(m_MoneyEarn, "0");
    setText(m_Money, Convert(GameRes::getRes(RES_type::GOLD, 0)));
    start(multiTouchOffLater(firstSession));
    showSexIcons();
    placeBannerArea();
    // The fake ranking counts down from the stored rank, also when this run's world list never arrives.
    if (auto* game = GameManager::Instance.tryGet()) game->topFake = PlayerPrefsUtil::PlayerTopGlobal;
    // The menu's placement, banner and gift ad wait for this event. The callback captures nothing
    // and looks up each singleton when it fires, so one that is gone by then is skipped.
    SDKManager::CBFinishShowLanAge().subscribe(Owner(*this), [](int) {
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onChangePlacement("menu");
        banner("menu", 0, 1);
        if (auto* ads = AdsHelper::Instance.tryGet()) ads->loadGift4ThisTurn("gift_default", 99, nullptr);
    });
}

void UIController::refillFreeSpins() {
    const int today = dateNumber(localTime(Engine::current().clock()));
    // A new day sets the count to 3 and doesn't add to it, so unused spins don't pile up. A stored
    // day equal to or above today's number keeps the count that is left.
    if (PlayerPrefsUtil::DaySpin < today) PlayerPrefsUtil::CountXnSpin = kFreeSpinsADay;
    show(iconNotifySpin, PlayerPrefsUtil::CountXnSpin > 0);
}

// The banner's backing covers the strip below the safe area.
void UIController::placeBannerArea() {
    auto* area = bgbanner.tryGet();
    if (!area) return;
    const UiScreen& screen = UiScreen::current();
    // The pixels under the safe area become a fraction of the screen height, as anchors need: 120
    // of 2400 pixels give 0.05. Without an inset the result is 0 and the strip has no height.
    const float bottom = screen.safeAreaPixels().min.y / screen.pixels.y;
    area->setSizeDelta({0, 0});
    area->setAnchors({0, 0}, {1, bottom});
    area->setSizeDelta({0, 0});
}

// Multi-touch is left alone for 2.5 seconds after the menu starts, and for 4 seconds in the first
// session, before it is switched off.
Routine UIController::multiTouchOffLater(bool firstSession) {
    co_await seconds(0.5f);
    co_await seconds(2);
    if (firstSession) co_await seconds(1.5f);
    Input::setMultiTouchEnabled(false);
}

void UIController::showSexIcons() {
    const auto* player = runner();
    // Without a runner the icons fall back to the man, so exactly one of the two is chosen in
    // either case.
    const bool man = player ? player->isMan : true;
    showChild(m_SwitchBtn, kManIcon, man);
    showChild(m_SwitchBtn, kWomanIcon, !man);
    showChild(m_Decent, kManIcon, man);
    showChild(m_Decent, kWomanIcon, !man);
    // The badge depends on the same counter that lets ChooseDecent grant its first start without
    // an ad.
    if (PlayerPrefsUtil::FirstTutChooseDecent == 0) showChild(m_Decent, kDecentFreeBadge, true);
}

void UIController::MainClick() {
    // Offline late in the install a level does not start; the SDK's popup says why.
    if (auto* sdk = SDKManager::Instance.tryGet(); sdk && !sdk->checkConnection("", "")) return;
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onChangePlacement("ingame");
    show(panelInGame, true);
    show(m_MainPanel, false);
    if (auto* player = runner()) player->BtnJumpDown();
    showAudioAd(cvAudio, posAdAu);
    if (auto* ads = AdsHelper::Instance.tryGet()) {
        constexpr bool kSplash = false;
        constexpr bool kCheckInterval = true;
        ads->loadFull4ThisTurn("full_ingame", kSplash, GameRes::LevelCommon(), 0, kCheckInterval, nullptr);
    }
    // Arms the halfway request again. A run therefore asks for the audio ad here at its start and
    // once more when the bar reaches 0.5.
    isActiveAds = false;
    start(preloadEndNative());
}

// The manager is looked up after the wait, since a pointer taken before it could be stale two
// seconds later.
Routine UIController::preloadEndNative() {
    co_await seconds(2);
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->loadNativeCl4NextShow("end_game");
}

// _level is only displayed. The building, troll and stock conditions use the stored normal level
// instead, so the number on screen and the unlocks can differ.
void UIController::SetLevel(int _level, bool isquachxd) {
    showObjectOf(m_SwitchBtn, isquachxd);
    show(m_MainPanel, true);
    const int level = GameRes::GetLevel(Level_type::Normal);
    if (level > kBuildingFromLevel) {
        const int enabled = prefs().getInt(kBuildingKey, -1);
        // A missing value (-1) and 1 both end as 1. The 2 from a first session becomes 1 only
        // while cf_show_building is 1, which is also its default; with that key at 0 the 2 stays.
        if (enabled == -1 || enabled == 1 || prefs().getInt(kShowBuildingKey, 1) == 1) prefs().setInt(kBuildingKey, 1);
    }
    if (auto* tap = m_TapToPlay.tryGet(); tap && tap->object().childCount() > kTapToPlayHint)
        if (auto* hint = tap->object().child(kTapToPlayHint).get<RectTransform>())
            hint->setAnchoredPosition(kTapHintPlace);
    if (auto* decent = m_Decent.tryGet())
        if (auto* group = decent->object().parent().tryGet()) group->setActive(false);
    // This only hides. With the default of 10, level 9 hides the button and level 10 leaves it in
    // the state it had.
    if (level < prefs().getInt(kShowTrollKey, kShowTrollDefault)) showObjectOf(m_TrollModeBtn, false);
    // FirstTutStock moves from 0 to 1 here, which shows the hint, and from 1 to 2 in OpenStock,
    // which removes it. A value of 2 or more never brings the hint back.
    if (PlayerPrefsUtil::FirstTutStock == 0 && level >= kStockHintFromLevel) PlayerPrefsUtil::FirstTutStock = 1;
    show(m_TutStock, PlayerPrefsUtil::FirstTutStock == 1);
    setText(m_Level, fmt::format("Level {}", _level));
    setText(m_LevelInGame, std::to_string(_level));
}

void UIController::SetBarProgress(float _value) {
    if (auto* bar = m_BarProgress.tryGet()) bar->setFillAmount(_value);
    // The flag makes this a single request per run: values of 0.49, 0.52 and 0.55 ask once, at
    // 0.52. Falling below half and rising again asks for nothing new.
    if (_value >= kAudioAdAtProgress && !isActiveAds) {
        showAudioAd(cvAudio, posAdAu);
        isActiveAds = true;
    }
}

// Shows the run's earnings only; the stored balance changes in UpdateMoneyTotal.
void UIController::UpdateMoney(int _money) {
    setText(m_MoneyEarn, std::to_string(_money));
}

void UIController::UpdateMoneyTotal(int _money, bool _isLog) {
    GameRes::AddRes(RES_type::GOLD, _money, fmt::format("Add Gold: {}", _money), _isLog, 0, nullptr);
    // The balance is read back from GameRes instead of being computed here, so the text shows what
    // was stored.
    setText(m_Money, Convert(GameRes::getRes(RES_type::GOLD, 0)));
}

std::string UIController::Convert(int _num) {
    return goldForm(_num);
}

void UIController::SetWinGame(bool _isTurnOn) {
    // Switched on for false as well as true, so hiding the panel doesn't turn this object off.
    show(eventSystem, true);
    show(m_PanelWin, _isTurnOn);
}

void UIController::SetLoseGame(bool _isTurnOn) {
    show(eventSystem, true);
    show(m_PanelLose, _isTurnOn);
}

void UIController::ShowHoldToMoveUp() {
    showObjectOf(m_BtnHoldToMmoveUp, true);
    show(eventSystem, true);
    // Nothing in this method restores time. TutorialClick does, so the button has to be visible
    // and wired before the scale goes to 0.
    Time::setTimeScale(0);
    Log::info("korvelsdk: timescale12=" + formatFloat(Time::timeScale()));
}

void UIController::TutorialClick() {
    // Sets the scale to 1, not to the value it had before the hint.
    Time::setTimeScale(1);
    Log::info("korvelsdk: timescale13=" + formatFloat(Time::timeScale()));
    showObjectOf(m_BtnHoldToMmoveUp, false);
}

// Swaps two hints: the switch hint appears and the one on the skin button goes. SwitchSex swaps
// them back.
void UIController::openTutSwitch() {
    show(m_TutSwitch, true);
    showChild(btGetSkin, kGetSkinHint, false);
}

void UIController::ChooseDecent() {
    if (PlayerPrefsUtil::FirstTutChooseDecent == 0) {
        grantDecent();
        PlayerPrefsUtil::FirstTutChooseDecent = PlayerPrefsUtil::FirstTutChooseDecent + 1;
        return;
    }
    // The ad can outlive this controller, so the callback holds a handle and does nothing once
    // that resolves to null.
    Handle<UIController> self = this;
    const int shown = showRewardedAd([self](AD_State state) {
        if (auto* controller = self.tryGet()) controller->onDecentAd(state);
    });
    // Only a result of 0 puts the cover up. Otherwise flagLoadingads stays false and onDecentAd
    // ignores the closing states.
    if (shown != 0) return;
    flagLoadingads = true;
    SdkUtil::logd("vvvv 2");
    if (auto* sdk = SDKManager::Instance.tryGet()) show(sdk->PopupShowFirstAds, true);
}

// A second ad unit ends its show with its own states; those lift the cover too, or it would stay for good.
void UIController::onDecentAd(AD_State state) {
    // The reward leaves the cover and its flag alone; lifting them is left to the closing states
    // below.
    if (state == AD_State::AD_REWARD_OK) {
        grantDecent();
        return;
    }
    // Drops states that come with no cover up, such as a second closing state after the first has
    // lifted it.
    if (!flagLoadingads) return;
    switch (state) {
    case AD_State::AD_SHOW_FAIL:
    case AD_State::AD_SHOW_MISS_CB:
    case AD_State::AD_CLOSE:
    case AD_State::AD_SHOW_FAIL2:
    case AD_State::AD_CLOSE2: hideDecentCover(); break;
    default: break;
    }
}

void UIController::hideDecentCover() {
    flagLoadingads = false;
    if (auto* sdk = SDKManager::Instance.tryGet()) show(sdk->PopupShowFirstAds, false);
}

void UIController::grantDecent() {
    FIRhelper::logEvent("choose_startstatus_decent");
    // The bonus goes to the runner before MainClick starts the run.
    if (auto* player = runner()) player->AddMoneyBonus(kDecentBonus);
    MainClick();
    // MainClick sent the runner a jump press. No finger is holding the start button on this path,
    // so the release is sent here.
    if (auto* player = runner()) player->BtnJumpUp();
}

void UIController::ChooseHobo() {
    if (auto* player = runner()) player->ChooseHobo();
    MainClick();
}

void UIController::SwitchSex() {
    PlayerPrefsUtil::FirstSwitch = PlayerPrefsUtil::FirstSwitch + 1;
    show(m_TutSwitch, false);
    showChild(btGetSkin, kGetSkinHint, true);
    buttonSound();
    auto* player = runner();
    if (!player) return;
    player->SwitchSex();
    // isMan is read after the switch, so the event, the icons and the map loaded below all go by
    // the new character.
    FIRhelper::logEvent(std::string("choose_button_switch_") + (player->isMan ? "man" : "woman"));
    showSexIcons();
    auto* game = GameManager::Instance.tryGet();
    if (auto* map = LoadMap::Instance.tryGet()) map->Load(player->isMan, game && game->isTrollMode);
}

void UIController::onclickGetSkin() {
    // Only the shop's handle is captured, so the reward doesn't depend on this controller still
    // being there when the ad ends.
    Handle<Object> shop = m_ShopPanel;
    showRewardedAd([shop](AD_State state) {
        if (state != AD_State::AD_REWARD_OK) return;
        // Also a shop that was never opened gives the skin.
        if (auto* panel = shop.tryGet())
            if (auto* skins = panel->get<ShopCtr>()) skins->unlockRandomcha();
    });
}

void UIController::buttonSound() {
    if (auto* audio = AudioManager::Instance.tryGet()) audio->PlayOneShot("Button", 1);
}

void UIController::OpenShop() {
    buttonSound();
    show(m_MainPanel, false);
    show(m_ShopPanel, true);
    if (auto* player = runner()) player->SetOnShop();
    banner("shop", 1, 1);
}

void UIController::TurnOnSetting() {
    buttonSound();
    show(m_SettingPanel, true);
    banner("setting", 1, 1);
}

void UIController::OpenMission() {
    buttonSound();
    show(m_MainPanel, false);
    show(missionPanel, true);
    if (auto* map = LoadMap::Instance.tryGet()) map->object().setActive(false);
    banner("mission", 1, 1);
}

// The main panel stays active here, unlike for the shop, spin and mission screens; the map and the
// runner's character are hidden instead.
void UIController::OpenRanking() {
    buttonSound();
    show(rankingPanel, true);
    if (auto* map = LoadMap::Instance.tryGet()) map->object().setActive(false);
    if (auto* player = runner()) player->SetActiveCharacter(false);
}

void UIController::OpenSpin() {
    buttonSound();
    show(m_MainPanel, false);
    show(spinPanel, true);
}

void UIController::OpenStock() {
    buttonSound();
    show(stockPanel, true);
    // This test must come before the step from 1 to 2. In the other order the first opening would
    // go from 1 to 3 in one call, and UpdateStock, which draws its rising chart only at 2, would
    // skip it.
    if (PlayerPrefsUtil::FirstTutStock > 1) PlayerPrefsUtil::FirstTutStock = PlayerPrefsUtil::FirstTutStock + 1;
    if (PlayerPrefsUtil::FirstTutStock == 1) {
        PlayerPrefsUtil::FirstTutStock = 2;
        show(m_TutStock, false);
    }
}

Routine UIController::ShowPanelRating() {
    co_await seconds(0);
    if (prefs().getInt(kRatingShownKey, 0) <= 0) {
        // Stored before the panel is shown, so a second start of this routine finds 1 and shows
        // nothing.
        prefs().setInt(kRatingShownKey, 1);
        show(m_PanelRating, true);
    }
}

} // namespace velmora
