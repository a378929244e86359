/*
 * Handles the notes that board characters carry and deposit, and how their bodies move. Notes come
 * from one shared pool, looked up afresh on each call, and the caller's list records which ones it
 * holds until returnNotes gives them back. The position functions turn a note's index into a place
 * in rows of five with a little random scatter, so stacks look uneven.
 */
#include "game/screens/board/BoardNotes.h"

#include "game/run/RunRandom.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/PoolManager.h"
#include "platform/scene/Transform.h"

namespace velmora::board {

using namespace korvel;

namespace {

constexpr float kGravity = 12.262501f;
constexpr float kGroundedFallSpeed = -2;
constexpr int kNotesPerRow = 5;
constexpr int kNotesPerDrop = 10;
constexpr float kDropRise = 0.1f;

// A missing manager and a BadHandle thrown by the lookup both become null, so callers have one
// case to handle.
SpawnPool* pool() {
    auto* pools = PoolManager::Instance.tryGet();
    if (!pools) return nullptr;
    try {
        return &pools->pool(PoolName::BoardNodePool);
    } catch (const BadHandle&) {
        return nullptr;
    }
}

} // namespace

Handle<Object> spawnNote(Object& parent, glm::vec3 localPosition, glm::vec3 localEuler) {
    SpawnPool* notes = pool();
    if (!notes) return {};
    Handle<Object> note =
        notes->spawn("MoneyOnHand", parent.transform().position(), parent.transform().rotation(), parent);
    // The note is spawned at the parent's world pose, then given its own pose relative to that
    // parent.
    note->transform().setLocalPosition(localPosition);
    note->transform().setLocalEulerAngles(localEuler);
    return note;
}

void returnNotes(std::vector<Handle<Object>>& notes) {
    SpawnPool* all = pool();
    for (auto at = notes.rbegin(); at != notes.rend(); ++at) {
        if (!*at) continue;
        if (all)
            all->despawn(*at);
        else
            (*at)->setActive(false);
    }
    notes.clear();
}

void dropNotes(const Object& carryBox, std::vector<Handle<Object>>& notes) {
    const int carried = static_cast<int>(notes.size());
    if (carried > 0)
        if (SpawnPool* all = pool()) {
            const glm::vec3 at = carryBox.transform().position();
            // Whole-number division: 9 notes drop one pile, 10 drop two, and 25 drop three, at
            // heights 0, 0.1 and 0.2.
            for (int i = 0; i < carried / kNotesPerDrop + 1; ++i)
                all->spawn("MoneyFalling", at + glm::vec3(0, kDropRise * static_cast<float>(i), 0),
                           glm::quat(1, 0, 0, 0));
        }
    returnNotes(notes);
}

glm::vec3 carriedNotePosition(std::size_t k) {
    // For k = 7 the row is 1 and the column 2, giving x around -0.25 and z between -0.61 and
    // -0.55.
    const auto row = static_cast<float>(k / kNotesPerRow);
    const auto column = static_cast<float>(k % kNotesPerRow);
    return {row * -0.06f - 0.19f + randomRange(-0.03f, 0.03f), randomRange(-0.03f, 0.03f),
            randomRange(-1.01f, -0.95f) + column * 0.2f};
}

glm::vec3 carriedNoteAngles() {
    return {0, static_cast<float>(randomInclusive(-5, 4)), static_cast<float>(randomInclusive(80, 99))};
}

glm::vec3 depositedNotePosition(std::size_t k, float layerHeight) {
    // Here rows stack upwards: k = 12 with layers of 0.05 is row 2, column 2, so y is about 0.2
    // and x lies between 0 and 0.05.
    const auto row = static_cast<float>(k / kNotesPerRow);
    const auto column = static_cast<float>(k % kNotesPerRow);
    return {randomRange(-0.4f, -0.35f) + column * 0.2f, row * layerHeight + 0.1f + randomRange(-0.01f, 0.01f),
            randomRange(-0.03f, 0.03f)};
}

glm::vec3 depositedNoteAngles() {
    return {0, static_cast<float>(randomInclusive(80, 99)), static_cast<float>(randomInclusive(-5, 4))};
}

void setAnimatedBody(Animator* animator, const std::vector<Handle<Rigidbody>>& bodies, bool isEnable) {
    if (animator) {
        animator->setEnabled(isEnable);
        for (auto* ragdoll : animator->object().getAllInChildren<Ragdoll>(true)) ragdoll->setAnimated(isEnable);
    }
    for (const auto& each : bodies)
        if (auto* body = each.tryGet()) {
            // Kinematic bodies are not pushed by forces, so physics does not fight the animator
            // over the bones. This runs even when animator is null.
            body->setKinematic(isEnable);
            body->setFreezeRotation(isEnable);
        }
}

void applyGravity(CharacterController* controller, glm::vec3& velocity, float deltaTime) {
    // Kept as it plays: the reset also happens in the air, so a hop rises and then drops at a steady pace.
    if (velocity.y < 0) velocity.y = kGroundedFallSpeed;
    // At a step of 0.02 s a falling body always moves at about -2.245, because the reset discards
    // the speed gained in the step before.
    velocity.y -= kGravity * deltaTime;
    if (controller && controller->isActiveAndEnabled()) controller->move(velocity * deltaTime);
}

} // namespace velmora::board
