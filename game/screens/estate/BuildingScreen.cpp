/*
 * Runs a visit to the estate, from the parting clouds until the root goes back to its pool.
 * onActivate resets the mode and the buttons and starts the opening routine, which shows the
 * screen, starts its music and may offer a free upgrade. The offer leaves the chosen item in
 * currentID for OnUpgradeFree, and the two mode buttons share BuildingController's isview flag.
 * OnButtonBack either starts the closing routine or, on a first visit, points the tutorial hand.
 */
#include "game/screens/estate/BuildingScreen.h"

#include "game/run/AudioManager.h"
#include "game/screens/MenuMusic.h"
#include "game/screens/UIController.h"
#include "game/screens/estate/BuildingController.h"
#include "game/screens/estate/Item.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/scene/PoolManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/FIRhelper.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr float kCloudSeconds = 0.7f;
constexpr glm::vec2 kBackHandAt{-67, -56};
constexpr float kButtonHideSeconds = 0.5f;
constexpr float kButtonGrowSeconds = 0.4f;
constexpr float kButtonSettleSeconds = 0.05f;
constexpr int kTestGold = 5000;

void playSound(std::string_view name) {
    if (auto* audio = AudioManager::Instance.tryGet()) audio->PlayOneShot(name, 1);
}

// Activates the overlay before playing the state, so that the animator runs on an active object;
// both routines switch the overlay off again after kCloudSeconds.
void clouds(const Handle<Object>& overlay, std::string_view state) {
    auto* cloud = overlay.tryGet();
    if (!cloud) return;
    cloud->setActive(true);
    if (auto* animator = cloud->get<Animator>()) animator->play(state);
}

} // namespace

void BuildingScreen::onCreate() {
    Instance = this;
    if (auto* button = buttonBack.tryGet()) button->onClick.subscribe(*this, &BuildingScreen::OnButtonBack);
    if (auto* button = buttonUpgrade.tryGet()) button->onClick.subscribe(*this, &BuildingScreen::OnButtonUpgrade);
    if (auto* button = buttonView.tryGet()) button->onClick.subscribe(*this, &BuildingScreen::OnButtonView);
}

void BuildingScreen::onDestroy() {
    // Cleared only while it still names this screen, so that a late destruction can't wipe out a
    // newer screen's registration.
    if (Instance.tryGet() == this) Instance = {};
}

// The view mode ignores taps on the decorations, so the first visit, which goes on only through such a tap, offers
// it from its first upgrade on.
void BuildingScreen::onActivate() {
    Instance = this;
    if (auto* controller = BuildingController::Instance.tryGet()) controller->isview = false;
    if (buttonView) buttonView->object().setActive(false);
    if (buttonUpgrade) {
        // HideButton leaves a button active at scale 0. Without this reset, a visit that follows
        // one left in the view mode would open with an invisible upgrade button.
        buttonUpgrade->object().transform().setLocalScale(glm::vec3(1));
        buttonUpgrade->object().setActive(PlayerPrefsUtil::FirstBuilding == 1);
    }
    start(opening());
}

Routine BuildingScreen::opening() {
    clouds(CloudSTransition2, "CloudsTransitionOut");
    co_await seconds(kCloudSeconds);
    if (auto* cloud = CloudSTransition2.tryGet()) cloud->setActive(false);
    // The closing routine hides this root, so a reopened screen shows it only here, 0.7 seconds
    // in; the offer comes last, over a visible screen.
    if (auto* root = buildingScreen.tryGet()) root->setActive(true);
    playMusicUnlessOff("BgGarden2");
    offerFreeUpgrade();
}

// Once a run, a returning player who can afford nothing is offered the cheapest open upgrade for an ad.
void BuildingScreen::offerFreeUpgrade() {
    // m_offeredFree is set only when the popup opens, so a visit that finds an affordable item
    // doesn't use up the offer.
    if (m_offeredFree || PlayerPrefsUtil::FirstBuilding != 1 || !UpgradeFree) return;
    const int gold = GameRes::getRes(RES_type::GOLD, 0);
    const Item* cheapest = nullptr;
    for (const auto& handle : items) {
        const auto* item = handle.tryGet();
        if (!item || item->levelItem() >= Item::kTopLevel || item->swapping()) continue;
        // One affordable item ends the search with no offer. With 600 gold and fresh items 1 and 2
        // at 618 each, neither returns here, and the strict comparison below keeps the one listed
        // first.
        if (item->price() <= gold) return;
        if (!cheapest || item->price() < cheapest->price()) cheapest = item;
    }
    if (!cheapest) return;
    m_offeredFree = true;
    // OnUpgradeFree turns this id into an index by subtracting 1, so items must be listed in id
    // order, starting at 1.
    currentID = cheapest->id;
    UpgradeFree->setActive(true);
}

void BuildingScreen::OnButtonBack() {
    if (PlayerPrefsUtil::FirstBuilding == 1) {
        start(closing());
        if (auto* ui = UIController::Instance.tryGet()) ui->onclickBtnBack();
        return;
    }
    // The first visit ends only with its first upgrade: the hand points at the item again.
    pointHand(kBackHandAt, 0, kTapItemWords);
}

void BuildingScreen::pointHand(glm::vec2 at, float degrees, std::string_view words) {
    auto* hand = HandTut.tryGet();
    if (!hand) return;
    hand->setAnchoredPosition(at);
    // With 90 degrees here the bubble's holder gets -90, and the two turns cancel out for the
    // words.
    hand->transform().setLocalEulerAngles({0, 0, degrees});
    if (auto* text = HandTutText.tryGet()) {
        text->setText(std::string(words));
        // The bubble's holder sits at the hand's pivot; turned back, it keeps the words upright and below.
        if (auto* bubble = text->object().parent().tryGet())
            if (auto* upright = bubble->parent().tryGet()) upright->transform().setLocalEulerAngles({0, 0, -degrees});
    }
    hand->object().setActive(true);
}

Routine BuildingScreen::closing() {
    playSound("Button");
    clouds(CloudSTransition2, "CloudsTransitionIn");
    if (auto* root = buildingScreen.tryGet()) root->setActive(false);
    co_await seconds(kCloudSeconds);
    if (auto* cloud = CloudSTransition2.tryGet()) cloud->setActive(false);
    // The pooled root is this object's parent, so handing it back takes the screen along: it has
    // to be the last step, after the clouds have played.
    Handle<Object> template_ = object().parent();
    if (auto* pools = PoolManager::Instance.tryGet())
        pools->pool(PoolName::BoardNodePool).despawn(template_);
    else if (auto* root = template_.tryGet())
        root->setActive(false);
}

void BuildingScreen::OnUpgradeFree() {
    const int index = currentID - 1;
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // UpgradeItem takes no gold; the price is charged in Item::OnButtonUpgrade.
    if (auto* item = items[static_cast<std::size_t>(index)].tryGet()) item->UpgradeItem();
    FIRhelper::logEvent("upgrade_item_building_success_byAds");
}

void BuildingScreen::OnButtonUpgrade() {
    if (buttonUpgrade) HideButton(buttonUpgrade->object());
    if (buttonView) ShowButton(buttonView->object());
    if (auto* controller = BuildingController::Instance.tryGet()) controller->isview = true;
    // Taps open no canvas in the view mode, so those already open are closed here.
    for (const auto& handle : items)
        if (auto* item = handle.tryGet(); item && item->isShowUpgrade) item->HideCanvasUI();
}

void BuildingScreen::OnButtonView() {
    if (buttonView) HideButton(buttonView->object());
    if (buttonUpgrade) ShowButton(buttonUpgrade->object());
    if (auto* controller = BuildingController::Instance.tryGet()) controller->isview = false;
}

void BuildingScreen::HideButton(Handle<Object> button) {
    if (auto* target = button.tryGet()) tweenScale(*target, 0, kButtonHideSeconds).setEase(Ease::Linear);
}

void BuildingScreen::ShowButton(Handle<Object> button) {
    auto* target = button.tryGet();
    if (!target) return;
    // Starts from 0 whatever the earlier scale, then overshoots to 1.1, dips to 0.95 and ends at
    // 1: 0.4 + 0.05 + 0.05 seconds, as long as HideButton takes.
    target->transform().setLocalScale(glm::vec3(0));
    target->setActive(true);
    Handle<Object> shown = button;
    tweenScale(*target, 1.1f, kButtonGrowSeconds).setEase(Ease::Linear).onComplete(*target, [shown] {
        // The button may be destroyed between two tweens, so each callback tests the handle before
        // using it.
        if (!shown) return;
        tweenScale(*shown, 0.95f, kButtonSettleSeconds).setEase(Ease::Linear).onComplete(*shown, [shown] {
            if (shown) tweenScale(*shown, 1, kButtonSettleSeconds).setEase(Ease::Linear);
        });
    });
}

void BuildingScreen::LightingForBuilding() {
    if (auto* ui = UIController::Instance.tryGet()) ui->LightingForBuilding();
}

void BuildingScreen::OnButtonAdd500() {
    GameRes::AddRes(RES_type::GOLD, kTestGold, "", true, 0, nullptr);
}

} // namespace velmora
