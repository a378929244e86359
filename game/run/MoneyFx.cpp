/*
 * Sends coins flying to endPos in four variants. PlayFx3 and PlayFxDiamond copy the coin and group
 * children, so each call gets its own burst, which is destroyed on a timer. PlayFx and PlayFx2
 * instead move the component's own children, after ResetFx has put them back. Later stages start
 * from tween completions, which hold handles and test them because the objects may be gone by
 * then. With endPos empty, none of the four does anything.
 */
#include "game/run/MoneyFx.h"

#include "game/run/AudioManager.h"
#include "game/run/RunRandom.h"
#include "game/screens/UIController.h"
#include "platform/animation/TransformTweens.h"

namespace velmora {

using namespace korvel;

namespace {
constexpr int kCoins = 7;
// Must outlast the slowest coin and does not follow the tunable fields. With the default fields
// and seven coins, the last one starts at 0.6 s, scatters for 0.175, waits 1, flies 0.55 and
// pulses for 0.25, ending at about 2.58 s.
constexpr float kGroupLife = 4;
// There is no scatter or wait here: by default 0.55 s of flight and 0.25 s of pulse end at 0.8 s.
// Raising moveTime by more than 0.2 would cut the pulse short.
constexpr float kDiamondGroupLife = 1;
// By default this is about when the first coin leaves for endPos: 0.175 s of scatter plus the 1 s
// wait.
constexpr float kSoundDelay = 1.17f;
constexpr float kScatterStep = 0.1f;
constexpr float kIconGrow = 1.5f;
constexpr float kIconGrowSeconds = 0.15f;
constexpr float kIconShrinkSeconds = 0.1f;

Object* childOrNull(Object& parent, std::size_t index) {
    return index < parent.childCount() ? &parent.child(index) : nullptr;
}
} // namespace

void MoneyFx::onStart() {
    if (auto* coin = childOrNull(object(), 0)) firstPos = coin->transform().localPosition();
}

void MoneyFx::PlayFx3(glm::vec3 pos) {
    Object* coin = childOrNull(object(), 0);
    Object* group = childOrNull(object(), 1);
    Object* end = endPos.tryGet();
    if (!coin || !group || !end) return;
    // Checked before anything is cloned, so a refusal leaves no half-made burst behind.
    if (coin->templatePath().empty() || group->templatePath().empty()) return;
    Handle<Object> burst = Object::clone(*group, object());
    Object::destroy(burst, kGroupLife);
    for (int i = 0; i < kCoins; ++i) {
        Handle<Object> made = Object::clone(*coin, burst);
        made->transform().setPosition(pos);
    }
    const glm::vec3 target = end->transform().position();
    std::size_t index = 0;
    // Covers the group's own children as well as the new coins, and they lengthen the stagger:
    // with two of its own, the ninth child starts at 0.8 s.
    for (const auto& each : burst->children()) {
        Object& c = *each;
        const glm::vec3 scatter{randomRange(-maxDistance, maxDistance), randomRange(-maxDistance, maxDistance), 0};
        Handle<Object> handle = c;
        Handle<MoneyFx> self = this;
        const float fly = moveTime + 0.2f;
        const float wait = moveUpDelayTime;
        const Ease curve = easeMove;
        tweenMove(c, c.transform().position() + scatter, moveTime * 0.5f)
            .setDelay(kScatterStep * static_cast<float>(index))
            .setEase(curve)
            .onComplete(c, [handle, self, target, fly, wait, curve] {
                if (!handle) return;
                tweenMove(*handle, target, fly).setDelay(wait).setEase(curve).onComplete(*handle, [handle, self] {
                    if (handle && self) self->IconScale(*handle);
                });
            });
        ++index;
    }
    invoke("CallSound", kSoundDelay, [this] { CallSound(); });
}

// Every child goes to the first coin's starting place, not to its own.
void MoneyFx::ResetFx() {
    for (const auto& each : object().children()) each->transform().setLocalPosition(firstPos);
}

void MoneyFx::PlayFx(glm::vec3 pos) {
    Object* end = endPos.tryGet();
    if (!end) return;
    ResetFx();
    transform().setPosition(pos);
    std::size_t index = 0;
    for (const auto& each : object().children())
        tweenMove(*each, end->transform().position(), moveTime)
            .setDelay(0.09f * static_cast<float>(index++))
            .setEase(easeMove);
}

// The same scatter, wait and flight as PlayFx3, but without copies, pulse or sound. By default
// child 3 starts at 0.15 s and lands at 1.675 s.
void MoneyFx::PlayFx2(glm::vec3 pos) {
    Object* end = endPos.tryGet();
    if (!end) return;
    ResetFx();
    transform().setPosition(pos);
    const glm::vec3 target = end->transform().position();
    std::size_t index = 0;
    for (const auto& each : object().children()) {
        Object& c = *each;
        Handle<Object> handle = c;
        const glm::vec3 scatter{randomRange(-maxDistance, maxDistance), randomRange(-maxDistance, maxDistance), 0};
        const float fly = moveTime;
        const float wait = moveUpDelayTime;
        const Ease curve = easeMove;
        tweenMove(c, c.transform().position() + scatter, moveTime * 0.5f)
            .setDelay(0.05f * static_cast<float>(index++))
            .setEase(curve)
            .onComplete(c, [handle, target, fly, wait, curve] {
                if (handle) tweenMove(*handle, target, fly).setDelay(wait).setEase(curve);
            });
    }
}

void MoneyFx::PlayFxDiamond(glm::vec3 pos) {
    Object* coin = childOrNull(object(), 0);
    Object* group = childOrNull(object(), 1);
    Object* end = endPos.tryGet();
    if (!coin || !group || !end || coin->templatePath().empty() || group->templatePath().empty()) return;
    Handle<Object> burst = Object::clone(*group, object());
    Object::destroy(burst, kDiamondGroupLife);
    Handle<Object> made = Object::clone(*coin, burst);
    made->transform().setPosition(pos);
    Handle<MoneyFx> self = this;
    for (const auto& each : burst->children()) {
        Handle<Object> handle = *each;
        tweenMove(*each, end->transform().position(), moveTime + 0.2f)
            .setEase(easeMove)
            .onComplete(*each, [handle, self] {
                if (!handle || !self) return;
                self->IconScale(*handle);
                // Runs for each child that lands, so children of the group's own would each add
                // another call.
                if (auto* ui = UIController::Instance.tryGet()) ui->UpdateMoneyTotal(10, true);
            });
    }
}

// The scale is forced to 1 first, so that a pulse starts and ends at that size whatever the object
// had before.
void MoneyFx::IconScale(Object& cur) {
    cur.transform().setLocalScale(glm::vec3(1));
    Handle<Object> handle = cur;
    tweenScale(cur, kIconGrow, kIconGrowSeconds).onComplete(cur, [handle] {
        if (handle) tweenScale(*handle, 1.0f, kIconShrinkSeconds);
    });
}

void MoneyFx::CallSound() {
    AudioManager::playOneShot("CoinsAdd", 1);
}

} // namespace velmora
