#pragma once
// Lays out the scenery of an environment: props scattered over the land, merged into one mesh per square of land
// (and one for glowing surfaces), so that a few draw calls show thousands of shapes and far squares are culled.
// Each square also gets a plainer mesh that it is drawn with from beyond the fog's end. The layout is the same for
// the same seed, so the far meshes can be built by laying it out again on later frames, a slice of the squares each
// time, while the squares show their whole meshes at every distance; and the whole meshes can come a slice at a time
// the same way.

#include "content/world/SceneryBuilder.h"
#include "platform/render/Color.h"

#include "platform/core/Handle.h"
#include "platform/render/MeshRenderer.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace korvel {
class Object;
}

namespace velmora {

/// The squares laid out with their near meshes alone, by whether they glow and their cell: what their far meshes
/// go to, and how many triangles the near one has.
struct FarSquare {
    korvel::Handle<korvel::MeshRenderer> renderer;
    std::size_t nearTriangles = 0;
};
using FarSquares = std::map<std::tuple<bool, int, int>, FarSquare>;

class Scatter {
public:
    /// `fogEnd` is the distance from which everything shows in the fog's colour alone.
    Scatter(korvel::Object& root, std::uint32_t seed, float fogEnd) : m_root(root), m_seed(seed), m_fogEnd(fogEnd) {}

    /// Before laying out: build the near meshes alone, of the squares in slice `slice` of `slices`, and finish
    /// into `squares` for the far ones to follow.
    void nearOnly(FarSquares& squares, int slice = 0, int slices = 1) {
        m_copies = SceneryBuilder::Copies::Near;
        m_squares = &squares;
        m_slice = slice;
        m_slices = slices;
    }
    /// Before laying out: build only the far meshes of the squares in slice `slice` of `slices`, and finish by
    /// giving them to the squares that `squares` holds.
    void farOnly(FarSquares& squares, int slice, int slices) {
        m_copies = SceneryBuilder::Copies::Far;
        m_squares = &squares;
        m_slice = slice;
        m_slices = slices;
    }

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
        SceneryBuilder& b;
        glm::vec3 origin;
        float yaw;
        SceneryBuilder& at(glm::vec3 local, glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1));
    };

    float random01();
    float range(float low, float high) { return low + (high - low) * random01(); }
    SceneryBuilder& lit(glm::vec2 where);
    SceneryBuilder& glow(glm::vec2 where);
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

    using Cell = std::pair<int, int>;
    SceneryBuilder& square(std::map<Cell, SceneryBuilder>& builders, glm::vec2 where);
    void finishFar(std::map<Cell, SceneryBuilder>& builders, bool glowing, float farBeyond);

    korvel::Object& m_root;
    std::uint32_t m_seed;
    float m_fogEnd;
    std::map<Cell, SceneryBuilder> m_lit, m_glow;
    SceneryBuilder::Copies m_copies = SceneryBuilder::Copies::Both;
    FarSquares* m_squares = nullptr;
    int m_slice = 0, m_slices = 1;
};

} // namespace velmora
