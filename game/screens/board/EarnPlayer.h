#pragma once
// The player's character on the board: steered by the on-screen joystick, it carries up to 15 units from the money
// spots as a stack of notes, pays them into the box, is knocked over by cars, and runs the 60 s match clock.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace korvel {
class Animator;
class CharacterController;
class Image;
class Joystick;
class Rigidbody;
class Text;
} // namespace korvel

namespace velmora {

class EarnPlayer final : public korvel::Component {
public:
    static constexpr float kMatchHundredths = 6000;

    korvel::Handle<korvel::Object> cameraMain;
    korvel::Handle<korvel::Joystick> joystick;
    korvel::Handle<korvel::CharacterController> characterController;
    korvel::Handle<korvel::Animator> m_AnimMan;
    korvel::Handle<korvel::Animator> m_AnimGirl;
    korvel::Handle<korvel::Animator> animator;
    float speed = 7;
    bool isInteracting = false;
    std::vector<korvel::Handle<korvel::Rigidbody>> rbRagDoll;
    bool m_DeadByCar = false;
    bool m_IsRun = false;
    bool m_IsTimeRun = false;
    korvel::Handle<korvel::Object> m_BoxMoney;
    std::vector<korvel::Handle<korvel::Object>> m_ListMoney;
    korvel::Handle<korvel::Image> m_FillBar;
    korvel::Handle<korvel::Object> m_BoxMoneyEarn;
    std::vector<korvel::Handle<korvel::Object>> m_ListMoneyEarn;
    int m_MoneyEarn = 0;
    int m_TotalMoneyEarn = 0;
    korvel::Handle<korvel::Text> timeDownText;
    korvel::Handle<korvel::Text> timeDownTexts;
    korvel::Handle<korvel::Text> m_TextMoneyEarn;
    korvel::Handle<korvel::Object> m_TutBtn;
    float m_CurrentTime = kMatchHundredths;
    glm::vec3 m_Velocity{0};

    void Init();
    void DelayStart();
    void UpdateClock(float _clock);
    void MoneyFallingWin();
    void GetRagdoll(bool isEnable);
    korvel::Routine GenMoney(int numGenMoney);
    void GenMoneyEarn(int numGenMoney);
    korvel::Routine DelayReturn();
    void HandleMovement();
    void TimeDonw();
    void HandleJump();

    void onTriggerEnter(korvel::Collider& other) override;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void findBodies();
    void stopStacking();
    void stopKnockDown();
    void setBar(float share);

    /// Every pick-up stacks its own notes; a deposit, a drop or a new match stops them all.
    std::vector<korvel::RoutineHandle> m_stacking;
    korvel::RoutineHandle m_knockDown;
};

} // namespace velmora
