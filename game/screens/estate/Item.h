#pragma once
// One decoration of the estate: three looks bought one after another with gold or for a rewarded ad, its stars,
// arrow, glow and the upgrade canvas that opens when it is tapped. Its level and price live in the preferences.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace korvel {
class Button;
class Image;
class Particles;
class Text;
} // namespace korvel

namespace velmora {

class Item final : public korvel::Component {
public:
    static constexpr int kTopLevel = 2;

    int id = 0;
    korvel::Handle<korvel::Button> buttonUpgrade;
    korvel::Handle<korvel::Button> buttonUpgradeFree;
    korvel::Handle<korvel::Text> textPrice;
    std::vector<korvel::Handle<korvel::Particles>> FXUpgrade;
    korvel::Handle<korvel::Object> CanvasUI;
    korvel::Handle<korvel::Object> CanvasStar;
    korvel::Handle<korvel::Object> RootItem;
    /// The model of each level; the shown one is a copy under RootItem.
    std::array<korvel::Handle<korvel::Object>, 3> ItemLevel;
    std::array<korvel::Handle<korvel::Image>, 3> imageStar;
    korvel::Handle<korvel::Object> m_Arrow;
    bool isShowUpgrade = false;
    korvel::Handle<korvel::Object> Money;
    korvel::Handle<korvel::Object> Ads;

    /// 0 to 2; a stored value above 2 reads as 2, so an over-upgraded item still shows its last look.
    [[nodiscard]] int levelItem() const;
    void setLevelItem(int level);
    /// The next upgrade's price: ((id + 1) / 2) x 618 until the first upgrade.
    [[nodiscard]] int price() const;
    void setPrice(int price);
    /// The model swap of an upgrade is running.
    [[nodiscard]] bool swapping() const { return m_swapping; }

    void ShowCanvasUI();
    void HideCanvasUI();
    void OnButtonUpgrade();
    void UpgradeFree();
    /// One upgrade; nothing at level 2.
    void UpgradeItem();
    void SpawnItem(korvel::Handle<korvel::Object> Old, korvel::Handle<korvel::Object> New,
                   korvel::Handle<korvel::Object> NewItem, korvel::Handle<korvel::Image> _imageStar);
    void ItemLevel2();
    void ItemLevel3();
    void CheckItemStar();
    void CheckArrow();
    void RefreshTextPrice();
    static void RemovePrice(int _money);
    void OnButtonShowUpgrade();
    void HideAllCanvas();

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void showLevelModel(int level);
    void lightStar(int index);
    void finishSwap();
    void stopEffects();

    bool m_swapping = false;
    std::vector<korvel::Tween> m_canvasTweens;
};

} // namespace velmora
