#pragma once
// One skin's button in the shop: its lock, its tick when owned and worn, its highlight while a locked skin is looked
// at, and the picture of the sex whose skin it is showing.

#include "platform/scene/Component.h"

namespace velmora {

class ItemShop final : public korvel::Component {
public:
    /// The shop's item k has id k.
    int id = 0;
    int m_Money = 0;
    /// Owned from the start.
    bool m_isDefault = false;
    bool m_IsMan = true;
    korvel::Handle<korvel::Object> m_LockIcon;
    korvel::Handle<korvel::Object> m_Tick;
    korvel::Handle<korvel::Object> m_BgChoosen;
    korvel::Handle<korvel::Object> m_MaleIcon;
    korvel::Handle<korvel::Object> m_FemaleIcon;

    void ClickIcon();
    /// Owns and wears the skin when it is free or affordable; true when it did.
    bool Unlock(bool isFree);
    [[nodiscard]] bool CheckUnlocked();
    void SetSelectChoosen(bool _choosen);
    void OffSelect();
    void SetIconSex(bool _isMan);

    // The stored ownership of this id, for each sex.
    [[nodiscard]] bool CheckUnlockedMale() const;
    void CheckUnlockedMale(bool owned) const;
    [[nodiscard]] bool CheckUnlockedFemale() const;
    void CheckUnlockedFemale(bool owned) const;

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void refreshSex();
};

} // namespace velmora
