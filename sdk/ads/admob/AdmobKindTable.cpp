/*
 * Finds AdMob rows by mediation kind or by plugin kind, and derives from them the rows that the
 * shared full-screen channel reads. The lookups scan the table in order and throw
 * std::out_of_range when nothing matches. What they return refers to static storage, so callers
 * may keep the reference.
 */
#include "sdk/ads/admob/AdmobKindTable.h"

#include "sdk/services/FIRhelper.h"

#include <stdexcept>

namespace korvel {

namespace {

/// The full-screen channel's row of an AdMob kind: the kind's own words and events, and what every AdMob
/// full-screen kind shares.
FullScreenRow fullScreenRowOf(const AdmobKindRow& kind) {
    using R = FullScreenRow;
    // True for two kinds, NtFull and NtIcFull, which share this family.
    const bool native = kind.family == AdmobFamily::NtFull;
    // Gift, for example, gets Ids::Any, a high query, Delay::Requested and Reward::Gift. FullRwRw
    // has the same format word and paid code, but its family is Full, so it gets Ids::AdmobUnit,
    // no high query and Reward::Interstitial.
    R row{
        .format = kind.formatWord,
        .mediation = "admob",
        .source = &FIRhelper::getAdsourceAdmob,
        // Rewarded units are sent whatever their form.
        .ids = kind.family == AdmobFamily::Rewarded ? R::Ids::Any : R::Ids::AdmobUnit,
        .showingGuard = true,
        .adoptsRunningLoad = true,
        .highQuery = kind.kind == AdKind::Full || kind.kind == AdKind::Gift,
        .delay = kind.kind == AdKind::OpenAd ? R::Delay::OpenAd
                 : native                    ? R::Delay::None
                                             : R::Delay::Requested,
        .answerUsed = true,
        .reward = kind.kind == AdKind::Gift                                           ? R::Reward::Gift
                  : kind.kind == AdKind::FullRwInter || kind.kind == AdKind::FullRwRw ? R::Reward::Interstitial
                                                                                      : R::Reward::None,
        .revenue = R::Revenue::Micros,
        .paidCode = kind.paidCode,
        .impressionEvents = kind.paidEvents,
    };
    if (native) {
        row.shareLog = kind.kind == AdKind::NtIcFull ? "korvelsdk: ads full ntic" : "korvelsdk: ads full nt";
        row.clickEvent = "show_ads_full_nt_click";
        row.clickEvent2 = "show_ads_full2_nt_click";
    }
    return row;
}

} // namespace

const AdmobKindRow& admobKindRow(AdKind kind) {
    for (const auto& row : kAdmobKindRows)
        if (row.kind == kind) return row;
    throw std::out_of_range("no AdMob row for an ad kind");
}

const AdmobKindRow& admobKindRow(AdmobKind kind) {
    // An empty optional never equals a plugin kind, so the Native row can't be returned here.
    for (const auto& row : kAdmobKindRows)
        if (row.plugin == kind) return row;
    throw std::out_of_range("no AdMob row for a plugin kind");
}

const FullScreenRow& admobFullScreenRow(AdKind kind) {
    // Built once, on the first call. Rows are made for the other families too, so that index i
    // means the same kind in both arrays; the family test in the search below keeps those from
    // being returned.
    static const auto rows = [] {
        std::array<FullScreenRow, kAdmobKindRows.size()> built{};
        for (std::size_t i = 0; i < kAdmobKindRows.size(); ++i) built[i] = fullScreenRowOf(kAdmobKindRows[i]);
        return built;
    }();
    for (std::size_t i = 0; i < kAdmobKindRows.size(); ++i)
        if (kAdmobKindRows[i].kind == kind && isFullScreen(kAdmobKindRows[i].family)) return rows[i];
    throw std::out_of_range("no full-screen AdMob row for an ad kind");
}

} // namespace korvel
