#pragma once
// The myTarget adapter's only way to the myTarget plugin and back.

#include "platform/core/Handle.h"
#include "sdk/ads/networks/mynetwork/MyNetworkPlugin.h"

namespace korvel {

/// The command target of the myTarget bridge.
using AdsMyTargetIF = NetworkProxy;

class AdsMyTargetAndroid final {
public:
    static constexpr std::string_view AdsMyTargetName = "korvel.plugin.myads.mytarget.AdsMyTarget";
    static constexpr std::string_view IFAdsMyTargetName = "korvel.plugin.myads.mytarget.IFAdsMyTarget";
};

class AdsMyTargetBridge final : public MyPluginBridge, public MyPluginEvents<AdsMyTargetBridge> {
public:
    static constexpr MyPluginRow kRow{
        "AdsMyTargetBridge", {AdsMyTargetAndroid::AdsMyTargetName, AdsMyTargetAndroid::IFAdsMyTargetName}, false};
    static inline Handle<AdsMyTargetBridge> Instance;

    AdsMyTargetBridge() : MyPluginBridge(kRow, channel()) {}

    static NetworkChannel& channel() {
        static NetworkChannel instance(kMyKinds);
        return instance;
    }
    static MyPluginCommands commands() { return MyPluginCommands(channel()); }

protected:
    void becomeInstance() override { Instance = this; }
};

} // namespace korvel
