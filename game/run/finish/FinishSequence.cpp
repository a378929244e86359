/*
 * Drives the finish from the first step on the ramp to the closing scene. OnFinishRoad starts the
 * jump, CheckWin then decides after each move whether the runner has landed and on which cube, and
 * DelayShowWin plays that landing out over a few waits. It ends in one of three ways: the top cube
 * with its interstitial, the walk to the partner for statuses up to RICH, or the billionaire's
 * tour. On the partner road MeetPartner has to come before Propose. Tweens and routines belong to
 * the runner, and m_onTop and m_proposed keep late triggers from starting a scene twice.
 */
#include "game/run/finish/FinishSequence.h"

#include "game/run/finish/BillionaireEnding.h"
#include "game/run/finish/OtherCharactor.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/RunRandom.h"
#include "game/run/RunnerLooks.h"
#include "game/run/track/AdPause.h"
#include "game/screens/MissionController.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Object.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SDKManager.h"

#include <cmath>
#include <memory>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kFinishSpeed = 5;
constexpr float kFinishJumpAcross = 3.35f;
constexpr float kFinishJumpRise = 1.97f;
// A note is spent on every step of the ramp, and a money step dropped on every second.
constexpr float kFinishSpendEvery = 1;
constexpr float kFinishStepEvery = 2;
// Both note limits are exclusive: 200 carried notes do not call OnBuilding and 201 do, and a
// billionaire gets billboard set 5 from 251 notes on, set 4 below that.
constexpr int kBuildingNotes = 200;
constexpr int kTopBillboardNotes = 250;
constexpr float kStandHeight = 1.72f;
constexpr float kLandingMoveSeconds = 0.1f;
constexpr float kLandingFallPerSecond = 20;
constexpr float kSceneWait = 1.5f;
constexpr float kRigSeconds = 1;
constexpr glm::vec3 kRigRunPosition{-0.9f, 0.2434809f, 0.1268034f};
constexpr glm::vec3 kRigRunRotation{-8.9f, 3.82f, -4.487f};
constexpr glm::vec3 kRigTopPosition{-1.55f, 6, -9};
constexpr glm::vec3 kRigTopRotation{9, 26.778f, 5.129f};
constexpr glm::vec4 kLandingLight{0.6886792f, 0.6886792f, 0.6886792f, 1};
constexpr int kTopAnimationLayer = 2;

constexpr float kBehindRunner = 7.5f;
// Looking down only a little, so the pair stand in the lower half and the house and its billboards show whole.
constexpr float kCameraPitch = 15;
constexpr float kProposeTurnSeconds = 1;
// The pull-back and the drift add up. A rig at 100 along the road and height 5 goes back to 72 and
// height 25, then drifts on to 112 and height 5, so it ends 12 units ahead of its start at the
// same height.
constexpr float kPullBackAlong = -28;
constexpr float kPullBackUp = 20;
constexpr float kDriftAlong = 40;
constexpr float kDriftDown = 20;
constexpr float kPullBackSeconds = 3;
constexpr float kDriftSeconds = 15;

using Status = PlayerController::PlayerStatus;
using Change = RunnerMode::Change;
using Move = PlayerController::CameraMove;

} // namespace

// The runner is kept by reference here and handed to the billionaire ending too, so it must
// outlive this object.
FinishSequence::FinishSequence(PlayerController& runner)
    : m_runner(runner), m_billionaire(std::make_unique<BillionaireEnding>(runner)) {}

// Defined here because the header only forward-declares BillionaireEnding, and the unique_ptr
// needs the complete type to delete it.
FinishSequence::~FinishSequence() = default;

// Clears the flags that block MeetPartner and Propose; left set from one level, they would turn
// away the partner of the next.
void FinishSequence::reset() {
    m_onTop = false;
    m_proposed = false;
    m_billionaire->reset();
}

void FinishSequence::ViewBillionaire() {
    m_billionaire->ViewBillionaire();
}

void FinishSequence::MeetPartner(Object& partner) {
    auto& r = m_runner;
    // A status above RICH has no partner scene. The meeting flag is tested here and, the other way
    // round, in Propose, which gives the two triggers their order.
    if (m_onTop || r.m_checkOtherCharacter || r.m_PlayerStatus > Status::RICH) return;
    auto* other = partner.get<OtherCharactor>();
    if (!other) return;
    r.meetPartner(*other);
    CameraIsWin(true);
    other->SetAction();
}

void FinishSequence::Propose(Object& /*spot*/) {
    auto& r = m_runner;
    if (m_onTop || m_proposed || !r.m_checkOtherCharacter || r.m_PlayerStatus > Status::RICH) return;
    m_proposed = true;
    if (auto* partner = r.m_OtherCharactor.tryGet()) partner->Propose();
    r.requestMode(Change::EndWalk);
    // The turn is added to the road's heading. With a heading of 90, a man ends at 180, a woman at
    // 0, and a runner up to POOR turns right round to 270.
    const float turn = r.m_PlayerStatus <= Status::POOR ? 180.0f : r.isMan ? 90.0f : -90.0f;
    r.keepTurn(tweenRotate(r.object(), {0, r.heading() + turn, 0}, kProposeTurnSeconds));
    r.start(DelayPropose());
}

// Runs beside the partner's own DelayPropose: both set IsPropose after 1 second and IsKiss after
// 2.5 seconds. Change a wait in one and the kiss falls out of step unless the other changes with
// it.
Routine FinishSequence::DelayPropose() {
    co_await seconds(1);
    auto* animator = m_runner.m_Animtor.tryGet();
    if (m_runner.m_PlayerStatus <= Status::POOR) {
        if (animator) animator->setBool("SadWalk", false);
        co_return;
    }
    if (animator) animator->setTrigger("IsPropose");
    co_await seconds(1.5f);
    // The animator is looked up again, since the handle may have emptied during the wait.
    if (auto* kiss = m_runner.m_Animtor.tryGet()) kiss->setTrigger("IsKiss");
}

void FinishSequence::CameraIsWin(bool isViewEndKiss) {
    auto& r = m_runner;
    r.endCameraMove(Move::Camera);
    r.endCameraMove(Move::CameraTurn);
    // A rig move still running (the gate's fail comes as the finish road's move ends) would go on in the new
    // parent's space and throw the camera 20 units back for a frame.
    r.endCameraMove(Move::Rig);
    r.endCameraMove(Move::RigTurn);
    // As a sibling of the runner the rig no longer depends on the runner's own transform, so the
    // walk and the proposal turn do not swing it.
    if (auto* rig = r.cam.tryGet()) rig->setParent(r.object().parent(), true);
    Object* camera = looks::objectOf(r.m_CamMain);
    if (!camera) return;
    const glm::vec3 at = r.transform().position();
    const glm::vec3 f = r.m_Forward;
    // Only x and z follow the runner; the camera keeps its own height. With the runner at z 100
    // and forward (0, 0, 1), the camera goes to z 92.5.
    const glm::vec3 to{at.x - kBehindRunner * f.x, camera->transform().position().y, at.z - kBehindRunner * f.z};
    Tween& move = r.keepCameraMove(Move::Camera, tweenMove(*camera, to, kRigSeconds));
    r.keepCameraMove(Move::CameraTurn, tweenRotate(*camera, {kCameraPitch, r.heading(), 0}, kRigSeconds));
    if (isViewEndKiss) move.onComplete(r, [this] { CamViewEndKiss(); });
}

void FinishSequence::CamViewEndKiss() {
    auto& r = m_runner;
    auto* rig = r.cam.tryGet();
    // This runs from a tween's end, a second after CameraIsWin, so the win and the rig are tested
    // again before the long move starts.
    if (!r.m_IsWin || !rig) return;
    r.endCameraMove(Move::Rig);
    const glm::vec3 f = r.m_Forward;
    const glm::vec3 up{0, 1, 0};
    const glm::vec3 back = rig->transform().position() + kPullBackAlong * f + kPullBackUp * up;
    // The second leg starts 3 seconds later, so the callback holds a handle and not the pointer,
    // and stops if the rig is gone by then.
    Handle<Object> target = *rig;
    r.keepCameraMove(Move::Rig, tweenMove(*rig, back, kPullBackSeconds)).onComplete(r, [this, target, f, up] {
        auto* each = target.tryGet();
        if (!each) return;
        const glm::vec3 on = each->transform().position() + kDriftAlong * f - kDriftDown * up;
        m_runner.keepCameraMove(Move::Rig, tweenMove(*each, on, kDriftSeconds));
    });
}

void FinishSequence::OnFinishRoad(Object& other) {
    auto& r = m_runner;
    CamRunWin(true);
    const float radians = glm::radians(r.m_Rotate);
    const glm::vec3 at = other.transform().position();
    // m_Rotate splits the horizontal 3.35 over x and z: 0 degrees gives (0, 1.97, 3.35) and 90
    // degrees gives (3.35, 1.97, 0). The last pair is the x and z of the road's trigger.
    r.startFinishJump({kFinishSpeed,
                       {kFinishJumpAcross * std::sin(radians), kFinishJumpRise, kFinishJumpAcross * std::cos(radians)},
                       kFinishSpendEvery,
                       kFinishStepEvery},
                      {at.x, at.z});
    if (auto* ui = UIController::Instance.tryGet()) ui->SetBarProgress(1);
    const auto notes = r.m_ListMoney.size();
    // A billionaire's billboards go up already here, chosen by notes; for the other statuses
    // DelayShowWin places them by status after the landing.
    if (r.m_PlayerStatus == Status::BILLIONAIRE) SetAdMixFinish(notes > kTopBillboardNotes ? 5 : 4);
    if (notes > kBuildingNotes)
        if (auto* map = LoadMap::Instance.tryGet()) map->OnBuilding();
}

// m_PosFlag is flat, with its y holding a world z. Adding both differences gives the distance only
// because the road runs along one axis; any sideways offset from the flag is added in as well.
float FinishSequence::distanceOnRamp() const {
    const glm::vec3 at = m_runner.transform().position();
    return (at.x - m_runner.m_PosFlag.x) + (at.z - m_runner.m_PosFlag.y);
}

// Below the top distance the landing waits until the last note is spent, and the cube is read from
// the position. From kTopDistance on it is cube 24 at once, even with notes left. The distance is
// compared without its sign, as a road may run towards negative x or z.
void FinishSequence::CheckWin() {
    if (!m_runner.m_IsWin) {
        m_runner.BarProgress();
        return;
    }
    if (!m_runner.m_IsRun) return;
    int index = kTopCube;
    if (std::abs(distanceOnRamp()) < kTopDistance) {
        if (!m_runner.m_ListMoney.empty()) return;
        index = GetIDFinishCube();
    }
    m_runner.start(DelayShowWin(index));
}

// The lead moves each change of cube a little ahead of the full pitch. At distance 10, 10.4393 /
// 3.498948 is 2.98 and gives cube 2; at 10.1 it is 3.01 and gives cube 3.
int FinishSequence::GetIDFinishCube() const {
    return std::abs(static_cast<int>(std::trunc((distanceOnRamp() + kCubeIndexLead) / kCubePitch)));
}

// For POOR to RICH the status number itself is cast to a MissionType, so the two enums must stay
// in line. HOBO draws one of two missions at random, and a billionaire is credited with none.
void FinishSequence::creditMission() {
    auto* missions = MissionController::Instance.tryGet();
    if (!missions) return;
    switch (m_runner.m_PlayerStatus) {
    case Status::HOBO:
        missions->VerifyObjForMission(
            randomInclusive(0, 1) != 0 ? MissionType::CollectCottage : MissionType::CollectBike, false);
        break;
    case Status::POOR:
    case Status::DECENT:
    case Status::RICH: missions->VerifyObjForMission(static_cast<MissionType>(m_runner.m_PlayerStatus), false); break;
    case Status::BILLIONAIRE: break;
    }
}

// Moves the runner from where the notes ran out to the cube's exact place, counted from the flag:
// cube 3 lies 10.5 units along the forward direction. Settle is requested only when this tenth of
// a second is over, after the Land that DelayShowWin requests first.
void FinishSequence::landingPose(int id) {
    auto& r = m_runner;
    const float reach = static_cast<float>(std::abs(id)) * kCubePitch;
    const glm::vec3 f = r.m_Forward;
    const glm::vec3 to{r.m_PosFlag.x + reach * f.x, r.transform().position().y + reach * f.y,
                       r.m_PosFlag.y + reach * f.z};
    Handle<PlayerController> runner = r;
    tweenMove(r.object(), to, kLandingMoveSeconds).onComplete(r, [runner] {
        if (auto* each = runner.tryGet()) each->requestMode(Change::Settle);
    });
    auto* animator = r.m_Animtor.tryGet();
    if (!animator) return;
    if (id == kTopCube) {
        animator->setBool("IsRun", false);
        animator->play("Idle", kTopAnimationLayer);
    } else if (r.m_PlayerStatus <= Status::POOR) {
        animator->rebind();
        animator->crossFade("Idle_Texting", 0.1f);
    } else {
        animator->setTrigger("Finish");
    }
}

// The part before the first wait sets up the landing; the scenes follow after the fall and two
// pauses of 1.5 seconds. The status is copied at the start, so the choice of ending holds for the
// whole routine.
Routine FinishSequence::DelayShowWin(int id) {
    auto& r = m_runner;
    const bool top = id == kTopCube;
    m_onTop = top;
    const auto status = r.m_PlayerStatus;
    const bool partnerEnding = status <= Status::RICH;
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onChangePlacement("win");
    creditMission();
    if (auto* audio = AudioManager::Instance.tryGet()) {
        audio->Stop();
        audio->PlayOneShot("Victory", 1);
    }
    looks::setColor(r.m_LightDirection, kLandingLight);
    // On the top cube the building board's Done button reports the win; a second report would skip a level.
    if (partnerEnding && !top)
        if (auto* game = GameManager::Instance.tryGet()) game->WinGame(kWinScreenDelay);
    if (auto* control = r.m_Control.tryGet()) control->setHeight(kStandHeight);
    r.requestMode(Change::Land);
    landingPose(id);
    if (top) r.AddMoneyBonus(kTopBonus);
    CamRunWin(false);
    // A billionaire below the top is shown round the mansion next: the camera lands already turned to it, so that
    // the mansion is in frame from the moment it comes up.
    if (!top && !partnerEnding)
        if (auto* rig = r.cam.tryGet()) {
            // CamRunWin(false) has just started both rig moves towards rest. They are ended first,
            // or they would pull against the tour's opening pose.
            r.endCameraMove(Move::RigTurn);
            r.endCameraMove(Move::Rig);
            r.keepCameraMove(Move::RigTurn, tweenLocalRotate(*rig, BillionaireEnding::kTourTurn, kRigSeconds));
            r.keepCameraMove(Move::Rig, tweenLocalMove(*rig, BillionaireEnding::kTourStart, kRigSeconds));
        }
    // The fall time takes a cube's top as 2 units per index: at height 12 over cube 5, (12 - 10) /
    // 20 waits 0.1 seconds.
    co_await seconds((r.transform().position().y - 2.0f * static_cast<float>(id)) / kLandingFallPerSecond);

    co_await seconds(kSceneWait);
    // The top passes 5 in place of the status, whatever the runner's status is.
    if (auto* map = LoadMap::Instance.tryGet())
        map->DisableFinishCube(id, top ? 5 : static_cast<int>(status), !r.isMan, r.m_Forward);
    // Not called for a billionaire, because SetAdMixFinish frees the standing ads and would
    // replace the set chosen by notes on the finish road.
    if (partnerEnding) SetAdMixFinish(static_cast<int>(status));
    co_await seconds(kSceneWait);

    hideStatus();
    auto* animator = r.m_Animtor.tryGet();
    if (top) {
        DelayShowAds();
        r.requestMode(Change::FinishWalk);
        if (animator) animator->setBool("IsRun", true);
        if (auto* rig = r.cam.tryGet()) {
            r.keepCameraMove(Move::Rig, tweenLocalMove(*rig, kRigTopPosition, kRigSeconds));
            r.keepCameraMove(Move::RigTurn, tweenLocalRotate(*rig, kRigTopRotation, kRigSeconds));
        }
        if (auto* audio = AudioManager::Instance.tryGet()) audio->PlayMusic("BgGarden2", 1, true);
    } else if (partnerEnding) {
        r.requestMode(Change::FinishWalk);
        if (animator) {
            if (status <= Status::POOR)
                animator->setBool("SadWalk", true);
            else
                animator->setTrigger("FinishWalk");
        }
    } else {
        ViewBillionaire();
    }
}

void FinishSequence::hideStatus() {
    auto& r = m_runner;
    if (Object* bar = looks::objectOf(r.m_BarStatus); bar && bar->parent()) bar->parent()->setActive(false);
    if (Object* text = looks::objectOf(r.m_TextStatus)) text->setActive(false);
}

// The old ads are freed before the map is looked up, so without a map none remain. The new boards
// turn 180 degrees from the heading, to face back down the road.
void FinishSequence::SetAdMixFinish(int id) {
    AdCanvasHelper::FreeAll();
    auto* map = LoadMap::Instance.tryGet();
    if (!map) return;
    constexpr AdCanvasSize kSizes[] = {AdCanvasSize::Size6x5, AdCanvasSize::Size300x600, AdCanvasSize::Size960x540};
    Object* camera = looks::objectOf(m_runner.m_CamMain);
    const float turn = m_runner.heading() + 180;
    std::size_t next = 0;
    for (const glm::vec3 spot : map->GetListPosAdsMix(id)) {
        // Sizes repeat in order over the spots, so the fourth spot has the first size again. The
        // counter moves on even when GenAd returns no board.
        const AdCanvasSize size = kSizes[next++ % std::size(kSizes)];
        auto* board =
            AdCanvasHelper::GenAd(size, "Adcanvas", spot.x, spot.y, spot.z, false, 0, 0, 0, camera, 1, false, -1);
        if (!board) continue;
        board->transform().setLocalEulerAngles({0, turn, 0});
        board->transform().setLocalScale(glm::vec3(1));
    }
}

// Setup is handed over as the callback that stops and resumes time. With no ads helper it is
// called directly to set the time scale to 1, and the cover is hidden whenever no interstitial was
// shown.
void FinishSequence::DelayShowAds() {
    auto* ads = AdsHelper::Instance.tryGet();
    const bool shown =
        ads && showHoldingTheRun(
                   [](AdCallBack cb) { return showInterstitial("full_win", GameRes::LevelCommon(), std::move(cb)); },
                   &FinishSequence::Setup);
    if (!ads) Setup(false);
    if (shown) return;
    if (auto* sdk = SDKManager::Instance.tryGet())
        if (auto* cover = sdk->PopupShowFirstAds.tryGet()) cover->setActive(false);
}

void FinishSequence::Setup(bool isStop) {
    const float scale = isStop ? 0.0f : 1.0f;
    Time::setTimeScale(scale);
    // The line reads "timescale=60" or "timescale=61": the digit is glued to a fixed 6.
    Log::info("korvelsdk: timescale=6{}", scale);
}

// The poses are local to the rig's parent, and rest is zero for both position and rotation.
void FinishSequence::CamRunWin(bool doneRun) {
    auto* rig = m_runner.cam.tryGet();
    if (!rig) return;
    m_runner.keepCameraMove(Move::Rig, tweenLocalMove(*rig, doneRun ? kRigRunPosition : glm::vec3(0), kRigSeconds));
    m_runner.keepCameraMove(Move::RigTurn,
                            tweenLocalRotate(*rig, doneRun ? kRigRunRotation : glm::vec3(0), kRigSeconds));
}

// One effect for every started ten notes, plus one on an exact ten, each 0.1 higher than the last:
// 35 notes give 4 and 40 give 5. The notes are removed even when there is no money box to drop
// them from.
void FinishSequence::MoneyFallingWin() {
    const NoteStack& notes = m_runner.m_ListMoney;
    const int count = static_cast<int>(notes.size());
    if (count > 0 && m_runner.m_BoxMoney) {
        const glm::vec3 base = m_runner.m_BoxMoney->transform().position();
        const glm::quat turn = glm::angleAxis(glm::radians(m_runner.m_Rotate), glm::vec3(0, 1, 0));
        // The effect goes back to the pool by itself, so the level does not keep it.
        for (int i = 0; i < count / 10 + 1; ++i)
            LoadMap::spawnEffect("MoneyFalling", base + glm::vec3(0, 0.1f * static_cast<float>(i), 0), turn);
    }
    m_runner.removeTopNotes(count);
}

// The two lowest statuses get a sound and then music, DECENT and RICH music alone, and a
// billionaire only applause. The music here is started with false, where the garden music at the
// top passes true.
void FinishSequence::PlayMusicWin() {
    auto* audio = AudioManager::Instance.tryGet();
    if (!audio) return;
    switch (m_runner.m_PlayerStatus) {
    case Status::HOBO:
    case Status::POOR:
        audio->PlayOneShot("AppError", 1);
        audio->PlayMusic("RainCloudMusic", 0.5f, false);
        break;
    case Status::DECENT:
    case Status::RICH: audio->PlayMusic("XAXA", 0.5f, false); break;
    case Status::BILLIONAIRE: audio->PlayOneShot("Clap", 1); break;
    }
}

} // namespace velmora
