#pragma once
// What the pilot knows of the runner, and how it weighs a press: it walks the runner along the road that it reads,
// step by step as the physics moves it, for every plan of one press (or two), against letting go.

#include <glm/glm.hpp>

namespace velmora::pilot {

constexpr float kGroundedFall = -2;
constexpr float kBoostSeconds = 2.5f;
constexpr float kBaseSpeed = 5;

/// The runner as a player sees it, and as one press would move it on.
struct Runner {
    glm::vec3 p{0};
    glm::vec3 dir{0, 0, 1};
    float vy = 0;
    float speed = kBaseSpeed;
    float boostLeft = 0;
    bool invulnerable = false;
    bool backwards = false; // thrown back by a crate, until it lands
    int notes = 0;
    int holdSteps = 0; // steps into the current hold, which sets when the next note goes
};

/// Whether a press that starts now is the best of every plan of one press, now or a little later, short or long,
/// and better than letting go. With one press every plan dies when two things ahead each want their own: then it
/// weighs a second press after each first one, from fewer choices.
[[nodiscard]] bool pressBeatsWaiting(const Runner& start, bool holding);

} // namespace velmora::pilot
