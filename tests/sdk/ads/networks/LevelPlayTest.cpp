// The LevelPlay adapter: what reaches the client before it starts, when it starts, the rewarded close that comes
// before its reward, parallel loads and the banner.

#include "tests/sdk/ads/networks/NetworksFixture.h"

#include "sdk/core/GameAdsHelperBridge.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

using S = AD_State;

class LevelPlay : public NetworksFixture {
protected:
    // Matches by prefix, so one word counts calls whose arguments differ: heard("interstitial")
    // adds up the loads of all ids. The log runs on through a test unless it is cleared, so the
    // counts are running totals.
    [[nodiscard]] int heard(std::string_view prefix) const {
        int n = 0;
        for (const auto& call : levelPlay.calls) n += call.starts_with(prefix);
        return n;
    }
    // Compares the whole text, which the metadata checks need because the value after the equals
    // sign is what matters, both for calls that must be there and for calls that must not.
    [[nodiscard]] bool heardExactly(std::string_view call) const {
        return std::find(levelPlay.calls.begin(), levelPlay.calls.end(), call) != levelPlay.calls.end();
    }
};

// The ages sit on both sides of the limits. 13 is sent as not child-directed and 12 as
// child-directed, while at 5 neither value is sent. A child-directed age can also overrule the
// stored answer: at 12 the stored consent is 1, yet the client hears "consent false".
TEST_F(LevelPlay, AgeAndStoredConsentReachTheClientBeforeItStarts) {
    const struct {
        int age;
        int storedConsent; // -1: none
        std::vector<std::string> present, absent;
    } cases[] = {
        {14, 1, {"metadata is_child_directed=false", "consent true"}, {"metadata is_deviceid_optout=true"}},
        {13, 0, {"metadata is_child_directed=false", "consent false"}, {}},
        {12, 1, {"metadata is_child_directed=true", "metadata is_deviceid_optout=true", "consent false"}, {}},
        {6, 1, {"metadata is_child_directed=true"}, {}},
        {5, 1, {"consent true"}, {"metadata is_child_directed=false", "metadata is_child_directed=true"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        resetNetworks();
        // Emptied after the reset, so that nothing the previous row or its teardown sent can
        // satisfy this row's checks.
        levelPlay.calls.clear();
        PlayerPrefsBase::Instance().setInt("mem_age_child", c.age);
        build(allNetworks(), false);
        PlayerPrefsBase::Instance().setInt("mem_ss_consent_ir", c.storedConsent);
        iron->InitAds();
        // Two frames are enough here because a stored answer spares the adapter the wait for one.
        frames(2);
        for (const auto& call : c.present) EXPECT_TRUE(heardExactly(call)) << call;
        for (const auto& call : c.absent) EXPECT_FALSE(heardExactly(call)) << call;
        EXPECT_TRUE(heardExactly("metadata do_not_sell=false"));
        EXPECT_EQ(heard("init lpkey velmora-desktop-device"), 1);
        EXPECT_TRUE(iron->isAdsInited);
    }
}

TEST_F(LevelPlay, WithoutConsentTheClientStartsLaterOnceWhateverComesFirst) {
    build(allNetworks(), false);
    // A consent answer before the controller's initialisation waits for it, and starts the client only once.
    GameAdsHelperBridge::CBRequestGDPR().raise(1, "CPXxRfAPXxRfA");
    // Two seconds pass with an answer given but no InitAds. The answer is stored at once, while
    // the start is held back until the controller initialises.
    runFor(2.0);
    EXPECT_EQ(heard("init"), 0) << "the metadata must reach the client first";
    EXPECT_EQ(PlayerPrefsBase::Instance().getInt("mem_ss_consent_ir", -1), 1);
    iron->InitAds();
    runFor(2.0);
    EXPECT_EQ(heard("init"), 1);
    GameAdsHelperBridge::CBRequestGDPR().raise(0, "0");
    // Longer than the thirty seconds after which the client starts without an answer, so neither
    // the second answer nor that wait may start it again.
    runFor(31.0);
    EXPECT_EQ(heard("init"), 1);

    // Consent texts shorter than six characters count as refused.
    GameAdsHelperBridge::CBRequestGDPR().raise(1, "12345");
    // The flag says 1, but "12345" has five characters, so 0 is stored. The running client is told
    // within the call, as no frame passes before the check.
    EXPECT_EQ(PlayerPrefsBase::Instance().getInt("mem_ss_consent_ir", -1), 0);
    EXPECT_EQ(levelPlay.calls.back(), "consent false");
}

TEST_F(LevelPlay, AnEarlyConsentAnswerWaitsForTheControllerOnGameTime) {
    build(allNetworks(), false);
    GameAdsHelperBridge::CBRequestGDPR().raise(0, "0");
    iron->InitAds();
    // Stopping the time scale while frames go on tells a wait on game time from one on real time:
    // two seconds of frames bring no start, and one second after the scale is restored does.
    engine.time().timeScale = 0;
    runFor(2.0);
    EXPECT_EQ(heard("init"), 0) << "the adapter's own wait stands still while the game does";
    engine.time().timeScale = 1;
    runFor(1.0);
    EXPECT_EQ(heard("init"), 1);
}

TEST_F(LevelPlay, NoConsentAnswerStartsTheClientAfterThirtySeconds) {
    build(allNetworks(), false);
    iron->InitAds();
    // 29 seconds and then 2 more bracket the limit: no start at 29, one start by 31.
    runFor(29.0);
    EXPECT_EQ(heard("init"), 0);
    // The app's pause reaches the client whether or not it has started.
    engine.setPaused(true);
    engine.setPaused(false);
    // One call for pausing and one for resuming. Both begin with "pause", and both arrive although
    // the client has not started yet.
    EXPECT_EQ(heard("pause"), 2);
    runFor(2.0);
    EXPECT_EQ(heard("init"), 1);
}

// The order in which the client reports close and reward must not show in what the caller hears:
// the reward result comes first and the close last. A close without a reward gives AD_REWARD_FAIL
// before AD_CLOSE, and a failed display gives AD_REWARD_FAIL and AD_SHOW_FAIL with no close at
// all.
TEST_F(LevelPlay, ARewardedAdClosedBeforeItsRewardStillEndsOnce) {
    build();
    const struct {
        const char* name;
        bool closeBeforeReward;
        StandinOutcome outcome;
        std::vector<S> states;
    } cases[] = {
        {"reward, then close", false, StandinOutcome::Fill, {S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE}},
        {"close, then reward", true, StandinOutcome::Fill, {S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE}},
        {"close, no reward", true, StandinOutcome::Skip, {S::AD_SHOW, S::AD_REWARD_FAIL, S::AD_CLOSE}},
        {"display fails", false, StandinOutcome::Failure, {S::AD_REWARD_FAIL, S::AD_SHOW_FAIL}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        levelPlay.closeBeforeReward = c.closeBeforeReward;
        Recorder load, show;
        iron->loadGift("gift_default", load.cb());
        runFor(0.5);
        ASSERT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
        // Queued after the load has finished, so the outcome is there for the show on the next
        // line.
        levelPlay.shows().push(c.outcome);
        ASSERT_TRUE(iron->showGift("gift_default", 0, show.cb()));
        runFor(4.0);
        EXPECT_EQ(show.states, c.states);
        // All rows run on one adapter, so a flag left set by one row would count as a reward in
        // the row after it.
        EXPECT_FALSE(iron->isRewardCom) << "no reward is left over for the next show";
    }
}

// Both loads go out before a frame runs, so the first is still open when the second replaces its
// callback. The first caller must still get an answer, or it would wait for good.
TEST_F(LevelPlay, ALoadThatASecondLoadTakesOverHearsOneFailureAndTheSecondTheResult) {
    build();
    using Load = void (AdsIron::*)(const std::string&, AdCallBack);
    const std::pair<const char*, Load> kinds[] = {{"rewarded", &AdsIron::loadGift},
                                                  {"interstitial", &AdsIron::loadFull}};
    for (const auto& [kind, load] : kinds) {
        SCOPED_TRACE(kind);
        const std::string placement = kind == std::string_view("rewarded") ? "gift_default" : "full_default";
        Recorder first, second;
        (iron->*load)(placement, first.cb());
        (iron->*load)(placement, second.cb());
        EXPECT_TRUE(first.states.empty()) << "answered later, never inside the call";
        runFor(0.5);
        EXPECT_EQ(first.states, std::vector<S>{S::AD_LOAD_FAIL});
        EXPECT_EQ(second.states, std::vector<S>{S::AD_LOAD_OK});
        // Leaves time for a stray second answer to the first caller, which the size check would
        // then catch.
        runFor(2);
        EXPECT_EQ(first.states.size(), 1u) << "once";
    }
}

TEST_F(LevelPlay, EveryInterstitialIdLoadsAtOnceAndTheFirstResultAnswers) {
    auto settings = allNetworks();
    settings.levelPlayFullIds = "lpfull01;lpfull02;lpfull03";
    build(settings);
    levelPlay.loads().push(StandinOutcome::Failure);
    Recorder first;
    iron->loadFull("full_default", first.cb());
    EXPECT_EQ(heard("interstitial"), 3);
    runFor(0.5);
    EXPECT_EQ(first.states, std::vector<S>{S::AD_LOAD_FAIL}) << "the first answer was a failure";
    EXPECT_EQ(iron->getFullLoaded("full_default"), 1) << "the later ids loaded all the same";

    // Only the failed id is asked again, and what is loaded answers through the queue when nothing goes out.
    Recorder second;
    iron->loadFull("full_default", second.cb());
    // The count goes on from the first load: 3 requests before plus 1 for the failed id.
    EXPECT_EQ(heard("interstitial"), 4);
    runFor(0.5);
    EXPECT_EQ(second.states, std::vector<S>{S::AD_LOAD_OK});
    Recorder third;
    iron->loadFull("full_default", third.cb());
    EXPECT_TRUE(third.states.empty()) << "answered later, never inside the call";
    runFor(0.5);
    EXPECT_EQ(third.states, std::vector<S>{S::AD_LOAD_OK});
}

TEST_F(LevelPlay, ALoadedBannerAnswersOnceAndAMovedBannerIsANewOne) {
    build();
    Recorder first;
    iron->loadBanner("bn_default", first.cb());
    runFor(0.5);
    EXPECT_EQ(first.states, std::vector<S>{S::AD_LOAD_OK});
    Recorder again;
    iron->loadBanner("bn_default", again.cb());
    // No frame runs between the request and this check, so a loaded banner answers inside the
    // call, unlike a loaded interstitial.
    EXPECT_EQ(again.states, std::vector<S>{S::AD_LOAD_OK});

    Recorder shows;
    EXPECT_TRUE(iron->showBanner("bn_default", 1, -1, 0, shows.cb(), 0, false)) << "loaded: shown at once";
    iron->destroyBanner();
    EXPECT_FALSE(iron->showBanner("bn_default", 1, -1, 0, shows.cb(), 0, false)) << "destroyed: loads again";
    runFor(0.5);
    // One banner came from the first load and one from the show after destroyBanner. The show that
    // returned true made none.
    EXPECT_EQ(heard("banner"), 2);
    EXPECT_TRUE(iron->showBanner("bn_default", 1, -1, 0, shows.cb(), 0, false));
    // A banner's position is fixed when it is made, so another position makes a new one a moment later.
    EXPECT_FALSE(iron->showBanner("bn_default", 0, -1, 0, shows.cb(), 0, false));
    runFor(1.0);
    EXPECT_EQ(heard("banner"), 3);
    EXPECT_TRUE(iron->showBanner("bn_default", 0, -1, 0, shows.cb(), 0, false));
}

TEST_F(LevelPlay, ABannerWalkThatEndsInFailureAnswersItsOwnRequest) {
    build();
    levelPlay.loads().push(StandinOutcome::Silence);
    Recorder first, second;
    iron->loadBanner("bn_default", first.cb());
    ASSERT_NE(iron->bannerAd, nullptr);
    // The only id fails, and a new request comes before the failure's answer is delivered.
    iron->bannerAd->onAdLoadFailed.raise({"lpbanner01", 509, "No fill"});
    // The failure of the first walk is still waiting in the queue here. It has to be delivered to
    // the first callback even though a second request now stands in its place.
    iron->loadBanner("bn_default", second.cb());
    runFor(0.5);
    EXPECT_EQ(first.states, std::vector<S>{S::AD_LOAD_FAIL});
    EXPECT_EQ(second.states, std::vector<S>{S::AD_LOAD_OK}) << "the new walk loaded, so it has not failed";
}

TEST_F(LevelPlay, AnInterstitialShowThatIsRefusedLetsGoOfTheFailedShowsCallback) {
    build();
    Recorder load, failed, refused;
    iron->loadFull("full_default", load.cb());
    runFor(0.5);
    levelPlay.shows().push(StandinOutcome::Failure);
    // The show is accepted and returns true; its failure arrives later through the callback.
    ASSERT_TRUE(iron->showFull("full_default", 0, false, failed.cb()));
    runFor(0.5);
    ASSERT_EQ(failed.states, std::vector<S>{S::AD_SHOW_FAIL});
    // The failed show used up the loaded ad. This refusal must also drop the earlier callback, or
    // the close raised below would reach a caller that already had its final answer.
    EXPECT_FALSE(iron->showFull("full_default", 0, false, refused.cb())) << "nothing is loaded";
    // A late close of the failed object reaches no caller.
    iron->interstitialAd->onAdClosed.raise({"lpfull01", "levelplay", "interstitial", std::nullopt});
    runFor(0.5);
    EXPECT_EQ(failed.states, std::vector<S>{S::AD_SHOW_FAIL});
    EXPECT_TRUE(refused.states.empty());
}

TEST_F(LevelPlay, BeforeTheClientIsReadyEveryLoadFailsAtOnce) {
    build(allNetworks(), false);
    Recorder banner, full, gift;
    iron->loadBanner("bn_default", banner.cb());
    iron->loadFull("full_default", full.cb());
    EXPECT_FALSE(iron->showFull("full_default", 0, false, full.cb()));
    EXPECT_EQ(banner.states, std::vector<S>{S::AD_LOAD_FAIL});
    // One failure comes from loadFull and one from the refused showFull. No frame runs after the
    // requests, so both were delivered inside the calls.
    EXPECT_EQ(full.states, (std::vector<S>{S::AD_LOAD_FAIL, S::AD_LOAD_FAIL}));
}

} // namespace
} // namespace korvel::testing
