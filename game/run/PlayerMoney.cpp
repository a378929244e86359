/*
 * Keeps the runner's money, its status and the notes on its back in step as it meets pickups,
 * machines, traps and boxes. Money changes go through UpdateMoney, which lets EState pick the
 * status and SetModel change outfit, sound and animation. Notes are a separate count that callers
 * adjust themselves, and an empty stack, not empty money, is what makes a loss or a box hit
 * deadly. Cash machines and partner traps also start DelayHappy, which holds the runner for a
 * second through its mode.
 */
#include "game/run/AddMoney.h"
#include "game/run/AudioManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/RunRandom.h"
#include "game/run/RunnerLooks.h"
#include "game/run/track/ClothesObj.h"
#include "game/run/track/ObjectItem.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/animation/TransformTweens.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

using Change = RunnerMode::Change;

constexpr int kMoneyPerNote = 10;
constexpr int kOutfits = 5;
// The most notes one losing cash machine or partner trap takes, while the money loss is kBigLoss
// whatever the stack holds.
constexpr int kMaxNotesTaken = 19;
constexpr int kBigLoss = 200;
constexpr int kBoxNotes = 5;
constexpr float kNoteStreamGap = 0.02f;
constexpr float kHappySeconds = 1;
constexpr float kStepInSeconds = 0.1f;
constexpr float kStatusSpinSeconds = 1;
constexpr float kStandHeight = 1.72f;

/// The status table: where each status begins, how wide its bar is, and how it looks and sounds.
struct StatusRow {
    int from;
    float barWidth;
    const char* sound;
    glm::vec4 colour;
    float animSpeed;
};
// Rows must rise by `from`, since EState searches from the top down. Each `from` plus its width
// gives the next `from` (1052 + 527 = 1579), so a bar fills up just as the status changes. The
// last row has no successor; its bar is full at 3000.
constexpr StatusRow kStatuses[kOutfits] = {
    {0, 526, "ChangeHobo", {1, 0, 0, 1}, 1},
    {526, 526, "ChangePoor", {1, 0.4231318f, 0, 1}, 1.15f},
    {1052, 527, "ChangeDecent", {1, 0.92156863f, 0.015686275f, 1}, 1.25f},
    {1579, 421, "ChangeRich", {0, 1, 0, 1}, 1.35f},
    // The server and the screens key on this spelling.
    {2000, 1000, "ChangeBillionare", {0.2042542f, 0.5936428f, 0.9622642f, 1}, 1.5f},
};

// Indexed by PlayerStatus, so the order must match the enum and kStatuses.
constexpr const char* kStatusNames[kOutfits] = {"HOBO", "POOR", "DECENT", "RICH", "BILLIONAIRE"};

void vibrate(Type_vibreate type) {
    if (auto* helper = GameHelper::Instance.tryGet()) helper->Vibrate(type);
}

glm::quat euler(float x, float y, float z) {
    return euler::toQuat({x, y, z});
}

} // namespace

void PlayerController::UpdateMoney(int _money) {
    // Money stops at zero: 120 less 200 leaves 0, so a later gain does not first have to pay off a
    // debt.
    m_MoneyEarn = std::max(0, m_MoneyEarn + _money);
    if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoney(m_MoneyEarn);
    // On the ramp the status is frozen.
    if (!m_IsWin) EState();
}

void PlayerController::EState() {
    int status = 0;
    // The highest row reached wins. With 800 money that is POOR, and the bar shows (800 - 526) /
    // 526, about 0.52.
    for (int i = kOutfits - 1; i >= 0; --i)
        if (m_MoneyEarn >= kStatuses[i].from) {
            status = i;
            break;
        }
    const StatusRow& row = kStatuses[status];
    looks::setFill(m_BarStatus, std::min(1.0f, static_cast<float>(m_MoneyEarn - row.from) / row.barWidth));
    // SetModel runs only on a change, otherwise each pickup would restart the animation and the
    // status sound.
    if (status != static_cast<int>(m_PlayerStatus)) SetModel(status, false);
}

void PlayerController::SetModel(int _id, bool _isStart) {
    if (_id < 0 || _id >= kOutfits) return;
    // Ids start at 0 and the controller names at 1, so id 2 of the man loads MaleLv3.
    if (auto* animator = m_Animtor.tryGet())
        animator->setController(
            AnimatorControllers::load(fmt::format("Animator/{}{}", isMan ? "MaleLv" : "FemaleLv", _id + 1)));
    // Compared before m_currentStatus is overwritten below. Only a rise gets the spin and effects;
    // a fall or the same id plays "No".
    if (_id > m_currentStatus) {
        PlayEmoji(randomInclusive(1, 6));
        looks::play(m_FxGrowLevel);
        animatorCrossFade("Rotate", 0.1f);
        Spin(kStatusSpinSeconds);
    } else {
        animatorCrossFade("No", 0.1f);
    }
    m_currentStatus = _id;
    // The man's outfits fill places 0 to 4 and the woman's 5 to 9, so her id 2 shows place 7. The
    // loop stops at ten and leaves the outfits of the endings alone.
    const std::size_t shown = static_cast<std::size_t>(_id + (isMan ? 0 : kOutfits));
    for (std::size_t i = 0; i < m_ListModel.size() && i < 2 * kOutfits; ++i)
        if (auto* model = m_ListModel[i].tryGet()) model->setActive(i == shown);
    const StatusRow& row = kStatuses[_id];
    // A start at the lowest status is silent; a start at a higher one still plays its sound.
    if (!(_isStart && _id == 0)) AudioManager::playOneShot(row.sound, 1);
    SetStatus(static_cast<PlayerStatus>(_id), row.colour);
    animatorFloat("AnimSpeed", row.animSpeed);
}

void PlayerController::SetStatus(PlayerStatus _status, glm::vec4 _color) {
    m_PlayerStatus = _status;
    looks::setText(m_TextStatus, GetStatus());
    looks::setColor(m_BarStatus, _color);
    looks::setColor(m_TextStatus, _color);
}

std::string PlayerController::GetStatus() const {
    return kStatusNames[static_cast<int>(m_PlayerStatus)];
}

void PlayerController::PlayEmoji(int _index) {
    // The old emoji is hidden before the index is checked, so an index out of range just clears
    // it.
    if (m_CurrEmoji) looks::show(m_CurrEmoji, false);
    if (_index < 0 || static_cast<std::size_t>(_index) >= m_Emoji.size()) return;
    m_CurrEmoji = m_Emoji[static_cast<std::size_t>(_index)];
    looks::play(m_CurrEmoji);
}

void PlayerController::addNote() {
    m_notes.add(m_BoxMoney.tryGet(), m_Rotate);
}

void PlayerController::removeTopNotes(int count) {
    m_notes.removeTop(count);
}

void PlayerController::removeTopNotesWithMoney(int count, int moneyEach) {
    // Charges only for notes really taken: with three notes left, a call for five at 10 each costs
    // 30.
    for (int i = 0; i < count && !m_notes.empty(); ++i) {
        removeTopNotes(1);
        UpdateMoney(-moneyEach);
        if (auto* label = m_SubMoney.tryGet()) label->AddMoneyEarn(-moneyEach);
    }
}

void PlayerController::GenMoney(int numGenMoney) {
    if (numGenMoney <= 0 || isDead()) return;
    // Drops the handles of streams that have ended, so the list does not grow with each pickup.
    std::erase_if(m_noteStreams, [](RoutineHandle h) { return !h; });
    if (RoutineHandle stream = start(genMoneyRoutine(numGenMoney))) m_noteStreams.push_back(stream);
}

Routine PlayerController::genMoneyRoutine(int count) {
    // The first note comes without a wait, which is why the loop starts at 1. GenMoney has already
    // turned away counts below one.
    addNote();
    for (int added = 1; added < count; ++added) {
        co_await seconds(kNoteStreamGap);
        addNote();
    }
}

void PlayerController::stopPendingWork() {
    for (RoutineHandle stream : m_noteStreams) stop(stream);
    m_noteStreams.clear();
}

void PlayerController::DisableMoney() {
    removeTopNotes(1);
    UpdateMoney(-kMoneyPerNote);
}

void PlayerController::AddMoneyBonus(int _money) {
    UpdateMoney(_money);
    // One note per full ten: a bonus of 37 adds three. A negative amount changes the money but
    // leaves the stack alone.
    if (_money >= kMoneyPerNote)
        for (int i = 0; i < _money / kMoneyPerNote; ++i) addNote();
}

void PlayerController::ChooseHobo() {
    if (m_notes.empty()) return;
    UpdateMoney(-1000);
    removeTopNotes(static_cast<int>(m_notes.size()));
}

void PlayerController::pickItem(Collider& other) {
    Object& item = other.object();
    vibrate(Type_vibreate::Vib_Light);
    LoadMap::despawn(item);
    if (auto* money = item.get<ObjectItem>()) {
        const int amount = money->moneyUpdate;
        // Zero counts as a gain; GenMoney then returns without starting a stream.
        if (amount >= 0) {
            if (money->PlayEmoji) PlayEmoji(randomInclusive(1, 6));
            UpdateMoney(amount);
            if (auto* box = m_BoxMoney.tryGet())
                LoadMap::spawnEffect("NewMoneyFx2", box->transform().position(),
                                     euler(23.32f, m_Rotate - 53.58f, 16.282f));
            if (auto* label = m_AddMoney.tryGet()) label->AddMoneyEarn(amount);
            GenMoney(amount / kMoneyPerNote);
            AudioManager::playOneShot(money->nameSound, 1);
            return;
        }
        // Under the boost the item is blown up and costs neither money nor notes.
        if (m_IsNotDead) {
            explode(item);
            return;
        }
        UpdateMoney(amount);
        if (auto* label = m_SubMoney.tryGet()) label->AddMoneyEarn(amount);
        if (m_notes.empty()) {
            IsDead(transform().position(), item.name());
            return;
        }
        PlayEmoji(randomInclusive(12, 15));
        AudioManager::playOneShot(money->nameSound, 1);
        // Takes one note fewer than the loss is worth: -50 takes four.
        removeTopNotes(-amount / kMoneyPerNote - 1);
        return;
    }
    // The outfit lasts only until the next UpdateMoney off the ramp, where EState goes by the
    // money again.
    if (auto* clothes = item.get<ClothesObj>())
        if (clothes->id >= 0 && clothes->id < kOutfits) SetModel(clothes->id, false);
}

void PlayerController::hitCashMachine(Collider& other) {
    Object& machine = other.object();
    if (m_IsNotDead) {
        if (Object* holder = machine.parent().tryGet()) explode(*holder);
        return;
    }
    // The second machine ever met always takes money, also after a restart of the app.
    const bool loss = PlayerPrefsUtil::CountJackPot == 1 || randomInclusive(0, 1) == 0;
    // Counted for wins and losses alike, so the forced loss comes up once: the count passes 1 and
    // the later machines are an even toss.
    PlayerPrefsUtil::CountJackPot = PlayerPrefsUtil::CountJackPot + 1;
    if (loss) {
        AudioManager::playOneShot("RemoveMoney", 1);
        UpdateMoney(-kBigLoss);
        if (auto* label = m_SubMoney.tryGet()) label->AddMoneyEarn(-kBigLoss);
        if (m_notes.empty()) {
            IsDead(transform().position(), machine.name());
            return;
        }
        PlayEmoji(randomInclusive(9, 11));
        removeTopNotes(kMaxNotesTaken);
        start(DelayHappy(false, machine, 0.5f));
        return;
    }
    PlayEmoji(randomInclusive(7, 8));
    AudioManager::playOneShot("WinJackpot", 1);
    if (auto* box = m_BoxMoney.tryGet())
        LoadMap::spawnEffect("NewMoneyFx", box->transform().position(), euler(-90, m_Rotate, 0));
    // Pays 500 to 690, with one note for each ten.
    const int k = randomInclusive(50, 69);
    UpdateMoney(kMoneyPerNote * k);
    if (auto* label = m_AddMoney.tryGet()) label->AddMoneyEarn(kMoneyPerNote * k);
    GenMoney(k);
    start(DelayHappy(true, machine, 0.5f));
}

void PlayerController::hitPartnerTrap(Collider& other) {
    Object& trap = other.object();
    if (m_IsNotDead) {
        if (Object* holder = trap.parent().tryGet()) explode(*holder);
        return;
    }
    UpdateMoney(-kBigLoss);
    if (auto* label = m_SubMoney.tryGet()) label->AddMoneyEarn(-kBigLoss);
    start(DelayHappy(false, trap, 0.3f));
    if (m_notes.empty()) {
        IsDead(transform().position(), trap.name());
        return;
    }
    PlayEmoji(randomInclusive(16, 20));
    AudioManager::playOneShot(isMan ? "GirlSmile" : "uhhuhMale", 1);
    AudioManager::playOneShot(isMan ? "huhMale" : "huhFemale", 1);
    removeTopNotes(kMaxNotesTaken);
}

Routine PlayerController::DelayHappy(bool _isHappy, Handle<Object> otherTf, float _radius) {
    const char* mood = _isHappy ? "Happy" : "Angry";
    animatorBool(mood, true);
    setControllerHeight(kStandHeight);
    m_mode.request(Change::ReactionStart);
    if (Object* other = otherTf.tryGet()) {
        const glm::vec3 o = other->transform().position();
        const glm::vec3 me = transform().position();
        // Moves along the heading's axis to `_radius` short of the object and keeps the other
        // axis. Heading +Z to a machine at z = 40 with 0.5, the runner stops at z = 39.5.
        const glm::vec3 to = std::abs(m_Forward.x) > 0.5f ? glm::vec3(o.x - m_Forward.x * _radius, o.y, me.z)
                                                          : glm::vec3(me.x, o.y, o.z - m_Forward.z * _radius);
        tweenMove(object(), to, kStepInSeconds).onComplete(*this, [this] { m_mode.request(Change::Settle); });
    }
    co_await seconds(kHappySeconds);
    // The object may have gone during the wait, so the handle is looked up again. Its parent is
    // despawned, which takes the whole trap away.
    if (Object* other = otherTf.tryGet())
        if (Object* holder = other->parent().tryGet()) LoadMap::despawn(*holder);
    animatorBool(mood, false);
    // A reaction never sets a dead runner going again.
    m_mode.request(Change::ReactionEnd);
}

void PlayerController::ImpactBox(std::string_view _nameObj) {
    vibrate(Type_vibreate::Vib_Max);
    if (m_notes.empty()) {
        IsDead(transform().position(), _nameObj);
        return;
    }
    PlayEmoji(randomInclusive(23, 25));
    AudioManager::playOneShot(isMan ? "hitDamage" : "hitFemale", 1);
    m_mode.request(Change::BoxBounce);
    // The launch speed for a rise of m_SpeedJump under m_Gravity: 8 and 9.81 give about 12.5.
    m_Velocity.y = std::sqrt(m_SpeedJump * 2 * m_Gravity);
    m_bounceFrom = transform().position().y;
    animatorBool("IsFalling", true);
    const int n = static_cast<int>(m_notes.size());
    glm::vec3 at = m_BoxMoney ? m_BoxMoney->transform().position() : transform().position();
    // Picks a note in the topmost full row: with 23 notes, index 5 * 4 - 2 = 18. It must be read
    // before the removal below, which takes indices 18 to 22.
    if (n >= kBoxNotes)
        if (auto* note = m_notes[static_cast<std::size_t>(kBoxNotes * (n / kBoxNotes) - 2)].tryGet())
            at = note->transform().position();
    LoadMap::spawnEffect("MoneyFalling", at, euler(0, m_Rotate, 0));
    removeTopNotesWithMoney(kBoxNotes, kMoneyPerNote);
    animatorBool("IsFalling", true);
}

void PlayerController::Spin(float duration) {
    if (auto* animator = m_Animtor.tryGet()) start(IESpin(animator->object(), duration));
}

Routine PlayerController::IESpin(Handle<Object> model, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await nextFrame();
        if (!model) co_return;
        elapsed += Time::deltaTime();
        // Eases in: in the one-second spin of a status change, k is 0.25 after half a second. It
        // is applied to the angle already reached, not to the starting one.
        const float k = std::clamp(elapsed * elapsed / duration, 0.0f, 1.0f);
        const glm::vec3 now = model->transform().localEulerAngles();
        model->transform().setLocalEulerAngles(now + (glm::vec3(0, 359, 0) - now) * k);
    }
    // Sets the identity rotation, so the model ends exactly straight whatever the last frame left.
    if (model) model->transform().setLocalRotation({1, 0, 0, 0});
}

} // namespace velmora
