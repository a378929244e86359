// The Facebook, MAX, myTarget and Yandex adapters over their bridges: what their commands send, how their plugins'
// reports are routed, and what each does differently.

#include "tests/sdk/ads/networks/NetworksFixture.h"

#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"
#include "platform/standins/StandinClass.h"
#include "sdk/ads/admob/LegacyAdmobProxy.h"
#include "sdk/ads/networks/dormant/MyAdsFb.h"
#include "sdk/ads/networks/dormant/MyAdsOpenBridge.h"
#include "sdk/ads/networks/facebook/AdsFbMyBridge.h"
#include "sdk/ads/networks/max/AdsMaxMyBridge.h"
#include "sdk/ads/networks/mynetwork/AdsMyTargetBridge.h"
#include "sdk/ads/networks/refusing/AdsMax.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

using S = AD_State;

class PluginNetworks : public NetworksFixture {
protected:
    /// The plugin calls of one method, each as its argument texts.
    [[nodiscard]] std::vector<std::vector<std::string>> pluginCalls(std::string_view method) const {
        std::vector<std::vector<std::string>> found;
        // The plugins all write to one log, so the result keeps the order of the calls across
        // networks: after Facebook and then MAX are called, index 0 is Facebook's.
        for (const auto& call : calls.calls(method)) found.push_back(call.arguments);
        return found;
    }
};

// A click text needs at least five fields, or nothing is sent. In "40,x,70,2,50" the x is no
// number, so Facebook puts in 105 and MAX 50, and the missing sixth field becomes true. With
// "1,2,3,4,5,0" the sixth field is there and 0 becomes false.
TEST_F(PluginNetworks, ClickAndAreaSettingsReachThePluginsParsedWithEachNetworksFallbacks) {
    build();
    const struct {
        const char* text;
        std::vector<std::string> facebook, max; // empty: nothing sent
    } clicks[] = {
        {"40,x,70,2,50", {"40", "105", "70", "2", "50", "true"}, {"40", "50", "70", "2", "50", "true"}},
        {"1,2,3,4,5,0", {"1", "2", "3", "4", "5", "false"}, {"1", "2", "3", "4", "5", "false"}},
        {"1,2,3", {}, {}},
        {"", {}, {}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.text);
        calls.clear();
        fb->setCfNtFull(c.text);
        max->setCfNtFull(c.text);
        const auto sent = pluginCalls("setCfNtFull");
        // Both adapters send or neither does, so the count is two or none.
        ASSERT_EQ(sent.size(), c.facebook.empty() ? 0u : 2u);
        if (c.facebook.empty()) continue;
        EXPECT_EQ(sent[0], c.facebook);
        EXPECT_EQ(sent[1], c.max);
    }
    const struct {
        const char* text;
        std::vector<std::string> sent;
    } areas[] = {{"8;8;7", {"8", "8", "7"}}, {"a;b;zone;extra", {"4", "5", "zone"}}, {"8;8", {}}};
    for (const auto& c : areas) {
        SCOPED_TRACE(c.text);
        calls.clear();
        fb->setCfNtFullFbExcluse(c.text);
        const auto sent = pluginCalls("setCfAreaExcluseFlicAsFull");
        ASSERT_EQ(sent.size(), c.sent.empty() ? 0u : 1u);
        if (!c.sent.empty()) {
            EXPECT_EQ(sent[0], c.sent);
        }
    }
    // The AdMob adapter lays the same area on its own plugin and on Facebook's.
    calls.clear();
    AdsAdmobMy::setCfNtFullFbExcluse(std::string("3;4;5"));
    EXPECT_EQ(pluginCalls("setCfAreaExcluseFlicAsFull").size(), 2u);
}

TEST_F(PluginNetworks, ListenerReportsReachOnlyTheirKindsEvents) {
    build();
    // Fetches the Java object the channel listens with, so the test can call it just as the plugin
    // would.
    const auto listener = [](NetworkChannel& channel) { return channel.target()->javaObject(); };
    int nativeLoaded = 0, iconLoaded = 0, openShowed = 0;
    std::string showedId, showedNet;
    // Makes a handler that holds a reference to the counter, so the counter has to outlive the
    // subscription.
    const auto count = [](int& n) { return [&n](const PluginReport&) { ++n; }; };
    const auto a = AdsFbMyBridge::onNativeFullLoaded.subscribe(count(nativeLoaded));
    const auto b = AdsFbMyBridge::onNativeIcFullLoaded.subscribe(count(iconLoaded));
    const auto c = AdsMaxMyBridge::onOpenAdShowed.subscribe([&](const PluginReport& report) {
        ++openShowed;
        showedId = report.adsId;
        showedNet = report.adnet;
    });
    auto fbListener = listener(AdsFbMyBridge::channel());
    // The same report is sent with four kind codes. One of them may raise the native event and one
    // the icon event; the other two must raise neither.
    for (const int code : {3, 30, 5, 7})
        fbListener.call("onLoaded", code, std::string("full_default"), std::string("x"));
    auto maxListener = listener(AdsMaxMyBridge::channel());
    // MAX names the network third and the id fourth in this one report.
    maxListener.call("onShowed", 7, std::string("openad_default"), std::string("Pangle"), std::string("id-7"));
    // Differs from the call before in its code and id. If code 5 raised the app-open event too,
    // the count would be 2 and the id kept would be "id-5".
    maxListener.call("onShowed", 5, std::string("openad_default"), std::string("Pangle"), std::string("id-5"));
    EXPECT_EQ(nativeLoaded + iconLoaded + openShowed, 0) << "raised at the queue's next pass";
    frame();
    EXPECT_EQ(nativeLoaded, 1);
    EXPECT_EQ(iconLoaded, 1);
    EXPECT_EQ(openShowed, 1);
    EXPECT_EQ(showedId, "id-7");
    EXPECT_EQ(showedNet, "Pangle");
    // The events are static while the handlers refer to locals of this test, so they are taken off
    // before it returns.
    AdsFbMyBridge::onNativeFullLoaded.unsubscribe(a);
    AdsFbMyBridge::onNativeIcFullLoaded.unsubscribe(b);
    AdsMaxMyBridge::onOpenAdShowed.unsubscribe(c);
}

// The two adapters share their code but not this path. Before a frame runs, the Yandex handler has
// already been called and the myTarget one has not. A handler on the Yandex click therefore runs
// inside the plugin's call and cannot assume the main thread.
TEST_F(PluginNetworks, OnlyYandexRaisesItsBannerClickOnThePluginsThread) {
    build();
    int target = 0, yandexClicks = 0;
    const auto a = AdsMyTargetBridge::onBNClick.subscribe([&](const PluginReport&) { ++target; });
    const auto b = AdsMyYandexBridge::onBNClick.subscribe([&](const PluginReport&) { ++yandexClicks; });
    AdsMyTargetBridge::channel().target()->javaObject().call("onBannerClick");
    AdsMyYandexBridge::channel().target()->javaObject().call("onBannerClick");
    EXPECT_EQ(target, 0);
    EXPECT_EQ(yandexClicks, 1);
    frame();
    EXPECT_EQ(target, 1);
    AdsMyTargetBridge::onBNClick.unsubscribe(a);
    AdsMyYandexBridge::onBNClick.unsubscribe(b);
}

TEST_F(PluginNetworks, ANativePluginMayReportByMessageToTheBridgesObject) {
    build();
    std::vector<std::string> failures;
    // Collects the error text and not just a count, to show that the message's argument travels
    // through to the report.
    const auto id = AdsMyTargetBridge::onInterstitialLoadFail.subscribe(
        [&](const PluginReport& report) { failures.push_back(report.err); });
    // Looked up by name because that is how a plugin addresses its messages, so the object's name
    // is part of the contract.
    const auto bridge = Object::find("AdsMyTargetBridge");
    ASSERT_TRUE(bridge);
    EXPECT_TRUE(bridge->sendMessage("iOSCBonFullLoadFail", "No fill"));
    // Returns true although no event follows: the failure list below still holds a single entry.
    EXPECT_TRUE(bridge->sendMessage("iOSCBFullPaid", "0.1")) << "taken and ignored";
    frame();
    EXPECT_EQ(failures, std::vector<std::string>{"No fill"});
    AdsMyTargetBridge::onInterstitialLoadFail.unsubscribe(id);
}

TEST_F(PluginNetworks, FacebookRefusesASecondShowWhileTheFirstIsOnScreenAndKeepsItsCallback) {
    build();
    Recorder load, first, second;
    fb->loadNativeFull("full_default", load.cb());
    runFor(0.5);
    ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
    ASSERT_TRUE(fb->showNativeFull("full_default", 0, 0, false, false, 5, false, first.cb()));
    // Asked for before a frame has run since the first show was accepted. If the refusal replaced
    // the stored callback, the AD_SHOW and AD_CLOSE checked below would go to the second caller.
    EXPECT_FALSE(fb->showNativeFull("full_default", 0, 0, false, false, 5, false, second.cb()));
    runFor(4.0);
    EXPECT_EQ(first.states, (std::vector<S>{S::AD_SHOW, S::AD_CLOSE}));
    EXPECT_TRUE(second.states.empty());
}

// The value is eCPM / 1000 times the percentage. With no current value the country's is used:
// 45.24 / 1000 * 0.05 = 0.002262. The current value is held in thousandths, so 1200 means 1.2, and
// 1.2 / 1000 * 0.5 = 0.0006. The percentage stops at 200, so 300 gives 45.24 / 1000 * 2 = 0.09048.
// If both sources are 0, no revenue is reported.
TEST_F(PluginNetworks, FacebookEstimatesEachImpressionFromTheCurrentOrTheCountrysEcpm) {
    build();
    std::vector<std::string> paid;
    // The revenue report is read from the log, so the sink keeps the lines that name it and passes
    // over the rest.
    Log::setSink([&](LogLevel, std::string_view line) {
        if (line.find("logEventAdsPaidFb") != std::string_view::npos) paid.emplace_back(line);
    });
    const struct {
        int current;
        float countryDefault;
        int percentage;
        double value; // 0: no revenue reported
    } cases[] = {{0, 45.24f, 5, 0.002262}, {1200, 45.24f, 50, 0.0006}, {0, 0.0f, 5, 0}, {0, 45.24f, 300, 0.09048}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        paid.clear();
        ads().setFbntFullECPMCurr(c.current);
        ads().setFbntFullECPMdefault(c.countryDefault);
        PlayerPrefsBase::Instance().setInt("fb_mem_per_post", c.percentage);
        // The count adds up over the rows, so each row compares it with its own starting value.
        const int before = events("show_ads_full_imp_1_nt");
        Recorder load, show;
        fb->loadNativeFull("full_default", load.cb());
        runFor(0.5);
        ASSERT_TRUE(fb->showNativeFull("full_default", 0, 0, false, false, 5, false, show.cb()));
        runFor(4.0);
        EXPECT_EQ(events("show_ads_full_imp_1_nt"), before + 1) << "the impression is counted either way";
        ASSERT_EQ(paid.size(), c.value > 0 ? 1u : 0u);
        if (paid.empty()) continue;
        const auto at = paid[0].rfind("adva=");
        // Without the marker the position would be npos and the substring below would start at a
        // meaningless place. The offset of 5 there is the length of "adva=", and stod stops at the
        // first character that cannot belong to the number.
        ASSERT_NE(at, std::string::npos);
        EXPECT_NEAR(std::stod(paid[0].substr(at + 5)), c.value, 1e-7) << "300 % counts as 200 %";
    }
    // The sink writes into a local list, so it is dropped once the rows are done.
    Log::setSink({});
}

// Either a positive timeDelay or isDelay alone is enough to queue the show; with neither, the
// command goes out inside the call. The amount is not waited out: the row that asks for 5 must
// have sent its command after half a second.
TEST_F(PluginNetworks, MaxQueuesAnAppOpenShowOnlyWhenADelayIsAsked) {
    build();
    const struct {
        float timeDelay;
        bool isDelay;
        bool sentAtOnce;
    } cases[] = {{0, false, true}, {5, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeDelay);
        Recorder load, show;
        max->loadOpenAd("openad_default", load.cb());
        runFor(0.5);
        ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
        // Emptied after the load, so that the counts below belong to this show.
        calls.clear();
        ASSERT_TRUE(max->showOpenAd("openad_default", c.timeDelay, false, c.isDelay, show.cb()));
        EXPECT_EQ(pluginCalls("showOpenAd").size(), c.sentAtOnce ? 1u : 0u);
        runFor(0.5);
        EXPECT_EQ(pluginCalls("showOpenAd").size(), 1u) << "a requested delay never holds it for long";
        runFor(4.0);
        EXPECT_EQ(show.states, (std::vector<S>{S::AD_SHOW, S::AD_CLOSE}));
    }
}

TEST_F(PluginNetworks, MyNetworksRebuildTheirListsWithoutLosingARequestInFlight) {
    build();
    for (auto* adapter : {myTarget, yandex}) {
        SCOPED_TRACE(adapter->getname());
        Recorder load;
        adapter->loadFull("full_default", load.cb());
        // Rebuilds the records while the plugin still owes an answer. The callback has to move
        // into the new record, or the caller would hear nothing.
        adapter->initFull();
        runFor(0.5);
        EXPECT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK}) << "the new record took the request over";
    }
    // A list too short to hold an id gives way to the built-in one, in the configuration too.
    ads().editConfig().mytargetStepFloorECPMGift = "0";
    // "0" is too short for an id, so the built-in text takes its place and is also written back,
    // which is why the configuration is read again below. Split at its semicolons it gives the
    // record three ids.
    myTarget->initGift();
    EXPECT_EQ(ads().currConfig().mytargetStepFloorECPMGift, std::optional<std::string>("1038221;1038222;1038223"));
    // Stops the test here if the record is missing, as the next line reads through the pointer.
    ASSERT_NE(myTarget->dicPLGift.find("gift_default"), nullptr);
    EXPECT_EQ(myTarget->dicPLGift.find("gift_default")->adECPM.list.size(), 3u);
}

TEST_F(PluginNetworks, YandexStopsCountingAnAdLoadedOnceItsShowIsAccepted) {
    build();
    for (auto* adapter : {myTarget, yandex}) {
        SCOPED_TRACE(adapter->getname());
        Recorder load, show;
        adapter->loadFull("full_default", load.cb());
        runFor(0.5);
        ASSERT_TRUE(adapter->showFull("full_default", 0, false, show.cb()));
        // Read straight after the show is accepted, before a frame runs. Yandex has dropped the ad
        // from its count by now, while myTarget still counts it as loaded, so code that asks for
        // the count during a show gets a different answer from each.
        EXPECT_EQ(adapter->getFullLoaded("full_default"), adapter == yandex ? 0 : 1);
        runFor(4.0);
    }
}

TEST_F(PluginNetworks, MyNetworkBannersWalkTheirIdsAndShowOneThatLoadedBefore) {
    build();
    myTargetPlugin.loads().push(StandinOutcome::Failure);
    Recorder load;
    myTarget->loadBanner("bn_default", load.cb());
    runFor(0.5);
    EXPECT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
    // A banner load also goes out as the plugin's showBanner command, so two calls mean two ids
    // were tried and not that two banners were shown.
    EXPECT_EQ(pluginCalls("showBanner").size(), 2u) << "the first id failed, the second loaded";
    myTarget->destroyBanner();
    Recorder show;
    EXPECT_TRUE(myTarget->showBanner("bn_default", 1, -1, 0, show.cb(), 0, false));
    // No frame runs before this check, so the answer came inside the call. The adapter remembers
    // through destroyBanner that the id has loaded, and does not load it again.
    EXPECT_EQ(show.states, std::vector<S>{S::AD_SHOW}) << "an id that loaded before shows without a load";
}

// A refusal means the plugin no longer has the ad although the record counted it as loaded. The
// record has to forget it; otherwise the adapter would go on offering an ad that cannot be shown.
TEST_F(PluginNetworks, AShowThePluginRefusesLeavesNothingLoadedSoTheNextLoadIsSent) {
    build();
    const struct {
        const char* name;
        std::function<void(AdCallBack)> load;
        std::function<bool(AdCallBack)> show;
        // Held by reference so that the refusal reaches the real plugin script. Two rows share
        // MAX's plugin, which works because each row pushes one outcome and uses it up in its own
        // show.
        NetworkPluginStandin& plugin;
    } rows[] = {
        {"facebook native", [this](AdCallBack cb) { fb->loadNativeFull("full_default", cb); },
         [this](AdCallBack cb) { return fb->showNativeFull("full_default", 0, 0, false, false, 5, false, cb); },
         fbPlugin},
        {"max app-open", [this](AdCallBack cb) { max->loadOpenAd("openad_default", cb); },
         [this](AdCallBack cb) { return max->showOpenAd("openad_default", 0, false, false, cb); }, maxPlugin},
        {"max native", [this](AdCallBack cb) { max->loadNativeFull("full_default", cb); },
         [this](AdCallBack cb) { return max->showNativeFull("full_default", 0, 0, false, false, 5, false, cb); },
         maxPlugin},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Recorder load;
        row.load(load.cb());
        runFor(1.0);
        ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
        row.plugin.shows().push(StandinOutcome::Refusal);
        Recorder refused;
        EXPECT_FALSE(row.show(refused.cb()));
        runFor(1.0);
        // The caller learns of the refusal from the false return alone, and its callback stays
        // silent even after a second has passed.
        EXPECT_TRUE(refused.states.empty());
        Recorder again;
        row.load(again.cb());
        runFor(1.0);
        EXPECT_EQ(again.states, std::vector<S>{S::AD_LOAD_OK}) << "the plugin holds no ad, so the record loads afresh";
    }
}

// MAX belongs in this list for its banner, interstitial and rewarded requests, which it refuses
// like the other two. It still counts as enabled because it does serve native-full and app-open
// ads.
TEST_F(PluginNetworks, TheRefusingAdaptersAnswerEveryRequestAtOnceAndStayDisabled) {
    build();
    for (AdsBase* adapter : {disabledMax, topon, static_cast<AdsBase*>(max)}) {
        SCOPED_TRACE(adapter->getname());
        Recorder banner, full, gift;
        adapter->loadBanner("bn_default", banner.cb());
        adapter->loadFull("full_default", full.cb());
        adapter->loadGift("gift_default", gift.cb());
        EXPECT_FALSE(adapter->showFull("full_default", 0, true, full.cb()));
        // The third argument of showFull is stored even though the show is refused.
        EXPECT_TRUE(adapter->isFull2);
        EXPECT_FALSE(adapter->showGift("gift_default", 0, gift.cb()));
        EXPECT_EQ(banner.states, std::vector<S>{S::AD_LOAD_FAIL});
        // A single entry, from the load: the refused show returns false and sends nothing to the
        // same callback. No frame runs before these checks, so the failures arrived inside the
        // calls.
        EXPECT_EQ(full.states, std::vector<S>{S::AD_LOAD_FAIL});
        EXPECT_EQ(gift.states, std::vector<S>{S::AD_LOAD_FAIL});
        EXPECT_EQ(adapter->isEnable(), adapter == max) << "only the live MAX adapter serves anything";
    }
    // Names are told apart by case: "ironSource" gives 6 and "IronSource" gives 3. A missing name
    // gives the same 6 as "ironSource", so that result alone does not prove a name was there.
    const struct {
        std::optional<std::string> name;
        int type;
    } names[] = {{"Google Ad Manager", 43}, {"Google AdMob Bidding", 0}, {"ironSource", 6},
                 {"IronSource", 3},         {std::nullopt, 6},           {"InMobis", 44}};
    for (const auto& c : names) EXPECT_EQ(AdsMax::getAdsType(c.name), c.type) << c.name.value_or("(none)");
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

class DormantClasses : public EngineFixture {};

TEST_F(DormantClasses, TheHouseAdBridgePassesOnWhatItsPluginReportsWhileItIsRegistered) {
    auto root = Object::create("Bridge");
    root->add<MyAdsOpenBridge>();
    frame();
    std::vector<std::string> heard;
    // Declared after the list the handlers write to, so it is destroyed before that list.
    const Tracked owner;
    MyAdsOpenBridge::onLoaded.subscribe(owner, [&] { heard.emplace_back("loaded"); });
    MyAdsOpenBridge::onLoadFail.subscribe(owner, [&](const std::string& err) { heard.push_back("fail " + err); });
    MyAdsOpenBridge::onOpen.subscribe(owner, [&] { heard.emplace_back("open"); });
    MyAdsOpenBridge::onClose.subscribe(owner, [&] { heard.emplace_back("close"); });
    MyAdsOpenAndroid target;
    // The three commands run while the handlers are attached, so any event they raised would show
    // up in the list.
    EXPECT_FALSE(target.show("a.png", 0, 1));
    target.load("a.png", false);
    target.loadAndShow("a.png", false, 0, 1);
    EXPECT_TRUE(heard.empty()) << "the plain target sends nothing anywhere";

    // The plugin's messages drop their description; the target's callbacks reach the registered bridge.
    const struct {
        const char* name;
        std::function<void()> report;
        const char* heard;
    } reports[] = {
        {"iOSCBLoaded", [&] { root->sendMessage("iOSCBLoaded", "description"); }, "loaded"},
        {"iOSCBLoadFail", [&] { root->sendMessage("iOSCBLoadFail", "no file"); }, "fail no file"},
        {"iOSCBOpen", [&] { root->sendMessage("iOSCBOpen", "description"); }, "open"},
        {"iOSCBClose", [&] { root->sendMessage("iOSCBClose", "description"); }, "close"},
        {"onLoaded", [&] { target.onLoaded(); }, "loaded"},
        {"onLoadFail", [&] { target.onLoadFail("no file"); }, "fail no file"},
        {"onStart", [&] { target.onStart(); }, "open"},
        {"onClose", [&] { target.onClose(); }, "close"},
    };
    // The list is emptied before each report and compared whole, so a report that raised a second
    // event would fail as surely as one that raised none. No frame runs in between: these events
    // are raised inside the call.
    for (const auto& report : reports) {
        SCOPED_TRACE(report.name);
        heard.clear();
        report.report();
        EXPECT_EQ(heard, std::vector<std::string>{report.heard});
    }
    Object::destroy(root);
    frame();
    // The static pointer is cleared by hand, which puts the callbacks below in the state under
    // test: they go through Instance and must cope with null.
    MyAdsOpenBridge::Instance = nullptr;
    heard.clear();
    target.onLoaded();
    target.onClose();
    EXPECT_TRUE(heard.empty()) << "with no bridge registered the callbacks reach nobody";
}

/// The legacy native proxy against a plugin class that records what reaches it and keeps the listener it is given.
class DormantNativeProxy : public EngineFixture {
protected:
    DormantNativeProxy() {
        // Set before a test creates its proxy, so the lines logged during construction are caught
        // as well.
        Log::setSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        runtime.registerClass(StandinClass(std::string(MyAdsFb::MyAdsFbName), calls)
                                  .constructor([this](const JavaArgs& args) {
                                      // Index 1 is the second constructor argument, after the host
                                      // activity. Keeping it lets a test play the plugin and call
                                      // the proxy back.
                                      listener = args.get<JavaObject>(1);
                                      auto plugin =
                                          std::make_shared<StandinObject>(std::string(MyAdsFb::MyAdsFbName), calls);
                                      // The two commands do nothing and return an empty value;
                                      // what matters is that the call and its arguments land in
                                      // the log.
                                      plugin->method("showNative", [](const JavaArgs&) { return JavaValue(); });
                                      plugin->method("hideNative", [](const JavaArgs&) { return JavaValue(); });
                                      return plugin;
                                  })
                                  .definition());
    }
    // The sink captures this fixture, so it is removed before the members it writes to are
    // destroyed.
    ~DormantNativeProxy() override { Log::setSink({}); }

    /// Each listener call raises its own handler with the proxy; a load failure's text is not passed on, and with
    /// no handler the report is dropped.
    template <class Proxy>
    static void expectLoadEvents(Proxy& proxy, const JavaObject& javaSide) {
        const struct {
            const char* method;
            JavaArgs args;
            int loaded, failed;
        } reports[] = {{"onNativeLoaded", {}, 1, 0}, {"onNativeLoadFail", {JavaValue("no fill")}, 0, 1}};
        for (const auto& report : reports) {
            SCOPED_TRACE(report.method);
            int loaded = 0, failed = 0;
            // Adds 1 only if the sender is the very proxy under test, so an event raised with
            // another object leaves the count at 0 and fails.
            proxy.HandleOnNativeLoaded = [&](Proxy& sender) { loaded += &sender == &proxy; };
            proxy.HandleOnNativeLoadFail = [&](Proxy& sender) { failed += &sender == &proxy; };
            javaSide.callWith(report.method, report.args);
            EXPECT_EQ(loaded, report.loaded);
            EXPECT_EQ(failed, report.failed);
            // With both handlers cleared, the same report is sent once more to cover the path
            // where nobody listens.
            proxy.HandleOnNativeLoaded = nullptr;
            proxy.HandleOnNativeLoadFail = nullptr;
            EXPECT_NO_THROW(javaSide.callWith(report.method, report.args));
        }
    }

    JavaRuntime runtime{engine.dispatcher()};
    CallLog calls;
    // Declared after the runtime and therefore destroyed before it.
    JavaObject listener;
    std::vector<std::string> logged;
};

TEST_F(DormantNativeProxy, TheLegacyNativeProxyPassesItsTwoCommandsAndRaisesItsTwoEventsWithItself) {
    MyAdsFb proxy;
    EXPECT_EQ(logged, (std::vector<std::string>{"korvelsdk: MyAdsFb 1", "korvelsdk: MyAdsFb 2"}));
    // Checked first because the next line dereferences the result.
    ASSERT_TRUE(calls.last("<init>"));
    EXPECT_EQ(calls.last("<init>")->arguments,
              (std::vector<std::string>{"korvel.engine.GameActivity", std::string(MyAdsFb::IFMyAdsFbName)}))
        << "made with the host activity and the proxy as its listener";

    proxy.showNative("nt-1", 1.5f, 2, 300, 250);
    proxy.hideNative();
    ASSERT_TRUE(calls.last("showNative") && calls.last("hideNative"));
    // The log keeps arguments as text, so the float 1.5 appears as "1.5" beside the whole numbers.
    EXPECT_EQ(calls.last("showNative")->arguments, (std::vector<std::string>{"nt-1", "1.5", "2", "300", "250"}));
    EXPECT_TRUE(calls.last("hideNative")->arguments.empty());

    expectLoadEvents(proxy, listener);
    // The fixture's member would otherwise hold the listener beyond the life of the proxy, which
    // is local to this test.
    listener.release();
}

// No plugin constructor runs here, so the fixture's listener stays empty and the events are raised
// through the proxy's own Java object instead. The two commands are accepted but must leave the
// call log empty.
TEST_F(DormantNativeProxy, TheLegacyAdmobProxyMakesNoPluginObjectAndOnlyRaisesItsEvents) {
    android::AdsAdmobMy proxy;
    EXPECT_EQ(proxy.javaObject().className(), android::AdsAdmobMy::IFAdsAdmobMyName);
    proxy.showNative("nt-1", 0, 0, 300, 250);
    proxy.hideNative();
    EXPECT_TRUE(calls.calls().empty()) << "no Java object, no Java call";
    expectLoadEvents(proxy, proxy.javaObject());
}

TEST_F(DormantClasses, TheHouseAdBridgeOnlyChecksItsPath) {
    auto root = Object::create("Bridge");
    auto& bridge = root->add<MyAdsOpenBridge>();
    frame();
    // The object was created as "Bridge", so adding the component has renamed it.
    EXPECT_EQ(root->name(), "MyAdsOpenBridge") << "the plugin messages it by this name";
    std::vector<std::string> failures;
    const Tracked owner;
    MyAdsOpenBridge::onLoadFail.subscribe(owner, [&](const std::string& err) { failures.push_back(err); });
    // The paths have zero, four and five characters. The first two are refused and "a.png" passes,
    // which puts the limit between four and five; the file itself does not have to exist.
    for (const char* path : {"", "a.pn", "a.png"}) bridge.load(path, false);
    EXPECT_EQ(failures, (std::vector<std::string>{"Path not correct", "Path not correct"}));
    EXPECT_FALSE(bridge.show("a.png", 0, 1));
    Object::destroy(root);
    // Instance is static and would carry over into whatever test runs next.
    MyAdsOpenBridge::Instance = nullptr;
}

} // namespace
} // namespace korvel::testing
