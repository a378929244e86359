#include "game/run/PlayerController.h"

#include "game/run/AddMoney.h"
#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/RunnerLooks.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/finish/OtherCharactor.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/animation/Tweens.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "sdk/core/GameHelper.h"

#include <cmath>
#include <string_view>

namespace velmora {

using namespace korvel;

namespace {

using Change = RunnerMode::Change;

constexpr float kStandHeight = 1.72f;
constexpr float kAirHeight = 1.15f;
constexpr float kGroundedFall = -2;
constexpr float kGravityScale = 1.25f;
constexpr float kGroundRadius = 0.5f;
constexpr float kJumpRise = 0.8f;
constexpr float kFinishWalkShare = 0.4f;
constexpr float kRigFollowSeconds = 1;
constexpr glm::vec3 kRigOnRunner{-1.1f, 0, 0};
/// Through a box bounce the camera stays at the height it ran at, so that the runner is seen against the sky. For
/// each unit the runner rises it backs away this far, and tilts up this many degrees, so that the runner stays in the
/// frame and the road under the runner stays in view below it.
constexpr float kBounceBackPerUnit = 0.25f;
constexpr float kBounceTiltPerUnit = 4.6f;
/// And by this rise it has come round from its place off to one side to straight behind the runner, looking down the
/// road: from the side, what lies under a runner high in the air on the screen is the scenery beside the road, on
/// which the runner seems to stand.
constexpr float kBounceSwingRise = 3;
/// How much of the rest of the hold the camera gives up each frame once the runner is down again.
constexpr float kBounceCameraRelease = 0.15f;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
/// The camera keeps the runner in sight: its middle, and a round about it that takes in its head, its feet, the notes
/// on its back and the status label over it.
constexpr glm::vec3 kSightOnRunner{0, 1.1f, 0};
constexpr float kSightRadius = 1;

/// Exact axis values for the right-angle headings of the road, so that nothing drifts along a straight.
glm::vec3 headingVector(float degrees) {
    const float turns = degrees / 90.0f;
    if (std::abs(turns - std::round(turns)) < 1e-4f) {
        const int quarter = ((static_cast<int>(std::lround(turns)) % 4) + 4) % 4;
        constexpr glm::vec3 axes[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
        return axes[quarter];
    }
    const float r = glm::radians(degrees);
    return {std::sin(r), 0, std::cos(r)};
}

} // namespace

PlayerController::PlayerController() : m_finish(std::make_unique<FinishSequence>(*this)) {}

PlayerController::~PlayerController() = default;

FinishSequence& PlayerController::finish() {
    return *m_finish;
}

void PlayerController::onCreate() {
    Time::setTargetFrameRate(60);
    if (!m_CamMain) m_parts.m_CamMain = looks::mainCamera();
    if (!m_LightDirection) m_parts.m_LightDirection = looks::sun();
    for (auto* body : object().getAllInChildren<Rigidbody>(true)) rbRagDoll.emplace_back(body);
    if (!m_Control) m_parts.m_Control = object().get<CharacterController>();
    if (Object* camera = looks::objectOf(m_CamMain)) {
        posCamOrigin = camera->transform().localPosition();
        rotCamOrigin = camera->transform().localEulerAngles();
    }
    m_baseSpeed = m_SpeedMovement;
}

void PlayerController::Init() {
    stopPendingWork();
    stopAllRoutines();
    m_mode.request(Change::Reset);
    m_killedBy = {};
    m_IsNotDead = false;
    m_speedMovement = m_baseSpeed;
    if (auto* fx = m_FxXnSpeed.tryGet()) fx->setActive(false);
    if (Object* text = looks::objectOf(m_TextStatus); text && text->parent()) text->parent()->setActive(true);
    for (auto* label : {m_AddMoney.tryGet(), m_SubMoney.tryGet()})
        if (label && label->object().parent()) label->object().parent()->setActive(true);
    m_Gravity = 9.81f;
    m_MoneyEarn = 0;
    m_PlayerStatus = PlayerStatus::HOBO;
    m_CountDisableMoney = 4;
    m_CountGenMoneyJump = 4;
    m_CountSpawnMoneyJump = 0;
    looks::setFill(m_BarStatus, 0);
    setControllerHeight(kStandHeight);
    showStatus(true);

    SetAnim();
    SetModel(0, true);
    GetRagdoll(true);

    m_Velocity = glm::vec3(0);
    if (auto* control = m_Control.tryGet()) control->setEnabled(false);
    transform().setPosition(glm::vec3(0));
    SetDistanceRequire();

    if (auto* animator = m_Animtor.tryGet()) {
        animator->rebind();
        animator->setFloat("AnimSpeed", 1);
        animator->crossFade("Idle_Texting", 0.1f);
    }

    // The win screen may open while an ending still moves the rig or the camera; none of that may reach the next
    // level.
    killTweens();
    m_finish->reset();
    looks::setColor(m_LightDirection, kWhite);

    m_bounceFrom.reset();
    m_bounceLift = 0;
    if (auto* rig = cam.tryGet()) {
        rig->setParent(object(), false);
        rig->transform().setLocalPosition(kRigOnRunner);
        rig->transform().setLocalRotation({1, 0, 0, 0});
    }
    if (Object* camera = looks::objectOf(m_CamMain)) {
        camera->transform().setLocalPosition(posCamOrigin);
        camera->transform().setLocalEulerAngles(rotCamOrigin);
    }
    SetRotate(0, 0);
}

// A box bounce throws the runner some six units up. A camera that rose with it would show the road far below and the
// runner standing on whatever lies beside the road at that height; one held low and tilted up loses the road under
// the runner, and the runner seems to stand on the scenery beside it. Held a little lower and backed away, it shows
// the runner in the air, and under it the road and the runner's shadow on it.
void PlayerController::onLateUpdate() {
    keepRunnerInSight();
    Object* rig = cam.tryGet();
    if (!rig || rig->parent().tryGet() != &object()) {
        m_bounceFrom.reset();
        m_bounceLift = 0;
        return;
    }
    if (m_bounceFrom && m_Grounded && !m_IsBox && m_Velocity.y <= 0) m_bounceFrom.reset();
    const float lift =
        m_bounceFrom ? transform().position().y - *m_bounceFrom : m_bounceLift * (1 - kBounceCameraRelease);
    if (lift == m_bounceLift) return;
    const float next = std::abs(lift) < 1e-3f && !m_bounceFrom ? 0 : lift;
    Object* camera = looks::objectOf(m_CamMain);
    if (m_bounceLift == 0 && camera) {
        m_bounceAside = rig->transform().localPosition().x + camera->transform().localPosition().x;
        m_bounceTurnedAside = -std::remainder(camera->transform().localEulerAngles().y, 360.0f);
    }
    // What the bounce adds to the rig's place and the camera's turn at a rise; only the change since the last frame
    // is applied, so that whatever else moves the rig keeps its own part.
    const auto swing = [](float rise) { return std::clamp(rise / kBounceSwingRise, 0.0f, 1.0f); };
    const auto place = [this, swing](float rise) {
        return glm::vec3(-m_bounceAside * swing(rise), -rise, -kBounceBackPerUnit * rise);
    };
    const auto turn = [this, swing](float rise) {
        return glm::vec3(-kBounceTiltPerUnit * rise, m_bounceTurnedAside * swing(rise), 0);
    };
    rig->transform().setLocalPosition(rig->transform().localPosition() + place(next) - place(m_bounceLift));
    if (camera)
        camera->transform().setLocalEulerAngles(camera->transform().localEulerAngles() + turn(next) -
                                                turn(m_bounceLift));
    m_bounceLift = next;
}

// While the camera follows the runner down the road, what it passes close by on its way (a deck's posts and edge as
// the runner drops beside it, a flag at a turn) is left out of the frame rather than filling it. The endings frame
// their own shots, and a death leaves the camera behind to watch the fall.
void PlayerController::keepRunnerInSight() {
    korvel::Camera* camera = m_CamMain.tryGet();
    if (!camera) return;
    const Object* rig = cam.tryGet();
    const bool following = rig && rig->parent().tryGet() == &object() && !m_IsWin;
    if (following == (camera->subjectInSight() == &object())) return;
    camera->keepInSight(following ? korvel::Handle<Object>(object()) : korvel::Handle<Object>(), kSightOnRunner,
                        kSightRadius);
}

void PlayerController::killTweens() {
    tweenMovecam.kill();
    tweenRotcam.kill();
    tweenRotcamParent.kill();
    tweenMovecamParent.kill();
    m_TfRotate.kill();
    m_slideTween.kill();
    auto& tweens = Tweens::current();
    tweens.killAll(Owner(object()));
    if (auto* rig = cam.tryGet()) tweens.killAll(Owner(*rig));
    if (Object* camera = looks::objectOf(m_CamMain)) tweens.killAll(Owner(*camera));
}

void PlayerController::EnableControl() {
    if (auto* control = m_Control.tryGet()) control->setEnabled(true);
    if (auto* rig = cam.tryGet()) tweenMovecamParent = tweenLocalMove(*rig, glm::vec3(0), kRigFollowSeconds);
}

void PlayerController::ReSetData(float _DistanceRequire) {
    m_distanceRequire = _DistanceRequire;
    Init();
}

void PlayerController::BtnJumpDown() {
    if (!m_mode.request(m_notes.empty() ? Change::Press : Change::PressWithNotes)) return;
    if (auto* game = GameManager::Instance.tryGet()) game->IsFirstGame();
}

void PlayerController::BtnJumpUp() {
    if (!m_mode.request(Change::Release)) return;
    m_CountSpawnMoneyJump = 0;
}

void PlayerController::SetRotate(float _rotate, float _time) {
    m_TfRotate.kill();
    m_Rotate = _rotate;
    m_forward = headingVector(_rotate);
    m_Back = -m_Forward;
    if (_time <= 0)
        transform().setEulerAngles({0, _rotate, 0});
    else
        m_TfRotate = tweenRotate(object(), {0, _rotate, 0}, _time);
    m_VectorJump = {m_Forward.x, kJumpRise, m_Forward.z};
}

void PlayerController::onPhysicsStep() {
    if (m_IsRun) {
        IsGrounded();
        if (!m_Grounded && m_IsBox && !m_IsJump) {
            Movement(m_Back);
            HandleJump();
            return;
        }
        if (!m_IsJump) {
            Movement(m_Forward);
            HandleJump();
            return;
        }
        if (m_notes.empty()) {
            m_mode.request(Change::NotesRanOut);
        } else {
            if (std::fmod(m_CountSpawnMoneyJump, m_CountDisableMoney) == 0) DisableMoney();
            Movement(m_VectorJump);
            m_Velocity.y = kGroundedFall;
            if (std::fmod(m_CountSpawnMoneyJump, m_CountGenMoneyJump) == 0) GenMoneyJump();
            m_CountSpawnMoneyJump += 1;
        }
    } else if (m_IsFinish) {
        // Refreshed here: the flight onto the cube leaves the last reading in the air.
        IsGrounded();
        if (m_Grounded) moveController(m_Forward * kFinishWalkShare * m_SpeedMovement * Time::kPhysicsStep);
    }
    HandleJump();
}

void PlayerController::moveController(glm::vec3 motion) {
    auto* control = m_Control.tryGet();
    if (control && control->enabled()) control->move(motion);
}

bool PlayerController::controllerOn() const {
    auto* control = m_Control.tryGet();
    return control && control->enabled();
}

void PlayerController::Movement(glm::vec3 direction) {
    moveController(direction * m_SpeedMovement * Time::kPhysicsStep);
    const bool onFeet = m_Grounded || m_IsJump;
    animatorBool("IsRun", onFeet);
    setControllerHeight(onFeet ? kStandHeight : kAirHeight);
    if (m_Velocity.y < 0) m_mode.request(Change::BounceFalling);
    CheckWin();
}

void PlayerController::HandleJump() {
    if (m_Grounded && m_Velocity.y < 0) m_Velocity.y = kGroundedFall;
    if (m_IsJump) return;
    // No fall builds up while the capsule is off (dead, or waiting for a continue's panel).
    if (!controllerOn()) return;
    m_Velocity.y += -kGravityScale * m_Gravity * Time::kPhysicsStep;
    moveController({0, m_Velocity.y * Time::kPhysicsStep, 0});
}

void PlayerController::IsGrounded() {
    m_Grounded = false;
    if (!m_GroundCheck) return;
    for (Collider* each : Physics::overlapSphere(m_GroundCheck->transform().position(), kGroundRadius, m_WhatIsGround,
                                                 QueryTriggers::Ignore)) {
        Object& owner = each->object();
        if (&owner == &object() || owner.isChildOf(object())) continue;
        m_Grounded = true;
        return;
    }
}

void PlayerController::setControllerHeight(float height) {
    if (auto* control = m_Control.tryGet()) control->setHeight(height);
}

void PlayerController::SetDistanceRequire() {
    const glm::vec3 at = transform().position();
    m_posFlag = {at.x, at.z};
    m_Distanced = 0;
}

void PlayerController::BarProgress() {
    const glm::vec3 at = transform().position();
    // A level without corners has no length, and shows no progress.
    const float progress =
        m_DistanceRequire > 0
            ? (m_Distanced + std::abs((at.x - m_PosFlag.x) + (at.z - m_PosFlag.y))) / m_DistanceRequire
            : 0.0f;
    if (auto* ui = UIController::Instance.tryGet()) ui->SetBarProgress(progress);
}

void PlayerController::JumpCharacter() {
    m_Velocity.y = std::sqrt(m_SpeedJump * 2 * 9.81f);
}

void PlayerController::GenMoneyJump() {
    AudioManager::playOneShot("money_pickup_2", 1);
    if (auto* helper = GameHelper::Instance.tryGet()) helper->Vibrate(Type_vibreate::Vib_Min);
    const glm::vec3 at = m_GroundCheck ? m_GroundCheck->transform().position() : transform().position();
    LoadMap::spawnEffect("MoneyJump", at, glm::angleAxis(glm::radians(m_Rotate), glm::vec3(0, 1, 0)));
}

float PlayerController::heading() const {
    const float zWhole = std::trunc(m_Forward.z);
    return 90 * m_Forward.x + (zWhole != 0 ? (m_Forward.z - 1) * 90 : 0);
}

Tween& PlayerController::keepTurn(Tween turn) {
    m_TfRotate = turn;
    return m_TfRotate;
}

Tween& PlayerController::cameraMove(CameraMove which) {
    switch (which) {
    case CameraMove::Camera: return tweenMovecam;
    case CameraMove::CameraTurn: return tweenRotcam;
    case CameraMove::Rig: return tweenMovecamParent;
    case CameraMove::RigTurn: return tweenRotcamParent;
    }
    return tweenMovecam;
}

Tween& PlayerController::keepCameraMove(CameraMove which, Tween move) {
    Tween& kept = cameraMove(which);
    kept = move;
    return kept;
}

void PlayerController::startFinishJump(const JumpPace& pace, glm::vec2 flag) {
    m_speedMovement = pace.speed;
    m_mode.request(Change::FinishRoad);
    m_VectorJump = pace.direction;
    m_CountDisableMoney = pace.spendEvery;
    m_CountGenMoneyJump = pace.stepEvery;
    m_posFlag = flag;
}

bool PlayerController::meetPartner(OtherCharactor& partner) {
    if (!m_mode.request(Change::MeetPartner)) return false;
    m_otherCharactor = partner;
    return true;
}

void PlayerController::OnFinishRoad(Object& other) {
    m_finish->OnFinishRoad(other);
}
void PlayerController::CheckWin() {
    m_finish->CheckWin();
}
void PlayerController::MoneyFallingWin() {
    m_finish->MoneyFallingWin();
}
void PlayerController::PlayMusicWin() {
    m_finish->PlayMusicWin();
}

void PlayerController::animatorBool(std::string_view name, bool value) {
    if (auto* animator = m_Animtor.tryGet()) animator->setBool(name, value);
}

void PlayerController::animatorFloat(std::string_view name, float value) {
    if (auto* animator = m_Animtor.tryGet()) animator->setFloat(name, value);
}

void PlayerController::animatorCrossFade(std::string_view state, float seconds) {
    if (auto* animator = m_Animtor.tryGet()) animator->crossFade(state, seconds);
}

void PlayerController::showStatus(bool shown) {
    if (Object* bar = looks::objectOf(m_BarStatus)) bar->setActive(shown);
    if (Object* text = looks::objectOf(m_TextStatus)) text->setActive(shown);
}

} // namespace velmora
