#include "platform/desktop/StillCasters.h"

namespace korvel::gl {
namespace {

/// Still casters that came after the held map was drawn are drawn every frame until there are more of them than
/// this share of the held ones: a new stretch of road goes into the map at once, a single obstacle waits.
constexpr std::size_t kNewStillPerHeld = 4;
/// Frames that a caster keeps its pose before it goes into the held map: a quarter of a second.
constexpr int kStillFrames = 15;

} // namespace

void StillCasters::forget() {
    m_known = false;
    m_held.clear();
}

void StillCasters::sort(const glm::mat4& light, std::span<const Entry> casters) {
    m_still.assign(casters.size(), false);
    m_inHeld.assign(casters.size(), false);
    m_current.clear();
    std::size_t matched = 0, newStill = 0;
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const Entry& entry = casters[i];
        const auto last = m_last.find(entry.caster);
        const int stillFrames =
            last != m_last.end() && last->second.pose == entry.pose ? last->second.stillFrames + 1 : 0;
        m_current.emplace(entry.caster, Seen{entry.pose, stillFrames});
        m_still[i] = stillFrames >= kStillFrames;
        const auto held = m_held.find(entry.caster);
        m_inHeld[i] = held != m_held.end() && held->second == entry.pose;
        if (m_inHeld[i])
            ++matched;
        else if (m_still[i])
            ++newStill;
    }
    std::swap(m_last, m_current);
    // A held caster that has moved or gone leaves its old shadow in the map, so the map is drawn again without it.
    m_refill = !m_known || light != m_light || matched != m_held.size() || newStill * kNewStillPerHeld > m_held.size();
    m_heldNow.clear();
    m_moving.clear();
    if (m_refill) {
        m_known = true;
        m_light = light;
        m_held.clear();
        for (std::size_t i = 0; i < casters.size(); ++i) {
            if (m_still[i]) {
                m_held.emplace(casters[i].caster, casters[i].pose);
                m_heldNow.push_back(i);
            } else {
                m_moving.push_back(i);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < casters.size(); ++i)
        if (!m_inHeld[i]) m_moving.push_back(i);
}

} // namespace korvel::gl
