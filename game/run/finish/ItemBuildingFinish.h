#pragma once
// A buildable item of the building board: standing on it pays carried notes into it, five at a time, and it rises
// through up to three looks whose prices grow with the level and the item's number. Its progress is stored, so it
// lasts across levels and runs. Money paid beyond a level's price is lost.

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace korvel {
class Image;
class MeshRenderer;
class Particles;
class RectTransform;
class Text;
} // namespace korvel

namespace velmora {

class ItemBuildingFinish final : public korvel::Component {
public:
    static constexpr int kNotesEachPayment = 5;
    static constexpr int kStepsEachPayment = 3;

    korvel::Handle<korvel::Text> m_CurrStatusText;
    /// A bar under the price that fills as money is paid in; it hides with the price once the item is complete.
    korvel::Handle<korvel::Image> m_ProgressBar;
    int m_IDItem = 0;
    korvel::Handle<korvel::Particles> m_StarFx;
    std::vector<korvel::Handle<korvel::RectTransform>> m_StarsObj;
    /// One per level; the material of entry L carries level L's fill.
    std::vector<korvel::Handle<korvel::MeshRenderer>> m_Mesh;
    /// The fill for a level paid in full, and for one with nothing paid.
    float m_StartFill = 0;
    float m_EndFill = 1;
    std::vector<korvel::Handle<korvel::Object>> m_ModelsItem;
    /// The one-level item.
    bool m_IsTenis = false;
    int m_PriceItem = 0;
    int m_MaxLevel = 3;
    int m_CountGenMoney = 0;

    [[nodiscard]] int LevelItemBuilding() const;
    void setLevelItemBuilding(int level);
    [[nodiscard]] int CurrMoney() const;
    void setCurrMoney(int money);
    /// The stored key of what item `id` holds towards its next look.
    [[nodiscard]] static std::string moneyKey(int id);
    /// The price of level `level` of item `id`.
    [[nodiscard]] static int priceOf(int level, int id) { return (level * 500 + 1000) * (id + 1); }
    void UpdatePrice();
    [[nodiscard]] bool CheckDone() const { return CurrMoney() >= m_PriceItem; }
    void SortStars(bool isStart);

protected:
    void onActivate() override;
    void onTriggerStay(korvel::Collider& other) override;

private:
    void setFill(int level, float fill);
    void showText();
    [[nodiscard]] float fillFor(int paid) const;
};

} // namespace velmora
