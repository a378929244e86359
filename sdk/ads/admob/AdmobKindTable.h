/*
 * Keeps what differs between the AdMob ad kinds as constant data, so that code looks up a row
 * where it would otherwise branch on the kind. A row is found by its mediation kind or its plugin
 * kind, and its family groups kinds that are handled alike. isFullScreen decides from the family
 * which kinds also have a row on the shared full-screen channel, and admobFullScreenRow returns
 * that derived row.
 */
#pragma once
// The fourteen ad kinds of the AdMob adapter as rows: where their placements come from, how they load, what they
// report. One builder, one waterfall, one show routine and one reporter read these rows.

#include "sdk/ads/admob/AdmobReport.h"
#include "sdk/ads/core/AdKinds.h"
#include "sdk/ads/core/plugin/FullScreenRow.h"
#include "sdk/services/ObjectAdsCf.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

/// How a kind loads and shows.
enum class AdmobFamily { OpenAd, Banner, BnNt, NativeCl, Collapse, Rect, RectNt, NativeSlot, NtFull, Full, Rewarded };

// A plain aggregate that the table fills by position, so a field added, removed or moved here
// means changing every row in step. The string views own nothing; they point at literals, which
// live as long as the program.
struct AdmobKindRow {
    // The search key for mediation kinds. It must be unique in the table, because the lookup
    // returns the first match and a second row of the same kind would never be found.
    AdKind kind;
    // Empty in the Native row alone, so test it before reading the value.
    std::optional<AdmobKind> plugin; // none: the plugin serves no ad of this kind
    // Coarser than kind: Full covers Full, FullRwInter and FullRwRw, and NtFull covers NtFull and
    // NtIcFull, while each other family has a single kind. Code that must tell such kinds apart
    // has to compare kind, as the choice of reward for the full-screen row does.
    AdmobFamily family;
    // Names a member of ObjectAdsCf and holds no value itself. That lets the row be a compile-time
    // constant while the list is read later from whichever ObjectAdsCf object the reader applies
    // it to. The member is optional, so a reader must cope with no list being there.
    std::optional<std::string> ObjectAdsCf::*remoteList;
    /// Built-in entries filed after the remote ones; ids of the form the plugin accepts.
    std::string_view builtIn;
    // Becomes the format of the full-screen row. It doesn't identify a kind: Gift and FullRwRw
    // both say "rewarded", and NtFull and NtIcFull both say "native_full".
    std::string_view formatWord;
    // Shared between kinds in the same way: 5 stands in both the Gift and FullRwRw rows, and 9 in
    // both NtFull and NtIcFull. Don't use it to find a row.
    int paidCode;
    /// Analytics events of a paid impression, in order; the interstitial logs them only for a first unit.
    std::array<std::string_view, 3> paidEvents;
    // Three neighbours of one type, so the compiler won't notice if a row swaps them. The list and
    // error texts end in "=", ready for a value to follow.
    std::string_view listLog, errorLog, refreshLog;
};

// The size is written out, so a row too many fails to compile, but a row too few leaves a
// value-initialised one at the end; change the number together with the rows. Lookups go by kind,
// so the order of rows is free. Within the built-in text "#" parts placement entries and ";" parts
// the ids of one entry: NativeCl lists two placements with an id each, FullRwInter one placement
// with two ids. The two enumerations name some kinds differently, so AdmobKind::RwInter leads to
// the row of AdKind::FullRwInter.
inline constexpr std::array<AdmobKindRow, 14> kAdmobKindRows = {{
    {AdKind::OpenAd,
     AdmobKind::OpenAd,
     AdmobFamily::OpenAd,
     &ObjectAdsCf::adCfPlacementOpen,
     "openad_default,-1,ca-app-pub-7160212873120048/1000000007",
     "openad",
     7,
     {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_oad"},
     "korvelsdk: ads full admobmy init adCfPlacementOpen=",
     "korvelsdk: ads full openad admobmy initopenad ex=",
     "korvelsdk: ads admob rcv new open"},
    {AdKind::Banner,
     AdmobKind::Banner,
     AdmobFamily::Banner,
     &ObjectAdsCf::adCfPlacementBanner,
     "bn_default,-1,ca-app-pub-7160212873120048/1000000000",
     "banner",
     0,
     {"show_ads_bn", "show_ads_bn_nm_0", ""},
     "korvelsdk: ads bn admobmy adCfPlacementBanner=",
     "korvelsdk: ads bn admobmy initBanner ex=",
     "korvelsdk: ads admob rcv new bn"},
    {AdKind::BnNt,
     AdmobKind::BnNt,
     AdmobFamily::BnNt,
     &ObjectAdsCf::adCfPlacementBnNt,
     "bn_default,-1,",
     "native_banner",
     10,
     {"show_ads_nt", "show_ads_nt_bn", ""},
     "korvelsdk: ads bnnt admobmy adCfPlacementBnNt=",
     "korvelsdk: ads bnnt admobmy initBnNt ex=",
     "korvelsdk: ads admob rcv new bnnt"},
    {AdKind::NativeCl,
     AdmobKind::NativeCl,
     AdmobFamily::NativeCl,
     &ObjectAdsCf::adCfPlacementNattiveCl,
     "cl_default,-1,ca-app-pub-7160212873120048/1000000006#cl_win_lose2,-1,ca-app-pub-7160212873120048/1000000016",
     "native_collapse",
     6,
     {"show_ads_nt", "show_ads_nt_cl", ""},
     "korvelsdk: ads ntcl admobmy init stepFloorECPMNativeCl=",
     "korvelsdk: ads ntcl admobmy initNativeCl ex=",
     "korvelsdk: ads admob rcv new ntcl"},
    {AdKind::Collapse,
     AdmobKind::Collapse,
     AdmobFamily::Collapse,
     &ObjectAdsCf::adCfPlacementCollapse,
     "cl_default,-1,",
     "banner_collapse",
     1,
     {"show_ads_bn", "show_ads_bn_cl_0", ""},
     "korvelsdk: ads bncl admobmy adCfPlacementCollapse=",
     "korvelsdk: ads bncl admobmy initBanner collapse ex=",
     "korvelsdk: ads admob rcv new open cl"},
    {AdKind::Rect,
     AdmobKind::Rect,
     AdmobFamily::Rect,
     &ObjectAdsCf::adCfPlacementRect,
     "rect_splash,-1,",
     "banner_rect",
     2,
     {"show_ads_bn", "show_ads_bn_rect_0", ""},
     "korvelsdk: ads rect admobmy adCfPlacementRect=",
     "korvelsdk: ads rect admobmy initBanner Rect ex=",
     "korvelsdk: ads admob rcv new rect"},
    {AdKind::RectNt,
     AdmobKind::RectNt,
     AdmobFamily::RectNt,
     &ObjectAdsCf::adCfPlacementRectNt,
     "rectnt_default,-1,ca-app-pub-7160212873120048/1000000013",
     "native_custome",
     12,
     {"show_ads_nt", "show_ads_nt_bn", ""},
     "korvelsdk: ads rect nt admobmy initRectNt adCfPlacementRectNt=",
     "korvelsdk: ads rect nt admobmy initRectNt ex=",
     "korvelsdk: ads admob rcv new rect native"},
    {AdKind::Native,
     std::nullopt,
     AdmobFamily::NativeSlot,
     &ObjectAdsCf::adCfPlacementNative,
     "nt_default,-1,ca-app-pub-7160212873120048/1000000020",
     "",
     0,
     {"", "", ""},
     "korvelsdk: ads native admobmy init stepFloorECPMNative=",
     "korvelsdk: ads native admobmy initBanner ex=",
     ""},
    {AdKind::NtFull,
     AdmobKind::NtFull,
     AdmobFamily::NtFull,
     &ObjectAdsCf::adCfPlacementNtFull,
     "full_default,-1,ca-app-pub-7160212873120048/1000000003",
     "native_full",
     9,
     {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"},
     "korvelsdk: ads full nt admobmy init adCfPlacementNtFull=",
     "korvelsdk: ads full nt admobmy initNativeFull ex=",
     "korvelsdk: ads admob rcv new ntfull"},
    {AdKind::NtIcFull,
     AdmobKind::NtIcFull,
     AdmobFamily::NtFull,
     &ObjectAdsCf::adCfPlacementNtIcFull,
     "full_default,-1,ca-app-pub-7160212873120048/1000000030",
     "native_full",
     9,
     {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"},
     "korvelsdk: ads full nt admobmy init adCfPlacementNtIcFull=",
     "korvelsdk: ads full nt admobmy initNativeFull ex=",
     "korvelsdk: ads admob rcv new nticfull"},
    {AdKind::Full,
     AdmobKind::Full,
     AdmobFamily::Full,
     &ObjectAdsCf::adCfPlacementFull,
     "full_default,-1,ca-app-pub-7160212873120048/1000000004#full_splash,-1,ca-app-pub-7160212873120048/1000000004",
     "interstitial",
     4,
     {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0"},
     "korvelsdk: ads full admobmy init adCfPlacementFull=",
     "korvelsdk: ads full admobmy initFull ex=",
     "korvelsdk: ads admob rcv new full"},
    {AdKind::FullRwInter,
     AdmobKind::RwInter,
     AdmobFamily::Full,
     &ObjectAdsCf::adCfPlacementFullRwInter,
     "full_default,-1,ca-app-pub-7160212873120048/1000000011;ca-app-pub-7160212873120048/1000000111",
     "rewarded_interstitial",
     11,
     {"show_ads_total_imp", "show_ads_full_rwin_imp_0", ""},
     "korvelsdk: ads full admobmy init adCfPlacementFullRwInter=",
     "korvelsdk: ads full admobmy initFullRwInter ex=",
     "korvelsdk: ads admob rcv new full Rw Inter"},
    // The rewarded unit shown as an interstitial reports as "rewarded", under the rewarded paid code.
    {AdKind::FullRwRw,
     AdmobKind::RwRw,
     AdmobFamily::Full,
     &ObjectAdsCf::adCfPlacementFullRwRw,
     "full_default,-1,ca-app-pub-7160212873120048/1000000012;ca-app-pub-7160212873120048/1000000112",
     "rewarded",
     5,
     {"show_ads_total_imp", "show_ads_full_rwrw_imp_0", ""},
     "korvelsdk: ads full admobmy init adCfPlacementFullRwRw=",
     "korvelsdk: ads full admobmy initFullRwRw ex=",
     "korvelsdk: ads admob rcv new full Rw Rw"},
    {AdKind::Gift,
     AdmobKind::Gift,
     AdmobFamily::Rewarded,
     &ObjectAdsCf::adCfPlacementGift,
     "gift_default,-1,ca-app-pub-7160212873120048/1000000005",
     "rewarded",
     5,
     {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0"},
     "korvelsdk: ads gift admobmy init adCfPlacementGift=",
     "korvelsdk: ads gift admobmy initGift ex=",
     "korvelsdk: ads admob rcv new gift"},
}};

/// The row of a mediation kind.
[[nodiscard]] const AdmobKindRow& admobKindRow(AdKind kind);
/// The row of a plugin kind.
[[nodiscard]] const AdmobKindRow& admobKindRow(AdmobKind kind);

// These four families cover seven kinds: OpenAd, NtFull, NtIcFull, Full, FullRwInter, FullRwRw and
// Gift. admobFullScreenRow relies on this test, so a new full-screen family has to be added here
// or its kinds will throw there. RectNt, for example, answers false, and asking for its
// full-screen row throws.
[[nodiscard]] constexpr bool isFullScreen(AdmobFamily family) {
    return family == AdmobFamily::OpenAd || family == AdmobFamily::NtFull || family == AdmobFamily::Full ||
           family == AdmobFamily::Rewarded;
}

/// How a full-screen kind runs on the shared full-screen channel; throws for the other kinds.
[[nodiscard]] const FullScreenRow& admobFullScreenRow(AdKind kind);

} // namespace korvel
