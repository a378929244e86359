#pragma once
// Lays out the scenery of an environment: props scattered over the land, merged into one mesh per square of land
// (and one for glowing surfaces), so that a few draw calls show thousands of shapes and far squares are culled.

#include "platform/render/Color.h"
#include "platform/render/MeshBuilder.h"

#include <cstdint>
#include <map>
#include <utility>

namespace korvel {
class Object;
}

namespace velmora {

class Scatter {
public:
    Scatter(korvel::Object& root, std::uint32_t seed) : m_root(root), m_seed(seed) {}

    void city();
    void seaside();
    void desert();
    void forest();
    void neon();
    /// Makes the objects; call once at the end.
    void finish();

private:
    /// Places shapes of one prop: at its origin on the land, turned by yaw degrees.
    struct Placer {
        korvel::MeshBuilder& b;
        glm::vec3 origin;
        float yaw;
        korvel::MeshBuilder& at(glm::vec3 local, glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1));
    };

    float random01();
    float range(float low, float high) { return low + (high - low) * random01(); }
    korvel::MeshBuilder& lit(glm::vec2 where);
    korvel::MeshBuilder& glow(glm::vec2 where);
    Placer place(glm::vec2 where, bool glowing = false);
    /// Calls visit at jittered points of a grid within the square of half size `extent`, skipping the inner
    /// square of half size `hole`.
    template <class Visit>
    void grid(float spacing, float extent, float hole, Visit visit);

    void land(korvel::Color colour, korvel::Color stripes);
    void building(glm::vec2 at, float width, float depth, float height, korvel::Color wall, korvel::Color roof);
    void roundTree(glm::vec2 at, float size);
    void pine(glm::vec2 at, float size, korvel::Color leaves);
    void palm(glm::vec2 at, float size);
    void tower(glm::vec2 at, float width, float height, korvel::Color colour, bool lit);

    korvel::Object& m_root;
    std::uint32_t m_seed;
    std::map<std::pair<int, int>, korvel::MeshBuilder> m_lit, m_glow;
};

} // namespace velmora
