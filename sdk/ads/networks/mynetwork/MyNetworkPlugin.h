#pragma once
// What the myTarget and Yandex plugins share: one current ad per kind, no placement or ad-type code on either side,
// a listener method per kind and outcome, and the same twelve commands. The row says how the two differ.

#include "platform/scene/Component.h"
#include "sdk/ads/networks/plugin/NetworkChannel.h"

#include <array>
#include <optional>
#include <string>

namespace korvel {

enum class MyKind : std::size_t { Banner, Full, Gift };
inline constexpr std::size_t kMyKinds = 3;

/// One of the two plugins.
struct MyPluginRow {
    std::string_view objectName;
    PluginIdentity identity;
    /// The banner's click is raised at once on the plugin's thread, not through the queue.
    bool bannerClickDirect;
};

/// The listener's routes of one plugin; the two differ only in the banner click.
[[nodiscard]] std::span<const ReportRoute> myPluginRoutes(bool bannerClickDirect);

/// The system's end of one of the two plugins.
template <const MyPluginRow& Row>
class MyPluginProxy final : public NetworkProxy {
public:
    explicit MyPluginProxy(const Channel& channel)
        : NetworkProxy(Row.identity, myPluginRoutes(Row.bannerClickDirect), channel) {}
};

/// The twelve commands, to whichever plugin the channel reaches; the show answers are the plugin's, none without one.
class MyPluginCommands {
public:
    explicit MyPluginCommands(const NetworkChannel& channel) : m_channel(channel) {}

    void Initialize() const { m_channel.send("Initialize"); }
    void addTestDevice(const std::string& deviceId) const { m_channel.send("addTestDevice", deviceId); }
    void setTestMode(bool isTestMode) const { m_channel.send("setTestMode", isTestMode); }
    void setBannerPos(int pos, int width, float dxCenter) const {
        m_channel.send("setBannerPos", pos, width, dxCenter);
    }
    /// Loads that banner unit and shows it; whether it reached a plugin.
    bool showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad, float dxCenter) const {
        return m_channel.send("showBanner", adsId, pos, width, orien, iPad, dxCenter);
    }
    void hideBanner() const { m_channel.send("hideBanner"); }
    void clearCurrFull() const { m_channel.send("clearCurrFull"); }
    bool loadFull(const std::string& adsId) const { return m_channel.send("loadFull", adsId); }
    std::optional<bool> showFull() const { return m_channel.ask("showFull"); }
    void clearCurrGift() const { m_channel.send("clearCurrGift"); }
    bool loadGift(const std::string& adsId) const { return m_channel.send("loadGift", adsId); }
    std::optional<bool> showGift() const { return m_channel.ask("showGift"); }

private:
    const NetworkChannel& m_channel;
};

/// Besides the proxy, a native plugin may report by message to the bridge's scene object, through the entry points
/// named "iOSCB" and the callback's name; these make the bridge answer them.
void addMessageEntries(Component& bridge, const MyPluginRow& row, const NetworkChannel& channel);

} // namespace korvel

namespace korvel {

/// The 24 events of one of the two bridges by name.
template <class Bridge>
struct MyPluginEvents {
    static BridgeEvent& event(MyKind kind, PluginOutcome outcome) {
        return Bridge::channel().event(static_cast<std::size_t>(kind), outcome);
    }

    static inline BridgeEvent& onBNLoaded = event(MyKind::Banner, PluginOutcome::Loaded);
    static inline BridgeEvent& onBNLoadFail = event(MyKind::Banner, PluginOutcome::LoadFail);
    static inline BridgeEvent& onBNClose = event(MyKind::Banner, PluginOutcome::Dismissed);
    static inline BridgeEvent& onBNOpen = event(MyKind::Banner, PluginOutcome::Showed);
    static inline BridgeEvent& onBNClick = event(MyKind::Banner, PluginOutcome::Click);
    static inline BridgeEvent& onBNImpression = event(MyKind::Banner, PluginOutcome::Impression);
    static inline BridgeEvent& onBNPaid = event(MyKind::Banner, PluginOutcome::Paid);
    static inline BridgeEvent& onInterstitialLoaded = event(MyKind::Full, PluginOutcome::Loaded);
    static inline BridgeEvent& onInterstitialLoadFail = event(MyKind::Full, PluginOutcome::LoadFail);
    static inline BridgeEvent& onInterstitialFailedToShow = event(MyKind::Full, PluginOutcome::FailedToShow);
    static inline BridgeEvent& onInterstitialClick = event(MyKind::Full, PluginOutcome::Click);
    static inline BridgeEvent& onInterstitialShowed = event(MyKind::Full, PluginOutcome::Showed);
    static inline BridgeEvent& onInterstitialDismissed = event(MyKind::Full, PluginOutcome::Dismissed);
    static inline BridgeEvent& onInterstitialImpresstion = event(MyKind::Full, PluginOutcome::Impression);
    static inline BridgeEvent& onInterstitialPaid = event(MyKind::Full, PluginOutcome::Paid);
    static inline BridgeEvent& onRewardLoaded = event(MyKind::Gift, PluginOutcome::Loaded);
    static inline BridgeEvent& onRewardLoadFail = event(MyKind::Gift, PluginOutcome::LoadFail);
    static inline BridgeEvent& onRewardFailedToShow = event(MyKind::Gift, PluginOutcome::FailedToShow);
    static inline BridgeEvent& onRewardShowed = event(MyKind::Gift, PluginOutcome::Showed);
    static inline BridgeEvent& onRewardClick = event(MyKind::Gift, PluginOutcome::Click);
    static inline BridgeEvent& onRewardDismissed = event(MyKind::Gift, PluginOutcome::Dismissed);
    static inline BridgeEvent& onRewardImpresstion = event(MyKind::Gift, PluginOutcome::Impression);
    static inline BridgeEvent& onRewardReward = event(MyKind::Gift, PluginOutcome::Reward);
    static inline BridgeEvent& onRewardPaid = event(MyKind::Gift, PluginOutcome::Paid);
};

} // namespace korvel
