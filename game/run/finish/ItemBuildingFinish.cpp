/*
 * Takes notes from a runner standing in the trigger and turns them into levels of one item. Level
 * and money live in the preference store and are read afresh on each use, while m_PriceItem is a
 * cached value that UpdatePrice must renew after a level change. onTriggerStay does the paying and
 * the level-up, and SortStars then brings model, fill, stars and price text in line with the
 * stored level. onActivate rebuilds the same picture from the store.
 */
#include "game/run/finish/ItemBuildingFinish.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/animation/TransformTweens.h"
#include "platform/io/Prefs.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.2f;
// While the price shows, the stars of the looks paid off stand over it rather than under it: lower, they would lie on
// its bar or sink into the item's roof.
constexpr float kStarsRaised = 3.1f;

// The item's number is part of the key, so two items with one number would share their progress,
// and a changed number would lose it.
std::string levelKey(int id) {
    return fmt::format("level_item_building_{}", id);
}

} // namespace

std::string ItemBuildingFinish::moneyKey(int id) {
    return fmt::format("curr_money_building_{}", id);
}

// A scene built with no store running (a tool, a test of the templates) shows every item new. A stored level beyond
// the item's levels (an item that lost levels, a hand-edited store) reads as the nearest one: below 0 the price
// would be 0 and the item could never take money again, above the top the stars would leave the row's centre.
int ItemBuildingFinish::LevelItemBuilding() const {
    const int stored = Prefs::exists() ? Prefs::current().getInt(levelKey(m_IDItem), 0) : 0;
    return std::clamp(stored, 0, m_MaxLevel);
}
void ItemBuildingFinish::setLevelItemBuilding(int level) {
    if (Prefs::exists()) Prefs::current().setInt(levelKey(m_IDItem), level);
}
int ItemBuildingFinish::CurrMoney() const {
    return Prefs::exists() ? Prefs::current().getInt(moneyKey(m_IDItem), 0) : 0;
}
void ItemBuildingFinish::setCurrMoney(int money) {
    if (Prefs::exists()) Prefs::current().setInt(moneyKey(m_IDItem), money);
}

// Works from the stored level, so a new level must be written first. Item 2 at level 1 costs (500
// + 1000) * 3 = 4500.
void ItemBuildingFinish::UpdatePrice() {
    m_PriceItem = priceOf(LevelItemBuilding(), m_IDItem);
}

// The fill runs from m_EndFill down to m_StartFill as money comes in: with 1 and 0, 250 paid of
// 1000 gives 0.75. A price of 0 counts as nothing paid.
float ItemBuildingFinish::fillFor(int paid) const {
    const float share = m_PriceItem > 0 ? static_cast<float>(paid) / static_cast<float>(m_PriceItem) : 0.0f;
    return m_EndFill - (m_EndFill - m_StartFill) * share;
}

// Writes to the shared material, so other renderers using that material change too. A level
// without a mesh is passed over.
void ItemBuildingFinish::setFill(int level, float fill) {
    if (level < 0 || static_cast<std::size_t>(level) >= m_Mesh.size()) return;
    if (auto* renderer = m_Mesh[static_cast<std::size_t>(level)].tryGet())
        if (renderer->sharedMaterial()) renderer->sharedMaterial()->setFloat(Material::kFill, fill);
}

void ItemBuildingFinish::showText() {
    if (auto* text = m_CurrStatusText.tryGet()) text->setText(fmt::format("$ {}/{}", CurrMoney(), m_PriceItem));
    if (auto* bar = m_ProgressBar.tryGet())
        bar->setFillAmount(
            m_PriceItem > 0 ? std::clamp(static_cast<float>(CurrMoney()) / static_cast<float>(m_PriceItem), 0.0f, 1.0f)
                            : 0.0f);
}

// m_MaxLevel comes first because LevelItemBuilding clamps to it, and the price comes before the
// text and the fill, which divide by it.
void ItemBuildingFinish::onActivate() {
    m_MaxLevel = m_IsTenis ? 1 : 3;
    m_CountGenMoney = 0;
    UpdatePrice();
    showText();
    SortStars(false);
}

void ItemBuildingFinish::onTriggerStay(Collider& other) {
    if (!other.object().compareTag("Player")) return;
    auto* game = GameManager::Instance.tryGet();
    auto* runner = game ? game->player.tryGet() : nullptr;
    const int level = LevelItemBuilding();
    // The level test is needed beside the price test: a finished item holds 0 money against a
    // price above 0 and would otherwise go on taking notes.
    if (!runner || CurrMoney() >= m_PriceItem || !runner->CheckCountMoney() || level >= m_MaxLevel) return;
    ++m_CountGenMoney;
    // Only steps that pass the tests above are counted, and every third of them pays.
    if (m_CountGenMoney % kStepsEachPayment == 0) {
        AudioManager::playOneShot("money_pickup_2", 1);
        if (auto* helper = GameHelper::Instance.tryGet()) helper->Vibrate(Type_vibreate::Vib_Light);
        Object* parent = object().parent().tryGet();
        setCurrMoney(CurrMoney() + runner->GenMoneyOnBuilding(parent ? *parent : object()));
    }
    if (CurrMoney() >= m_PriceItem) {
        // The order matters: the finished level's fill uses the old level, and UpdatePrice needs
        // the new one stored. The money then restarts at 0, so 1030 paid against 1000 carries
        // nothing over.
        setFill(level, m_StartFill);
        setLevelItemBuilding(level + 1);
        UpdatePrice();
        setCurrMoney(0);
        if (Object* parent = object().parent().tryGet()) tweenShakeScale(*parent, kShakeSeconds, kShakeStrength);
        AudioManager::playOneShot("item_get", 1);
        if (auto* fx = m_StarFx.tryGet()) fx->play();
        SortStars(false);
    }
    showText();
    // Read again, since the level may just have risen; a finished item keeps the full fill that
    // SortStars gave it.
    const int now = LevelItemBuilding();
    if (now < m_MaxLevel) setFill(now, fillFor(CurrMoney()));
}

void ItemBuildingFinish::SortStars(bool /*isStart*/) {
    const int level = LevelItemBuilding();
    const bool full = level >= m_MaxLevel;
    if (auto* text = m_CurrStatusText.tryGet()) text->object().setActive(!full);
    // The model shown is the look being paid for, at index level; a finished item has no next look
    // and keeps its last one.
    const int shownModel = full ? m_MaxLevel - 1 : level;
    if (full)
        setFill(m_MaxLevel - 1, m_StartFill);
    else
        setFill(level, fillFor(CurrMoney()));
    for (std::size_t i = 0; i < m_ModelsItem.size(); ++i)
        if (auto* model = m_ModelsItem[i].tryGet()) model->setActive(static_cast<int>(i) == shownModel);
    for (std::size_t i = 0; i < m_StarsObj.size(); ++i) {
        auto* star = m_StarsObj[i].tryGet();
        if (!star) continue;
        const bool shown = static_cast<int>(i) < level;
        star->object().setActive(shown);
        // Stars stand one unit apart around the centre: two at -0.5 and 0.5, three at -1, 0 and 1.
        if (shown)
            star->setAnchoredPosition(
                {static_cast<float>(i) - 0.5f * static_cast<float>(level - 1), full ? 0.0f : kStarsRaised});
    }
}

} // namespace velmora
