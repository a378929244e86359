/*
 * Prepares the two mission lists and writes them out as JSON; a reset changes only the lists in
 * memory until Save is called.
 */
#include "game/screens/MissionObject.h"

#include "platform/io/DataFolder.h"
#include "platform/io/Services.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace velmora {

using namespace korvel;

void MissionObject::ResetMission() {
    for (auto* list : {&listMission, &mainMission}) {
        for (auto& m : *list) {
            m.isCompleted = false;
            m.currentAmount = 0;
        }
        // Missions that share an id keep their relative order, because the sort is stable.
        std::stable_sort(list->begin(), list->end(), [](const Mission& a, const Mission& b) { return a.id < b.id; });
    }
}

bool MissionObject::Save() const {
    const DataFolder* folder = Services::current().dataFolder;
    if (!folder) return false;
    const auto path = folder->path() / "Resources" / "mission.json";
    std::error_code error;
    // The stream does not create missing folders, so they are made first. An error here is not
    // checked itself; it shows when the file fails to open.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << MissionData{listMission, mainMission}.toJson();
    return static_cast<bool>(out);
}

} // namespace velmora
