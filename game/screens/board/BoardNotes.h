#pragma once
// What the board's characters share: notes taken from and given back to the pool, money dropped on a hit, the
// switch between the animated body and the ragdoll, and the fall under the board's gravity.

#include "platform/core/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace korvel {
class Animator;
class CharacterController;
class Object;
class Rigidbody;
} // namespace korvel

namespace velmora::board {

/// A pooled "MoneyOnHand" under parent at a local pose; empty without a pool.
korvel::Handle<korvel::Object> spawnNote(korvel::Object& parent, glm::vec3 localPosition, glm::vec3 localEuler);
/// Gives every note back to the pool, from the last, and empties the list.
void returnNotes(std::vector<korvel::Handle<korvel::Object>>& notes);
/// With n carried notes (n > 0), n / 10 + 1 "MoneyFalling" at the carry box, each 0.1 above the last; then the notes
/// go back to the pool.
void dropNotes(const korvel::Object& carryBox, std::vector<korvel::Handle<korvel::Object>>& notes);

/// The carried note with k already carried.
glm::vec3 carriedNotePosition(std::size_t k);
glm::vec3 carriedNoteAngles();
/// The deposited note with k already deposited, in layers of `layerHeight`.
glm::vec3 depositedNotePosition(std::size_t k, float layerHeight);
glm::vec3 depositedNoteAngles();

/// true: the animated body, with every bone's body kinematic and unturned; false: the ragdoll.
void setAnimatedBody(korvel::Animator* animator, const std::vector<korvel::Handle<korvel::Rigidbody>>& bodies,
                     bool isEnable);
/// A falling speed is reset to -2, then gravity adds its pull and the controller moves by the vertical speed.
void applyGravity(korvel::CharacterController* controller, glm::vec3& velocity, float deltaTime);

/// The fall speed after a hit: a hop of 0.8 under the board's gravity.
inline constexpr float kHitHopSpeed = 4.429447f;
inline constexpr float kCarriedLimit = 15;

} // namespace velmora::board
