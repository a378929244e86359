#include "sdk/ads/admob/AdmobKindTable.h"

#include <stdexcept>

namespace korvel {

const AdmobKindRow& admobKindRow(AdKind kind) {
    for (const auto& row : kAdmobKindRows)
        if (row.kind == kind) return row;
    throw std::out_of_range("no AdMob row for an ad kind");
}

const AdmobKindRow& admobKindRow(AdmobKind kind) {
    for (const auto& row : kAdmobKindRows)
        if (row.plugin == kind) return row;
    throw std::out_of_range("no AdMob row for a plugin kind");
}

} // namespace korvel
