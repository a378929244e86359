#pragma once
// The ad mediation client that serves banners, interstitials and rewarded ads through its own waterfall. It takes
// consent and metadata before it starts, reports paid impressions, and gives one object per ad unit and load. Main
// thread only: every call is made and every event raised there, and never inside the call that caused it.

#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

struct LevelPlayAdInfo {
    std::string adUnitId;
    std::string adNetwork;
    std::string adFormat;
    std::optional<double> revenue;
};

struct LevelPlayAdError {
    std::string adUnitId;
    int errorCode = 0;
    std::string errorMessage;
    [[nodiscard]] std::string text() const;
};

struct LevelPlayDisplayError {
    LevelPlayAdInfo adInfo;
    LevelPlayAdError error;
    [[nodiscard]] std::string text() const { return error.text(); }
};

struct LevelPlayReward {
    std::string name;
    int amount = 0;
};

/// One paid impression, of any format. The format word is the client's, in lower case.
struct LevelPlayImpression {
    std::string adFormat;
    std::string mediationAdUnitId;
    std::string mediationAdUnitName;
    std::string placement;
    std::string adNetwork;
    std::optional<double> revenue; // US dollars
    std::string country;
};

enum class LevelPlayAdFormat { Banner, Interstitial, Rewarded };
enum class LevelPlayBannerPosition { TopCenter, BottomCenter };

struct LevelPlayBannerSize {
    /// Adaptive to the width (-1: the screen's), else the client's standard size.
    bool adaptive = false;
    int width = 0;
};

/// One banner ad unit; its position is fixed when it is made.
class LevelPlayBannerAd {
public:
    virtual ~LevelPlayBannerAd() = default;
    virtual void loadAd() = 0;
    virtual void showAd() = 0;
    virtual void hideAd() = 0;
    virtual void destroyAd() = 0;
    [[nodiscard]] virtual std::string adUnitId() const = 0;

    Event<const LevelPlayAdInfo&> onAdLoaded;
    Event<const LevelPlayAdError&> onAdLoadFailed;
    Event<const LevelPlayAdInfo&> onAdDisplayed;
    Event<const LevelPlayDisplayError&> onAdDisplayFailed;
    Event<const LevelPlayAdInfo&> onAdClicked;
    Event<const LevelPlayAdInfo&> onAdCollapsed;
    Event<const LevelPlayAdInfo&> onAdLeftApplication;
    Event<const LevelPlayAdInfo&> onAdExpanded;
};

/// One interstitial or rewarded ad unit, for one load and show.
class LevelPlayFullScreenAd {
public:
    virtual ~LevelPlayFullScreenAd() = default;
    virtual void loadAd() = 0;
    virtual void showAd(const std::string& placement) = 0;
    [[nodiscard]] virtual std::string adUnitId() const = 0;

    Event<const LevelPlayAdInfo&> onAdLoaded;
    Event<const LevelPlayAdError&> onAdLoadFailed;
    Event<const LevelPlayAdInfo&> onAdDisplayed;
    Event<const LevelPlayDisplayError&> onAdDisplayFailed;
    Event<const LevelPlayAdInfo&> onAdClicked;
    Event<const LevelPlayAdInfo&> onAdClosed;
    Event<const LevelPlayAdInfo&> onAdInfoChanged;
    /// Rewarded ads only.
    Event<const LevelPlayAdInfo&, const LevelPlayReward&> onAdRewarded;
};

class LevelPlayClient {
public:
    virtual ~LevelPlayClient() = default;

    /// Exactly one of the two answers an init.
    Event<> onInitSuccess;
    Event<const std::string&> onInitFailed;
    Event<const LevelPlayImpression&> onImpressionDataReady;

    /// Applied before the client starts.
    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void shouldTrackNetworkState(bool track) = 0;
    virtual void validateIntegration() = 0;
    /// Rewarded ads load only when asked.
    virtual void setManualLoadRewardedVideo(bool manual) = 0;
    virtual void init(const std::string& appKey, const std::string& userId,
                      const std::vector<LevelPlayAdFormat>& formats) = 0;
    virtual void onApplicationPause(bool paused) = 0;

    virtual std::shared_ptr<LevelPlayBannerAd> createBanner(const std::string& adUnitId, LevelPlayBannerSize size,
                                                            LevelPlayBannerPosition position,
                                                            const std::string& placement, bool displayOnLoad,
                                                            bool respectSafeArea) = 0;
    virtual std::shared_ptr<LevelPlayFullScreenAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<LevelPlayFullScreenAd> createRewarded(const std::string& adUnitId) = 0;

    static LevelPlayClient* current();
    static void install(LevelPlayClient* client);
};

} // namespace korvel
