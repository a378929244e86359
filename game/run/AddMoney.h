#pragma once
// A floating label over the runner that sums the money changes of the last second: "+500$" for gains, "-200$" for
// losses. It hides itself a second after the latest change.

#include "platform/scene/Component.h"

namespace korvel {
class Text;
}

namespace velmora {

class AddMoney final : public korvel::Component {
public:
    korvel::Handle<korvel::Text> m_FxAddMoney;
    int m_MoneyEarn = 0;
    float m_TimeDelay = 0;

    void AddMoneyEarn(int money);

protected:
    void onUpdate() override;
};

} // namespace velmora
