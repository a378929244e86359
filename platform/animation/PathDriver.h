#pragma once
// Moves an object along straight lines through a list of points at a constant speed, and tells which points it
// passes.

#include "platform/animation/TweenState.h"

#include <glm/glm.hpp>
#include <vector>

namespace korvel {

class Object;

class PathDriver final : public TweenDriver {
public:
    enum class Space { World, Local };
    PathDriver(Object& target, std::vector<glm::vec3> points, Space space);

    void begin(bool relative) override;
    void apply(float eased, float linear, std::vector<int>& reached) override;
    void rewind() override { m_lastDistance = -1; }

private:
    [[nodiscard]] glm::vec3 at(float distance) const;

    Object& m_target;
    Space m_space;
    std::vector<glm::vec3> m_points; // the start, then the given points
    std::vector<float> m_distance;   // of each point from the start, along the path
    float m_lastDistance = -1;       // below every point, so one at the start is reached at once
};

} // namespace korvel
