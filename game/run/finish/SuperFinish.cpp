/*
 * Switches the parts of the finish scene on and off and hands out the waypoints the endings use.
 * SetCharacter returns the scene to its waiting state, with the houses hidden and the scene at its
 * resting place; SetModelHouse then shows the house, partner and ground for one outcome. The two
 * undo each other's visibility changes, so an object one of them shows or hides generally needs
 * its counterpart in the other. Object lists tolerate empty handles and short lengths throughout.
 */
#include "game/run/finish/SuperFinish.h"

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/OtherCharactor.h"
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr glm::vec3 kBillionaireProposeAt{-0.1855f, 0.5387986f, -0.2109f};
constexpr glm::vec3 kBillionaireProposeTurn{0, -40, 0};
constexpr glm::vec3 kProposeAt{0.004805747f, 0.5387986f, -0.1324133f};

void showAll(const SuperFinish::Objects& objects, bool shown) {
    for (const auto& each : objects)
        if (auto* o = each.tryGet()) o->setActive(shown);
}

// An index past the end does nothing, so callers can pass fixed positions without checking the
// list's length.
void showAt(const SuperFinish::Objects& objects, std::size_t index, bool shown) {
    if (index < objects.size())
        if (auto* o = objects[index].tryGet()) o->setActive(shown);
}

// Gives world positions in list order. Empty handles are dropped, so the result can be shorter
// than the list and its indices need not match.
std::vector<glm::vec3> positionsOf(const SuperFinish::Objects& objects) {
    std::vector<glm::vec3> points;
    for (const auto& each : objects)
        if (auto* o = each.tryGet()) points.push_back(o->transform().position());
    return points;
}

std::vector<glm::vec3> childPositions(const SuperFinish::Objects& holders, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= holders.size() || !holders[index]) return {};
    return positionsOf(holders[index]->children());
}

} // namespace

void SuperFinish::onActivate() {
    showAll(m_X345, true);
}

void SuperFinish::SetStartCube(bool checkPassReview) {
    m_CheckPassReview = checkPassReview;
    showAt(m_Cubes, 0, checkPassReview);
    showAt(m_Cubes, 1, !checkPassReview);
}

void SuperFinish::SetCharacter(bool isMan, bool /*isNoel*/) {
    // Both partners are reset whichever sex is chosen. The third child exists only when there are
    // more than two, hence the count check.
    for (std::size_t kiss : {kWomanKissPartner, kManKissPartner})
        if (kiss < m_ListCharacter.size())
            if (auto* partner = m_ListCharacter[kiss].tryGet(); partner && partner->childCount() > 2)
                partner->child(2).setActive(false);
    for (std::size_t i = 0; i < m_ListCharacter.size(); ++i)
        showAt(m_ListCharacter, i, (i >= kFirstManCharacter) == isMan);
    showAll(listCubeFinish, true);
    showAll(m_ListHouseLeft, true);
    showAll(m_ListHouse, false);
    paintGround(kTopHouse);
    // Cleared first, so that a short list or an empty entry leaves no animator from the previous
    // setup.
    m_AnimCharOpt2 = {};
    const std::size_t second = isMan ? kManSecondPartner : kWomanSecondPartner;
    if (second < m_ListCharacter.size())
        if (auto* partner = m_ListCharacter[second].tryGet()) m_AnimCharOpt2 = partner->getInChildren<Animator>(true);
    if (auto* partner = m_OtherCharactor.tryGet()) partner->object().setActive(false);
    // The resting place is a local position, whereas SetFinishScenes sets a world position.
    if (auto* scenes = m_FinishScenes.tryGet()) scenes->transform().setLocalPosition(kScenesAtRest);
}

void SuperFinish::SetHalloween(bool on) {
    showAll(m_HalloweenTf, on);
}

void SuperFinish::SetFinishScenes(glm::vec3 pos) {
    if (auto* scenes = m_FinishScenes.tryGet()) scenes->transform().setPosition(pos);
}

void SuperFinish::SetModelHouse(int id, bool isMan, glm::vec3 dir, bool isNoel) {
    if (auto* partner = m_OtherCharactor.tryGet()) {
        partner->object().setActive(true);
        partner->SetModel(id, isMan, dir);
    }
    for (std::size_t i = 0; i < m_ListHouse.size(); ++i) showAt(m_ListHouse, i, static_cast<int>(i) == id);
    // A negative id matches no house in the loop above but still paints the ground with material
    // 0. With isNoel the ground takes material 5 whatever the house.
    paintGround(isNoel ? kTopHouse : static_cast<std::size_t>(std::max(id, 0)));
    showAll(m_ListHouseLeft, false);
    if (auto* spot = m_Propose.tryGet()) {
        const bool billionaire = id == kBillionaireHouse;
        spot->transform().setLocalPosition(billionaire ? kBillionaireProposeAt : kProposeAt);
        spot->transform().setLocalEulerAngles(billionaire ? kBillionaireProposeTurn : glm::vec3(0));
    }
    SetAnimHuman(false);
    if (auto* game = GameManager::Instance.tryGet())
        if (auto* runner = game->player.tryGet()) runner->PlayMusicWin();
}

void SuperFinish::SetAnimHuman(bool action) {
    auto* crowd = m_Humans.tryGet();
    if (!crowd) return;
    for (const auto& each : crowd->children())
        if (auto* animator = each->get<Animator>()) animator->play(action ? "Dance" : "Idle");
}

void SuperFinish::OnBuilding() {
    // Adds the top house without hiding the one already shown by SetModelHouse.
    showAt(m_ListHouse, kTopHouse, true);
}

std::vector<glm::vec3> SuperFinish::GetListPosAdsMix(int id) const {
    return childPositions(m_ListPosAdsMix, id);
}

std::vector<glm::vec3> SuperFinish::GetPathsOption(int option) {
    // The signs go before the option is looked at, so even an unknown option hides them.
    // onActivate brings them back.
    showAll(m_X345, false);
    switch (option) {
    case 1: return positionsOf(m_PathsOption_1);
    case 2: return positionsOf(m_PathsOption_2);
    case 3: return positionsOf(m_PathsOption_3);
    default: return {};
    }
}

std::vector<glm::vec3> SuperFinish::GetPathChooseOpt(int numChooseOpt) const {
    return childPositions(m_ListPathOpt2, numChooseOpt);
}

void SuperFinish::paintGround(std::size_t material) {
    // A missing material leaves the ground with the one it already has.
    if (material >= m_MatGround.size() || !m_MatGround[material]) return;
    auto* spot = m_Propose.tryGet();
    Object* ground = spot ? spot->parent().tryGet() : nullptr;
    if (auto* renderer = ground ? ground->get<MeshRenderer>() : nullptr)
        renderer->setSharedMaterial(m_MatGround[material]);
}

} // namespace velmora
