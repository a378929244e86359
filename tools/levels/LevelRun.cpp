#include "tools/levels/LevelRun.h"

#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "sdk/core/GameRes.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>

namespace velmora {

LevelResult playLevel(Driver& driver, const LevelRun& run) {
    driver.until("m_TapToPlay");
    korvel::GameRes::SetLevel(run.troll ? korvel::Level_type::Troll : korvel::Level_type::Normal, run.level);
    auto& game = *GameManager::Instance;
    auto& map = *LoadMap::Instance;
    game.isTrollMode = run.troll;
    game.Restart();
    // The game draws the chain when it builds the level and keeps it for a retry; putting a chunk first and building
    // again is what a retry does, so the rest of the chain is the game's own draw.
    if (run.level >= LevelRun::kFirstChainedLevel && run.firstChunk > 0 && !map.ListModuleMapRandom.empty()) {
        map.ListModuleMapRandom.front() = run.firstChunk;
        game.Restart();
    }
    LevelResult result;
    if (run.level >= LevelRun::kFirstChainedLevel) result.chain = map.ListModuleMapRandom;
    result.outcome = Pilot(driver, run.holds).play();
    return result;
}

std::uint64_t levelSeed(int level, int n) {
    return static_cast<std::uint64_t>(level) * 1000 + static_cast<std::uint64_t>(n);
}

std::string describe(const LevelRun& run) {
    std::string text = fmt::format("{}{}", run.level, run.troll ? " troll" : "");
    if (run.firstChunk > 0) text += fmt::format(" (chunk {} first)", run.firstChunk);
    return text;
}

} // namespace velmora
