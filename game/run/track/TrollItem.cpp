/*
 * Poses a trap and springs it by type. StartStatus sets the pose from m_TrollType and isTroll, and
 * ActionTroll later plays the type's action from that pose. Moves share m_move, so StartStatus can
 * stop one still under way, while the fan type changes its spin and size instead. ActionTroll does
 * not check isTroll; the gate is m_Collider, which StartStatus turns off while unarmed.
 */
#include "game/run/track/TrollItem.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/track/BaseRotation.h"
#include "game/run/track/HotBG.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/physics/Collider.h"

namespace velmora {

using namespace korvel;

namespace {

void enable(const Handle<Collider>& collider, bool on) {
    if (auto* c = collider.tryGet()) c->setEnabled(on);
}

} // namespace

void TrollItem::StartStatus() {
    // Must come first: a tween still running from the last use would drag the part out of the pose
    // set below.
    m_move.kill();
    // Done armed or not, since a sprung fan would otherwise come back fast and large.
    if (m_TrollType == TrollType::UpSpeed) spinFan(kFanSecondsIdle, kFanScaleIdle);
    Object* action = m_ObjAction.tryGet();
    if (isTroll) {
        if (auto* shown = m_TrollObj.tryGet()) shown->setActive(true);
        enable(m_Collider, true);
        if (action) armedPose(*action);
        return;
    }
    if (action) {
        action->transform().setLocalPosition(glm::vec3(0));
        action->setActive(true);
    }
    enable(m_Collider, false);
    enable(m_Collider_2, true);
    if (auto* shown = m_TrollObj.tryGet()) shown->setActive(false);
}

// A wall waits hidden 3 units below or above its place, and ActionTroll brings it to local zero.
// DeadByMoney and Boom switch off m_Collider_2, which the unarmed pose turns on.
void TrollItem::armedPose(Object& action) {
    switch (m_TrollType) {
    case TrollType::WallUp:
        action.transform().setLocalPosition({0, -kWallOffset, 0});
        action.setActive(false);
        break;
    case TrollType::WallDown:
        action.transform().setLocalPosition({0, kWallOffset, 0});
        action.setActive(false);
        break;
    case TrollType::RunHug: action.transform().setLocalPosition(glm::vec3(0)); break;
    case TrollType::DeadByMoney:
        action.setActive(true);
        enable(m_Collider_2, false);
        break;
    case TrollType::Boom: enable(m_Collider_2, false); break;
    case TrollType::UpSpeed: break;
    }
}

void TrollItem::ActionTroll() {
    Object* action = m_ObjAction.tryGet();
    if (!action) return;
    switch (m_TrollType) {
    case TrollType::WallUp:
        action->setActive(true);
        m_move = tweenLocalMove(*action, glm::vec3(0), kWallUpSeconds);
        break;
    case TrollType::WallDown:
        action->setActive(true);
        m_move = tweenLocalMove(*action, glm::vec3(0), kWallDownSeconds).setEase(Ease::InCirc);
        break;
    case TrollType::RunHug: springHug(*action); break;
    case TrollType::DeadByMoney:
        if (auto* r = runner()) r->DeadByMoney(m_ObjAction);
        break;
    case TrollType::Boom: springBoom(*action); break;
    case TrollType::UpSpeed: spinFan(kFanSecondsSprung, kFanScaleSprung); break;
    }
}

void TrollItem::springHug(Object& action) {
    const auto* r = runner();
    // The sound goes with the figure, which is of the opposite sex to the runner; with no runner,
    // GirlSmile plays.
    AudioManager::playOneShot(!r || r->isMan ? "GirlSmile" : "uhhuhMale", 1);
    // The figure runs only once the level builder has chosen it for the runner's sex.
    auto* hot = action.get<HotBG>();
    Handle<Animator> figure = hot ? hot->anim : Handle<Animator>{};
    if (auto* a = figure.tryGet()) a->play("Run");
    // The callback copies the handle and looks it up again, because the figure may be gone when
    // the 1 s run ends.
    m_move = tweenLocalMove(action, {0, 0, kHugRun}, kHugSeconds).setEase(Ease::Linear).onComplete(*this, [figure] {
        if (auto* a = figure.tryGet()) a->rebind();
    });
}

void TrollItem::springBoom(Object& action) {
    AudioManager::playOneShot("Button", 1);
    // Explosion and death wait for the 0.1 s press to end, and the runner is looked up then; if
    // there is none, just the sound plays.
    m_move = tweenLocalMove(action, {0, -kButtonDepth, 0}, kButtonSeconds).onComplete(*this, [] {
        AudioManager::playOneShot("Explosion", 1);
        auto* r = runner();
        if (!r) return;
        LoadMap::spawnEffect("FireDeath", r->transform().position());
        r->DeadTroll();
    });
}

void TrollItem::spinFan(float secondsPerTurn, float scale) {
    auto* action = m_ObjAction.tryGet();
    auto* fan = action ? action->get<BaseRotation>() : nullptr;
    if (!fan) return;
    fan->SwitchRotate(secondsPerTurn);
    fan->pivot().transform().setLocalScale(glm::vec3(scale));
}

} // namespace velmora
