/*
 * Keeps a skin's ownership in the stored preferences, one flag for each sex, and drives its shop
 * button from it. The current sex is read again before ownership is judged, so the lock and the
 * purchase follow the latest choice. Looking at a skin and unlocking it both report to the shop
 * controller, which is given the id, the price and whether the skin is owned.
 */
#include "game/screens/ItemShop.h"

#include "game/run/AudioManager.h"
#include "game/screens/ShopCtr.h"
#include "game/screens/UIController.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {

// The woman's key keeps its capital F: stored ownership is read under this spelling.
std::string maleKey(int id) {
    return fmt::format("check_unlocked_male{}", id);
}
std::string femaleKey(int id) {
    return fmt::format("check_unlocked_Female{}", id);
}

ShopCtr* shop() {
    return ShopCtr::Instance.tryGet();
}

} // namespace

bool ItemShop::CheckUnlockedMale() const {
    // Only a stored 1 counts as owned; a key that was never written reads as 0, which is locked.
    return PlayerPrefsBase::Instance().getInt(maleKey(id), 0) == 1;
}
void ItemShop::CheckUnlockedMale(bool owned) const {
    PlayerPrefsBase::Instance().setInt(maleKey(id), owned ? 1 : 0);
}
bool ItemShop::CheckUnlockedFemale() const {
    return PlayerPrefsBase::Instance().getInt(femaleKey(id), 0) == 1;
}
void ItemShop::CheckUnlockedFemale(bool owned) const {
    PlayerPrefsBase::Instance().setInt(femaleKey(id), owned ? 1 : 0);
}

void ItemShop::onCreate() {
    // A default skin writes both flags, so switching sex cannot lock it.
    if (!m_isDefault) return;
    CheckUnlockedMale(true);
    CheckUnlockedFemale(true);
}

void ItemShop::onActivate() {
    refreshSex();
    show(m_LockIcon, !CheckUnlocked());
}

void ItemShop::refreshSex() {
    m_IsMan = PlayerPrefsUtil::IsMan == 1;
}

bool ItemShop::CheckUnlocked() {
    refreshSex();
    // The default skin is owned from the start, also before its button was ever made.
    return m_isDefault || (m_IsMan ? CheckUnlockedMale() : CheckUnlockedFemale());
}

// An owned skin gets the tick and a locked one the highlight, never both.
void ItemShop::ClickIcon() {
    AudioManager::playOneShot("ConnectAllies", 1);
    const bool owned = CheckUnlocked();
    if (auto* s = shop()) s->SetStatusUnlock(id, m_Money, owned, false);
    show(m_Tick, owned);
    show(m_BgChoosen, !owned);
}

bool ItemShop::Unlock(bool isFree) {
    refreshSex();
    // The exact price is enough: 500 gold buys a skin that costs 500.
    const bool affordable = GameRes::getRes(RES_type::GOLD, 0) >= m_Money;
    // Refuses before anything is charged or stored, so an owned skin cannot be paid for twice, and
    // a free unlock skips only the price check.
    if (CheckUnlocked() || (!isFree && !affordable)) {
        AudioManager::playOneShot("Button", 1);
        return false;
    }
    if (!isFree)
        if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(-m_Money, true);
    // Only the current sex's flag is set; the same id stays locked for the other one.
    if (m_IsMan)
        CheckUnlockedMale(true);
    else
        CheckUnlockedFemale(true);
    AudioManager::playOneShot("ConnectAllies", 1);
    if (auto* s = shop()) s->SetStatusUnlock(id, m_Money, true, true);
    show(m_Tick, true);
    show(m_LockIcon, false);
    AudioManager::playOneShot("ChangeBillionare", 1);
    return true;
}

void ItemShop::SetSelectChoosen(bool _choosen) {
    show(m_BgChoosen, _choosen);
}

void ItemShop::OffSelect() {
    show(m_Tick, false);
    show(m_BgChoosen, false);
}

void ItemShop::SetIconSex(bool _isMan) {
    show(m_MaleIcon, _isMan);
    show(m_FemaleIcon, !_isMan);
}

} // namespace velmora
