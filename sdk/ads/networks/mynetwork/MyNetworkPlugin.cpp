/*
 * Defines which event each plugin callback stands for, along two ways in. Listener callbacks are
 * described by route tables, and text messages to the bridge component by message entries. Both
 * name a kind and an outcome, and a message takes its direct or queued delivery from the matching
 * route, so the two ways behave alike. The plugin's row decides how banner clicks are delivered.
 */
#include "sdk/ads/networks/mynetwork/MyNetworkPlugin.h"

namespace korvel {

namespace {

constexpr std::size_t kBanner = static_cast<std::size_t>(MyKind::Banner);
constexpr std::size_t kFull = static_cast<std::size_t>(MyKind::Full);
constexpr std::size_t kGift = static_cast<std::size_t>(MyKind::Gift);

// The method name already tells the kind, so no route needs a code. The parameter affects
// onBannerClick alone: interstitial and rewarded clicks are direct in both tables, and the
// remaining reports are not. The array size must follow the list, since too small a list would
// leave default routes at the end.
constexpr std::array<ReportRoute, 24> routes(bool bannerClickDirect) {
    return {{
        {"onBannerLoaded", kNoCode, kBanner, PluginOutcome::Loaded, "", false},
        {"onBannerLoadFail", kNoCode, kBanner, PluginOutcome::LoadFail, "e", false},
        {"onBannerClose", kNoCode, kBanner, PluginOutcome::Dismissed, "", false},
        {"onBannerOpen", kNoCode, kBanner, PluginOutcome::Showed, "", false},
        {"onBannerClick", kNoCode, kBanner, PluginOutcome::Click, "", bannerClickDirect},
        {"onBannerImpression", kNoCode, kBanner, PluginOutcome::Impression, "", false},
        {"onBannerPaidEvent", kNoCode, kBanner, PluginOutcome::Paid, "tcm", false},
        {"onFullLoaded", kNoCode, kFull, PluginOutcome::Loaded, "", false},
        {"onFullLoadFail", kNoCode, kFull, PluginOutcome::LoadFail, "e", false},
        {"onFullFailedToShow", kNoCode, kFull, PluginOutcome::FailedToShow, "e", false},
        {"onFullShowed", kNoCode, kFull, PluginOutcome::Showed, "", false},
        {"onFullClick", kNoCode, kFull, PluginOutcome::Click, "", true},
        {"onFullDismissed", kNoCode, kFull, PluginOutcome::Dismissed, "", false},
        {"onFullImpresstion", kNoCode, kFull, PluginOutcome::Impression, "", false},
        {"onFullPaidEvent", kNoCode, kFull, PluginOutcome::Paid, "tcm", false},
        {"onGiftLoaded", kNoCode, kGift, PluginOutcome::Loaded, "", false},
        {"onGiftLoadFail", kNoCode, kGift, PluginOutcome::LoadFail, "e", false},
        {"onGiftFailedToShow", kNoCode, kGift, PluginOutcome::FailedToShow, "e", false},
        {"onGiftShowed", kNoCode, kGift, PluginOutcome::Showed, "", false},
        {"onGiftClick", kNoCode, kGift, PluginOutcome::Click, "", true},
        {"onGiftDismissed", kNoCode, kGift, PluginOutcome::Dismissed, "", false},
        {"onGiftImpresstion", kNoCode, kGift, PluginOutcome::Impression, "", false},
        {"onGiftReward", kNoCode, kGift, PluginOutcome::Reward, "", false},
        {"onGiftPaidEvent", kNoCode, kGift, PluginOutcome::Paid, "tcm", false},
    }};
}

// Both variants are built at compile time and live as long as the program, which lets
// myPluginRoutes return views of them.
constexpr auto kQueuedBannerClick = routes(false);
constexpr auto kDirectBannerClick = routes(true);

/// A message entry point: its name, the report it stands for, and whether it carries an error text.
struct MessageEntry {
    std::string_view name;
    std::size_t kind;
    PluginOutcome outcome;
    // Set for load and show failures, where the message text becomes the report's error.
    bool err;
};

// The interstitial's load failure keeps the "on" of its callback's name; clicks of full-screen ads have no entry.
constexpr std::array<MessageEntry, 19> kMessages = {{
    {"iOSCBBannerLoaded", kBanner, PluginOutcome::Loaded, false},
    {"iOSCBBannerLoadFail", kBanner, PluginOutcome::LoadFail, true},
    {"iOSCBBannerClose", kBanner, PluginOutcome::Dismissed, false},
    {"iOSCBBannerOpen", kBanner, PluginOutcome::Showed, false},
    {"iOSCBBannerClick", kBanner, PluginOutcome::Click, false},
    {"iOSCBBannerImpression", kBanner, PluginOutcome::Impression, false},
    {"iOSCBFullLoaded", kFull, PluginOutcome::Loaded, false},
    {"iOSCBonFullLoadFail", kFull, PluginOutcome::LoadFail, true},
    {"iOSCBFullFailedToShow", kFull, PluginOutcome::FailedToShow, true},
    {"iOSCBFullShowed", kFull, PluginOutcome::Showed, false},
    {"iOSCBFullDismissed", kFull, PluginOutcome::Dismissed, false},
    {"iOSCBFullImpresstion", kFull, PluginOutcome::Impression, false},
    {"iOSCBGiftLoaded", kGift, PluginOutcome::Loaded, false},
    {"iOSCBGiftLoadFail", kGift, PluginOutcome::LoadFail, true},
    {"iOSCBGiftFailedToShow", kGift, PluginOutcome::FailedToShow, true},
    {"iOSCBGiftShowed", kGift, PluginOutcome::Showed, false},
    {"iOSCBGiftDismissed", kGift, PluginOutcome::Dismissed, false},
    {"iOSCBGiftImpresstion", kGift, PluginOutcome::Impression, false},
    {"iOSCBGiftReward", kGift, PluginOutcome::Reward, false},
}};

// The paid entries take the plugin's text and do nothing with it.
constexpr std::array<std::string_view, 3> kIgnoredMessages = {"iOSCBBannerPaid", "iOSCBFullPaid", "iOSCBGiftPaid"};

} // namespace

// The span refers to a static table, so a caller may keep it without copying.
std::span<const ReportRoute> myPluginRoutes(bool bannerClickDirect) {
    return bannerClickDirect ? std::span<const ReportRoute>(kDirectBannerClick)
                             : std::span<const ReportRoute>(kQueuedBannerClick);
}

// Registers one handler per message on the bridge. The handlers keep a reference to the channel,
// which must therefore outlive them; the entry and the flag are copied because they end with each
// loop pass.
void addMessageEntries(Component& bridge, const MyPluginRow& row, const NetworkChannel& channel) {
    const auto routes = myPluginRoutes(row.bannerClickDirect);
    for (const auto& entry : kMessages) {
        bool direct = false;
        // Each kind and outcome pair stands once in the routes, so at most one matches, and
        // without a match the report is not direct. For example, iOSCBBannerClick finds
        // onBannerClick and becomes direct only if the row's flag is true.
        for (const auto& route : routes)
            if (route.kind == entry.kind && route.outcome == entry.outcome) direct = route.direct;
        bridge.onMessage(std::string(entry.name), [&channel, entry, direct](const std::string& text) {
            PluginReport report;
            // Text that comes with an entry not marked for errors is dropped.
            if (entry.err) report.err = text;
            channel.report(NetworkProxy::index(entry.kind, entry.outcome), direct, report);
        });
    }
    // These names get an empty handler, so their messages have a receiver but raise no event.
    for (const auto name : kIgnoredMessages) bridge.onMessage(std::string(name), [](const std::string&) {});
}

} // namespace korvel
