#pragma once
// The skin shop: skins for the man and the woman bought with gold and worn at once, 1,000 gold for a rewarded ad,
// and the free skin that the menu's get-skin button gives for an ad.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <vector>

namespace korvel {
class Button;
class Text;
} // namespace korvel

namespace velmora {

class ItemShop;

class ShopCtr final : public korvel::Component {
public:
    static inline korvel::Handle<ShopCtr> Instance;
    static constexpr int kAdReward = 1000;

    std::vector<korvel::Handle<ItemShop>> m_ListItem;
    int m_CurrentId = 0;
    /// Child 0: the mark of a worn skin; child 1: the price group.
    korvel::Handle<korvel::Button> m_UnlockBtn;
    korvel::Handle<korvel::Text> m_MoneyUnlockTxt;
    /// The unlock button's face: 0 when the skin costs more than the balance, 1 when it is affordable or owned.
    std::array<korvel::SpritePtr, 2> m_Sprits;
    korvel::Handle<korvel::Button> m_WatchAdsBtn;
    korvel::Handle<korvel::Button> m_CloseBtn;

    void SetStatusUnlock(int _id, int _money, bool _isUnlocked, bool _isUnlockItem);
    void UnlockItem();
    void AddMoneyReward();
    void unlockRandomcha();
    void CloseShop();
    korvel::Routine MoneyPlusText(float s, int startMoney, int money);

    /// The worn skin of the current sex; a stored id that names no item reads as 0.
    [[nodiscard]] int wornId() const;
    void setWornId(int id) const;
    [[nodiscard]] ItemShop* item(int id) const;

protected:
    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;

private:
    void wear(int id);
    void showUnlockFace(bool affordable);
    void payPendingReward();

    int m_pendingReward = 0;
};

} // namespace velmora
