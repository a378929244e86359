/*
 * Tracks two skins: the one being looked at, in m_CurrentId, and the worn one, stored separately
 * for each sex. SetStatusUnlock moves the selection: an owned skin goes through wear, which stores
 * it and loads its model, while a locked one shows its price until UnlockItem asks the item to
 * unlock. Ad gold gathers in m_pendingReward and is paid after the roll-up or on deactivation. The
 * gift path picks a skin itself and wears it directly.
 */
#include "game/screens/ShopCtr.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/MoneyFx.h"
#include "game/run/PlayerController.h"
#include "game/run/PlayerFacts.h"
#include "game/screens/GoldRollUp.h"
#include "game/screens/ItemShop.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kRollUpSeconds = 0.75f;
constexpr std::size_t kWornMark = 0;
constexpr std::size_t kPriceGroup = 1;
/// The get-skin reward gives these skins first, then cycles through the first three.
constexpr int kGiftSkins[] = {1, 2};
constexpr int kGiftCycle = 3;

bool isMan() {
    return PlayerPrefsUtil::IsMan == 1;
}

// A missing button or child is skipped, so a button built without the mark or the price group does
// no harm here.
void showChild(const Handle<Button>& button, std::size_t index, bool shown) {
    auto* target = button.tryGet();
    if (target && index < target->object().childCount()) target->object().child(index).setActive(shown);
}

} // namespace

void ShopCtr::onCreate() {
    Instance = this;
    const std::pair<Handle<Button>*, void (ShopCtr::*)()> wiring[] = {{&m_UnlockBtn, &ShopCtr::UnlockItem},
                                                                      {&m_WatchAdsBtn, &ShopCtr::AddMoneyReward},
                                                                      {&m_CloseBtn, &ShopCtr::CloseShop}};
    for (const auto& [button, handler] : wiring)
        if (auto* target = button->tryGet()) target->onClick.subscribe(*this, handler);
}

// Gives null both for an id outside the list and for an entry whose object is gone, so callers
// test the result instead of the id.
ItemShop* ShopCtr::item(int id) const {
    if (id < 0 || id >= static_cast<int>(m_ListItem.size())) return nullptr;
    return m_ListItem[static_cast<std::size_t>(id)].tryGet();
}

int ShopCtr::wornId() const {
    const int stored = isMan() ? PlayerPrefsUtil::CurrIdInShopMale : PlayerPrefsUtil::CurrIdInShopFemale;
    return item(stored) ? stored : 0;
}

// Stores the id unchecked, under the current sex only; the test for a valid item happens when
// wornId reads it back.
void ShopCtr::setWornId(int id) const {
    if (isMan())
        PlayerPrefsUtil::CurrIdInShopMale = id;
    else
        PlayerPrefsUtil::CurrIdInShopFemale = id;
}

void ShopCtr::onActivate() {
    // Each opening returns the selection to the worn skin, dropping a locked one that was being
    // looked at before. The button can therefore start with the worn mark and no price.
    m_CurrentId = wornId();
    showChild(m_UnlockBtn, kWornMark, true);
    showChild(m_UnlockBtn, kPriceGroup, false);
    showUnlockFace(true);
    for (int k = 0; k < static_cast<int>(m_ListItem.size()); ++k) {
        auto* each = item(k);
        if (!each) continue;
        // Every item is cleared before the worn one gets its tick; the other way round, the
        // clearing could undo it.
        each->OffSelect();
        if (k == m_CurrentId && each->m_Tick) each->m_Tick->setActive(true);
        each->SetIconSex(isMan());
    }
}

void ShopCtr::onDeactivate() {
    payPendingReward();
}

void ShopCtr::showUnlockFace(bool affordable) {
    auto* button = m_UnlockBtn.tryGet();
    if (!button) return;
    if (auto* face = button->object().get<Image>(); face && m_Sprits[affordable ? 1 : 0])
        face->setSprite(m_Sprits[affordable ? 1 : 0]);
}

void ShopCtr::SetStatusUnlock(int _id, int _money, bool _isUnlocked, bool _isUnlockItem) {
    // Choosing the selected skin again changes nothing, but a skin that has just been unlocked is
    // usually the selected one and must still go on to be worn.
    if (_id == m_CurrentId && !_isUnlockItem) return;
    if (auto* previous = item(m_CurrentId)) {
        // The worn skin keeps its tick while a locked one is looked at.
        const bool keepWorn = previous->CheckUnlocked() && !_isUnlocked;
        // With skin 0 worn, looking at locked 3 keeps the marks of 0; moving on to locked 4 clears
        // 3, which is not owned.
        if (!keepWorn) previous->OffSelect();
    }
    m_CurrentId = _id;
    if (_isUnlocked) {
        wear(_id);
        showUnlockFace(true);
        showChild(m_UnlockBtn, kWornMark, true);
        showChild(m_UnlockBtn, kPriceGroup, false);
        return;
    }
    // A balance equal to the price counts as enough: 1000 gold shows the affordable face for a
    // price of 1000.
    showUnlockFace(gold() >= _money);
    if (auto* price = m_MoneyUnlockTxt.tryGet()) price->setText(std::to_string(_money));
    showChild(m_UnlockBtn, kWornMark, false);
    showChild(m_UnlockBtn, kPriceGroup, true);
}

// Puts the skin on the runner and stores it as worn; the skin worn before loses its marks.
void ShopCtr::wear(int id) {
    // The old id has to be read before setWornId overwrites it. This also clears a worn skin that
    // kept its tick while locked ones were looked at, since the selection has moved away from it
    // by then.
    if (auto* before = item(wornId())) before->OffSelect();
    setWornId(id);
    // The id is part of the asset name, so id 2 loads BaseMan_Skin2 or BaseGirl_Skin2; list order
    // and asset numbering must agree.
    const std::string name = fmt::format("{}{}", isMan() ? "BaseMan_Skin" : "BaseGirl_Skin", id);
    const glm::quat facing = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    Handle<Object> model = LoadMap::spawnEffect(name, glm::vec3(0), facing);
    if (auto* player = runner(); player && model) player->LoadSkin(isMan(), model, true);
}

void ShopCtr::UnlockItem() {
    // The false marks an ordinary unlock; the gift path passes true to the same method.
    if (auto* chosen = item(m_CurrentId)) chosen->Unlock(false);
}

void ShopCtr::AddMoneyReward() {
    AudioManager::playOneShot("Button", 1);
    // The ad answers later, when the panel may be gone, so the callback holds a handle and checks
    // it instead of using this.
    Handle<ShopCtr> self = this;
    showRewardedAd([self](AD_State state) {
        auto* shopPanel = self.tryGet();
        if (state != AD_State::AD_REWARD_OK || !shopPanel) return;
        FIRhelper::logEvent("click_ad_on_shop");
        if (auto* fx = MoneyFx::Instance().tryGet(); fx && shopPanel->m_WatchAdsBtn)
            fx->PlayFx3(shopPanel->m_WatchAdsBtn->object().transform().position());
        shopPanel->m_pendingReward += kAdReward;
        const int balance = gold();
        // If the panel was closed while the ad ran, onDeactivate has already passed and would not
        // pay this reward, so it is paid here without a roll-up.
        if (shopPanel->object().activeInHierarchy())
            shopPanel->start(shopPanel->MoneyPlusText(kRollUpSeconds, balance, balance + kAdReward));
        else
            shopPanel->payPendingReward();
    });
}

// The reward is owed from the moment the ad pays; closing the shop before the roll-up ends pays it at once.
Routine ShopCtr::MoneyPlusText(float s, int startMoney, int money) {
    auto rollUp = rollUpGoldText(s, startMoney, money);
    co_await rollUp;
    payPendingReward();
}

void ShopCtr::payPendingReward() {
    payOwedGold(m_pendingReward);
}

// Unlocks the first of skins 1 and 2 that is still locked. When both are owned, the selection
// steps on instead: 0 to 1, 1 to 2, 2 to 0, and 5 also to 0. Either way the chosen skin is worn at
// the end.
void ShopCtr::unlockRandomcha() {
    // onCreate normally sets Instance; this covers a call that comes before it.
    if (!Instance) Instance = this;
    bool gave = false;
    for (int id : kGiftSkins) {
        auto* gift = item(id);
        if (!gift || gift->CheckUnlocked()) continue;
        m_CurrentId = id;
        gift->Unlock(true);
        gave = true;
        break;
    }
    // Ids past the cycle start it again.
    if (!gave) m_CurrentId = m_CurrentId >= 0 && m_CurrentId < kGiftCycle - 1 ? m_CurrentId + 1 : 0;
    if (auto* chosen = item(m_CurrentId)) chosen->ClickIcon();
    // Called directly because m_CurrentId already holds this id, and SetStatusUnlock returns early
    // for the selected skin unless it is told of a fresh unlock.
    wear(m_CurrentId);
    if (auto* player = runner()) player->SetCloseShop();
}

void ShopCtr::CloseShop() {
    AudioManager::playOneShot("Button", 1);
    if (auto* ui = UIController::Instance.tryGet()) {
        if (auto* menu = ui->m_MainPanel.tryGet()) menu->setActive(true);
        ui->ShowAdNativeMain(true);
    }
    // Deactivating leads to onDeactivate, which settles gold still owed from a roll-up in
    // progress.
    object().setActive(false);
    if (auto* player = runner()) player->SetCloseShop();
}

} // namespace velmora
