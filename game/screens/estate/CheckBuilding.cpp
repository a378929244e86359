/*
 * Decides from CountTutBuilding, the pending prices and the gold whether the menu's estate button
 * wiggles and whether the hand points at it.
 */
#include "game/screens/estate/CheckBuilding.h"

#include "game/run/LoadMap.h"
#include "platform/animation/Animator.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <algorithm>

namespace velmora {

using namespace korvel;

namespace {

constexpr int kWinsBeforeHint = 4;
constexpr int kHandFromLevel = 7;

} // namespace

void CheckBuilding::CheckTutBuilding() {
    auto* animator = object().get<Animator>();
    auto* map = LoadMap::Instance.tryGet();
    // Item::UpgradeItem sets the counter to 1, so after an upgrade it has to climb to 4 again
    // before the hint returns.
    if (PlayerPrefsUtil::CountTutBuilding < kWinsBeforeHint || !map || map->priceItems.empty()) {
        if (animator) animator->setEnabled(false);
        if (auto* hand = handTut.tryGet()) hand->setActive(false);
        return;
    }
    const int gold = GameRes::getRes(RES_type::GOLD, 0);
    const auto& prices = map->priceItems;
    // With 700 gold one pending price of 618 is enough; with no price below the gold, button and
    // hand stay as they are.
    if (std::none_of(prices.begin(), prices.end(), [gold](int price) { return price < gold; })) return;
    if (animator) animator->setEnabled(true);
    if (GameRes::GetLevel(Level_type::Normal) >= kHandFromLevel)
        if (auto* hand = handTut.tryGet()) hand->setActive(true);
}

} // namespace velmora
