/*
 * Plays an ad mediation client whose answers follow scripted outcomes. The factories hand out ads
 * that draw one outcome per load or show and post their events through later(), so callers hear
 * back from the main-thread queue and not from inside their own call. Queued work holds ads
 * weakly, and m_alive tells it whether the client still exists. A drawn full-screen ad is closed
 * through closeAd(), which finds it in m_open.
 */
#include "platform/standins/StandinLevelPlay.h"

#include "platform/core/Time.h"
#include "platform/standins/ConsentHold.h"
#include "platform/standins/TestAdOverlay.h"

namespace korvel {

namespace {

constexpr std::string_view kNetwork = "levelplay";

// Revenue stays empty here; the figure travels with the impression data instead.
LevelPlayAdInfo infoOf(const std::string& adUnitId, const std::string& format) {
    return {.adUnitId = adUnitId, .adNetwork = std::string(kNetwork), .adFormat = format, .revenue = std::nullopt};
}

} // namespace

// Must be owned by a shared_ptr, because queued answers reach it through weak_from_this(). A
// banner its owner has dropped gets no more events.
class StandinLevelPlay::Banner final : public LevelPlayBannerAd, public std::enable_shared_from_this<Banner> {
public:
    Banner(StandinLevelPlay& client, std::string adUnitId, bool top, std::string placement)
        : m_client(client), m_adUnitId(std::move(adUnitId)), m_top(top), m_placement(std::move(placement)) {}
    ~Banner() override { takeDown(); }

    void loadAd() override {
        // The scripted outcome is used up at the call, even when it is Silence and no event
        // follows.
        const StandinOutcome outcome = m_client.m_loads.next();
        if (outcome == StandinOutcome::Silence) return;
        const bool fills = outcome != StandinOutcome::Failure && m_client.m_options.fill;
        const std::weak_ptr<Banner> self = weak_from_this();
        m_client.later([self, fills] {
            const auto banner = self.lock();
            if (!banner || banner->m_destroyed) return;
            // A failed reload clears the flag, but a strip already up stays.
            banner->m_loaded = fills;
            if (fills)
                banner->onAdLoaded.raise(infoOf(banner->m_adUnitId, "banner"));
            else
                banner->onAdLoadFailed.raise({banner->m_adUnitId, 509, "No fill"});
            // Tested after the handlers have run, so one that hides the banner on load keeps it
            // from appearing.
            if (fills && banner->m_wanted) banner->display();
        });
    }
    void showAd() override {
        // A show before the load is remembered, and the load's answer then displays the banner.
        m_wanted = true;
        if (m_loaded) display();
    }
    void hideAd() override {
        // m_loaded is kept, so a later showAd() puts the banner back without a new load and
        // reports a new impression.
        m_wanted = false;
        takeDown();
    }
    void destroyAd() override {
        // Never reset: answers still queued are dropped, and later loads or shows raise nothing.
        m_destroyed = true;
        hideAd();
    }
    [[nodiscard]] std::string adUnitId() const override { return m_adUnitId; }

private:
    void display() {
        // With a strip up, a repeated showAd() neither draws another nor reports another
        // impression.
        if (m_strip || m_destroyed) return;
        if (m_client.m_options.draw) m_strip = drawTestBanner(std::string(kNetwork), m_placement, m_top, m_lifetime);
        const std::weak_ptr<Banner> self = weak_from_this();
        m_client.later([self] {
            const auto banner = self.lock();
            if (!banner || banner->m_destroyed) return;
            banner->onAdDisplayed.raise(infoOf(banner->m_adUnitId, "banner"));
            banner->m_client.reportImpression("banner", banner->m_adUnitId, banner->m_placement);
        });
    }
    void takeDown() {
        if (m_strip) Object::destroy(m_strip);
        m_strip = nullptr;
    }

    StandinLevelPlay& m_client;
    Tracked m_lifetime;
    std::string m_adUnitId;
    bool m_top;
    std::string m_placement;
    bool m_loaded = false, m_wanted = false, m_destroyed = false;
    Handle<Object> m_strip;
};

// One load allows one show. showAd() takes the loaded ad, present() puts it up once consent
// allows, and finish() raises the closing events, after a delay when nothing is drawn or through
// close() when an overlay is.
class StandinLevelPlay::FullScreen final : public LevelPlayFullScreenAd,
                                           public std::enable_shared_from_this<FullScreen> {
public:
    FullScreen(StandinLevelPlay& client, std::string adUnitId, bool rewarded)
        : m_client(client), m_adUnitId(std::move(adUnitId)), m_rewarded(rewarded) {}
    ~FullScreen() override { closeFullScreenTestAd(m_overlay); }

    void loadAd() override {
        const StandinOutcome outcome = m_client.m_loads.next();
        if (outcome == StandinOutcome::Silence) return;
        const bool fills = outcome != StandinOutcome::Failure && m_client.m_options.fill;
        run([fills](FullScreen& ad) {
            ad.m_loaded = fills;
            if (fills)
                ad.onAdLoaded.raise(ad.info());
            else
                ad.onAdLoadFailed.raise({ad.m_adUnitId, 509, "No fill"});
        });
    }

    void showAd(const std::string& placement) override {
        // Without a loaded ad the show fails and the script isn't advanced, so its next outcome
        // waits for a real show.
        const StandinOutcome outcome = m_loaded ? m_client.m_shows.next() : StandinOutcome::Failure;
        // m_loaded is left as it was, so an ad that failed to display can be tried again. Outcomes
        // other than these two go on to show, Silence included.
        if (outcome == StandinOutcome::Refusal || outcome == StandinOutcome::Failure) {
            run([](FullScreen& ad) { ad.onAdDisplayFailed.raise({ad.info(), {ad.m_adUnitId, 1037, "Show failed"}}); });
            return;
        }
        // Cleared before the wait for consent, so a second showAd() in the meantime fails instead
        // of showing the ad twice.
        m_loaded = false;
        m_placement = placement;
        const std::weak_ptr<FullScreen> self = weak_from_this();
        ConsentHold::showWhenClear(m_lifetime, [self, outcome] {
            if (const auto ad = self.lock()) ad->present(outcome);
        });
    }
    [[nodiscard]] std::string adUnitId() const override { return m_adUnitId; }

    /// The taken ad appears and reports its show.
    void present(StandinOutcome outcome) {
        run([outcome](FullScreen& ad) {
            ad.onAdDisplayed.raise(ad.info());
            ad.m_client.reportImpression(ad.m_rewarded ? "rewarded_video" : "interstitial", ad.m_adUnitId,
                                         ad.m_placement);
            if (outcome == StandinOutcome::Click) ad.onAdClicked.raise(ad.info());
        });
        // With no overlay to close, the ad ends by itself: Skip finishes with no delay and
        // unwatched, any other outcome after kRewardSeconds and watched.
        if (!m_client.m_options.draw) {
            const bool watched = outcome != StandinOutcome::Skip;
            run([watched](FullScreen& ad) { ad.finish(watched); }, watched ? kRewardSeconds : 0);
            return;
        }
        m_shownAt = Time::unscaledTime();
        StandinLevelPlay* client = &m_client;
        // The overlay's callback may fire after the client has gone, so it checks this before it
        // uses the raw pointer.
        std::weak_ptr<bool> alive = m_client.m_alive;
        m_overlay = openFullScreenTestAd({std::string(kNetwork), m_placement, m_rewarded, kRewardSeconds}, m_lifetime,
                                         [client, alive](bool patiently) {
                                             if (!alive.expired()) client->closeAd(patiently);
                                         });
        m_client.m_open.push_back(weak_from_this());
    }

    // False when no overlay is up, which lets closeAd() pass over ads that are still referenced
    // but already closed.
    bool close(bool patiently) {
        if (!m_overlay) return false;
        closeFullScreenTestAd(m_overlay);
        m_overlay = nullptr;
        // A patient close counts as watched at any moment; otherwise the overlay must have been up
        // for at least kRewardSeconds.
        const bool watched = patiently || Time::unscaledTime() - m_shownAt >= kRewardSeconds;
        run([watched](FullScreen& ad) { ad.finish(watched); });
        return true;
    }

private:
    [[nodiscard]] LevelPlayAdInfo info() const {
        return infoOf(m_adUnitId, m_rewarded ? "rewarded_video" : "interstitial");
    }
    // Work is dropped without a word if the ad or the client is gone by its turn.
    void run(std::function<void(FullScreen&)> work, double delay = 0) {
        const std::weak_ptr<FullScreen> self = weak_from_this();
        m_client.later(
            [self, work = std::move(work)] {
                // The object is held while its events run, whatever a handler drops.
                if (const auto ad = self.lock()) work(*ad);
            },
            delay);
    }
    void finish(bool watched) {
        // Only a rewarded ad watched to the end pays, and it pays once. closeBeforeReward merely
        // swaps the order of the two events, so that callers can be tried with the reward arriving
        // last.
        const bool pays = watched && m_rewarded;
        if (pays && !m_client.closeBeforeReward) onAdRewarded.raise(info(), {"coins", 1});
        onAdClosed.raise(info());
        if (pays && m_client.closeBeforeReward) onAdRewarded.raise(info(), {"coins", 1});
    }

    // Held by reference, so the client must be alive whenever an ad is asked to load or show.
    StandinLevelPlay& m_client;
    Tracked m_lifetime;
    std::string m_adUnitId;
    bool m_rewarded;
    bool m_loaded = false;
    std::string m_placement;
    Handle<Object> m_overlay;
    double m_shownAt = 0;
};

StandinLevelPlay::StandinLevelPlay(Engine& engine, Options options)
    : AdScripts(options), m_answers(engine, AnswerQueue::Where::MainThread) {}

StandinLevelPlay::~StandinLevelPlay() {
    // Reset before the members are destroyed, so work that is still queued finds the client gone.
    m_alive.reset();
}

void StandinLevelPlay::later(std::function<void()> work, double delay) {
    std::weak_ptr<bool> alive = m_alive;
    m_answers.post(
        [alive, work = std::move(work)] {
            // Checked when the work runs, not when it is posted, since the client may be destroyed
            // in between.
            if (!alive.expired()) work();
        },
        delay);
}

void StandinLevelPlay::setMetaData(const std::string& key, const std::string& value) {
    calls.push_back("metadata " + key + "=" + value);
}
void StandinLevelPlay::setConsent(bool consent) {
    calls.push_back(std::string("consent ") + (consent ? "true" : "false"));
}
void StandinLevelPlay::shouldTrackNetworkState(bool track) {
    calls.push_back(std::string("track ") + (track ? "true" : "false"));
}
void StandinLevelPlay::setManualLoadRewardedVideo(bool manual) {
    calls.push_back(std::string("manual rewarded ") + (manual ? "true" : "false"));
}
void StandinLevelPlay::onApplicationPause(bool paused) {
    calls.push_back(std::string("pause ") + (paused ? "true" : "false"));
}

void StandinLevelPlay::init(const std::string& appKey, const std::string& userId,
                            const std::vector<LevelPlayAdFormat>& formats) {
    // Only the number of formats is logged: two formats end the entry with " 2".
    calls.push_back("init " + appKey + " " + userId + " " + std::to_string(formats.size()));
    const StandinOutcome outcome = m_starts.next();
    if (outcome == StandinOutcome::Silence) return;
    // Any outcome but Failure and Silence counts as a successful start.
    later([this, outcome] {
        if (outcome == StandinOutcome::Failure)
            onInitFailed.raise("code: 508, message: init failed");
        else
            onInitSuccess.raise();
    });
}

std::shared_ptr<LevelPlayBannerAd> StandinLevelPlay::createBanner(const std::string& adUnitId, LevelPlayBannerSize,
                                                                  LevelPlayBannerPosition position,
                                                                  const std::string& placement, bool, bool) {
    calls.push_back("banner " + adUnitId);
    // Any position other than TopCenter is treated as not at the top.
    return std::make_shared<Banner>(*this, adUnitId, position == LevelPlayBannerPosition::TopCenter, placement);
}

std::shared_ptr<LevelPlayFullScreenAd> StandinLevelPlay::createInterstitial(const std::string& adUnitId) {
    calls.push_back("interstitial " + adUnitId);
    return std::make_shared<FullScreen>(*this, adUnitId, false);
}

std::shared_ptr<LevelPlayFullScreenAd> StandinLevelPlay::createRewarded(const std::string& adUnitId) {
    calls.push_back("rewarded " + adUnitId);
    return std::make_shared<FullScreen>(*this, adUnitId, true);
}

void StandinLevelPlay::reportImpression(const std::string& format, const std::string& adUnitId,
                                        const std::string& placement) {
    onImpressionDataReady.raise({.adFormat = format,
                                 .mediationAdUnitId = adUnitId,
                                 .mediationAdUnitName = format,
                                 .placement = placement,
                                 .adNetwork = "ironsource",
                                 .revenue = kRevenue,
                                 .country = "us"});
}

bool StandinLevelPlay::closeAd(bool patiently) {
    // Closed ads stay listed while someone holds them; only those already destroyed are removed
    // here.
    std::erase_if(m_open, [](const std::weak_ptr<FullScreen>& ad) { return ad.expired(); });
    // Closes at most one ad per call, the earliest shown that is still up. Its closing events are
    // queued, so no handler can show another ad and change m_open during the loop.
    for (const auto& ad : m_open)
        if (const auto live = ad.lock(); live && live->close(patiently)) return true;
    return false;
}

} // namespace korvel
