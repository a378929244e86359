/*
 * Handles the menu's two start choices. The hobo choice goes straight to the runner, while the
 * decent one waits for a rewarded ad and then pays a bonus.
 */
#include "game/run/StarStatus.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/screens/ScreenAds.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/services/FIRhelper.h"

namespace velmora {

using namespace korvel;

namespace {
constexpr int kDecentBonus = 1000;

// Does nothing when the button is gone or has no Animator.
void setAnimatorEnabled(Handle<Button> button, bool enabled) {
    if (auto* found = button.tryGet())
        if (auto* animator = found->object().get<Animator>()) animator->setEnabled(enabled);
}
} // namespace

void StarStatus::onCreate() {
    if (auto* hobo = m_Hobo.tryGet()) hobo->onClick.subscribe(*this, &StarStatus::ChooseHobo);
    // The menu's controller binds the decent button, so that one press never pays twice.
}

void StarStatus::ChooseHobo() {
    if (auto* r = runner()) r->ChooseHobo();
}

void StarStatus::ChooseDecent() {
    // The ad may end after this component is destroyed, so the callback holds a handle and tests
    // it instead of capturing this.
    Handle<StarStatus> self = this;
    showRewardedAd([self](AD_State state) {
        // Any state but a granted reward leaves the money and the buttons untouched.
        if (state != AD_State::AD_REWARD_OK || !self) return;
        FIRhelper::logEvent("choose_startstatus_decent");
        if (auto* r = runner()) r->AddMoneyBonus(kDecentBonus);
        // The button animation moves to the chosen side: hobo off, decent on.
        setAnimatorEnabled(self->m_Hobo, false);
        setAnimatorEnabled(self->m_Decent, true);
    });
}

} // namespace velmora
