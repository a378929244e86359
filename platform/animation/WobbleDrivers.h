#pragma once
// Drivers that jolt a vector about its start and come back to it: shakes, punches, and the hops of a jump.

#include "platform/animation/TweenState.h"

#include <functional>
#include <glm/glm.hpp>

namespace korvel {

class Random;

/// Random kicks of up to `strength`, joined by straight lines, ending at the start.
class ShakeDriver final : public TweenDriver {
public:
    struct Settings {
        float seconds;
        glm::vec3 strength;
        int vibrato;
        float randomness;
        bool fadeOut;
    };
    ShakeDriver(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, Settings settings,
                Random& random);
    void begin(bool relative) override;
    void apply(float eased, float linear, std::vector<int>& reached) override;

private:
    std::function<glm::vec3()> m_getter;
    std::function<void(const glm::vec3&)> m_setter;
    Settings m_settings;
    Random& m_random;
    glm::vec3 m_start{0};
    std::vector<glm::vec3> m_kicks; // offsets at evenly spaced times; the first and the last are zero
};

/// A push by `punch` that swings back and forth `vibrato` times, dying away to the start.
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 punch,
                int vibrato, float elasticity);
    void begin(bool relative) override;
    void apply(float eased, float linear, std::vector<int>& reached) override;

private:
    std::function<glm::vec3()> m_getter;
    std::function<void(const glm::vec3&)> m_setter;
    glm::vec3 m_punch;
    int m_vibrato;
    float m_elasticity;
    glm::vec3 m_start{0};
};

/// Eased along the straight line to the end, while the height follows `jumps` even arcs in time.
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter, glm::vec3 to,
               float power, int jumps);
    void begin(bool relative) override;
    void apply(float eased, float linear, std::vector<int>& reached) override;

private:
    std::function<glm::vec3()> m_getter;
    std::function<void(const glm::vec3&)> m_setter;
    glm::vec3 m_to;
    float m_power;
    int m_jumps;
    glm::vec3 m_start{0};
    glm::vec3 m_end{0};
};

} // namespace korvel
