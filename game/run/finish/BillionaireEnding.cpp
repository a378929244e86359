#include "game/run/finish/BillionaireEnding.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/RunnerLooks.h"
#include "game/run/finish/SceneFraming.h"
#include "game/run/finish/SuperFinish.h"
#include "game/screens/ListModel.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Ease.h"
#include "platform/animation/TransformTweens.h"
#include "platform/physics/CharacterController.h"

#include <optional>

namespace velmora {

using namespace korvel;

using Move = PlayerController::CameraMove;

namespace {

constexpr float kRigSeconds = 1;
constexpr float kShotGap = 0.5f;
// The tour films the mansion from behind the runner, then comes down over the runner's shoulder, so that the runner
// in the foreground and the mansion beyond both read, then films the mansion from its front right, then the golden
// car with the mansion beyond it, and rises behind the runner for the power bar. The rig's poses are on the landed
// runner, who faces the mansion; each pose keeps the whole mansion in frame, and so does every step between two.

struct Shot {
    glm::vec3 position;
    glm::vec3 rotation;
    float seconds;
};
constexpr Shot kShots[] = {{{-0.861f, 0.082f, 3.797f}, {-9.055f, 21.338f, -4.262f}, 1},
                           {{9.41f, 3.65f, 6.19f}, {-13.27f, -4.27f, -6.31f}, 0.5f},
                           {{6.01f, 3.6f, 2.08f}, {-13.04f, 6.68f, -6.2f}, 1},
                           {{-0.91f, 13.98f, -14.84f}, {8.2f, 25.28f, 3.85f}, 1}};

// Low and close behind the runner as it walks to the samba: the runner in the lower middle of the frame, the crowd
// beyond it, and not a foreground of bare lawn.
constexpr glm::vec3 kOptionRigTurn{-9.38f, 23.07f, -4.42f};
constexpr glm::vec3 kOptionRigAt{-0.78f, -0.36f, 3.36f};
// The kiss and the change of style walk to partners on the left, and the change of style leads to the second-choice
// scenes, spread from the sofa to the far side of the bed: higher, looking a little left and tilted up, so that the
// partner waiting ahead, the whole of that stage and the walks round the bed stay in frame while the runner stands
// low in it, with no strip of bare lawn below.
constexpr glm::vec3 kStyleRigTurn{-9.5f, 16.5f, -3.22f};
constexpr glm::vec3 kStyleRigAt{-1.64f, 2.99f, -1.8f};
// Once the runner has reached the partner, the camera comes round to the couple's side and down to their height, so
// that the kiss fills the frame in profile and not the terrace behind it. It is a cut: a swing that far would sweep
// the couple out of the frame on the way.
constexpr glm::vec3 kKissRigAt{4.73f, -0.98f, 1.31f};
constexpr glm::vec3 kKissRigTurn{-8.15f, 115.27f, -3.83f};
constexpr float kOptionWalkSeconds = 4;
constexpr float kWaypointTurnSeconds = 0.5f;
constexpr float kSecondWalkSeconds = 2;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopWalkSeconds = 1;
constexpr float kFinalTurnSeconds = 0.5f;
constexpr float kSofaRigSeconds = 0.5f;
constexpr int kManOutfitBase = 8;
constexpr int kWomanOutfitBase = 10;

/// Where the second-choice partner is put, in its parent's space.
struct Place {
    glm::vec3 position;
    std::optional<glm::vec3> rotation;
};

/// What happens at the end of a second-choice scene that the columns of the table do not say.
enum class Extra { None, BedKiss, SofaKiss, MassageWoman, DownKiss, SofaKiss2, Sofa3O };

/// One second-choice scene, for a man runner (m) and a woman runner (w).
struct SecondChoice {
    int pathMan, pathWoman;
    bool hop; // first a hop to the path's start, then a quicker walk
    const char* partnerMan;
    const char* partnerWoman;
    std::optional<Place> placeMan, placeWoman;
    /// Played by the runner at the start; none means the walk trigger.
    const char* runnerState;
    /// Only the bed scene waits for its turn to end before it is reported won.
    bool winAfterTurn;
    float turnMan, turnWoman;
    Extra extra;
};

constexpr glm::vec3 kFacingRight{0, 90, 0};
constexpr glm::vec3 kFacingLeft{0, -90, 0};

// The ten scenes of the second choice. Every scene but the bed's is reported won as it starts.
const SecondChoice kScenes[] = {
    // The runner turns its back to the bed's foot, as the partner stands, and drops back onto the bed beside it, so
    // that the two lie side by side along it; turned across it, the runner's head and shoulders lay off its side.
    {0, 2, false, nullptr, nullptr, Place{{0, 0, 0}}, Place{{0, 0, 0}}, nullptr, true, 0, 0, Extra::BedKiss},
    {3, 3, true, "HipHop", "HipHop", Place{{-0.281f, 0, 0.593f}, kFacingRight},
     Place{{-0.281f, 0, 0.593f}, kFacingRight}, "HipHop", false, 90, 90, Extra::None},
    // The partner sits on the cushion, and the runner sits down beside it, turned toward it; on the floor in front of
    // the sofa the runner sat in the air, and the partner perched high on the cushion's front edge.
    {1, 1, false, "SofaKiss", "SofaKiss", Place{{-2.8f, 0, 0.35f}, kFacingRight},
     Place{{-2.8f, 0, 0.35f}, glm::vec3(0, 101.3f, -2.521f)}, nullptr, false, 57.415f, 57.415f, Extra::SofaKiss},
    {3, 3, true, "PushUp", "PushUp", Place{{-0.281f, 0, 0.7161384f}}, Place{{-0.281f, 0, 0.7161384f}}, "PushUp", false,
     0, 0, Extra::None},
    {3, 3, true, "Jump", "Jump", Place{{-0.281f, 0, 0.593f}}, Place{{-0.281f, 0, 0.593f}}, "Jump", false, 180, 180,
     Extra::None},
    {4, 4, true, "Massage", "Massage", Place{{0.38f, 0.0320015f, 0.6169971f}}, std::nullopt, "Massage", false, 180, 180,
     Extra::MassageWoman},
    {5, 5, true, nullptr, nullptr, Place{{0.416f, -0.2479973f, 0.6169971f}},
     Place{{-0.48f, 0.03200148f, 0.5869983f}, kFacingRight}, "DownKiss", false, -90, 90, Extra::DownKiss},
    {6, 5, true, "FrontHug", "FrontHug", std::nullopt, Place{{1.94f, -0.2879982f, 0.6969989f}, kFacingLeft}, "FrontHug",
     false, 90, 90, Extra::None},
    // The runner turns its back to the sofa and is put on its cushion, and the partner sits beside it, both facing out,
    // so that the two lean together as the scene's poses mean; a partner on the floor in front of it read as kneeling,
    // and a runner left there sat in the air.
    {7, 1, false, "SofaKiss2", "SofaKiss2", Place{{-2.8f, 0, 0.35f}, kFacingRight},
     Place{{-2.8f, 0, 0.35f}, kFacingRight}, nullptr, false, 90, 90, Extra::SofaKiss2},
    // The runner turns its back to the sofa before it is put on its seat, so that it sits on it facing out; the
    // partner waits seated beside it, facing out too, and the two lounge side by side. A man runner sat in the air
    // in front of the sofa, his partner sliding down to the floor in front of him.
    {1, 1, false, "Sofa3O", "SofaKiss2", Place{{-2.8f, 0, 0.3f}, kFacingRight}, Place{{-2.8f, 0, 0.3f}, kFacingRight},
     nullptr, false, 90, 90, Extra::Sofa3O},
};

// Far enough along that the partner on the sofa stays in frame through the half-second swing to this pose.
constexpr glm::vec3 kSofaRigAtWoman{0.08000196f, -1.540001f, 1.8f};
constexpr glm::vec3 kSofaRigTurnWoman{2.393f, 138.355f, 0.112f};
// Her second sofa kiss is filmed from in front of the sofa, a little to his side and above, close, so that both faces
// show as they lean together and the couple fills the middle of the frame. It is a cut once she has turned: the rig
// turns with her, and a camera moved there before would swing the couple out of shot.
constexpr glm::vec3 kSofa2RigAtWoman{2.347f, -2.502f, -4.883f};
constexpr glm::vec3 kSofa2RigTurnWoman{-2.929f, -173.712f, -1.367f};
constexpr glm::vec3 kMassageWomanEnd{0.64f, -0.2779961f, -0.7829968f};
constexpr glm::vec3 kDownKissEnd{-0.8199999f, -0.2479973f, 0.5869983f};
/// The walks' points where a runner is seated once it has turned: on the bed beside the partner, and on the sofa's
/// cushion beside the partner (for the lounge, a little further along).
constexpr int kBedSeatPath = 8;
constexpr int kSofaSeatPath = 10;
constexpr int kLoungeSeatPath = 9;
/// How long a runner takes to sit or lie down there.
constexpr float kSitDownSeconds = 0.5f;
/// How much of the frame's half-width and half-height a second-choice scene's stage may take from the middle: close
/// enough that the couple reads, with room for arms, hops and jumps inside the middle 80 %.
constexpr float kStageShare = 0.7f;
/// The stage is wide and short, so in a tall frame its width sets the camera's distance: set below the middle it
/// leaves the mansion above it rather than bare ground under it.
constexpr float kStageBelow = 0.3f;
/// The same for the couple alone, measured as they stand once the runner has joined the partner: wide enough for a
/// jump with arms spread or both lying down on the bed. And how long the camera takes to close on them.
constexpr float kCoupleShare = 0.45f;
constexpr float kPushInSeconds = 1;
/// How far, in degrees, the camera looks down (and comes round) as it closes on the couple in the scenes that need it,
/// and how much of the frame those couples may take. His massage and down kiss come round far enough to see the pair
/// beside the bed, and no further: further round, or less, the kiss partner waiting beyond them or one of the crowd
/// stands cut by the frame's edge.
constexpr StageView kMassageView{25, -42};
constexpr float kMassageShare = 0.5f;
constexpr StageView kDownKissView{20, -42};
constexpr float kDownKissShare = 0.5f;
constexpr float kSofaCoupleShare = 0.65f;
constexpr float kSofaLookDown = 25;
constexpr StageView kSofaKissView{20, -65};

LoadMap* map() {
    return LoadMap::Instance.tryGet();
}

Animator* secondPartner() {
    auto* m = map();
    auto* finish = m ? m->m_SuperFinish.tryGet() : nullptr;
    return finish ? finish->m_AnimCharOpt2.tryGet() : nullptr;
}

void play(Animator* animator, const char* state) {
    if (animator && state) animator->play(state);
}

std::vector<glm::vec3> pathOf(int k) {
    auto* m = map();
    return m ? m->GetPathChooseOpt(k) : std::vector<glm::vec3>{};
}

/// Moves the camera's rig to a pose of the sofa scenes, on the runner, over these seconds; over none, it is a cut.
void sofaShot(PlayerController& runner, glm::vec3 at, glm::vec3 turn, float seconds) {
    if (auto* rig = runner.cam.tryGet()) {
        if (rig->parent().tryGet() != &runner.object()) rig->setParent(runner.object(), true);
        runner.keepCameraMove(Move::Rig, tweenLocalMove(*rig, at, seconds));
        runner.keepCameraMove(Move::RigTurn, tweenLocalRotate(*rig, turn, seconds));
    }
}

/// Adds the partner of a second-choice scene to a box, where it stands and where the scene ends it.
void includePartner(std::optional<Bounds>& stage, Extra extra, bool man, const Animator* partner) {
    const auto body = partner ? drawnBounds(partner->object()) : std::nullopt;
    if (!body) return;
    include(stage, *body);
    std::optional<glm::vec3> ends;
    if (extra == Extra::MassageWoman && !man) ends = kMassageWomanEnd;
    if (extra == Extra::DownKiss && !man) ends = kDownKissEnd;
    if (const Object* parent = partner->object().parent().tryGet(); ends && parent) {
        const glm::vec3 by = parent->transform().transformPoint(*ends) - partner->transform().position();
        include(stage, {body->min + by, body->max + by});
    }
}

/// The walk's point where the runner of a scene is seated once it has turned, or -1 where it stays.
int seatPath(Extra extra) {
    switch (extra) {
    case Extra::BedKiss: return kBedSeatPath;
    case Extra::SofaKiss:
    case Extra::SofaKiss2: return kSofaSeatPath;
    case Extra::Sofa3O: return kLoungeSeatPath;
    default: return -1;
    }
}

/// Everything a second-choice scene plays on: the runner where it stands and at every point it goes to, and the
/// partner.
std::optional<Bounds> stageOf(const PlayerController& runner, const SecondChoice& row, bool man,
                              const Animator* partner) {
    const auto body = drawnBounds(runner.object());
    std::optional<Bounds> stage = body;
    if (body) {
        const glm::vec3 from = runner.transform().position();
        const auto standAt = [&](glm::vec3 at) { include(stage, {body->min + at - from, body->max + at - from}); };
        for (const glm::vec3& point : pathOf(man ? row.pathMan : row.pathWoman)) standAt(point);
        if (const auto seat = pathOf(seatPath(row.extra)); !seat.empty()) standAt(seat.front());
    }
    includePartner(stage, row.extra, man, partner);
    return stage;
}

// Puts the second scene's partner in its place and starts its part; the partner of the down kiss starts it only once
// the runner has hopped over.
void placeSecondPartner(Animator* partner, const SecondChoice& row, bool man) {
    if (!partner) return;
    if (const auto& place = man ? row.placeMan : row.placeWoman) {
        partner->transform().setLocalPosition(place->position);
        if (place->rotation) partner->transform().setLocalEulerAngles(*place->rotation);
    }
    if (row.extra != Extra::DownKiss) play(partner, man ? row.partnerMan : row.partnerWoman);
}

/// How the camera closes on the couple once the runner has joined the partner.
struct CoupleShot {
    float share = kCoupleShare;
    std::optional<StageView> view;
};

CoupleShot coupleShot(Extra extra, bool man) {
    // His massage is given at the bed's far side: seen the change of style's way the bed fills the foreground and he
    // hides her, so the camera comes round to their side, with the bed beside them, and looks down a little.
    if (extra == Extra::MassageWoman && man) return {kMassageShare, kMassageView};
    // His down kiss is played a step apart beyond the bed: from the change of style's side the pair is wide and low
    // behind it, so the camera comes round the same way, with the bed beside them.
    if (extra == Extra::DownKiss && man) return {kDownKissShare, kDownKissView};
    // These sofa scenes sit low behind the sofa's back and the crowd: a little from above they clear both.
    if ((extra == Extra::SofaKiss2 && man) || extra == Extra::Sofa3O)
        return {kSofaCoupleShare, StageView{kSofaLookDown}};
    // The first sofa kiss is seen from the change of style's side across the sofa's arm: the camera comes round to
    // the sofa's front, so that both faces show as they lean together, and far enough that the crowd member on the
    // left stands whole in the frame rather than cut by its edge.
    if (extra == Extra::SofaKiss) return {kSofaCoupleShare, kSofaKissView};
    return {};
}

/// Whether a sofa scene is filmed from a pose of its own on the runner rather than by closing on the couple.
bool sofaPose(Extra extra, bool man) {
    return extra == Extra::SofaKiss2 && !man;
}

// Once the runner has walked to the second scene: the partner's last step, and the camera's close on the couple or
// its swing to a sofa's pose.
void settleSecondScene(PlayerController& runner, Extra extra, bool man, Animator* other) {
    Animator* own = runner.m_Animtor.tryGet();
    if (extra == Extra::MassageWoman && !man && other) other->transform().setLocalPosition(kMassageWomanEnd);
    if (!sofaPose(extra, man)) {
        // The runner has joined the partner: the camera pushes in on the two of them, and on where the runner sits
        // or lies down beside the partner.
        const auto body = drawnBounds(runner.object());
        std::optional<Bounds> couple = body;
        if (const auto seat = pathOf(seatPath(extra)); body && !seat.empty()) {
            const glm::vec3 by = seat.front() - runner.transform().position();
            include(couple, {body->min + by, body->max + by});
        }
        includePartner(couple, extra, man, other);
        const CoupleShot shot = coupleShot(extra, man);
        // Coming round to another side is a cut: a swing that far would sweep the couple out of the frame.
        const bool round = shot.view && shot.view->turn != 0;
        filmStage(runner, couple, shot.share, round ? 0 : kPushInSeconds, shot.view);
    } else {
        sofaShot(runner, kSofaRigAtWoman, kSofaRigTurnWoman, kSofaRigSeconds);
    }
    if (!man && extra == Extra::SofaKiss2) play(own, "SofaKiss2");
}

/// Moves the runner, as it turns to its pose, to where it sits or lies beside the partner.
void sitDown(PlayerController& runner, Extra extra) {
    if (const auto seat = pathOf(seatPath(extra)); !seat.empty())
        tweenMove(runner.object(), seat.front(), kSitDownSeconds);
}

// Once the runner has turned to face the scene: the kiss or the sofa's pose that ends it.
void playSecondScene(PlayerController& runner, Extra extra, bool man, Animator* other) {
    Animator* own = runner.m_Animtor.tryGet();
    switch (extra) {
    case Extra::BedKiss:
        play(other, "BedKiss");
        play(own, "BedKiss");
        sitDown(runner, extra);
        break;
    case Extra::SofaKiss:
        play(own, "SofaKiss");
        sitDown(runner, extra);
        break;
    case Extra::DownKiss:
        if (!man && other) other->transform().setLocalPosition(kDownKissEnd);
        break;
    case Extra::SofaKiss2:
        if (man) {
            play(own, "SofaKiss2");
            sitDown(runner, extra);
        } else {
            // A cut to a pose on the runner: the runner is put on the seat first.
            if (const auto start = pathOf(kSofaSeatPath); !start.empty()) runner.transform().setPosition(start.front());
            sofaShot(runner, kSofa2RigAtWoman, kSofa2RigTurnWoman, 0);
        }
        play(other, "SofaKiss2O");
        break;
    case Extra::Sofa3O:
        play(own, "Sofa3O");
        sitDown(runner, extra);
        play(other, "Sofa3O");
        break;
    default: break;
    }
}

} // namespace

void BillionaireEnding::reset() {
    m_option = 0;
    m_second = 0;
    // The outfits of options 2 and 3 have their own animators; the next level runs in the skin again.
    for (std::size_t i = 2 * 5; i < m_runner.m_ListModel.size(); ++i)
        if (auto* model = m_runner.m_ListModel[i].tryGet()) model->setActive(false);
}

void BillionaireEnding::win() {
    if (auto* game = GameManager::Instance.tryGet()) game->WinGame(kWinScreenDelay);
}

void BillionaireEnding::ViewBillionaire() {
    if (auto* ui = UIController::Instance.tryGet(); ui && ui->panelInGame) ui->panelInGame->setActive(false);
    m_runner.start(tour());
}

Routine BillionaireEnding::tour() {
    auto& r = m_runner;
    Object* rig = r.cam.tryGet();
    if (!rig) co_return;
    Handle<Object> held = *rig;
    r.keepCameraMove(Move::RigTurn, tweenLocalRotate(*rig, kTourTurn, kRigSeconds));
    r.keepCameraMove(Move::Rig, tweenLocalMove(*rig, kTourStart, kRigSeconds).setDelay(kShotGap));
    co_await seconds(kShotGap + kRigSeconds);
    for (const Shot& shot : kShots) {
        co_await seconds(kShotGap);
        if (!held) co_return;
        r.keepCameraMove(Move::Rig, tweenLocalMove(*held, shot.position, shot.seconds));
        r.keepCameraMove(Move::RigTurn, tweenLocalRotate(*held, shot.rotation, shot.seconds));
        co_await seconds(shot.seconds);
    }
    if (auto* ui = UIController::Instance.tryGet(); ui && ui->powerBar) ui->powerBar->setActive(true);
}

void BillionaireEnding::BillionaireAction(int option) {
    auto& r = m_runner;
    m_option = option;
    auto* audio = AudioManager::Instance.tryGet();
    switch (option) {
    case 3:
        r.PlayEmoji(3);
        SetFinishModel(3);
        win();
        if (audio) audio->PlayMusic("SpaceLady", 0.5f, false);
        if (auto* m = map()) m->SetAnimHuman();
        break;
    case 2:
        r.PlayEmoji(0);
        SetFinishModel(2);
        if (audio) audio->PlayMusic("SpaceLady", 0.5f, true);
        break;
    case 1:
        r.PlayEmoji(2);
        win();
        if (audio) audio->PlayMusic("XAXA", 0.5f, false);
        break;
    default: return;
    }
    Object* rig = r.cam.tryGet();
    if (!rig) {
        optionWalk(option);
        return;
    }
    const bool wide = option != 3;
    r.keepCameraMove(Move::RigTurn, tweenLocalRotate(*rig, wide ? kStyleRigTurn : kOptionRigTurn, kRigSeconds));
    r.keepCameraMove(Move::Rig, tweenLocalMove(*rig, wide ? kStyleRigAt : kOptionRigAt, kRigSeconds))
        .onComplete(r, [this, option] { optionWalk(option); });
}

void BillionaireEnding::optionWalk(int option) {
    auto& r = m_runner;
    if (auto* animator = r.m_Animtor.tryGet()) animator->setTrigger("MoveOption");
    if (auto* control = r.m_Control.tryGet()) control->setEnabled(false);
    auto* m = map();
    walk(m ? m->GetPathsOption(option) : std::vector<glm::vec3>{}, kOptionWalkSeconds,
         [this, option] { BiAction(option); });
}

void BillionaireEnding::walk(const std::vector<glm::vec3>& points, float seconds, std::function<void()> done) {
    auto& r = m_runner;
    if (points.empty()) {
        if (done) done();
        return;
    }
    Handle<Object> runner = r.object();
    tweenPath(r.object(), points, seconds)
        .setEase(Ease::Linear)
        .onWaypoint(r,
                    [runner, points](int i) {
                        if (i + 1 >= static_cast<int>(points.size()) || !runner) return;
                        tweenLookAt(*runner, points[static_cast<std::size_t>(i) + 1], kWaypointTurnSeconds,
                                    LookAxes::YawOnly);
                    })
        .onComplete(r, std::move(done));
}

void BillionaireEnding::BiAction(int option) {
    auto& r = m_runner;
    auto* animator = r.m_Animtor.tryGet();
    if (animator) {
        animator->rebind();
        animator->setFloat("AnimSpeed", 1);
        animator->crossFade("Idle_Texting", 0.1f);
    }
    switch (option) {
    case 1:
        if (auto* m = map()) m->PlayAnimFinish_1(r.isMan);
        play(animator, "KissFinish");
        if (auto* rig = r.cam.tryGet()) {
            r.keepCameraMove(Move::Rig, tweenLocalMove(*rig, kKissRigAt, 0));
            r.keepCameraMove(Move::RigTurn, tweenLocalRotate(*rig, kKissRigTurn, 0));
        }
        break;
    case 2:
        if (auto* ui = UIController::Instance.tryGet(); ui && ui->chooseOt2) ui->chooseOt2->setActive(true);
        break;
    case 3: play(animator, "SambaDance"); break;
    default: break;
    }
}

void BillionaireEnding::SetFinishModel(int numChosen) {
    auto& r = m_runner;
    if (auto* current = r.m_Animtor.tryGet())
        if (auto* parts = current->object().get<ListModel>()) parts->OffBaseModel(true);
    const std::size_t outfit = static_cast<std::size_t>(numChosen + (r.isMan ? kManOutfitBase : kWomanOutfitBase));
    if (outfit < r.m_ListModel.size())
        if (auto* model = r.m_ListModel[outfit].tryGet()) {
            model->setActive(true);
            if (auto* animator = model->getInChildren<Animator>(true)) r.useAnimator(animator);
        }
    looks::play(r.m_FxGrowLevel);
    if (auto* animator = r.m_Animtor.tryGet()) animator->crossFade("Rotate", 0.1f);
    AudioManager::playOneShot("ChangeBillionare", 1);
    r.Spin(1);
    for (std::size_t i = 0; i < r.m_ListModel.size(); ++i)
        if (auto* model = r.m_ListModel[i].tryGet()) model->setActive(i == outfit);
}

void BillionaireEnding::finalTurn(float angle, std::function<void()> done) {
    auto& r = m_runner;
    Tween& turn = r.keepTurn(tweenLocalRotate(r.object(), {0, r.heading() + angle, 0}, kFinalTurnSeconds));
    if (done) turn.onComplete(r, std::move(done));
}

void BillionaireEnding::ActionChooseOpt2(int numChosen) {
    if (numChosen < 1 || numChosen > kSecondChoices) return;
    auto& r = m_runner;
    m_second = numChosen;
    const SecondChoice& row = kScenes[numChosen - 1];
    const bool man = r.isMan;
    Animator* partner = secondPartner();
    placeSecondPartner(partner, row, man);
    // From the wide pose of the change of style the couple would be a tenth of the frame: as the choice's card goes,
    // the camera cuts to the scene's stage alone, seen the same way, and holds still while the runner walks in.
    filmStage(r, stageOf(r, row, man, partner), kStageShare, 0, std::nullopt, kStageBelow);
    auto* animator = r.m_Animtor.tryGet();
    if (row.runnerState)
        play(animator, row.runnerState);
    else if (animator)
        animator->setTrigger("MoveOption");
    if (!row.winAfterTurn) win();

    const std::vector<glm::vec3> points = pathOf(man ? row.pathMan : row.pathWoman);
    const float turn = man ? row.turnMan : row.turnWoman;
    const Extra extra = row.extra;
    Handle<Animator> partnerHandle = partner;
    auto afterTurn = [this, extra, man, partnerHandle, winLater = row.winAfterTurn] {
        if (winLater) win();
        playSecondScene(m_runner, extra, man, partnerHandle.tryGet());
    };
    auto afterWalk = [this, extra, man, partnerHandle, turn, afterTurn] {
        settleSecondScene(m_runner, extra, man, partnerHandle.tryGet());
        finalTurn(turn, afterTurn);
    };
    if (!row.hop) {
        walk(points, kSecondWalkSeconds, afterWalk);
        return;
    }
    if (points.empty()) {
        afterWalk();
        return;
    }
    const bool downKissPartner = extra == Extra::DownKiss;
    const std::vector<glm::vec3> path = points;
    tweenMove(r.object(), points.front(), kHopSeconds)
        .setEase(Ease::Linear)
        .onComplete(r, [this, path, afterWalk, downKissPartner, partnerHandle] {
            if (downKissPartner) play(partnerHandle.tryGet(), "DownKiss");
            walk(path, kHopWalkSeconds, afterWalk);
        });
}

} // namespace velmora
