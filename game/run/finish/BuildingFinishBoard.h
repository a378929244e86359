#pragma once
// The building board on top of the ramp: the runner that walks in is steered with an on-screen joystick between the
// buildable items, and the Done button drops the notes still carried and wins the level, once.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace korvel {
class Joystick;
}

namespace velmora {

class PlayerController;

class BuildingFinishBoard final : public korvel::Component {
public:
    korvel::Handle<PlayerController> playerCtrl;
    /// The walls that keep the runner on the board while it is in use.
    korvel::Handle<korvel::Object> m_BorderCollider;
    /// Its canvas is the joystick's grandparent.
    korvel::Handle<korvel::Joystick> joystick;
    korvel::Handle<korvel::Object> m_TutHandle;
    /// The items' price labels: they show once the runner is in, and not over the flight in, where they would run
    /// off the screen and under the run's counters.
    std::vector<korvel::Handle<korvel::Object>> m_PriceLabels;
    bool m_IsOnBuilding = false;
    bool m_IsIdle = true;
    glm::vec3 direction{0};

    /// Drops the notes left and wins; does nothing unless a runner is on the board.
    void DoneClick();

protected:
    void onActivate() override;
    void onTriggerExit(korvel::Collider& other) override;
    void onUpdate() override;

private:
    [[nodiscard]] korvel::Object* joystickCanvas() const;
    void showPrices(bool shown);
};

} // namespace velmora
