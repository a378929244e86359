#include "game/run/MoneyDrop.h"

#include "game/run/RunRandom.h"
#include "platform/physics/Rigidbody.h"

namespace velmora {

using namespace korvel;

namespace {
constexpr glm::vec3 kExtraPull{0, -9.81f, 0};
}

void MoneyDrop::onStart() {
    m_Rigid = object().get<Rigidbody>();
    m_InitPos = transform().localPosition();
}

void MoneyDrop::onActivate() {
    // The first activation comes before the first start, so the recorded position is the parent's origin.
    transform().setLocalPosition(m_InitPos);
    transform().rotate({static_cast<float>(randomInclusive(0, 89)), static_cast<float>(randomInclusive(0, 89)),
                        static_cast<float>(randomInclusive(0, 89))});
}

void MoneyDrop::onUpdate() {
    if (auto* body = m_Rigid.tryGet()) body->addForce(kExtraPull, ForceMode::Force);
}

} // namespace velmora
