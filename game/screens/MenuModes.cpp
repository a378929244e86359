// UIController's changes of mode behind the cloud overlay: the building screen, troll mode and the board mini-game,
// and the lighting presets of the menu and the building screen.

#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/screens/MenuLighting.h"
#include "game/screens/MenuMusic.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/ui/promo/WrapperBtOtherGame.h"

namespace velmora {

using namespace korvel;

namespace {

/// The clouds close, hold while the scene is swapped, and open again, each step this long.
constexpr float kCloudStepSeconds = 0.7f;
constexpr std::string_view kBuildingTemplate = "Building";
constexpr std::string_view kMinigameTemplate = "MiniGame";
/// Returning from the building screen plays the menu music up to this level when no limit is stored; the level
/// start uses its own, lower default.
constexpr int kBuildingReturnMusicLimit = 9999;
constexpr std::size_t kDecentFreeBadge = 3;

void showMenuGroup(const Handle<Object>& menu, std::size_t index, bool shown) {
    auto* panel = menu.tryGet();
    if (panel && index < panel->childCount()) panel->child(index).setActive(shown);
}

/// The menu's runner runs at its normal pace again once its object is back.
void showCharacter(const Handle<Object>& character) {
    show(character, true);
    if (auto* player = runner())
        if (auto* animator = player->m_Animtor.tryGet()) animator->setFloat("AnimSpeed", 1);
}

} // namespace

void UIController::cloudsTo(std::string_view state) {
    auto* clouds = CloudSTransition.tryGet();
    if (!clouds) return;
    clouds->setActive(true);
    if (auto* animator = clouds->get<Animator>()) animator->crossFade(state, 0);
}

void UIController::cloudsOff() {
    show(CloudSTransition, false);
}

void UIController::LightingForMenu() {
    applyLighting(LightingPreset::Menu, DirectionLight);
}

void UIController::LightingForBuilding() {
    applyLighting(LightingPreset::Building, DirectionLight);
}

void UIController::OpenXMasEvent() {
    applyLighting(LightingPreset::XMasOpen, DirectionLight);
}

void UIController::CloseXMasEvent() {
    applyLighting(LightingPreset::XMasClose, DirectionLight);
}

void UIController::onclickBtnBuilding() {
    FIRhelper::logEvent("click_building");
    if (PlayerPrefsUtil::FirstBuilding == 0) show(TutBuilding, false);
    PlayerPrefsUtil::CountTutBuilding = 1;
    buttonSound();
    cloudsTo(kCloudsIn);
    start(toBuilding());
    if (auto* ads = AdsHelper::Instance.tryGet())
        ads->loadGift4ThisTurn("gift_default", GameRes::LevelCommon(), nullptr);
}

Routine UIController::toBuilding() {
    show(m_MainPanel, false);
    co_await seconds(kCloudStepSeconds);
    Handle<Object> building = LoadMap::spawnEffect(kBuildingTemplate, glm::vec3(0));
    if (!building) {
        // Without the screen the menu comes back at once rather than leaving the player in an empty world.
        cloudsOff();
        show(m_MainPanel, true);
        co_return;
    }
    LightingForBuilding();
    cloudsOff();
    show(Character, false);
    // The building screen lives beside the game manager; when the manager's holder is what hides next, the screen
    // goes to that holder's parent, so that it stays in view.
    Handle<Object> home;
    if (auto* game = GameManager::Instance.tryGet()) home = game->object().parent();
    if (home && home == GameMng) home = GameMng->parent();
    building->setParent(home, true);
    show(BackGround, false);
    show(GameMng, false);
}

void UIController::onclickBtnBack() {
    buttonSound();
    if (PlayerPrefsUtil::FirstTutChooseDecent == 0)
        if (auto* decent = m_Decent.tryGet(); decent && decent->object().childCount() > kDecentFreeBadge)
            decent->object().child(kDecentFreeBadge).setActive(true);
    start(backFromBuilding());
}

Routine UIController::backFromBuilding() {
    co_await seconds(kCloudStepSeconds);
    LightingForMenu();
    if (auto* other = btgameOther.tryGet())
        if (auto* promo = other->get<WrapperBtOtherGame>()) promo->showPromoGame();
    showCharacter(Character);
    show(BackGround, true);
    show(GameMng, true);
    cloudsTo(kCloudsOut);
    co_await seconds(kCloudStepSeconds);
    show(m_MainPanel, true);
    cloudsOff();
    playMenuMusic(kBuildingReturnMusicLimit);
}

void UIController::onclickTrollMode() {
    if (PlayerPrefsUtil::FirstTutTrollMode == 0) {
        show(m_TutTrollMode, false);
        if (auto* button = m_TrollModeBtn.tryGet())
            if (auto* animator = button->object().get<Animator>()) animator->setEnabled(false);
        PlayerPrefsUtil::FirstTutTrollMode = 1;
    }
    start(trollMode(true));
}

void UIController::onClickBackTroll() {
    start(trollMode(false));
}

// Each run toggles the mode, whichever button started it; the clouds block taps until the end, so a second tap
// cannot toggle it twice.
Routine UIController::trollMode(bool isOn) {
    FIRhelper::logEvent("click_troll_mode");
    showMenuGroup(m_MainPanel, 0, false);
    showMenuGroup(m_MainPanel, 1, false);
    buttonSound();
    cloudsTo(kCloudsIn);
    co_await seconds(kCloudStepSeconds);
    cloudsTo(kCloudsOut);
    if (auto* game = GameManager::Instance.tryGet()) {
        game->isTrollMode = !game->isTrollMode;
        const auto* player = runner();
        if (auto* map = LoadMap::Instance.tryGet()) map->Load(player ? player->isMan : true, game->isTrollMode);
    }
    co_await seconds(kCloudStepSeconds);
    cloudsOff();
    showMenuGroup(m_MainPanel, 0, true);
    showMenuGroup(m_MainPanel, 1, !isOn);
    if (auto* back = m_BackTrollBtn.tryGet()) back->object().setActive(isOn);
}

void UIController::OpenMinigame() {
    start(toMinigame());
}

Routine UIController::toMinigame() {
    show(m_MainPanel, false);
    buttonSound();
    cloudsTo(kCloudsIn);
    co_await seconds(kCloudStepSeconds);
    playMusicUnlessOff("BikeRidesBG", 0.5f);
    cloudsOff();
    show(m_MainPanel, false);
    if (!LoadMap::spawnEffect(kMinigameTemplate, glm::vec3(0))) {
        Log::error("menu: no board mini-game to open");
        CloseMinigame();
        co_return;
    }
    if (auto* map = LoadMap::Instance.tryGet()) map->TurnAllObj(false);
    show(Character, false);
}

void UIController::CloseMinigame() {
    show(m_MainPanel, true);
    buttonSound();
    if (auto* map = LoadMap::Instance.tryGet()) map->TurnAllObj(true);
    showCharacter(Character);
    cloudsTo(kCloudsOut);
    start(backFromMinigame());
}

Routine UIController::backFromMinigame() {
    co_await seconds(kCloudStepSeconds);
    // No level limit on this way back.
    playMusicUnlessOff("NightOnTheTown");
    cloudsOff();
}

} // namespace velmora
