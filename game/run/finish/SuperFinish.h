#pragma once
// The finish scene of a level: the multiplier cube ramp, the houses, the partner, the crowd and the endings' paths.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace korvel {
class Animator;
}

namespace velmora {

class SuperFinish final : public korvel::Component {
public:
    /// The numbered cubes of the ramp, bottom first.
    std::vector<korvel::Handle<korvel::Object>> listCubeFinish;
    std::vector<korvel::Handle<korvel::Object>> m_ListCharacter;
    bool m_CheckPassReview = true;

    void SetStartCube(bool checkPassReview) { m_CheckPassReview = checkPassReview; }
    void SetCharacter(bool /*isMan*/, bool /*isNoel*/) {}
    void SetHalloween(bool /*on*/) {}
    void SetFinishScenes(glm::vec3 /*pos*/) {}
    void SetModelHouse(int /*id*/, bool /*isMan*/, glm::vec3 /*dir*/, bool /*isNoel*/) {}
    void SetAnimHuman(bool /*action*/) {}
    void OnBuilding() {}
    std::vector<glm::vec3> GetListPosAdsMix(int /*id*/) { return {}; }
    std::vector<glm::vec3> GetPathsOption(int /*option*/) { return {}; }
    std::vector<glm::vec3> GetPathChooseOpt(int /*numChooseOpt*/) { return {}; }
    korvel::Handle<korvel::Animator> GetAnimCharOpt2() { return {}; }
};

} // namespace velmora
