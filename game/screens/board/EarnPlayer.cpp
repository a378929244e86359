/*
 * Runs the player's side of one board match. Init puts everything back to its start state and
 * leaves the character standing with the joystick off; DelayStart then releases movement and the
 * clock together. From there onUpdate moves, counts down and applies gravity, while trigger
 * contacts turn money spots into carried units, the box into paid units and cars into a timed
 * knock-down. Note stacking and the knock-down are routines that outlive the call that starts
 * them, so whatever resets the state they write has to stop them first.
 */
#include "game/screens/board/EarnPlayer.h"

#include "game/run/AudioManager.h"
#include "game/screens/board/BoardMinigame.h"
#include "game/screens/board/BoardNotes.h"
#include "game/screens/board/MoneyAutoGen.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <fmt/core.h>

#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kNoteInterval = 0.02f;
constexpr int kNotesPerUnitCarried = 6;
constexpr int kNotesPerUnitPaid = 3;
constexpr float kPaidLayer = 0.08f;
// The clock counts hundredths of a second: 6000 at 100 per second lasts 60 s, and the digits turn
// red below 1000, the last 10 s.
constexpr float kClockPerSecond = 100;
constexpr float kRedBelow = 1000;
constexpr float kRagdollSeconds = 3;
constexpr float kSafeSeconds = 2;

void playSound(std::string_view name) {
    if (auto* audio = AudioManager::Instance.tryGet()) audio->PlayOneShot(name, 1);
}

void setText(const Handle<Text>& label, std::string text) {
    if (auto* target = label.tryGet()) target->setText(std::move(text));
}

BoardMinigame::GameState matchState() {
    auto* board = BoardMinigame::Instance.tryGet();
    return board ? board->_gameState : BoardMinigame::GameState::EndTime;
}

} // namespace

void EarnPlayer::onCreate() {
    findBodies();
}

// onCreate and Init both call this, so whichever runs first fills the list; once it holds bodies
// it is left alone and no body is entered twice.
void EarnPlayer::findBodies() {
    if (!rbRagDoll.empty()) return;
    for (auto* body : object().getAllInChildren<Rigidbody>(true)) rbRagDoll.emplace_back(body);
}

void EarnPlayer::Init() {
    findBodies();
    if (auto* stick = joystick.tryGet()) stick->setEnabled(false);
    const bool man = PlayerPrefsUtil::IsMan == 1;
    animator = man ? m_AnimMan : m_AnimGirl;
    if (auto* shown = m_AnimMan.tryGet()) shown->object().setActive(man);
    if (auto* shown = m_AnimGirl.tryGet()) shown->object().setActive(!man);
    // A knock-down of the last match would otherwise get up and run during this one.
    stopKnockDown();
    // Must come before the notes are returned further down: a routine still stacking would add
    // notes of the old match to the emptied list.
    stopStacking();
    GetRagdoll(true);
    // Despite its name this flag means that a car can knock the player down; it is false during a
    // knock-down, for a short time after it, and once the match is over.
    m_DeadByCar = true;
    m_IsRun = false;
    m_IsTimeRun = false;
    m_MoneyEarn = 0;
    m_TotalMoneyEarn = 0;
    m_Velocity = glm::vec3(0);
    setText(m_TextMoneyEarn, "0$");
    setBar(0);
    m_CurrentTime = kMatchHundredths;
    UpdateClock(m_CurrentTime);
    if (auto* hint = m_TutBtn.tryGet()) hint->setActive(true);
    auto* controller = characterController.tryGet();
    if (controller) controller->setEnabled(false);
    transform().setPosition(glm::vec3(0));
    transform().setRotation(glm::quat(1, 0, 0, 0));
    if (controller) controller->setEnabled(true);
    board::returnNotes(m_ListMoney);
    board::returnNotes(m_ListMoneyEarn);
    if (auto* anim = animator.tryGet()) anim->setBool("IsRun", false);
}

void EarnPlayer::DelayStart() {
    if (auto* stick = joystick.tryGet()) stick->setEnabled(true);
    m_IsRun = true;
    m_IsTimeRun = true;
}

void EarnPlayer::onUpdate() {
    if (m_IsRun) HandleMovement();
    if (m_IsTimeRun) TimeDonw();
    HandleJump();
}

void EarnPlayer::HandleMovement() {
    auto* stick = joystick.tryGet();
    auto* anim = animator.tryGet();
    if (!stick || !stick->isActiveAndEnabled() || !stick->isHeld()) {
        if (anim) anim->setBool("IsRun", false);
        if (isInteracting) transform().setRotation(glm::quat(1, 0, 0, 0));
        return;
    }
    if (auto* hint = m_TutBtn.tryGet()) hint->setActive(false);
    if (anim) anim->setBool("IsRun", true);
    const glm::vec2 d = stick->direction();
    glm::vec3 right{1, 0, 0};
    glm::vec3 forward{0, 0, 1};
    if (const auto* view = cameraMain.tryGet()) {
        right = view->transform().right();
        forward = view->transform().forward();
    }
    // Kept as it plays: not normalised, so under the tilted camera pushing up walks slower than sideways.
    const glm::vec3 move{right.x * d.x + forward.x * d.y, 0, right.z * d.x + forward.z * d.y};
    // With a camera pitched 45 degrees down, forward keeps 0.71 of its length on the ground: at
    // the default speed a full push up walks at about 5 units per second, a full push sideways at
    // 7.
    if (auto* controller = characterController.tryGet(); controller && controller->isActiveAndEnabled())
        controller->move(move * speed * Time::deltaTime());
    if (isInteracting)
        transform().setRotation(glm::quat(1, 0, 0, 0));
    else if (glm::length(move) > 1e-5f)
        transform().setRotation(glm::quatLookAtLH(glm::normalize(move), glm::vec3(0, 1, 0)));
}

void EarnPlayer::TimeDonw() {
    if (m_CurrentTime > 0) {
        m_CurrentTime -= kClockPerSecond * Time::deltaTime();
    }
    // Runs once per match, as clearing m_IsTimeRun ends the calls. Clamping to 0 keeps UpdateClock
    // on its normal path, so the final display is 00:00 in red.
    if (m_CurrentTime <= 0) {
        m_CurrentTime = 0;
        m_IsRun = false;
        // The match is over for everyone: a knock-down in its last seconds stays down until the next one.
        stopKnockDown();
        GetRagdoll(true);
        if (auto* board = BoardMinigame::Instance.tryGet())
            board->SetPopup(BoardMinigame::kGoldPerUnit * m_TotalMoneyEarn);
        MoneyFallingWin();
        if (auto* anim = animator.tryGet()) anim->rebind();
        m_IsTimeRun = false;
        m_DeadByCar = false;
        m_MoneyEarn = 0;
        setBar(0);
    }
    UpdateClock(m_CurrentTime);
}

void EarnPlayer::UpdateClock(float _clock) {
    if (_clock < 0) {
        setText(timeDownText, "00:");
        setText(timeDownTexts, "00");
        return;
    }
    const Color colour = _clock < kRedBelow ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1);
    for (const auto* label : {&timeDownText, &timeDownTexts})
        if (auto* text = label->tryGet()) text->setColor(colour);
    // 4537 gives "45:" in one label and "37" in the other; the fraction is cut off.
    const int whole = static_cast<int>(_clock);
    setText(timeDownText, fmt::format("{:02}:", whole / 100));
    setText(timeDownTexts, fmt::format("{:02}", whole % 100));
}

void EarnPlayer::HandleJump() {
    board::applyGravity(characterController.tryGet(), m_Velocity, Time::deltaTime());
}

// The bar shows only while something is carried: an empty one over the head says nothing.
void EarnPlayer::setBar(float share) {
    auto* bar = m_FillBar.tryGet();
    if (!bar) return;
    bar->setFillAmount(share);
    if (auto* holder = bar->object().parent().tryGet()) holder->setActive(share > 0);
}

void EarnPlayer::onTriggerEnter(Collider& other) {
    Object& hit = other.object();
    if (hit.compareTag("Money")) {
        if (m_MoneyEarn >= board::kCarriedLimit || matchState() != BoardMinigame::GameState::Start) return;
        auto* spot = hit.getInParent<MoneyAutoGen>();
        if (!spot) return;
        playSound("money_pickup_1");
        // id counts from 1, while the board is given a position counted from 0.
        if (auto* board = BoardMinigame::Instance.tryGet()) board->takeSpot(spot->id - 1);
        m_MoneyEarn += spot->numMoney;
        setBar(static_cast<float>(m_MoneyEarn) / board::kCarriedLimit);
        // A spot worth 2 units stacks 12 notes over the next frames; the units themselves already
        // count, so the player can pay before the stack is complete.
        m_stacking.push_back(start(GenMoney(kNotesPerUnitCarried * spot->numMoney)));
    } else if (hit.compareTag("Car")) {
        if (m_DeadByCar) {
            stopKnockDown();
            m_knockDown = start(DelayReturn());
        }
    } else if (hit.compareTag("Box")) {
        if (m_MoneyEarn <= 0) return;
        playSound("PickupItems");
        // Reads m_MoneyEarn, so it has to precede the reset: 5 carried units leave 15 notes at the
        // box.
        GenMoneyEarn(kNotesPerUnitPaid * m_MoneyEarn);
        m_TotalMoneyEarn += m_MoneyEarn;
        setText(m_TextMoneyEarn, fmt::format("{}$", BoardMinigame::kGoldPerUnit * m_TotalMoneyEarn));
        m_MoneyEarn = 0;
        setBar(0);
        stopStacking();
        board::returnNotes(m_ListMoney);
    }
}

// Each slot is worked out from the list size just before the note is made, so two pick-ups
// stacking at once share one growing stack without using a slot twice. The box is looked up again
// after each wait because it may have gone in the meantime.
Routine EarnPlayer::GenMoney(int numGenMoney) {
    for (int i = 0; i < numGenMoney; ++i) {
        if (i > 0) co_await seconds(kNoteInterval);
        auto* box = m_BoxMoney.tryGet();
        if (!box) co_return;
        const glm::vec3 at = board::carriedNotePosition(m_ListMoney.size());
        if (auto note = board::spawnNote(*box, at, board::carriedNoteAngles())) m_ListMoney.push_back(note);
    }
}

void EarnPlayer::GenMoneyEarn(int numGenMoney) {
    auto* box = m_BoxMoneyEarn.tryGet();
    if (!box) return;
    for (int i = 0; i < numGenMoney; ++i) {
        const glm::vec3 at = board::depositedNotePosition(m_ListMoneyEarn.size(), kPaidLayer);
        if (auto note = board::spawnNote(*box, at, board::depositedNoteAngles())) m_ListMoneyEarn.push_back(note);
    }
}

// Stops stacking first, or a running GenMoney would go on adding notes after the drop. The carried
// count is left to the callers, which set it to 0 themselves.
void EarnPlayer::MoneyFallingWin() {
    stopStacking();
    if (auto* box = m_BoxMoney.tryGet())
        board::dropNotes(*box, m_ListMoney);
    else
        board::returnNotes(m_ListMoney);
}

// The player lies for 3 s, then moves again but can't be knocked down for another 2 s, so hits are
// at least 5 s apart. m_IsTimeRun is untouched: the match clock runs on meanwhile.
Routine EarnPlayer::DelayReturn() {
    playSound("impact_hard_01");
    m_MoneyEarn = 0;
    setBar(0);
    MoneyFallingWin();
    m_DeadByCar = false;
    m_IsRun = false;
    m_Velocity.y = board::kHitHopSpeed;
    GetRagdoll(false);
    if (auto* anim = animator.tryGet()) anim->setBool("IsRun", false);
    co_await seconds(kRagdollSeconds);
    GetRagdoll(true);
    m_IsRun = true;
    co_await seconds(kSafeSeconds);
    m_DeadByCar = true;
}

// true means the animated, standing body and false the limp one, the reverse of what the name
// suggests.
void EarnPlayer::GetRagdoll(bool isEnable) {
    board::setAnimatedBody(animator.tryGet(), rbRagDoll, isEnable);
}

void EarnPlayer::stopStacking() {
    for (const auto routine : m_stacking) stop(routine);
    m_stacking.clear();
}

void EarnPlayer::stopKnockDown() {
    stop(m_knockDown);
    m_knockDown = {};
}

} // namespace velmora
