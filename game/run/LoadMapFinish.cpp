// The level's side of the finish: the multiplier cubes that sink beyond the landing, and what the finish scene on the
// landing cube hands the endings.
#include "game/run/LoadMap.h"

#include "game/run/finish/SuperFinish.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Particles.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr float kCubeSinkPerStep = 2;
constexpr float kCubeMoveSeconds = 1;
constexpr std::size_t kManKissPartner = 11;
constexpr std::size_t kWomanKissPartner = 4;

/// The middle of a cube's top face, where the finish scene's floor must lie for the runner to stand on it. A cube
/// with a box collider is measured by the box, wherever its pivot is; a bare one is a unit cube scaled about its
/// centre.
glm::vec3 topCentre(const Object& cube) {
    const Transform& at = cube.transform();
    const glm::vec3 scale = at.lossyScale();
    if (const auto* box = cube.get<BoxCollider>())
        return at.transformPoint(box->center()) + at.up() * (box->size().y * scale.y * 0.5f);
    return at.position() + glm::vec3(0, scale.y * 0.5f, 0);
}

} // namespace

void LoadMap::DisableFinishCube(int _idCube, int _id, bool _isMan, glm::vec3 _dir) {
    auto* finish = m_SuperFinish.tryGet();
    if (!finish) return;
    const auto& cubes = finish->listCubeFinish;
    if (_idCube < 0 || static_cast<std::size_t>(_idCube) >= cubes.size() || !cubes[_idCube]) {
        Log::error("map: the finish has no cube {}", _idCube);
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(_idCube) + 1, k = 1; i < cubes.size(); ++i, ++k)
        if (auto* cube = cubes[i].tryGet())
            FinishCubeMove(*cube,
                           cube->transform().position() - glm::vec3(0, kCubeSinkPerStep * static_cast<float>(k), 0));
    finish->SetFinishScenes(topCentre(*cubes[_idCube]));
    finish->SetModelHouse(_id, _isMan, _dir, isXMas);
    idFinishCube = _idCube;
}

void LoadMap::FinishCubeMove(Object& _tf, glm::vec3 _tar) {
    Handle<Object> cube = _tf;
    tweenMove(_tf, _tar, kCubeMoveSeconds).onComplete(_tf, [cube] {
        if (cube) cube->setActive(false);
    });
}

std::vector<glm::vec3> LoadMap::GetPathsOption(int _option) {
    auto* finish = m_SuperFinish.tryGet();
    return finish ? finish->GetPathsOption(_option) : std::vector<glm::vec3>{};
}

std::vector<glm::vec3> LoadMap::GetPathChooseOpt(int _numChooseOpt) {
    auto* finish = m_SuperFinish.tryGet();
    return finish ? finish->GetPathChooseOpt(_numChooseOpt) : std::vector<glm::vec3>{};
}

void LoadMap::SetAnimHuman() {
    if (auto* finish = m_SuperFinish.tryGet()) finish->SetAnimHuman(true);
}

void LoadMap::PlayAnimFinish_1(bool _isMan) {
    auto* finish = m_SuperFinish.tryGet();
    if (!finish) return;
    const std::size_t index = _isMan ? kManKissPartner : kWomanKissPartner;
    if (index >= finish->m_ListCharacter.size() || !finish->m_ListCharacter[index]) return;
    Object& partner = *finish->m_ListCharacter[index];
    if (auto* animator = partner.getInChildren<Animator>()) animator->play("KissFinish");
    if (partner.childCount() > 2) {
        Object& effect = partner.child(2);
        effect.setActive(true);
        for (auto* particles : effect.getAllInChildren<Particles>()) particles->play();
    }
}

std::vector<glm::vec3> LoadMap::GetListPosAdsMix(int _id) {
    auto* finish = m_SuperFinish.tryGet();
    return finish ? finish->GetListPosAdsMix(_id) : std::vector<glm::vec3>{};
}

void LoadMap::OnBuilding() {
    if (auto* finish = m_SuperFinish.tryGet()) finish->OnBuilding();
}

void LoadMap::SetActiveFinish() {
    if (auto* finish = m_SuperFinish.tryGet()) finish->object().setActive(true);
}

} // namespace velmora
