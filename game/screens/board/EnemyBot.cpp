/*
 * Plays an opponent through a match: Init resets it, DelayRun releases it, EndTime stops it, and
 * onUpdate steers it in between. It first looks for a car and then walks along a direction fixed
 * when the target was chosen; a new target is picked on arrival, on reaching home and after a
 * knock-down. m_DeadByCar has two jobs, letting a car knock the opponent down and switching on the
 * car check that rewrites m_IsRun, so a lasting stop needs both flags cleared.
 */
#include "game/screens/board/EnemyBot.h"

#include "game/run/AudioManager.h"
#include "game/run/RunRandom.h"
#include "game/screens/board/BoardMinigame.h"
#include "game/screens/board/BoardNotes.h"
#include "game/screens/board/MoneyAutoGen.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr float kCarelessShare = 0.5f;
// A roll of 0 to 9 that gives 8 or 9 makes the opponent careless: 2 results in 10.
constexpr int kCarelessFrom = 8;
// Compared with >, so 14 units still allow a pick-up and 15 or more do not.
constexpr int kCarriedMost = 14;
constexpr int kNotesPerUnitCarried = 6;
constexpr int kNotesPerUnitPaid = 3;
constexpr float kPaidLayer = 0.5f;
constexpr float kArrival = 0.2f;
constexpr float kShortest = 0.00001f;
constexpr float kRagdollSeconds = 3;
constexpr float kSafeSeconds = 2;

void playSound(std::string_view name) {
    if (auto* audio = AudioManager::Instance.tryGet()) audio->PlayOneShot(name, 1);
}

bool matchRuns() {
    auto* board = BoardMinigame::Instance.tryGet();
    return board && board->_gameState == BoardMinigame::GameState::Start;
}

} // namespace

void EnemyBot::onCreate() {
    m_StartPos = transform().position();
    findBodies();
}

void EnemyBot::findBodies() {
    if (!rbRagDoll.empty()) return;
    for (auto* body : object().getAllInChildren<Rigidbody>(true)) rbRagDoll.emplace_back(body);
}

void EnemyBot::Init() {
    findBodies();
    timeCheckNoob = 2;
    stopKnockDown();
    GetRagdoll(true);
    m_CheckTarget = true;
    m_DeadByCar = false;
    m_IsRun = false;
    m_MoneyEarn = 0;
    m_Velocity = glm::vec3(0);
    // Before its first activation its start place is unknown (the origin): it is where it stands.
    if (m_StartPos != glm::vec3(0)) {
        auto* controller = m_Controller.tryGet();
        if (controller) controller->setEnabled(false);
        transform().setPosition(m_StartPos);
        transform().setRotation(glm::quat(1, 0, 0, 0));
        if (controller) controller->setEnabled(true);
    }
    board::returnNotes(m_ListMoney);
    board::returnNotes(m_ListMoneyEarn);
    if (auto* anim = m_Anim.tryGet()) anim->setBool("IsRun", false);
}

// The knock-down goes first, as it would set m_IsRun again when its wait ends. m_DeadByCar has to
// be cleared too: CheckCar could otherwise turn m_IsRun back on in the next update.
void EnemyBot::EndTime() {
    stopKnockDown();
    GetRagdoll(true);
    m_DeadByCar = false;
    m_IsRun = false;
    MoneyFallingWin();
    m_MoneyEarn = 0;
    if (auto* anim = m_Anim.tryGet()) anim->rebind();
}

void EnemyBot::DelayRun() {
    m_DeadByCar = true;
    m_IsRun = true;
}

void EnemyBot::onUpdate() {
    if (m_DeadByCar) CheckCar();
    if (m_IsRun) {
        if (m_CheckTarget) NearestTarget();
        MoveToTarget(m_Direction);
    } else if (auto* anim = m_Anim.tryGet()) {
        anim->setBool("IsRun", false);
    }
    HandleJump();
}

void EnemyBot::CheckCar() {
    if (m_timeCheckNoob > 0) m_timeCheckNoob -= Time::deltaTime();
    // Carelessness is rolled again after 2 s, or after 1 s when the last roll came out careless. A
    // careless opponent walks on even with a car ahead.
    if (m_timeCheckNoob <= 0) {
        m_timeCheckNoob = timeCheckNoob;
        isNoob = randomInclusive(0, 9) >= kCarelessFrom;
        if (isNoob) m_timeCheckNoob = timeCheckNoob * kCarelessShare;
    }
    const glm::vec3 box = m_BoxMoney ? m_BoxMoney->transform().position() : transform().position();
    // The ray runs along x, the way the cars drive, and is centred on the box: with distance 3 and
    // the box at x = 4 it covers 1 to 7.
    const auto hit = Physics::raycast(box - glm::vec3(distance, 0, 0), {1, 0, 0}, 2 * distance, obsLayer);
    checkCar = hit.has_value();
    // Written on every call, so a knock-down keeps m_DeadByCar false to stop this line from making
    // the fallen body walk.
    m_IsRun = !checkCar || isNoob;
}

// Home is only the fallback: the first spot on show replaces it even if home is nearer. With home
// 2 away and spots 9 and 6 away, the choice goes from home to 9 to 6.
void EnemyBot::NearestTarget() {
    nextTarGet = m_HousePos;
    const glm::vec3 at = transform().position();
    auto* board = BoardMinigame::Instance.tryGet();
    bool first = true;
    if (board)
        for (const auto& spot : board->m_ListMoney) {
            auto* shown = spot.tryGet();
            if (!shown || !shown->activeInHierarchy()) continue;
            const bool nearer = !nextTarGet || glm::distance(at, shown->transform().position()) <
                                                   glm::distance(at, nextTarGet->transform().position());
            if (first || nearer) nextTarGet = spot;
            first = false;
        }
    // Kept until the next choice and not updated on the way; MoveToTarget normalises it, so its
    // length does not affect the speed.
    m_Direction = nextTarGet ? nextTarGet->transform().position() - at : glm::vec3(0);
    m_CheckTarget = false;
}

void EnemyBot::MoveToTarget(glm::vec3 _direction) {
    if (glm::length(_direction) >= kShortest)
        if (auto* controller = m_Controller.tryGet(); controller && controller->isActiveAndEnabled())
            controller->move(glm::normalize(_direction) * speed * Time::deltaTime());
    faceTowards(_direction);
    if (auto* anim = m_Anim.tryGet()) anim->setBool("IsRun", true);
    const auto* target = nextTarGet.tryGet();
    if (!target) return;
    const glm::vec3 left = target->transform().position() - transform().position();
    // Walked past it (a nudge from another body is enough) counts as there: the fixed direction would otherwise
    // carry the opponent into a wall for the rest of the match.
    if (glm::length(left) <= kArrival || glm::dot(left, _direction) < 0) NearestTarget();
}

// A zero direction (standing on the target) keeps the facing.
void EnemyBot::faceTowards(glm::vec3 direction) {
    direction.y = 0;
    if (glm::length(direction) < kShortest) return;
    transform().setRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

void EnemyBot::HandleJump() {
    board::applyGravity(m_Controller.tryGet(), m_Velocity, Time::deltaTime());
}

void EnemyBot::onTriggerEnter(Collider& other) {
    Object& hit = other.object();
    if (hit.compareTag("Car")) {
        if (m_DeadByCar) {
            stopKnockDown();
            m_knockDown = start(DelayReturn());
        }
    } else if (hit.compareTag("Money")) {
        if (m_MoneyEarn > kCarriedMost || !matchRuns()) return;
        auto* spot = hit.getInParent<MoneyAutoGen>();
        if (!spot) return;
        playSound("money_pickup_1");
        if (auto* board = BoardMinigame::Instance.tryGet()) board->takeSpot(spot->id - 1);
        m_MoneyEarn += spot->numMoney;
        // A full load overrides the current target and heads home. With less, the opponent goes on
        // collecting as long as a spot is on show.
        if (m_MoneyEarn > kCarriedMost && m_HousePos) {
            nextTarGet = m_HousePos;
            m_Direction = m_HousePos->transform().position() - transform().position();
            m_CheckTarget = false;
        }
        GenMoney(kNotesPerUnitCarried * spot->numMoney);
    } else if (hit.compareTag("HomeCellRenderer")) {
        // Set before the empty-handed return, so that coming home with nothing also leads to a new
        // target.
        m_CheckTarget = true;
        if (m_MoneyEarn <= 0) return;
        playSound("PickupItems");
        GenMoneyEarn(kNotesPerUnitPaid * m_MoneyEarn);
        m_MoneyEarn = 0;
        board::returnNotes(m_ListMoney);
    }
}

// The notes all appear within the call, so unlike the player's stacking there is no routine to
// stop before the list is emptied.
void EnemyBot::GenMoney(int numGenMoney) {
    auto* box = m_BoxMoney.tryGet();
    if (!box) return;
    for (int i = 0; i < numGenMoney; ++i)
        if (auto note =
                board::spawnNote(*box, board::carriedNotePosition(m_ListMoney.size()), board::carriedNoteAngles()))
            m_ListMoney.push_back(note);
}

void EnemyBot::GenMoneyEarn(int numGenMoney) {
    auto* home = m_HousePos.tryGet();
    if (!home) return;
    for (int i = 0; i < numGenMoney; ++i)
        if (auto note = board::spawnNote(*home, board::depositedNotePosition(m_ListMoneyEarn.size(), kPaidLayer),
                                         board::depositedNoteAngles()))
            m_ListMoneyEarn.push_back(note);
}

void EnemyBot::MoneyFallingWin() {
    if (auto* box = m_BoxMoney.tryGet())
        board::dropNotes(*box, m_ListMoney);
    else
        board::returnNotes(m_ListMoney);
}

Routine EnemyBot::DelayReturn() {
    playSound("impact_hard_01");
    m_MoneyEarn = 0;
    MoneyFallingWin();
    m_DeadByCar = false;
    m_IsRun = false;
    m_Velocity.y = board::kHitHopSpeed;
    GetRagdoll(false);
    co_await seconds(kRagdollSeconds);
    GetRagdoll(true);
    m_IsRun = true;
    // The old target may have been home, chosen for a load that is now lost.
    m_CheckTarget = true;
    co_await seconds(kSafeSeconds);
    // This also switches CheckCar back on, which could make the opponent walk, so it stays off
    // once the match is over.
    if (matchRuns()) m_DeadByCar = true;
}

void EnemyBot::GetRagdoll(bool isEnable) {
    board::setAnimatedBody(m_Anim.tryGet(), rbRagDoll, isEnable);
}

void EnemyBot::stopKnockDown() {
    stop(m_knockDown);
    m_knockDown = {};
}

} // namespace velmora
