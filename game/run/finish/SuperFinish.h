#pragma once
// The finish scene of a level: the multiplier cube ramp, the houses by landing outcome, the partner, the crowd, the
// billboard spots and the endings' paths and characters. Spawned with the finish chunk and reused, so the level
// builder sets it up afresh at every build, and the landing moves it onto the landing cube.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace korvel {
class Animator;
class Material;
} // namespace korvel

namespace velmora {

class OtherCharactor;

class SuperFinish final : public korvel::Component {
public:
    using Objects = std::vector<korvel::Handle<korvel::Object>>;

    static constexpr int kTopHouse = 5;
    static constexpr int kBillionaireHouse = 4;
    static constexpr std::size_t kFirstManCharacter = 7;
    static constexpr std::size_t kWomanKissPartner = 4;
    static constexpr std::size_t kManKissPartner = 11;
    static constexpr std::size_t kWomanSecondPartner = 5;
    static constexpr std::size_t kManSecondPartner = 12;
    /// Where the houses wait, out of sight, until a landing moves them.
    static constexpr glm::vec3 kScenesAtRest{0, 49.9786f, 85.1415f};

    /// One holder per house; its children are the billboard spots of that house.
    Objects m_ListPosAdsMix;
    korvel::Handle<OtherCharactor> m_OtherCharactor;
    /// 0 to 6 for a woman runner, 7 and up for a man runner.
    Objects m_ListCharacter;
    /// By landing outcome: 0 to 4 by status, 5 the top.
    Objects m_ListHouse;
    std::vector<std::shared_ptr<korvel::Material>> m_MatGround;
    /// Shown from the build until the landing.
    Objects m_ListHouseLeft;
    /// The ramp's steps, indexed by cube index.
    Objects listCubeFinish;
    /// The proposal spot; its parent carries the ground renderer.
    korvel::Handle<korvel::Object> m_Propose;
    korvel::Handle<korvel::Object> m_FinishScenes;
    /// The crowd; each direct child has an animator.
    korvel::Handle<korvel::Object> m_Humans;
    Objects m_PathsOption_1, m_PathsOption_2, m_PathsOption_3;
    Objects m_X345;
    Objects m_HalloweenTf;
    /// Start variants of the ramp; entry 0 is the cube ramp.
    Objects m_Cubes;
    korvel::Handle<korvel::Animator> m_AnimCharOpt2;
    /// The children of entry n are the waypoints of path n.
    Objects m_ListPathOpt2;
    bool m_CheckPassReview = true;

    void SetStartCube(bool checkPassReview);
    void SetCharacter(bool isMan, bool isNoel);
    void SetHalloween(bool on);
    void SetFinishScenes(glm::vec3 pos);
    /// Sets up house `id` with a partner of the sex `isMan` and plays the landing music.
    void SetModelHouse(int id, bool isMan, glm::vec3 dir, bool isNoel);
    void SetAnimHuman(bool action);
    void OnBuilding();
    /// The billboard spots of house `id`; none for an index without a holder.
    std::vector<glm::vec3> GetListPosAdsMix(int id) const;
    /// The walk of power-bar option 1, 2 or 3, which hides the options' signs; none for another option.
    std::vector<glm::vec3> GetPathsOption(int option);
    std::vector<glm::vec3> GetPathChooseOpt(int numChooseOpt) const;
    [[nodiscard]] korvel::Handle<korvel::Animator> GetAnimCharOpt2() const { return m_AnimCharOpt2; }

protected:
    void onActivate() override;

private:
    void paintGround(std::size_t material);
};

} // namespace velmora
