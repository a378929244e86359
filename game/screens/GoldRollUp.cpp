/*
 * Animates the gold text towards a new total and pays the gold separately, so the text never
 * changes the stored amount. The debt lives in an int owned by the caller, and payOwedGold clears
 * it as it pays. payBonus picks between the animated way and immediate payment.
 */
#include "game/screens/GoldRollUp.h"

#include "game/run/PlayerFacts.h"
#include "game/screens/UIController.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora {

using namespace korvel;

namespace {
constexpr float kWaitBefore = 1.2f;
}

Routine rollUpGoldText(float seconds, int startMoney, int targetMoney) {
    co_await korvel::seconds(kWaitBefore);
    float t = 0;
    while (t < seconds) {
        t += Time::deltaTime();
        // Looked up again on each frame because the menu can go away while the routine is
        // suspended.
        if (auto* ui = UIController::Instance.tryGet(); ui && ui->m_Money) {
            const float shown =
                static_cast<float>(startMoney) + std::min(1.0f, t) * static_cast<float>(targetMoney - startMoney);
            ui->m_Money->setText(std::to_string(static_cast<int>(shown)));
        }
        co_await nextFrame();
    }
}

void payOwedGold(int& owed) {
    // Zeroed before the payment, so a second call finds 0 and returns.
    const int paying = std::exchange(owed, 0);
    if (paying == 0) return;
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(paying, true);
}

int bonusPayout(int earned) {
    return saturatingMultiply(2, earned);
}

int earnedWithBonus(int earned) {
    return saturatingMultiply(3, earned);
}

// With 500 gold and 100 earned, a shown screen starts rollUp(500, 700); a hidden one pays 200 at
// once.
void payBonus(Component& screen, int earned, int& owed, const std::function<Routine(int, int)>& rollUp) {
    const int before = gold();
    if (screen.object().activeInHierarchy()) {
        screen.start(rollUp(before, saturatingAdd(before, bonusPayout(earned))));
    } else {
        owed = bonusPayout(earned);
        payOwedGold(owed);
    }
}

} // namespace velmora
