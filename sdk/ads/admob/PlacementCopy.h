#pragma once
// Keeps one placement as a copy of another ("_more" in-screen natives, "full_2_default"): a new copy takes the
// source's indexes and ids; a refresh keeps the state of the ids it still lists and appends the ones that left.

#include "sdk/ads/core/AdPlacement.h"

#include <string>
#include <vector>

namespace korvel {

/// Files `copyName` as a copy of the record `sourceName`, or refreshes the filed copy; nothing without the source.
/// Answers how many left-over items a refresh appended.
template <class T>
std::size_t keepCopy(PlacementTable<T>& table, std::string_view sourceName, const std::string& copyName) {
    const T* source = table.find(sourceName);
    if (!source) return 0;
    T* copy = table.find(copyName);
    if (!copy) {
        T& made = table.add(copyName);
        made.coppyFrom(*source);
        made.placement = copyName;
        return 0;
    }
    std::vector<AdECPMItem> before = std::move(copy->adECPM.list);
    copy->coppyFrom(*source);
    copy->placement = copyName;
    std::size_t leftOver = 0;
    for (auto& old : before) {
        bool handed = false;
        for (auto& item : copy->adECPM.list)
            if (item.adsId == old.adsId) {
                item.coppyFrom(old);
                handed = true;
                break;
            }
        if (!handed) {
            copy->adECPM.list.push_back(std::move(old));
            ++leftOver;
        }
    }
    return leftOver;
}

} // namespace korvel
