/*
 * Runs the lose screen from its opening to one of two exits. Opening resets the offer, withdraws
 * it when the run was already won, starts the countdown and asks for the ads. The countdown
 * routine and the per-frame ring share canClickAds: once it is false the ring freezes and the ad
 * button does nothing. A paid-out ad continues the run, while a failed ad or the no-thanks button
 * restarts it, and both ways hide the screen.
 */
#include "game/screens/GameWaitContinue.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

/// The ring is full for the first 1.2 s and empty at the end of the offer.
constexpr float kRingPerSecond = 0.2f;
// Counting 5 down to 0 takes six one-second steps, which matches kOfferSeconds; change the two
// together or the digits and the ring end at different times.
constexpr int kFirstCount = 5;

} // namespace

void GameWaitContinue::onCreate() {
    if (auto* button = btnNoThask.tryGet()) button->onClick.subscribe(*this, &GameWaitContinue::ClickNo);
    if (auto* button = btnWatchAds.tryGet()) button->onClick.subscribe(*this, &GameWaitContinue::ClickWathAdsContinue);
}

// Has to run before onActivate looks at m_IsWin, because it turns canClickAds back on and would
// undo that refusal.
void GameWaitContinue::ResetData() {
    timeDown = kOfferSeconds;
    isShowAds = false;
    canClickAds = true;
}

void GameWaitContinue::onActivate() {
    // A countdown left from an earlier showing would otherwise run beside the new one and could
    // end the fresh offer early.
    stop(cor);
    ResetData();
    // A loss after the finish road (a lost fight, a closed review gate) has nowhere to continue from.
    auto* runner = GameManager::Instance ? GameManager::Instance->player.tryGet() : nullptr;
    if (runner && runner->m_IsWin) canClickAds = false;
    if (auto* button = btnWatchAds.tryGet()) button->object().setActive(canClickAds);
    if (showOfferEnded) showOfferEnded(!canClickAds);
    cor = start(countDown());
    auto* game = GameManager::Instance.tryGet();
    const bool troll = game && game->isTrollMode;
    const int level = GameRes::GetLevel(troll ? Level_type::Troll : Level_type::Normal);
    if (auto* text = txtLevel.tryGet()) text->setText(fmt::format("LEVEL {}", level));
    if (auto* text = txtStatus.tryGet()) text->setText("FAILED");
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onChangePlacement("lose");
    const bool shown = showInterstitial("full_lose", GameRes::LevelCommon());
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->hideBannerCollapse(false);
    showEndBanner(shown);
    if (auto* ui = UIController::Instance.tryGet()) ui->ShowAdNativeEnd(false);
    Input::setSimulateMouseWithTouches(false);
}

void GameWaitContinue::onDeactivate() {
    // Undoes the switch made in onActivate, so the setting does not stay off after the screen is
    // hidden.
    Input::setSimulateMouseWithTouches(true);
}

void GameWaitContinue::onUpdate() {
    if (!canClickAds) return;
    timeDown -= Time::deltaTime();
    // The fill passed on starts at 6 × 0.2 = 1.2, drops to 1 once a second has gone, and reaches 0
    // with timeDown.
    if (auto* ring = filAmountTimeDown.tryGet()) ring->setFillAmount(timeDown * kRingPerSecond);
}

Routine GameWaitContinue::countDown() {
    for (int i = kFirstCount; i >= 0; --i) {
        // The wait comes before the text, so 5 appears after one second and 0 after six.
        co_await seconds(1);
        if (auto* text = txtTimeCountDown.tryGet()) text->setText(std::to_string(i));
        // An ad that has started keeps the offer from being closed here; its outcome then arrives
        // through onContinueAd.
        if (i <= 0 && !isShowAds) {
            canClickAds = false;
            if (auto* text = txtStatus.tryGet()) text->setText("FAILED");
            // A button that no longer answers would look stuck: the no-thanks button is the way on.
            if (auto* button = btnWatchAds.tryGet()) button->object().setActive(false);
            if (showOfferEnded) showOfferEnded(true);
        }
    }
}

void GameWaitContinue::ClickWathAdsContinue() {
    if (!canClickAds) return;
    // The callback holds a handle instead of the bare pointer, so an ad that reports after the
    // screen is gone finds nothing and does nothing.
    Handle<GameWaitContinue> self = this;
    const int result = showRewardedAd([self](AD_State state) {
        if (auto* screen = self.tryGet()) screen->onContinueAd(state);
    });
    // A non-zero result means no ad started: the offer stays open for another tap, and the
    // countdown can still end it.
    if (result != 0) {
        isShowAds = false;
        FIRhelper::logEvent("wait_continue_no_ads");
        return;
    }
    isShowAds = true;
}

// States other than these two are ignored and leave the screen as it is.
void GameWaitContinue::onContinueAd(AD_State state) {
    if (state == AD_State::AD_REWARD_OK) {
        if (auto* game = GameManager::Instance.tryGet()) game->GameContinue();
        object().setActive(false);
    } else if (state == AD_State::AD_REWARD_FAIL) {
        ClickNo();
    }
}

// Also reached from a failed ad, so the logged event does not always stand for a tap on the
// button.
void GameWaitContinue::ClickNo() {
    if (auto* game = GameManager::Instance.tryGet()) game->Restart();
    FIRhelper::logEvent("click_btn_no_continue");
    object().setActive(false);
}

} // namespace velmora
