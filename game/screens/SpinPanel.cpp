#include "game/screens/SpinPanel.h"

#include "game/run/AudioManager.h"
#include "game/screens/DailyAllowance.h"
#include "game/screens/PopupSpin.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "platform/animation/TransformTweens.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/services/FIRhelper.h"

#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

/// Degrees a second of the spin's length adds to its turn.
constexpr float kTurnPerSecond = 600;
constexpr int kSlots = 8;

DailyAllowance spins() {
    return {PlayerPrefsUtil::CountXnSpin, PlayerPrefsUtil::DaySpin};
}

float normalised(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

/// Turns `wheel` backwards to the random angle −r, the whole way and never the short way, and calls `done` where it
/// rests. The rest is −r whatever angle the wheel started from, so the prize depends on this spin's roll alone.
Tween turnWheel(Object& wheel, float randomRotateAngle, float seconds, Owner owner, std::function<void(float)> done) {
    const float r = Engine::current().random().range(randomRotateAngle, randomRotateAngle + 360);
    Handle<Object> turning = wheel;
    return tweenLocalRotate(wheel, {0, 0, -r}, seconds, RotateMode::Beyond360)
        .setEase(Ease::OutQuart)
        .onComplete(owner, [turning, done = std::move(done)] {
            if (turning) done(normalised(turning->transform().localEulerAngles().z));
        });
}

} // namespace

int SpinPanel::slotAt(float degrees) {
    return static_cast<int>(std::floor((degrees + 22.5f) * kSlots / 360.0f)) % kSlots;
}

void SpinPanel::onCreate() {
    pieceAngle = 45;
    pieceHalfAngle = 22.5f;
    randomRotateAngle = spinDuration * kTurnPerSecond;
    const std::pair<Handle<Button>*, void (SpinPanel::*)()> wiring[] = {{&m_BtnCloseSpin, &SpinPanel::CloseSpin},
                                                                        {&m_BtnFreeSpin, &SpinPanel::OnFreeSpin},
                                                                        {&m_BtnAdsSpin, &SpinPanel::OnAdsSpin}};
    for (const auto& [button, handler] : wiring)
        if (auto* target = button->tryGet()) target->onClick.subscribe(*this, handler);
}

void SpinPanel::UpdateXnSpin() {
    spins().refreshForToday();
    const int count = PlayerPrefsUtil::CountXnSpin;
    const bool free = count > 0;
    if (auto* button = m_BtnFreeSpin.tryGet()) button->object().setActive(free);
    if (auto* button = m_BtnAdsSpin.tryGet()) button->object().setActive(!free);
    if (free)
        if (auto* text = m_FreeSpinTxt.tryGet()) text->setText("x" + std::to_string(count));
}

// A spin that turns through midnight was yesterday's: its end counts it and then finds the new day's three, so the
// countdown does not refill under it and have it take one of them.
void SpinPanel::onUpdate() {
    auto* ad = m_BtnAdsSpin.tryGet();
    if (!ad || !ad->object().activeInHierarchy() || _isSpinning) return;
    UpdateTimeCountDown(secondsToMidnight());
}

void SpinPanel::UpdateTimeCountDown(int _timer) {
    if (auto* text = m_TimeFreeSpinTxt.tryGet()) text->setText(countdownText(_timer));
    // A frame that skips the midnight second still finds the new day.
    if (_timer == 0 || PlayerPrefsUtil::DaySpin < todayStamp()) {
        PlayerPrefsUtil::CountXnSpin = DailyAllowance::kFreePerDay;
        UpdateXnSpin();
        CheckNotify();
    }
}

void SpinPanel::CheckNotify() {
    if (auto* ui = UIController::Instance.tryGet())
        if (auto* badge = ui->iconNotifySpin.tryGet()) badge->setActive(PlayerPrefsUtil::CountXnSpin > 0);
}

void SpinPanel::OnFreeSpin() {
    auto* wheel = m_Spin.tryGet();
    if (_isSpinning || !wheel) return;
    AudioManager::playOneShot("ConnectAllies", 1);
    AudioManager::playOneShot("spinning", 1);
    _isSpinning = true;
    Handle<SpinPanel> self = this;
    m_turn = turnWheel(*wheel, randomRotateAngle, spinDuration, *this, [self](float) {
        if (auto* panel = self.tryGet()) panel->spun();
    });
}

void SpinPanel::spun() {
    const float z = m_Spin ? normalised(m_Spin->transform().localEulerAngles().z) : 0;
    _isSpinning = false;
    if (auto* popup = popupSpin.tryGet()) {
        popup->object().setActive(true);
        popup->Show(slotAt(z));
    }
    PlayerPrefsUtil::CountXnSpin = PlayerPrefsUtil::CountXnSpin - 1;
    CheckNotify();
    UpdateXnSpin();
}

// An ad watched while the wheel turns would have its spin dropped, so the button waits for the wheel.
void SpinPanel::OnAdsSpin() {
    if (_isSpinning) return;
    Handle<SpinPanel> self = this;
    showRewardedAd([self](AD_State state) {
        if (state != AD_State::AD_REWARD_OK) return;
        auto* panel = self.tryGet();
        if (!panel) return;
        FIRhelper::logEvent("on_ad_spin");
        panel->OnFreeSpin();
    });
}

void SpinPanel::CloseSpin() {
    if (_isSpinning) return;
    AudioManager::playOneShot("Button", 1);
    if (auto* ui = UIController::Instance.tryGet()) {
        if (auto* menu = ui->m_MainPanel.tryGet()) menu->setActive(true);
        ui->ShowAdNativeMain(true);
    }
    object().setActive(false);
}

void Spin::onStart() {
    pieceAngle = 45;
    pieceHalfAngle = 22.5f;
    randomRotateAngle = spinDuration * kTurnPerSecond;
}

void Spin::OnSpin() {
    if (_isSpinning) return;
    _isSpinning = true;
    Handle<Spin> self = this;
    turnWheel(object(), randomRotateAngle, spinDuration, *this, [self](float z) {
        auto* wheel = self.tryGet();
        if (!wheel) return;
        wheel->_isSpinning = false;
        if (auto* popup = wheel->popupSpin.tryGet()) {
            popup->object().setActive(true);
            popup->Show(SpinPanel::slotAt(z));
        }
    });
}

} // namespace velmora
