#pragma once
// A note that tumbles down: each activation puts it back at its recorded local position with a random turn, and a
// downward force adds to gravity while it falls.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace korvel {
class Rigidbody;
}

namespace velmora {

class MoneyDrop final : public korvel::Component {
public:
    glm::vec3 m_InitPos{0};
    korvel::Handle<korvel::Rigidbody> m_Rigid;

protected:
    void onActivate() override;
    void onStart() override;
    void onUpdate() override;
};

} // namespace velmora
