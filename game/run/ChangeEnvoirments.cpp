/*
 * Turns an environment id into one visible background, a fog colour, a sky and a ground material.
 * The id and the call counter live on between calls, which lets one draw serve two builds. Every
 * list is checked against the id by itself, so a list that is too short skips its own part alone.
 */
#include "game/run/ChangeEnvoirments.h"

#include "game/run/RunRandom.h"
#include "platform/core/Log.h"

#include "platform/render/RenderSettings.h"

namespace velmora {

using namespace korvel;

namespace {
constexpr int kPickedIds = 5; // 0 to 4; the seasonal ids 5 and 6 are never drawn
constexpr int kSeasonalFirst = 5;
constexpr int kSeasonalLast = 6;
constexpr std::size_t kNeverHidden = 6;
} // namespace

void ChangeEnvoirments::onCreate() {
    // The row is the environment id and its numbers index m_MaterialGrounds. Ids 5 and 6 have no
    // row, so they get no ground material.
    m_IDsMarterial = {{0, 1, 3, 4, 5}, {0, 1}, {0, 1, 2, 5, 6}, {0, 1, 2, 5, 6}, {0, 1, 3, 4, 5}};
}

std::shared_ptr<Material> ChangeEnvoirments::ChangeBackGround() {
    // The counter starts at 0, so the first and second calls share one draw and the third makes
    // the next. Nothing here stops a new draw from repeating the old id.
    if (countChange % 2 == 0) IDBackGround = randomInclusive(0, kPickedIds - 1);
    ++countChange;
    const bool seasonal = IDBackGround >= kSeasonalFirst && IDBackGround <= kSeasonalLast;
    for (const auto& snow : m_Snow)
        if (auto* s = snow.tryGet()) s->setActive(seasonal);
    const auto id = static_cast<std::size_t>(IDBackGround);
    // The others are hidden before the chosen one shows: an environment lets its scenery go when hidden, so the
    // two are never held at once.
    for (std::size_t i = 0; i < background.size(); ++i)
        if (auto* each = background[i].tryGet(); each && i != id && i != kNeverHidden) each->setActive(false);
    if (id < background.size())
        if (auto* chosen = background[id].tryGet()) chosen->setActive(true);
    if (id < FogColor.size()) RenderSettings::setFogColor(FogColor[id]);
    if (id < SkyBoxMaterial.size()) RenderSettings::setSky(SkyBoxMaterial[id]);
    if (m_MaterialGrounds.empty() || id >= m_IDsMarterial.size() || m_IDsMarterial[id].empty()) return nullptr;
    const auto& allowed = m_IDsMarterial[id];
    const int pick = allowed[static_cast<std::size_t>(randomInclusive(0, static_cast<int>(allowed.size()) - 1))];
    if (pick < 0 || static_cast<std::size_t>(pick) >= m_MaterialGrounds.size()) {
        Log::error("map: environment {} has no ground material {}", IDBackGround, pick);
        return nullptr;
    }
    return m_MaterialGrounds[static_cast<std::size_t>(pick)];
}

} // namespace velmora
