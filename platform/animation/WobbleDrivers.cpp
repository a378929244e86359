/*
 * Each driver reads its start once in begin(), and every apply() writes that start plus an offset
 * worked out afresh from the shares it is given. Nothing builds up between updates, so backward
 * rounds and skipped frames land exactly. Shakes and punches ignore the eased share and the
 * relative setting, while a jump uses both.
 */
#include "platform/animation/WobbleDrivers.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace korvel {
namespace {

// Draws again outside the unit ball, since the cube's corners would otherwise get more than their
// share, and near zero, where dividing by the length is unstable.
glm::vec3 randomDirection(Random& random) {
    for (;;) {
        const glm::vec3 v(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        const float length = glm::length(v);
        if (length > 1e-3f && length <= 1) return v / length;
    }
}

// Turns `from` towards `towards` by at most maxDegrees.
glm::vec3 turnTowards(glm::vec3 from, glm::vec3 towards, float maxDegrees) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, towards), -1.0f, 1.0f));
    const float limit = glm::radians(maxDegrees);
    if (angle <= limit || angle < 1e-4f) return towards;
    // The unit vector at right angles to `from` in the plane of both, so cos and sin of the limit
    // turn by exactly that angle.
    const glm::vec3 side = glm::normalize(towards - from * glm::dot(from, towards));
    return glm::normalize(from * std::cos(limit) + side * std::sin(limit));
}

} // namespace

ShakeDriver::ShakeDriver(Getter getter, Setter setter, Settings settings, Random& random)
    : VectorDriver(std::move(getter), std::move(setter)), m_settings(settings), m_random(random) {}

void ShakeDriver::begin(bool) {
    m_start = m_getter();
    // 10 a second over 0.5 seconds makes 5 kicks, with fades of 1, 0.8, 0.6, 0.4 and 0.2. They are
    // drawn once, so a looping shake repeats them each round.
    const int kicks = std::max(2, static_cast<int>(std::lround(m_settings.vibrato * m_settings.seconds)));
    const float randomness = std::clamp(m_settings.randomness, 0.0f, 180.0f);
    m_kicks.assign(1, glm::vec3(0));
    glm::vec3 direction = randomDirection(m_random);
    for (int i = 0; i < kicks; ++i) {
        // Each kick flips the last one and strays from it by up to `randomness` degrees.
        direction = turnTowards(-direction, randomDirection(m_random), randomness);
        const float fade = m_settings.fadeOut ? 1.0f - float(i) / float(kicks) : 1.0f;
        m_kicks.push_back(direction * m_settings.strength * fade);
    }
    m_kicks.push_back(glm::vec3(0));
}

void ShakeDriver::apply(float, float linear, std::vector<int>&) {
    const float at = std::clamp(linear, 0.0f, 1.0f) * float(m_kicks.size() - 1);
    // 5 kicks make 7 points: a share of 0.25 gives 1.5, halfway between points 1 and 2. At a share
    // of 1 the index is held at 5, so that index + 1 is still the last point.
    const auto index = std::min(static_cast<std::size_t>(at), m_kicks.size() - 2);
    m_setter(m_start + glm::mix(m_kicks[index], m_kicks[index + 1], at - float(index)));
}

PunchDriver::PunchDriver(Getter getter, Setter setter, glm::vec3 punch, int vibrato, float elasticity)
    : VectorDriver(std::move(getter), std::move(setter)), m_punch(punch), m_vibrato(std::max(1, vibrato)),
      m_elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchDriver::begin(bool) {
    m_start = m_getter();
}

void PunchDriver::apply(float, float linear, std::vector<int>&) {
    const float t = std::clamp(linear, 0.0f, 1.0f);
    // m_vibrato counts half waves. With 2 of them and elasticity 0.5, a quarter of the way gives
    // 0.75 of the punch and three quarters gives -0.125.
    const float swing = std::sin(glm::pi<float>() * float(m_vibrato) * t);
    // The swings past the start are cut by the elasticity; all of them die away to nothing at the end.
    const float size = (swing < 0 ? swing * m_elasticity : swing) * (1 - t);
    m_setter(m_start + m_punch * size);
}

JumpDriver::JumpDriver(Getter getter, Setter setter, glm::vec3 to, float power, int jumps)
    : VectorDriver(std::move(getter), std::move(setter)), m_to(to), m_power(power), m_jumps(std::max(1, jumps)) {}

void JumpDriver::begin(bool relative) {
    m_start = m_getter();
    m_end = relative ? m_start + m_to : m_to;
}

void JumpDriver::apply(float eased, float linear, std::vector<int>&) {
    const float hops = std::clamp(linear, 0.0f, 1.0f) * float(m_jumps);
    const float within = hops >= float(m_jumps) ? 0.0f : hops - std::floor(hops);
    glm::vec3 at = m_start + (m_end - m_start) * eased;
    // The parabola peaks at m_power in mid-hop and is 0 at both ends. With 2 jumps, a share of
    // 0.25 is the first peak and 0.5 touches the line.
    at.y += m_power * 4 * within * (1 - within);
    m_setter(at);
}

} // namespace korvel
