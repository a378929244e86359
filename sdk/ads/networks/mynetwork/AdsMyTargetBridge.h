#pragma once
// The myTarget and Yandex adapters' only ways to their plugins and back: one bridge class each, made from the
// shared bridge and the row of its plugin.

#include "sdk/ads/networks/mynetwork/MyNetworkPlugin.h"
#include "sdk/ads/networks/plugin/NetworkBridge.h"

namespace korvel {

/// The names the two plugins go by on the Java side.
struct AdsMyTargetAndroid {
    static constexpr std::string_view AdsMyTargetName = "korvel.plugin.myads.mytarget.AdsMyTarget";
    static constexpr std::string_view IFAdsMyTargetName = "korvel.plugin.myads.mytarget.IFAdsMyTarget";
};
struct AdsMyYandexAndroid {
    static constexpr std::string_view AdsMyYandexName = "korvel.plugin.myads.myyandex.AdsMyYandex";
    static constexpr std::string_view IFAdsMyYandexName = "korvel.plugin.myads.myyandex.IFAdsMyYandex";
};

inline constexpr MyPluginRow kMyTargetPlugin{
    "AdsMyTargetBridge", {AdsMyTargetAndroid::AdsMyTargetName, AdsMyTargetAndroid::IFAdsMyTargetName}, false};
// Yandex raises its banner click at once on the plugin's thread too.
inline constexpr MyPluginRow kMyYandexPlugin{
    "AdsMyYandexBridge", {AdsMyYandexAndroid::AdsMyYandexName, AdsMyYandexAndroid::IFAdsMyYandexName}, true};

template <const MyPluginRow& Row>
class MyNetworkBridge final : public NetworkBridge<MyNetworkBridge<Row>, MyPluginProxy<Row>, kMyKinds>,
                              public MyPluginEvents<MyNetworkBridge<Row>> {
public:
    using Base = NetworkBridge<MyNetworkBridge<Row>, MyPluginProxy<Row>, kMyKinds>;
    using Base::channel;

    MyNetworkBridge() : Base(std::string(Row.objectName)) {}

    static MyPluginCommands commands() { return MyPluginCommands(channel()); }

protected:
    void onCreate() override {
        Base::onCreate();
        if (this->isRegistered()) addMessageEntries(*this, Row, channel());
    }
};

using AdsMyTargetBridge = MyNetworkBridge<kMyTargetPlugin>;
using AdsMyYandexBridge = MyNetworkBridge<kMyYandexPlugin>;
/// The command targets of the two bridges.
using AdsMyTargetIF = NetworkProxy;
using AdsMyYandexIF = NetworkProxy;

} // namespace korvel
