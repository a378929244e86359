#pragma once
// The shapes of one square of scenery, built twice over: whole, and as they are drawn from beyond the fog's end,
// where what is left of them is a silhouette of the fog's colour a few pixels across. The far copy leaves out the
// shapes too thin to show there and gives the smaller round ones fewer facets; the large ones (towers, mountains,
// the land) stay whole, since their outlines stand against the sky.

#include "platform/render/Color.h"
#include "platform/render/MeshBuilder.h"

#include <glm/glm.hpp>

#include <span>

namespace velmora {

class SceneryBuilder {
public:
    /// Which of the two copies the shapes go into: the far one can be built on later frames, a square at a time.
    enum class Copies { Both, Near, Far, None };
    void setCopies(Copies copies) { m_copies = copies; }
    [[nodiscard]] Copies copies() const { return m_copies; }

    SceneryBuilder& colour(korvel::Color colour);
    SceneryBuilder& at(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

    SceneryBuilder& box(glm::vec3 size);
    SceneryBuilder& sphere(float radius, int segments, int rings);
    SceneryBuilder& cone(float bottomRadius, float topRadius, float height, int segments);
    SceneryBuilder& cylinder(float radius, float height, int segments) {
        return cone(radius, radius, height, segments);
    }
    SceneryBuilder& capsule(float radius, float height, int segments, int capRings);
    SceneryBuilder& extrusion(std::span<const glm::vec2> outline, float depth);

    [[nodiscard]] bool empty() const { return m_near.empty(); }
    korvel::MeshBuilder& near() { return m_near; }
    korvel::MeshBuilder& far() { return m_far; }

private:
    /// Whether a shape of this size (before the placement's scale) shows from beyond the fog's end at all.
    [[nodiscard]] bool showsFar(glm::vec3 size) const;
    /// Whether a shape of this size keeps all of its facets there.
    [[nodiscard]] bool keepsFacets(glm::vec3 size) const;
    [[nodiscard]] bool buildsNear() const { return m_copies == Copies::Both || m_copies == Copies::Near; }
    [[nodiscard]] bool buildsFar() const { return m_copies == Copies::Both || m_copies == Copies::Far; }
    korvel::MeshBuilder m_near, m_far;
    glm::vec3 m_scale{1};
    Copies m_copies = Copies::Both;
};

} // namespace velmora
