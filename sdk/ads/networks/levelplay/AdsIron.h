#pragma once
// The LevelPlay adapter (mediation key 3): banners, interstitials and rewarded ads straight from the LevelPlay
// client, which mediates on its own. It carries the consent and child-age rules the client needs before it starts,
// requests every interstitial and rewarded id at once, and its initialisation is the mediation's "ads ready".

#include "platform/clients/LevelPlayClient.h"
#include "sdk/ads/core/AdsBase.h"

#include <memory>
#include <vector>

namespace korvel {

class AdsIron : public AdsBase {
public:
    /// A rewarded ad closed before its reward waits this long for it.
    static constexpr float kRewardWaitSeconds = 1.0f;
    static constexpr float kConsentWaitSeconds = 30.0f;
    static constexpr float kConsentRetrySeconds = 0.5f;
    static constexpr float kBannerMoveSeconds = 0.25f;
    static constexpr float kInitReportSeconds = 0.1f;

    std::shared_ptr<LevelPlayBannerAd> bannerAd;
    std::shared_ptr<LevelPlayFullScreenAd> interstitialAd;
    std::shared_ptr<LevelPlayFullScreenAd> rewardedAd;
    static inline bool isInitAds = false;
    int posBnCurr = -1;
    bool isAdsInited = false;
    /// The client has been started (and subscribed to) in this process.
    static inline bool isCallInit = false;
    bool isAllowInit = false;
    std::string plFullShow, plGiftShow;

    [[nodiscard]] std::string getname() const override { return "iron"; }
    void AdsAwake() override;
    void InitAds() override;

    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void loadBanner(const std::string& placement, AdCallBack cb) override;
    bool showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override;
    void destroyBanner() override;

    void clearCurrFull(const std::string& placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override { tryLoad(adpl, false); }
    void loadFull(const std::string& placement, AdCallBack cb) override;
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrGift(const std::string& placement) override;
    void tryloadGift(AdPlacementFull& adpl) override { tryLoad(adpl, true); }
    void loadGift(const std::string& placement, AdCallBack cb) override;
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;
    [[nodiscard]] int getFullLoaded(const std::string& placement) override;
    [[nodiscard]] int getGiftLoaded(const std::string& placement) override;

    /// The consent receiver's answers.
    void onShowCmp(int state, const std::string& des);

    /// Forgets the process-wide start, so an app started again begins afresh.
    static void resetProcess();

protected:
    void onPause(bool paused) override;

private:
    struct RewardWait {
        unsigned show = 0;
        bool waiting = false;
        AdCallBack cb;
    };

    void checkInit();
    /// Runs checkInit once InitAds has run, looking again every half second of game time.
    void waitForInitAds();
    /// Subscribes to the client's start and impression events; once per process, with the start.
    void addEvent(LevelPlayClient& levelPlay);
    void SdkInitializationCompletedEvent();
    void irOnImpressionDataReadyEvent(const LevelPlayImpression& impression);
    void buildPlacements();

    void subscribeBanner(const std::shared_ptr<LevelPlayBannerAd>& ad);
    void onBannerLoaded(const LevelPlayAdInfo& info);
    void onBannerLoadFailed();
    void retire(std::shared_ptr<LevelPlayBannerAd> ad);
    /// Keeps a dropped client object until the next frame, so none goes inside its own event.
    void keepUntilNextFrame(std::shared_ptr<void> object);

    void tryLoad(AdPlacementFull& adpl, bool rewarded);
    void load(AdPlacementFull* adpl, const std::string& placement, AdCallBack cb, bool rewarded);
    int loadedEntry(const std::string& placement, bool rewarded);
    void subscribeFullScreen(const std::shared_ptr<LevelPlayFullScreenAd>& ad, bool rewarded);
    [[nodiscard]] AdECPMItem* entryOf(AdPlacementFull& record, const std::string& adUnitId,
                                      const LevelPlayFullScreenAd* ad) const;
    void onFullScreenLoad(bool rewarded, const LevelPlayFullScreenAd* ad, const std::string& adUnitId, bool loaded,
                          const LevelPlayAdInfo* info);
    bool startShow(const std::string& placement, float timeDelay, AdCallBack cb, bool rewarded);
    void onFullScreenEnd(bool rewarded, const std::string& adUnitId, const std::string& network, bool closed,
                         const std::string& reason);
    void onReward();
    void deliver(const AdCallBack& cb, std::initializer_list<AD_State> states);

    std::vector<std::shared_ptr<void>> m_retired;
    RewardWait m_rewardWait;
    unsigned m_giftShows = 0;
};

} // namespace korvel
