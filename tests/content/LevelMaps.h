#pragma once
// The compiled maps of the levels, as the game reads them from the built assets.

#include "game/run/MapSaving.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {

/// build/PRESET/assets/Map, beside the bin folder of the test program.
inline std::filesystem::path mapFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path("assets") : program.parent_path().parent_path() / "assets") / "Map";
}

/// The map of a level; the troll-mode variant when asked.
inline std::optional<MapSaving> loadLevelMap(int level, bool troll = false) {
    const std::string name = "Map " + std::to_string(level) + (troll ? "_troll" : "") + ".json";
    std::ifstream in(mapFolder() / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return MapSaving::parse(text.str());
}

/// Every record of a map with its list's kind: objects, doors and troll traps.
inline std::vector<ObjectSave> recordsOf(const MapSaving& map) {
    std::vector<ObjectSave> records;
    for (const auto& text : map.m_ListObjects)
        if (auto r = parseObjectSave(text)) records.push_back(*r);
    for (const auto& text : map.m_ListDoor)
        if (auto r = parseDoor(text)) records.push_back(*r);
    for (const auto& text : map.m_ListTrollItem)
        if (auto r = parseTrollItemSave(text)) records.push_back(*r);
    return records;
}

inline constexpr int kLevels = 20;

} // namespace velmora::testing
