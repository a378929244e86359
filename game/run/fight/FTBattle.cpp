/*
 * Runs the fight as a chain of steps timed through IEDelay, with battleState telling the fighters
 * which step it is. OnPreBattle links the fighters and walks them in, and StartBattle opens the
 * fighting four seconds later. A finishing move calls SetUpCameraFinish, which fixes the outcome
 * at once; OnFinish follows after 0.2 s and EndBattle 2 s after that. onActivate puts the state
 * back for the next showing.
 */
#include "game/run/fight/FTBattle.h"

#include "game/run/GameManager.h"
#include "game/run/fight/FTAnimatorHandle.h"
#include "game/run/fight/FTEnemy.h"
#include "game/run/fight/FTPlayer.h"
#include "platform/animation/Ease.h"
#include "platform/animation/TransformTweens.h"

namespace velmora::FT {

using namespace korvel;

namespace {

constexpr float kFade = 0.1f;

void playOn(FTCharacter* fighter, const char* state, int layer) {
    if (!fighter || !fighter->animatorHandle) return;
    fighter->animatorHandle->PlayAnimation(state, kFade, layer, false);
}

} // namespace

void FTBattle::onActivate() {
    battleState = kIdle;
    m_outcome.reset();
    m_ended = false;
    if (auto* panel = battlePanel.tryGet()) panel->setActive(false);
}

void FTBattle::OnPreBattle(FTPlayer& fighter) {
    if (auto* panel = battlePanel.tryGet()) panel->setActive(true);
    player = fighter;
    m_outcome.reset();
    m_ended = false;
    auto* opponent = enemy.tryGet();
    if (opponent) {
        fighter.OnPreBattle(*opponent, *this);
        opponent->OnPreBattle(fighter, *this);
    }
    battleState = kWalking;
    // Must follow the fighters' OnPreBattle: the player's animator handle is looked up there, and
    // a clip played sooner would miss it.
    playOn(&fighter, "Walk", FTCharacter::kActionLayer);
    playOn(opponent, "Walk", FTCharacter::kActionLayer);
    if (opponent && enemyAnchor)
        tweenMove(opponent->object(), enemyAnchor->transform().position(), kWalkSeconds).setEase(Ease::Linear);
    if (auto* mark = playerAnchor.tryGet()) {
        const glm::vec3 at = mark->transform().position();
        tweenLookAt(fighter.object(), at, kTurnSeconds, LookAxes::YawOnly).setEase(Ease::Linear);
        tweenMove(fighter.object(), at, kWalkSeconds).setEase(Ease::Linear).onComplete(*this, &FTBattle::reachedMark);
    } else {
        reachedMark();
    }
    // Counts from the start of the walk, not from its end: 3 s of walking leave 1 s in the idle
    // stance.
    start(IEDelay(kStartAfter, [this] { StartBattle(); }));
}

void FTBattle::reachedMark() {
    // The check keeps an arrival that comes after StartBattle from turning kFighting back into
    // kInPosition.
    if (battleState == kWalking) battleState = kInPosition;
    auto* fighter = player.tryGet();
    if (fighter) fighter->transform().setEulerAngles(glm::vec3(0));
    for (FTCharacter* each : {static_cast<FTCharacter*>(fighter), static_cast<FTCharacter*>(enemy.tryGet())}) {
        playOn(each, "Fighting Idle", FTCharacter::kStanceLayer);
        playOn(each, "Empty", FTCharacter::kActionLayer);
    }
}

Routine FTBattle::IEDelay(float time, std::function<void()> callBack) {
    co_await seconds(time);
    if (callBack) callBack();
}

void FTBattle::StartBattle() {
    if (decided()) return;
    battleState = kFighting;
    if (auto* opponent = enemy.tryGet()) opponent->active = true;
}

void FTBattle::SetUpCameraFinish(bool isPlayer) {
    if (decided()) return;
    // Set before the delay, so that a second finishing move within those 0.2 s, while battleState
    // is still kFighting, changes nothing.
    m_outcome = isPlayer;
    start(IEDelay(kFinishCamera, [this, isPlayer] { OnFinish(isPlayer); }));
}

void FTBattle::OnFinish(bool isWin) {
    battleState = kDecided;
    start(IEDelay(kEndAfter, [this, isWin] { EndBattle(isWin); }));
}

void FTBattle::EndBattle(bool isWin) {
    if (m_ended) return;
    m_ended = true;
    if (auto* panel = battlePanel.tryGet()) panel->setActive(false);
    auto* game = GameManager::Instance.tryGet();
    if (!isWin) {
        if (game) game->GameOver("");
        return;
    }
    if (auto* fighter = player.tryGet())
        if (auto* handle = fighter->animatorHandle.tryGet())
            handle->PlayAnimation("Victory", kFade, FTCharacter::kActionLayer, false);
    if (game) game->WinGame(kWinScreenDelay);
}

} // namespace velmora::FT
