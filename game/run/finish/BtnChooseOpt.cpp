/*
 * Shows one second-choice button for the runner's sex and lock state, and turns a click into the
 * start of its scene. An unlocked click goes straight to choose(), a locked one gets there through
 * onAd() once the reward is granted.
 */
#include "game/run/finish/BtnChooseOpt.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/FinishSequence.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/FIRhelper.h"

namespace velmora {

using namespace korvel;

namespace {

/// Child 0 of `pair` is the man picture, child 1 the woman's.
void showPicture(Object& pair, bool man) {
    if (pair.childCount() > 0) pair.child(0).setActive(man);
    if (pair.childCount() > 1) pair.child(1).setActive(!man);
}

} // namespace

bool BtnChooseOpt::unlocked() const {
    // With m_LevelUnlock 5, level 4 still needs the ad and level 5 is free.
    return GameRes::GetLevel(Level_type::Normal) >= m_LevelUnlock;
}

void BtnChooseOpt::onActivate() {
    auto* player = runner();
    // Without a runner the man pictures show.
    const bool man = !player || player->isMan;
    for (std::size_t i = 0; i < 2 && i < object().childCount(); ++i) showPicture(object().child(i), man);
    if (object().childCount() > 1) object().child(1).setActive(!unlocked());
    if (auto* hint = m_Tut.tryGet()) hint->setActive(PlayerPrefsUtil::FirstSpin2 == 0);
}

void BtnChooseOpt::ActionEnd() {
    if (unlocked()) {
        choose();
        return;
    }
    // The ad's answer may come after the button is gone, so the callback holds a handle.
    Handle<BtnChooseOpt> self = this;
    showRewardedAd([self](AD_State state) {
        if (auto* button = self.tryGet()) button->onAd(state);
    });
}

void BtnChooseOpt::onAd(AD_State state) {
    if (state != AD_State::AD_REWARD_OK) return;
    FIRhelper::logEvent("choose_action_by_reward");
    choose();
}

void BtnChooseOpt::choose() {
    // Both routes end here, so a choice paid for with an ad also retires the hint.
    PlayerPrefsUtil::FirstSpin2 = 1;
    AudioManager::playOneShot("button_click", 1);
    if (auto* ui = UIController::Instance.tryGet(); ui && ui->chooseOt2) ui->chooseOt2->setActive(false);
    if (auto* player = runner()) player->finish().billionaire().ActionChooseOpt2(m_NumChosen);
}

} // namespace velmora
