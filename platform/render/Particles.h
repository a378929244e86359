#pragma once
// A simple particle effect: camera-facing squares emitted from the object, moving, falling and fading. Simulated on
// the CPU in game time, in world space, so it runs (and reports isPlaying) the same with no window.

#include "platform/render/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace korvel {

struct ParticleSettings {
    float duration = 1;         // seconds of emission per cycle
    bool looping = false;       // emits again at the end of each cycle
    bool playOnActivate = true; // starts whenever its object is shown
    int burst = 10;             // emitted at once at the start of each cycle
    float rate = 0;             // emitted per second during the cycle
    float lifetime = 1;
    float speed = 3;
    float spreadDegrees = 30; // the cone around the object's up (+Y) that particles leave along
    float startSize = 0.3f;
    float endSize = 0.1f;
    Color startColor = rgb(0xFFC933);
    Color endColor = Color(1, 1, 1, 0);
    float gravity = 4; // units per second squared, downwards
    int maxParticles = 200;
    TexturePtr texture; // empty: a soft round dot
};

struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
};

class Particles final : public Component {
public:
    explicit Particles(ParticleSettings settings = {});
    ~Particles() override;

    [[nodiscard]] ParticleSettings& settings() { return m_settings; }
    /// Starts a cycle from the beginning; particles already out stay.
    void play();
    /// Stops emitting; particles already out live out their lives.
    void stop();
    /// Stops and removes every particle.
    void clear();
    /// True from play() until emission ends (never for a looping effect until stopped) and the last particle died.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isEmitting() const { return m_emitting; }

    /// Advances by game seconds; the renderers' animation pass calls it for every active effect.
    void simulate(float seconds);
    [[nodiscard]] const std::vector<Particle>& particles() const { return m_particles; }
    [[nodiscard]] float sizeAt(const Particle& particle) const;
    [[nodiscard]] Color colorAt(const Particle& particle) const;

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    void emit(int count);
    float random01();

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_cycleTime = 0;
    float m_owed = 0; // fractional particles from the rate
    std::uint32_t m_seed = 0x9E3779B9u;
};

} // namespace korvel
