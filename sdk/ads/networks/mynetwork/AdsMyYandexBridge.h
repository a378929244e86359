/*
 * Ties the shared plugin bridge to the Yandex class names and to a channel of its own. The
 * constructor and commands() both use channel(), so commands and reports meet in one object.
 */
#pragma once
// The Yandex adapter's only way to the Yandex plugin and back.

#include "platform/core/Handle.h"
#include "sdk/ads/networks/mynetwork/MyNetworkPlugin.h"

namespace korvel {

/// The command target of the Yandex bridge.
using AdsMyYandexIF = NetworkProxy;

class AdsMyYandexAndroid final {
public:
    static constexpr std::string_view AdsMyYandexName = "korvel.plugin.myads.myyandex.AdsMyYandex";
    static constexpr std::string_view IFAdsMyYandexName = "korvel.plugin.myads.myyandex.IFAdsMyYandex";
};

class AdsMyYandexBridge final : public MyPluginBridge, public MyPluginEvents<AdsMyYandexBridge> {
public:
    // The closing true makes banner clicks direct.
    static constexpr MyPluginRow kRow{
        "AdsMyYandexBridge", {AdsMyYandexAndroid::AdsMyYandexName, AdsMyYandexAndroid::IFAdsMyYandexName}, true};
    static inline Handle<AdsMyYandexBridge> Instance;

    AdsMyYandexBridge() : MyPluginBridge(kRow, channel()) {}

    // The local static is built on first use, so callers need not care about start-up order.
    static NetworkChannel& channel() {
        static NetworkChannel instance(kMyKinds);
        return instance;
    }
    static MyPluginCommands commands() { return MyPluginCommands(channel()); }

protected:
    void becomeInstance() override { Instance = this; }
};

} // namespace korvel
