/*
 * Turns a list of points into a table of distances along the path, then places the object by
 * distance, which keeps the speed even however the points are spaced. begin() must run before
 * apply(), which reads the end of that table.
 */
#include "platform/animation/PathDriver.h"

#include "platform/scene/Object.h"

#include <algorithm>

namespace korvel {

PathDriver::PathDriver(Object& target, std::vector<glm::vec3> points, Space space)
    : m_target(target), m_space(space), m_points(std::move(points)) {}

void PathDriver::begin(bool relative) {
    auto& transform = m_target.transform();
    const glm::vec3 start = m_space == Space::World ? transform.position() : transform.localPosition();
    // Each point is an offset from the start, not from the point before it, and has to be shifted
    // before the start itself is inserted.
    if (relative)
        for (auto& point : m_points) point += start;
    m_points.insert(m_points.begin(), start);
    m_distance.assign(m_points.size(), 0.0f);
    for (std::size_t i = 1; i < m_points.size(); ++i)
        m_distance[i] = m_distance[i - 1] + glm::distance(m_points[i - 1], m_points[i]);
}

glm::vec3 PathDriver::at(float distance) const {
    if (distance <= 0) return m_points.front();
    if (distance >= m_distance.back()) return m_points.back();
    // The returns above keep next between 1 and the last index. With points at 0, 3 and 7, a
    // distance of 4 gives next = 2 and a quarter of that stretch.
    const auto next = std::upper_bound(m_distance.begin(), m_distance.end(), distance) - m_distance.begin();
    const float length = m_distance[next] - m_distance[next - 1];
    const float along = length > 0 ? (distance - m_distance[next - 1]) / length : 1.0f;
    return glm::mix(m_points[next - 1], m_points[next], along);
}

void PathDriver::apply(float eased, float, std::vector<int>& reached) {
    const float total = m_distance.back();
    const float distance = total * std::clamp(eased, 0.0f, 1.0f);
    auto& transform = m_target.transform();
    if (m_space == Space::World)
        transform.setPosition(at(distance));
    else
        transform.setLocalPosition(at(distance));
    // Points are the caller's indices: the start that begin() put in front is not one of them.
    if (distance >= m_lastDistance) {
        // The old distance is excluded and the new one included, so a point where one step ends is
        // not reported again by the next. From 2 to 7, points at 3 and 7 report 0 and 1.
        for (std::size_t i = 1; i < m_points.size(); ++i)
            if (m_distance[i] > m_lastDistance && m_distance[i] <= distance) reached.push_back(int(i) - 1);
    } else {
        // Moving back, points are listed from the far end, in the order they are passed.
        for (std::size_t i = m_points.size() - 1; i >= 1; --i)
            if (m_distance[i] >= distance && m_distance[i] < m_lastDistance) reached.push_back(int(i) - 1);
    }
    m_lastDistance = distance;
}

} // namespace korvel
