#pragma once
// Plays the LevelPlay mediation client on a desktop, on the main thread: it takes metadata and consent, answers its
// start once, and gives banner, interstitial and rewarded objects that load and show as scripted, drawn as test ads.
// Every paid impression reports its data with the client's lower-case format word.

#include "platform/clients/LevelPlayClient.h"
#include "platform/standins/AdScripts.h"
#include "platform/standins/AnswerQueue.h"
#include "platform/standins/StandinScript.h"

#include <memory>
#include <string>
#include <vector>

namespace korvel {

class StandinLevelPlay final : public LevelPlayClient, public AdScripts {
public:
    static constexpr double kRevenue = 0.0021;

    StandinLevelPlay(Engine& engine, Options options);
    ~StandinLevelPlay() override;

    /// The start's answer: Fill succeeds, Failure fails, Silence never answers.
    StandinScript& starts() { return m_starts; }
    /// A rewarded ad that is watched reports its close before its reward, as the client may.
    bool closeBeforeReward = false;
    /// What the app told the client, one line a call ("consent true", "metadata is_child_directed=false").
    std::vector<std::string> calls;
    /// The first drawn full-screen ad is closed as its button would close it; false when none is up.
    bool closeAd(bool patiently);

    void setMetaData(const std::string& key, const std::string& value) override;
    void setConsent(bool consent) override;
    void shouldTrackNetworkState(bool track) override;
    void validateIntegration() override { calls.emplace_back("validate"); }
    void setManualLoadRewardedVideo(bool manual) override;
    void init(const std::string& appKey, const std::string& userId,
              const std::vector<LevelPlayAdFormat>& formats) override;
    void onApplicationPause(bool paused) override;

    std::shared_ptr<LevelPlayBannerAd> createBanner(const std::string& adUnitId, LevelPlayBannerSize size,
                                                    LevelPlayBannerPosition position, const std::string& placement,
                                                    bool displayOnLoad, bool respectSafeArea) override;
    std::shared_ptr<LevelPlayFullScreenAd> createInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<LevelPlayFullScreenAd> createRewarded(const std::string& adUnitId) override;

    class Banner;
    class FullScreen;

private:
    friend class Banner;
    friend class FullScreen;
    void later(std::function<void()> work, double delay = 0);
    void reportImpression(const std::string& format, const std::string& adUnitId, const std::string& placement);

    AnswerQueue m_answers;
    StandinScript m_starts;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<std::weak_ptr<FullScreen>> m_open;
};

} // namespace korvel
