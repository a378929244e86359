#pragma once
// An opponent on the board: it walks to the nearest money spot, mostly stops for a car in its way, carries up to
// about 15 units home and piles them there. Its deposits count for nothing; it is there to take spots.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace korvel {
class Animator;
class CharacterController;
class Rigidbody;
} // namespace korvel

namespace velmora {

class EnemyBot final : public korvel::Component {
public:
    korvel::Handle<korvel::CharacterController> m_Controller;
    korvel::Handle<korvel::Animator> m_Anim;
    float speed = 5;
    float distance = 3;
    std::uint32_t obsLayer = 0;
    bool checkCar = false;
    korvel::Handle<korvel::Object> m_HousePos;
    korvel::Handle<korvel::Object> nextTarGet;
    glm::vec3 m_Direction{0};
    bool m_CheckTarget = true;
    korvel::Handle<korvel::Object> m_BoxMoney;
    std::vector<korvel::Handle<korvel::Object>> m_ListMoney;
    std::vector<korvel::Handle<korvel::Object>> m_ListMoneyEarn;
    int m_MoneyEarn = 0;
    bool m_DeadByCar = false;
    bool m_IsRun = false;
    std::vector<korvel::Handle<korvel::Rigidbody>> rbRagDoll;
    glm::vec3 m_Velocity{0};
    glm::vec3 m_StartPos{0};
    bool isNoob = false;
    float timeCheckNoob = 2;
    float m_timeCheckNoob = 0;

    void Init();
    void EndTime();
    void MoneyFallingWin();
    void GetRagdoll(bool isEnable);
    void NearestTarget();
    void MoveToTarget(glm::vec3 _direction);
    void CheckCar();
    void GenMoney(int numGenMoney);
    void GenMoneyEarn(int numGenMoney);
    korvel::Routine DelayReturn();
    void HandleJump();
    void DelayRun();

    void onTriggerEnter(korvel::Collider& other) override;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void findBodies();
    void stopKnockDown();
    void faceTowards(glm::vec3 direction);

    korvel::RoutineHandle m_knockDown;
};

} // namespace velmora
