#pragma once
// What the AdMob plugin reports, by ad kind and outcome: the plugin's ad-type codes, the outcomes, one report
// carrying the arguments of every family, and which outcome of which code the listener passes on.

#include "sdk/ads/core/plugin/PluginReport.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

/// The thirteen ad kinds the plugin reports, in the bridge's order.
enum class AdmobKind {
    OpenAd,
    Banner,
    Collapse,
    Rect,
    BnNt,
    NativeCl,
    RectNt,
    NtFull,
    NtIcFull,
    Full,
    RwInter,
    RwRw,
    Gift
};
inline constexpr std::size_t kAdmobKinds = 13;

using AdmobOutcome = PluginOutcome;
inline constexpr std::size_t kAdmobOutcomes = kPluginOutcomes;

/// The arguments of one report: plain outcomes fill placement, adsId and adnet; load failures placement, adsId and
/// err; show failures all four; paid reports the micro-unit fields as well.
using AdmobReport = PluginReport;

/// A kind as the plugin numbers it, and which listener outcomes it passes on.
struct AdmobCodeRow {
    AdmobKind kind;
    int code;
    bool showFail; // show failures reach the bridge
    bool shows;    // showed and dismissed (open and close) reach it
    bool reward;
};

inline constexpr std::array<AdmobCodeRow, kAdmobKinds> kAdmobCodes = {{
    {AdmobKind::OpenAd, 7, true, true, false},
    {AdmobKind::Banner, 0, false, true, false},
    {AdmobKind::Collapse, 1, false, true, false},
    {AdmobKind::Rect, 2, false, true, false},
    {AdmobKind::BnNt, 10, false, true, false},
    {AdmobKind::NativeCl, 6, false, true, false},
    {AdmobKind::RectNt, 13, false, false, false},
    {AdmobKind::NtFull, 3, true, true, false},
    {AdmobKind::NtIcFull, 30, true, true, false},
    {AdmobKind::Full, 4, true, true, false},
    {AdmobKind::RwInter, 11, true, true, true},
    {AdmobKind::RwRw, 12, true, true, true},
    {AdmobKind::Gift, 5, true, true, true},
}};

[[nodiscard]] constexpr const AdmobCodeRow& admobCodeRow(AdmobKind kind) {
    return kAdmobCodes[static_cast<std::size_t>(kind)];
}

/// The kind of a plugin code, or none for a code no kind uses.
[[nodiscard]] constexpr std::optional<AdmobKind> admobKindOfCode(int code) {
    for (const auto& row : kAdmobCodes)
        if (row.code == code) return row.kind;
    return std::nullopt;
}

/// Whether the listener passes this outcome of this kind to the bridge.
[[nodiscard]] constexpr bool admobRoutes(AdmobKind kind, AdmobOutcome outcome) {
    const auto& row = admobCodeRow(kind);
    switch (outcome) {
    case AdmobOutcome::FailedToShow: return row.showFail;
    case AdmobOutcome::Showed:
    case AdmobOutcome::Dismissed: return row.shows;
    case AdmobOutcome::Reward: return row.reward;
    case AdmobOutcome::FinishShow: return false; // the plugin has no such report
    default: return true;
    }
}

} // namespace korvel
