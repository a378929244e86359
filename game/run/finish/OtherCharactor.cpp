/*
 * Moves and animates the partner through three stages. SetModel dresses and places the figure and
 * clears the meeting, SetAction sets it walking, with onUpdate moving it each frame, and Propose
 * stops it and starts the timed scene. Every turn is measured from m_Forward and not from the
 * current rotation, so turns do not add up.
 */
#include "game/run/finish/OtherCharactor.h"

#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/core/Time.h"
#include "platform/render/Particles.h"

#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kSetOffX = 0.5f;
constexpr float kAheadTurnSeconds = 0.5f;
/// A woman partner turns a hair short of the heading, so she never lines up exactly behind the runner.
constexpr float kWomanHeadingOffset = -0.001f;
// Statuses 0 and 1 take the sad branch; this must agree with the runner's own test for POOR and
// below, or the pair would play different scenes.
constexpr int kSadStatuses = 2;

} // namespace

// Works for the four axis directions only: z 1 gives 0, z -1 gives -180, x 1 gives 90 and x -1
// gives -90. Without the test on the whole part, a z of 0 would add -90 to the x directions.
float headingOf(glm::vec3 forward) {
    const float zWhole = std::trunc(forward.z);
    return 90 * forward.x + (zWhole != 0 ? (forward.z - 1) * 90 : 0);
}

void OtherCharactor::SetModel(int id, bool isMan, glm::vec3 dir) {
    // A woman at status 2 takes model 7. Ids outside 0 to 3, such as the 5 of the top, give -1,
    // which hides all models and the figure itself.
    const int shown = id >= 0 && id < kDressedStatuses ? id + (isMan ? 0 : kWomanModels) : -1;
    for (std::size_t i = 0; i < m_ListModel.size(); ++i)
        if (auto* model = m_ListModel[i].tryGet()) model->setActive(static_cast<int>(i) == shown);
    m_Touched = false;
    m_IsMan = isMan;
    m_Forward = dir;
    m_StatusId = id;
    m_Animtor = isMan ? m_BoyAnimtor : m_GirlAnimtor;
    // The two figures stand in one place; only the partner's own shows.
    if (auto* other = (isMan ? m_GirlAnimtor : m_BoyAnimtor).tryGet()) other->object().setActive(false);
    if (auto* own = m_Animtor.tryGet()) own->object().setActive(shown >= 0);
    transform().setLocalPosition({isMan ? -kSetOffX : kSetOffX, 0, m_StarPos.z});
    transform().setLocalEulerAngles({0, 180, 0});
    m_IsRun = false;
    if (auto* animator = m_Animtor.tryGet()) {
        if (id > 1) {
            animator->setTrigger("Finish");
        } else {
            animator->rebind();
            animator->crossFade("Idle_Texting", 0.1f);
        }
    }
}

void OtherCharactor::turnTo(float degrees, float seconds) {
    tweenRotate(object(), {0, degrees, 0}, seconds);
}

void OtherCharactor::SetAction() {
    if (m_Touched) return;
    m_Touched = true;
    turnTo(heading() + (m_IsMan ? 0 : kWomanHeadingOffset), kAheadTurnSeconds);
    m_IsRun = true;
    if (auto* animator = m_Animtor.tryGet()) {
        if (m_StatusId < kSadStatuses)
            animator->setBool("SadWalk", true);
        else
            animator->setTrigger("FinishWalk");
    }
}

void OtherCharactor::onUpdate() {
    if (m_IsRun) Movement(m_Forward);
}

// With the default speed the partner covers 5 * 0.4 = 2 units a second.
void OtherCharactor::Movement(glm::vec3 direction) {
    transform().setPosition(transform().position() + direction * kWalkShare * m_SpeedMovement * Time::deltaTime());
}

void OtherCharactor::Propose() {
    m_IsRun = false;
    const float turn = m_StatusId < kSadStatuses ? 180.0f : m_IsMan ? 90.0f : -90.0f;
    turnTo(heading() + turn, kTurnSeconds);
    start(DelayPropose());
}

// Timed to match the runner's routine, with the kiss at 2.5 seconds and the hearts half a second
// later.
Routine OtherCharactor::DelayPropose() {
    co_await seconds(1);
    auto* animator = m_Animtor.tryGet();
    if (m_StatusId < kSadStatuses) {
        if (animator) animator->setBool("SadWalk", false);
        co_return;
    }
    if (animator) animator->setTrigger("IsPropose");
    co_await seconds(0.5f);
    if (!m_IsMan) turnTo(heading() - 90, kTurnSeconds);
    co_await seconds(1);
    const glm::vec3 f = m_Forward;
    // Sideways to the road: for forward (0, 0, 1) a man steps towards positive x and a woman
    // towards negative x.
    const glm::vec3 side = m_IsMan ? glm::vec3(f.z, 0, -f.x) : glm::vec3(-f.z, 0, f.x);
    transform().setPosition(transform().position() + side * kSideStep);
    if (auto* kiss = m_Animtor.tryGet()) kiss->setTrigger("IsKiss");
    co_await seconds(0.5f);
    if (auto* heart = m_Heart.tryGet()) {
        heart->object().setActive(true);
        heart->play();
    }
}

} // namespace velmora
