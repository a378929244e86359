#include "game/screens/GoldRollUp.h"

#include "game/screens/UIController.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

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
        if (auto* ui = UIController::Instance.tryGet(); ui && ui->m_Money) {
            const float shown =
                static_cast<float>(startMoney) + std::min(1.0f, t) * static_cast<float>(targetMoney - startMoney);
            ui->m_Money->setText(std::to_string(static_cast<int>(shown)));
        }
        co_await nextFrame();
    }
}

} // namespace velmora
