/*
 * Runs one effect's particles through their lives. play() starts a cycle with a burst, and each
 * simulate() call moves and ages what is out, removes the dead, then emits what the rate owes and
 * ends or restarts the cycle. Both bursts and rate go through emit(), which places particles in
 * world space, so those already out do not follow the object.
 */
#include "platform/render/Particles.h"

#include "platform/render/Registry.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel {

Particles::Particles(ParticleSettings settings) : m_settings(std::move(settings)) {}

Particles::~Particles() {
    Registry<Particles>::leave(*this);
}

void Particles::play() {
    m_emitting = true;
    m_cycleTime = 0;
    m_owed = 0;
    emit(m_settings.burst);
}

void Particles::stop() {
    m_emitting = false;
}

void Particles::clear() {
    m_emitting = false;
    m_particles.clear();
}

bool Particles::isPlaying() const {
    return m_emitting || !m_particles.empty();
}

float Particles::random01() {
    // xorshift32: each effect has its own sequence, so effects never disturb the game's random draws.
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);
}

void Particles::emit(int count) {
    const Transform& pose = transform();
    const glm::vec3 origin = pose.position();
    const glm::quat turn = pose.rotation();
    const float spread = glm::radians(m_settings.spreadDegrees);
    // At the maximum the rest of the request is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_settings.maxParticles; ++i) {
        const float around = random01() * 2 * std::numbers::pi_v<float>;
        // Draws the cosine evenly rather than the angle, which spreads directions evenly over the
        // cone's cap instead of crowding its middle. With a spread of 30 degrees, a draw of 0.5
        // tilts by about 21 degrees.
        const float tilt = std::acos(1 - random01() * (1 - std::cos(spread)));
        const glm::vec3 local(std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around));
        const float speed = m_settings.speed * (0.6f + 0.4f * random01());
        const float lifetime = m_settings.lifetime * (0.7f + 0.3f * random01());
        m_particles.push_back({origin, turn * local * speed, 0, lifetime});
    }
}

void Particles::simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity.y -= m_settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_emitting) return;
    m_cycleTime += seconds;
    m_owed += m_settings.rate * seconds;
    // Whole particles go out now and the fraction waits: a rate of 25 over 0.1 s owes 2.5, so 2
    // are emitted and 0.5 is carried over.
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    emit(due);
    if (m_cycleTime >= m_settings.duration) {
        if (m_settings.looping) {
            // Keeps the overshoot so that cycles do not drift: 1.05 s into a 1 s cycle restarts at
            // 0.05. The lower limit keeps fmod from dividing by zero.
            m_cycleTime = std::fmod(m_cycleTime, std::max(m_settings.duration, 1e-3f));
            emit(m_settings.burst);
        } else {
            m_emitting = false;
        }
    }
}

float Particles::sizeAt(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return glm::mix(m_settings.startSize, m_settings.endSize, t);
}

Color Particles::colorAt(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return glm::mix(m_settings.startColor, m_settings.endColor, t);
}

void Particles::onActivate() {
    Registry<Particles>::join(*this);
    if (m_settings.playOnActivate) play();
}

void Particles::onDeactivate() {
    Registry<Particles>::leave(*this);
    clear();
}

} // namespace korvel
