#pragma once
// Which of the shadow's casters are drawn once into a held depth map and which every frame over a copy of it. Most
// of what casts a shadow in a run (the road, the scenery, the obstacles) stands still while the camera moves on, so
// its depth is drawn again only when the sun's view steps on, when one of those casters moves or goes, or when many
// still ones have come since. A caster counts as still once it has kept its pose for some frames: what moves on the
// physics' steps, which some frames lack, would otherwise go in and out of the held map. Main thread only.

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace korvel::gl {

class StillCasters {
public:
    /// What a caster puts into the map: its shadow mesh where it stands.
    struct Pose {
        std::uint64_t mesh;
        glm::mat4 world;
        bool operator==(const Pose&) const = default;
    };
    /// A caster of this frame, named by an address that stays the same from frame to frame while it lives. An
    /// address taken over by another caster with the same pose would put the same depth into the map.
    struct Entry {
        const void* caster;
        Pose pose;
    };

    /// Files this frame's casters, each once, for a map laid out by `light`.
    void sort(const glm::mat4& light, std::span<const Entry> casters);
    /// Whether the held map must be drawn again, from `held()`.
    [[nodiscard]] bool refill() const { return m_refill; }
    /// Indices into the last sort's casters: on a refill, those to draw into the held map.
    [[nodiscard]] const std::vector<std::size_t>& held() const { return m_heldNow; }
    /// Indices into the last sort's casters that the held map lacks, to draw over its copy.
    [[nodiscard]] const std::vector<std::size_t>& moving() const { return m_moving; }
    /// Forgets the held map, so that the next sort refills it.
    void forget();

private:
    /// A caster's pose, and for how many frames before this one it had held it.
    struct Seen {
        Pose pose;
        int stillFrames;
    };
    std::unordered_map<const void*, Seen> m_last, m_current;
    std::unordered_map<const void*, Pose> m_held;
    std::vector<bool> m_still, m_inHeld;
    std::vector<std::size_t> m_heldNow, m_moving;
    glm::mat4 m_light{0};
    bool m_refill = true;
    bool m_known = false;
};

} // namespace korvel::gl
