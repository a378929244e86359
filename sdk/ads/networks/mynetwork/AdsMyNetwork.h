#pragma once
// The myTarget and Yandex adapters (mediation keys 8 and 9), one class: banner, interstitial and rewarded ads from a
// plugin that keeps one current ad per kind, each kind walking the configuration's ids from the highest floor down.
// They report no revenue. The row says how the two networks differ.

#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/plugin/FullScreenChannel.h"
#include "sdk/ads/core/plugin/NetworkSubscriptions.h"
#include "sdk/ads/networks/mynetwork/MyNetworkPlugin.h"
#include "sdk/services/ObjectAdsCf.h"

namespace korvel {

struct MyNetworkRow {
    std::string_view name;
    /// The word for mediation and network in every report, and the full-screen network names.
    std::string_view word;
    /// The configuration's id lists, banner, interstitial, rewarded; the built-in lists stand in for short ones.
    ObjectAdsCf::Text ObjectAdsCf::*lists[kMyKinds];
    std::string_view builtIn[kMyKinds];
    /// The log lines of a failed rebuild, by kind.
    std::string_view rebuildError[kMyKinds];
    const FullScreenRow& full;
    const FullScreenRow& gift;
    NetworkChannel& (*channel)();
};

class AdsMyNetwork : public AdsBase {
public:
    std::string bnidLoad;
    float _membnDxCenter = 0;
    bool __isInit = false;

    [[nodiscard]] std::string getname() const override { return std::string(m_row.name); }
    void AdsAwake() override { isEnable(true); }
    void InitAds() override;

    void initBanner() override { initKind(MyKind::Banner); }
    void initFull() override { initKind(MyKind::Full); }
    void initGift() override { initKind(MyKind::Gift); }

    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void loadBanner(const std::string& placement, AdCallBack cb) override;
    bool showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override;
    void destroyBanner() override;

    void clearCurrFull(const std::string& placement) override { m_full.clearLoaded(placement); }
    void tryLoadFull(AdPlacementFull& adpl) override { m_full.tryStep(adpl); }
    void loadFull(const std::string& placement, AdCallBack cb) override { m_full.load(placement, cb); }
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrGift(const std::string& placement) override { m_gift.clearLoaded(placement); }
    void tryloadGift(AdPlacementFull& adpl) override { m_gift.tryStep(adpl); }
    void loadGift(const std::string& placement, AdCallBack cb) override { m_gift.load(placement, cb); }
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;
    [[nodiscard]] int getFullLoaded(const std::string& placement) override { return m_full.loaded(placement); }
    [[nodiscard]] int getGiftLoaded(const std::string& placement) override { return m_gift.loaded(placement); }

    /// The ad-unit ids of the last interstitial and rewarded loads sent; the plugin's reports name none.
    [[nodiscard]] const std::string& fullidLoad() const { return m_full.lastId(); }
    [[nodiscard]] const std::string& giftidLoad() const { return m_gift.lastId(); }

protected:
    explicit AdsMyNetwork(const MyNetworkRow& row);
    void onStart() override;
    void onDestroy() override;

private:
    void initKind(MyKind kind);
    void onReport(MyKind kind, PluginOutcome outcome, PluginReport report);
    void onBannerReport(PluginOutcome outcome);
    void bannerEnds(bool loaded);
    [[nodiscard]] MyPluginCommands commands() const { return MyPluginCommands(m_row.channel()); }

    const MyNetworkRow& m_row;
    FullScreenChannel m_full, m_gift;
    NetworkSubscriptions m_subscriptions;
};

class AdsMyTarget final : public AdsMyNetwork {
public:
    AdsMyTarget();
};

class AdsMyYandex final : public AdsMyNetwork {
public:
    AdsMyYandex();
};

} // namespace korvel
