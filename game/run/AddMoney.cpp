/*
 * AddMoneyEarn adds to a running sum and restarts the countdown that onUpdate runs down; the sum
 * is cleared when the countdown ends, so changes in quick succession show as one total.
 */
#include "game/run/AddMoney.h"

#include "game/run/PlayerController.h"
#include "game/run/RunRandom.h"
#include "game/run/RunnerLooks.h"
#include "platform/core/Time.h"

#include <fmt/core.h>

namespace velmora {

using namespace korvel;

namespace {
constexpr float kShowSeconds = 1;
constexpr int kJoyAbove = 400;
} // namespace

void AddMoney::AddMoneyEarn(int money) {
    object().setActive(false);
    m_MoneyEarn += money;
    m_TimeDelay = kShowSeconds;
    if (m_MoneyEarn > kJoyAbove)
        if (auto* runner = object().getInParent<PlayerController>()) runner->PlayEmoji(randomInclusive(1, 6));
    // The plus sign follows the latest change, not the sum: +500 and then -200 shows "300$".
    const std::string text = money <= 0 ? fmt::format("{}$", m_MoneyEarn) : fmt::format("+{}$", m_MoneyEarn);
    looks::setText(m_FxAddMoney, text);
    object().setActive(true);
}

void AddMoney::onUpdate() {
    if (m_TimeDelay <= 0) return;
    m_TimeDelay -= Time::deltaTime();
    if (m_TimeDelay > 0) return;
    m_TimeDelay = 0;
    m_MoneyEarn = 0;
    object().setActive(false);
}

} // namespace velmora
