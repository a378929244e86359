#pragma once
// Turns its object about one of its own axes at a steady rate: money and prizes turn so they catch the eye, and
// windmills spin.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class Turntable final : public korvel::Component {
public:
    explicit Turntable(float degreesPerSecond = 120, glm::vec3 axis = {0, 1, 0})
        : m_rate(degreesPerSecond), m_axis(axis) {}

protected:
    void onUpdate() override;

private:
    float m_rate;
    glm::vec3 m_axis;
};

} // namespace velmora
