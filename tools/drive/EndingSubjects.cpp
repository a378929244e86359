/*
 * Works out, from live scene objects and the runner's fields, which ending is playing and what its
 * camera has in view. Nothing is cached: each call looks everything up again, so an answer holds
 * only for that moment. endingNow and subjectsNow test in the same order (fight, review gate,
 * landing on top, then the runner's status), which keeps the label and the subjects in step. Only
 * endingNow also rules out end screens and a run still under way.
 */
#include "tools/drive/EndingSubjects.h"

#include "content/finish/FinishNames.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/fight/FTBattle.h"
#include "game/run/fight/FTEnemy.h"
#include "game/run/fight/FTPlayer.h"
#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/finish/OtherCharactor.h"
#include "game/run/finish/ReviewGame.h"
#include "game/run/finish/SuperFinish.h"
#include "platform/animation/Animator.h"

namespace velmora {
namespace {

using Status = PlayerController::PlayerStatus;

// Gives the first active and enabled T under the named object, or null when that object is absent
// or inactive.
template <class T>
T* shownIn(const char* name) {
    const auto root = korvel::Object::find(name);
    if (!root || !root->activeInHierarchy()) return nullptr;
    for (T* each : root->getAllInChildren<T>())
        if (each->isActiveAndEnabled()) return each;
    return nullptr;
}

// A battle counts only from kWalking on; before that the callers fall through to their later
// tests.
FT::FTBattle* fight() {
    auto* battle = shownIn<FT::FTBattle>(kFightArenaTemplate);
    return battle && battle->battleState >= FT::FTBattle::kWalking ? battle : nullptr;
}

ReviewGame* gate() {
    auto* review = shownIn<ReviewGame>(kReviewGateTemplate);
    return review && review->m_PlayerControl ? review : nullptr;
}

bool endScreenShown() {
    for (const char* name : {"btnGetIt", "btnContinue", "btnNoThask"}) {
        const auto object = korvel::Object::find(name);
        if (object && object->activeInHierarchy()) return true;
    }
    return false;
}

SuperFinish* finishScene() {
    auto* map = LoadMap::Instance.tryGet();
    return map ? map->m_SuperFinish.tryGet() : nullptr;
}

// An index past the end gives an empty handle instead of reading outside the list.
korvel::Handle<korvel::Object> entry(const SuperFinish::Objects& list, std::size_t index) {
    return index < list.size() ? list[index] : korvel::Handle<korvel::Object>();
}

} // namespace

std::optional<std::string> endingNow() {
    auto* r = runner();
    if (!r || endScreenShown()) return std::nullopt;
    if (const auto* battle = fight()) {
        // The outcome has three readings: none yet, lost or won. This line asks whether there is
        // one, the next reads its value.
        if (!battle->outcome()) return "fight";
        return *battle->outcome() ? "fight won" : "fight lost";
    }
    if (gate()) return r->m_PlayerStatus == Status::BILLIONAIRE ? "review gate passed" : "review gate failed";
    if (!r->m_IsWin || r->m_IsRun) return std::nullopt;
    // Must come before the status tests, which would otherwise name this landing by status alone.
    if (r->finish().landedOnTop()) return "building board";
    // These comparisons rely on the order of the enum: up to POOR is the sad stop, above that up
    // to RICH the proposal, and anything higher the tour.
    if (r->m_PlayerStatus <= Status::POOR) return "sad stop";
    if (r->m_PlayerStatus <= Status::RICH) return "proposal";
    const auto& billionaire = r->finish().billionaire();
    switch (billionaire.option()) {
    case 1: return "tour, kiss";
    case 2:
        // For example, a second choice of 2 gives "second choice 2".
        return billionaire.secondChoice() == 0 ? "tour, new outfit"
                                               : "second choice " + std::to_string(billionaire.secondChoice());
    case 3: return "tour, samba";
    default: return "tour";
    }
}

std::vector<Subject> subjectsNow() {
    auto* r = runner();
    if (!r) return {};
    if (auto* battle = fight()) {
        // A fighter that is gone is left out, so the list may hold one entry or none.
        std::vector<Subject> both;
        if (auto* player = battle->player.tryGet()) both.push_back({"the runner", player->object()});
        if (auto* enemy = battle->enemy.tryGet()) both.push_back({"the opponent", enemy->object()});
        return both;
    }
    std::vector<Subject> filmed{{"the runner", r->object()}};
    auto* scene = finishScene();
    if (gate() || r->finish().landedOnTop() || !scene) return filmed;
    if (r->m_PlayerStatus <= Status::RICH) {
        if (auto* partner = r->m_OtherCharactor.tryGet(); partner && r->m_checkOtherCharacter)
            filmed.push_back({"the partner", partner->object()});
        return filmed;
    }
    const auto& billionaire = r->finish().billionaire();
    // Before a pick the camera tours the mansion, once it has come up; the runner may be out of shot then.
    if (billionaire.option() == 0) {
        const auto house = entry(scene->m_ListHouse, SuperFinish::kBillionaireHouse);
        // The house replaces the runner in the list rather than joining it.
        if (house && house->activeInHierarchy()) return {{"the house", house, false}};
        return filmed;
    }
    if (billionaire.option() == 1)
        filmed.push_back({"the partner", entry(scene->m_ListCharacter, r->isMan ? SuperFinish::kManKissPartner
                                                                                : SuperFinish::kWomanKissPartner)});
    // With option 2 and second choice 0, nobody is added and the runner is filmed alone.
    if (billionaire.secondChoice() > 0)
        if (auto* partner = scene->m_AnimCharOpt2.tryGet()) filmed.push_back({"the partner", partner->object()});
    return filmed;
}

korvel::Handle<korvel::Object> cameraRig() {
    auto* r = runner();
    return r ? r->cam : korvel::Handle<korvel::Object>();
}

} // namespace velmora
