#pragma once
// Drivers that jolt a vector about its start and come back to it: shakes, punches, and the hops of a jump.

#include "platform/animation/TweenState.h"

#include <functional>
#include <glm/glm.hpp>

namespace korvel {

class Random;

/// Base of the drivers below: a vector reached through a getter and a setter, and where it started.
class VectorDriver : public TweenDriver {
protected:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;
    VectorDriver(Getter getter, Setter setter) : m_getter(std::move(getter)), m_setter(std::move(setter)) {}

    Getter m_getter;
    Setter m_setter;
    glm::vec3 m_start{0};
};

/// Random kicks of up to `strength`, joined by straight lines, ending at the start.
class ShakeDriver final : public VectorDriver {
public:
    struct Settings {
        float seconds;
        glm::vec3 strength;
        int vibrato;
        float randomness;
        bool fadeOut;
    };
    ShakeDriver(Getter getter, Setter setter, Settings settings, Random& random);
    void begin(bool relative) override;
    void apply(float eased, float linear, std::vector<int>& reached) override;

private:
    Settings m_settings;
    Random& m_random;
    std::vector<glm::vec3> m_kicks; // offsets at evenly spaced times; the first and the last are zero
};

/// A push by `punch` that swings back and forth `vibrato` times, dying away to the start.
class PunchDriver final : public VectorDriver {
public:
    PunchDriver(Getter getter, Setter setter, glm::vec3 punch, int vibrato, float elasticity);
    void begin(bool relative) override;
    void apply(float eased, float linear, std::vector<int>& reached) override;

private:
    glm::vec3 m_punch;
    int m_vibrato;
    float m_elasticity;
};

/// Eased along the straight line to the end, while the height follows `jumps` even arcs in time.
class JumpDriver final : public VectorDriver {
public:
    JumpDriver(Getter getter, Setter setter, glm::vec3 to, float power, int jumps);
    void begin(bool relative) override;
    void apply(float eased, float linear, std::vector<int>& reached) override;

private:
    glm::vec3 m_to;
    float m_power;
    int m_jumps;
    glm::vec3 m_end{0};
};

} // namespace korvel
