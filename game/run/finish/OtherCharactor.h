#pragma once
// The partner who waits at the houses of the finish: dressed for the runner's status, it walks ahead of the runner
// once met, and at the proposal spot it turns and, for a well-off runner, kisses with hearts; a poor one stands sadly.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace korvel {
class Animator;
class Particles;
} // namespace korvel

namespace velmora {

/// The finish's heading in degrees for a forward direction, from its exact axis values.
[[nodiscard]] float headingOf(glm::vec3 forward);

class OtherCharactor final : public korvel::Component {
public:
    /// Models with a look: statuses 0 to 3.
    static constexpr int kDressedStatuses = 4;
    static constexpr int kWomanModels = 5;
    static constexpr float kWalkShare = 0.4f;
    static constexpr float kTurnSeconds = 1;
    static constexpr float kSideStep = 0.227f;

    /// A man's model at index = status, a woman's at status + 5.
    std::vector<korvel::Handle<korvel::Object>> m_ListModel;
    float m_SpeedMovement = 5;
    bool m_IsRun = false;
    /// The runner's forward direction.
    glm::vec3 m_Forward{0, 0, 1};
    glm::vec3 m_Velocity{0};
    glm::vec3 m_StarPos{0, 0, 2.248001f};
    bool m_Grounded = true;
    korvel::Handle<korvel::Animator> m_Animtor, m_BoyAnimtor, m_GirlAnimtor;
    korvel::Handle<korvel::Particles> m_Heart;
    /// The runner's status, or 5 at the top.
    int m_StatusId = 0;
    /// The partner's sex.
    bool m_IsMan = false;
    /// The partner has started walking.
    bool m_Touched = false;

    void SetModel(int id, bool isMan, glm::vec3 dir);
    /// The first meeting: the partner turns ahead and walks on. Later calls do nothing.
    void SetAction();
    void Propose();
    korvel::Routine DelayPropose();
    void Movement(glm::vec3 direction);

protected:
    void onUpdate() override;

private:
    [[nodiscard]] float heading() const { return headingOf(m_Forward); }
    void turnTo(float degrees, float seconds);
};

} // namespace velmora
