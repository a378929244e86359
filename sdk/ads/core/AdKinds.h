#pragma once
// The fourteen ad kinds an adapter keeps placements for, as rows: one lookup serves them all.

#include <array>
#include <string_view>

namespace korvel {

enum class AdKind {
    OpenAd,
    Banner,
    Collapse,
    Rect,
    Native,
    BnNt,
    NativeCl,
    RectNt,
    NtFull,
    NtIcFull,
    Full,
    FullRwInter,
    FullRwRw,
    Gift,
};

/// How a kind finds the record of a placement name.
enum class LookupRule {
    OpenAdRewrite, // "full_" becomes "openad_", else "openad_" in front; then the fallback
    Plain,         // the name, else the fallback
    FullPrefixed,  // "full_" in front, then the full-screen rule
    FullScreen,    // the name, else "full_2_default" for "full_2_" names, else "full_default"
};

struct AdKindRow {
    AdKind kind;
    std::string_view fallback;
    LookupRule rule;
    /// Loaded queries answer for any loaded record of the kind when the one asked for is not loaded.
    bool anyLoadedForShow;
};

inline constexpr std::array<AdKindRow, 14> kAdKinds = {{
    {AdKind::OpenAd, "openad_default", LookupRule::OpenAdRewrite, false},
    {AdKind::Banner, "bn_default", LookupRule::Plain, false},
    {AdKind::Collapse, "cl_default", LookupRule::Plain, false},
    {AdKind::Rect, "rect_default", LookupRule::Plain, false},
    {AdKind::Native, "nt_default", LookupRule::Plain, false},
    {AdKind::BnNt, "bn_default", LookupRule::Plain, false},
    {AdKind::NativeCl, "cl_default", LookupRule::Plain, false},
    {AdKind::RectNt, "rectnt_default", LookupRule::Plain, false},
    {AdKind::NtFull, "full_default", LookupRule::FullPrefixed, true},
    {AdKind::NtIcFull, "full_default", LookupRule::FullPrefixed, true},
    {AdKind::Full, "full_default", LookupRule::FullScreen, true},
    {AdKind::FullRwInter, "full_default", LookupRule::FullScreen, true},
    {AdKind::FullRwRw, "full_default", LookupRule::FullScreen, true},
    {AdKind::Gift, "gift_default", LookupRule::Plain, false},
}};

[[nodiscard]] constexpr const AdKindRow& adKindRow(AdKind kind) {
    return kAdKinds[static_cast<std::size_t>(kind)];
}

} // namespace korvel
